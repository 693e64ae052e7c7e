// ChordPro: directives in braces on lines of their own, chords in brackets
// inside the words ("[G]Amazing [D]grace"), sections parted by blank lines.
#include "songfiles/SongFile.h"
#include "songfiles/SongKey.h"
#include "songfiles/SongText.h"
#include "text/ChordTransposer.h"
#include "text/ItemNotes.h"

#include <QStringList>

#include <algorithm>

namespace {

using SongText::SongTextBuilder;

// What a backslash makes literal in a line of words. The writer uses it for
// text that would otherwise read as a chord, a directive or a comment.
bool isEscapable(QChar c)
{
    return c == u'[' || c == u']' || c == u'\\' || c == u'#' || c == u'{';
}

constexpr qsizetype kMaxComments = 100;

constexpr QChar kInlineChordMark(0xAC); // the library's mark around an inline chord

// A character of the words as the library keeps it. The show reads "[" as
// the start of a colour mark (hiding everything up to the next "]") and a
// pair of 0xAC as an inline chord, so a "[" that is a word becomes "(" and
// 0xAC is left out; a "]" that was written to pair with such a "[" (escaped,
// or in tablature) becomes ")". A "]" on its own is shown as it stands.
void appendWordCharacter(QString &out, QChar c, bool paired)
{
    if (c == u'[') {
        out.append(u'(');
    } else if (c == u']' && paired) {
        out.append(u')');
    } else if (c != kInlineChordMark) {
        out.append(c);
    }
}

// A line of words with its bracketed chords turned into the library's
// braces. A "[" with no "]" after it on the line is text.
QString convertWords(QStringView line, bool *sawChord)
{
    QString out;
    out.reserve(line.size() + 8);
    const qsizetype n = line.size();
    // Once a "[" found no "]", none follows at all, so later ones need no
    // search: this keeps a line of many "[" linear.
    bool closerAhead = true;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line.at(i);
        if (c == u'\\' && i + 1 < n && isEscapable(line.at(i + 1))) {
            appendWordCharacter(out, line.at(i + 1), true);
            i += 2;
            continue;
        }
        if (c == u'[' && closerAhead) {
            QString chord;
            qsizetype j = i + 1;
            for (; j < n && line.at(j) != u']'; ++j) {
                if (line.at(j) == u'\\' && j + 1 < n && isEscapable(line.at(j + 1))) {
                    ++j;
                }
                // The library's chord ends at its first "}" after the
                // character that follows "{": one further on in the name
                // would cut it, and leave the rest as words.
                if (line.at(j) == u'}' && !chord.isEmpty()) {
                    chord.append(u')');
                } else if (line.at(j) != kInlineChordMark) {
                    chord.append(line.at(j));
                }
            }
            if (j < n) {
                if (!chord.isEmpty()) {
                    out.append(u'{');
                    out.append(chord);
                    out.append(u'}');
                    *sawChord = true;
                }
                i = j + 1;
                continue;
            }
            closerAhead = false;
        }
        appendWordCharacter(out, c, false);
        ++i;
    }
    SongText::keepAmpersandsFromCutting(out);
    return out;
}

enum class Section
{
    None,
    Chorus,
    Verse,
    Bridge,
    Tab
};

class ChordProReader
{
public:
    SongParse read(const QString &text);

private:
    void directive(QStringView line);
    // Title, artist and the other facts about the song, whether given as
    // their own directives or through {meta: name value}.
    bool songFact(const QString &name, const QString &value);
    void startSection(Section section);
    void endSection();
    void wordsLine(QStringView raw);

    SongFile m_song;
    SongTextBuilder m_text;
    Section m_section = Section::None;
    QString m_lastChorus;
    QString m_subtitle;
    QStringList m_artists;
    bool m_haveTranspose = false;
    std::optional<bool> m_flats;         // as a transposition's f or s asked
    std::optional<bool> m_flatsOutright; // as x_vesperon_prefer_flats said
};

SongParse ChordProReader::read(const QString &text)
{
    SongParse result;
    SongText::LineReader lines(text);
    QStringView raw;
    while (lines.next(&raw)) {
        if (raw.startsWith(u'#')) {
            continue;
        }
        const QStringView trimmed = raw.trimmed();
        if (trimmed.startsWith(u'{')) {
            directive(trimmed);
        } else if (trimmed.isEmpty()) {
            // Inside a section a blank line is part of it; outside, it ends
            // a screen.
            if (m_section == Section::None) {
                m_text.endScreen();
            } else {
                m_text.addLine(QString());
            }
        } else {
            wordsLine(raw);
        }
        if (m_text.tooLong()) {
            break;
        }
    }
    endSection();
    if (m_text.tooLong()) {
        result.error = SongText::tooLongError();
        return result;
    }
    m_song.heading2 = m_artists.isEmpty() ? m_subtitle : m_artists.join(QLatin1String(", "));
    // The key is the key the chords are written in: a transposition after
    // it moves it too, as the chords are shown.
    m_song.preferFlats =
        m_flatsOutright.value_or(m_flats.value_or(SongKey::prefersFlats(m_song.key)));
    if (m_song.transpose != 0) {
        m_song.key = TransposeChord(m_song.key, m_song.transpose, m_song.preferFlats);
    }
    m_song.text = m_text.text();
    if (m_song.text.isEmpty()) {
        result.error = QStringLiteral("no words");
        return result;
    }
    result.ok = true;
    result.song = m_song;
    return result;
}

void ChordProReader::wordsLine(QStringView raw)
{
    QString line = SongText::cleanLine(raw);
    if (m_section == Section::Tab) {
        // Tablature is kept as it stands: its brackets are not chords.
        QString tab;
        tab.reserve(line.size());
        for (const QChar c : std::as_const(line)) {
            appendWordCharacter(tab, c, true);
        }
        line = tab;
        SongText::keepAmpersandsFromCutting(line);
        // A 0xAC left out at the end may leave blanks behind it.
        while (!line.isEmpty() && line.back().isSpace()) {
            line.chop(1);
        }
    } else {
        line = convertWords(line, &m_song.hasChords);
        // An empty chord ("[]") at the end may leave blanks behind it.
        while (!line.isEmpty() && line.back().isSpace()) {
            line.chop(1);
        }
    }
    // A line that held nothing to show (only control characters, only
    // empty chords) is no line at all, rather than an empty one.
    if (!line.isEmpty()) {
        m_text.addLine(line);
    }
}

// "{name: value}", "{name value}" or "{name}". The value runs to the last
// "}" of the line, or to its end when the brace is never closed.
void ChordProReader::directive(QStringView line)
{
    QStringView body = line.mid(1);
    const qsizetype close = body.lastIndexOf(u'}');
    if (close >= 0) {
        body = body.left(close);
    }
    body = body.trimmed();
    qsizetype nameEnd = 0;
    while (nameEnd < body.size() && body.at(nameEnd) != u':' && !body.at(nameEnd).isSpace()) {
        ++nameEnd;
    }
    const QString name = body.left(nameEnd).toString().toLower();
    QStringView rest = body.mid(nameEnd).trimmed();
    if (rest.startsWith(u':')) {
        rest = rest.mid(1);
    }
    const QString value = SongText::oneLine(rest);

    if (songFact(name, value)) {
        return;
    }
    if (ItemNotes::isCommentDirective(name)) {
        // A comment is for the musicians ("Repeat chorus", "Capo 2"): kept
        // with the song, never among the words the congregation reads.
        // Beyond a sheet's worth they are dropped, and counted as such.
        if (m_song.comments.size() >= kMaxComments) {
            ++m_song.unknownDirectives;
        } else if (!value.isEmpty()) {
            m_song.comments << value;
        }
    } else if (name == u"start_of_chorus" || name == u"soc") {
        startSection(Section::Chorus);
    } else if (name == u"start_of_verse" || name == u"sov") {
        startSection(Section::Verse);
    } else if (name == u"start_of_bridge" || name == u"sob") {
        startSection(Section::Bridge);
    } else if (name == u"start_of_tab" || name == u"sot") {
        startSection(Section::Tab);
    } else if (name == u"end_of_chorus" || name == u"eoc" || name == u"end_of_verse" ||
               name == u"eov" || name == u"end_of_bridge" || name == u"eob" ||
               name == u"end_of_tab" || name == u"eot") {
        endSection();
    } else if (name == u"chorus") {
        // The chorus sung again: the last chorus section as its own screen.
        endSection();
        m_text.addScreen(m_lastChorus);
    } else if (name == u"x_vesperon_prefer_flats") {
        if (value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0) {
            m_flatsOutright = true;
        } else if (value.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0) {
            m_flatsOutright = false;
        } else {
            ++m_song.unknownDirectives;
        }
    } else if (name == u"meta") {
        const qsizetype blank = value.indexOf(u' ');
        const QString metaName = value.left(blank < 0 ? value.size() : blank).toLower();
        const QString metaValue = blank < 0 ? QString() : value.mid(blank + 1);
        if (!songFact(metaName, metaValue)) {
            ++m_song.unknownDirectives;
        }
    } else {
        ++m_song.unknownDirectives;
    }
}

bool ChordProReader::songFact(const QString &name, const QString &value)
{
    if (name == u"title" || name == u"t") {
        if (m_song.title.isEmpty()) {
            m_song.title = value;
        }
    } else if (name == u"subtitle" || name == u"st" || name == u"su") {
        if (m_subtitle.isEmpty()) {
            m_subtitle = value;
        }
    } else if (name == u"artist") {
        if (!value.isEmpty() && !m_artists.contains(value)) {
            m_artists << value;
        }
    } else if (name == u"key") {
        if (m_song.key.isEmpty()) {
            m_song.key = value;
        }
    } else if (name == u"tempo") {
        if (m_song.tempo == 0) {
            m_song.tempo = SongText::parseTempo(value);
        }
    } else if (name == u"transpose") {
        // One transposition for the whole item: the first one counts.
        if (!m_haveTranspose) {
            if (const auto t = SongKey::parseTransposition(value)) {
                m_song.transpose = t->semitones;
                m_flats = t->flats;
                m_haveTranspose = true;
            }
        }
    } else if (name == u"copyright") {
        if (m_song.copyright.isEmpty()) {
            m_song.copyright = value;
        }
    } else if (name == u"capo") {
        // "0" is no capo; what is no fret at all is dropped as unknown.
        bool ok = false;
        const int fret = value.toInt(&ok);
        if (!ok || (fret != 0 && ItemNotes::parseCapo(value) == 0)) {
            return false;
        }
        if (m_song.capo == 0) {
            m_song.capo = fret;
        }
    } else {
        return false;
    }
    return true;
}

// Sections do not nest: a new one ends the one before.
void ChordProReader::startSection(Section section)
{
    endSection();
    m_section = section;
}

void ChordProReader::endSection()
{
    const QString screen = m_text.endScreen();
    if (m_section == Section::Chorus && !screen.isEmpty()) {
        m_lastChorus = screen;
    }
    m_section = Section::None;
}

// A line of ChordPro words being written. A backslash that is a word is
// doubled only where the character after it in the file would otherwise
// read as escaped.
class WordsWriter
{
public:
    explicit WordsWriter(QString &out) : m_out(out), m_start(out.size()) {}

    bool atLineStart() const { return m_out.size() == m_start; }

    void literalBackslash()
    {
        put(u'\\');
        m_afterBackslash = true;
    }
    void put(QChar c)
    {
        if (m_afterBackslash && isEscapable(c)) {
            m_out.append(u'\\');
        }
        m_afterBackslash = false;
        m_out.append(c);
    }
    void escaped(QChar c)
    {
        put(u'\\');
        m_out.append(c);
    }
    // A chord's name inside brackets: only what would end or escape it needs
    // a backslash.
    void chord(QStringView name)
    {
        put(u'[');
        for (const QChar c : name) {
            if (c == u'[' || c == u']' || c == u'\\') {
                m_out.append(u'\\');
            }
            m_out.append(c);
        }
        m_out.append(u']');
    }

private:
    QString &m_out;
    qsizetype m_start;
    bool m_afterBackslash = false;
};

// One line of the library's text as ChordPro words. A chord is "{", the
// character after it and everything up to the next "}" on the line, as the
// library reads it; a "{" without that "}" is written as a plain brace. A
// colour mark, from a "[" to the next "]" (a "[" without one alone), is
// hidden by the show and left out; an inline chord, between two 0xAC, is
// written as a chord.
void appendWords(QString &out, QStringView line)
{
    WordsWriter words(out);
    const qsizetype n = line.size();
    bool closerAhead = true;
    bool markCloserAhead = true;
    bool inlineCloserAhead = true;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line.at(i);
        if (c == u'{') {
            const qsizetype close =
                closerAhead && i + 2 < n ? line.indexOf(u'}', i + 2) : qsizetype(-1);
            if (close >= 0) {
                words.chord(line.mid(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            closerAhead = false;
            words.escaped(u'{');
        } else if (c == u'[') {
            const qsizetype close = markCloserAhead ? line.indexOf(u']', i + 1) : qsizetype(-1);
            markCloserAhead = close >= 0;
            i = close >= 0 ? close + 1 : i + 1;
            continue;
        } else if (c == kInlineChordMark && inlineCloserAhead) {
            const qsizetype close = line.indexOf(kInlineChordMark, i + 1);
            if (close >= 0) {
                if (close > i + 1) {
                    words.chord(line.mid(i + 1, close - i - 1));
                }
                i = close + 1;
                continue;
            }
            // Without a partner it is a character, and so is every one after.
            inlineCloserAhead = false;
            words.put(c);
        } else if (c == u'#' && words.atLineStart()) {
            // A line that starts with "#" would be read as a remark.
            words.escaped(c);
        } else if (c == u'\\') {
            words.literalBackslash();
        } else {
            words.put(c);
        }
        ++i;
    }
}

// Control characters (and a lost half of a character pair) are left out, as
// the OpenLyrics writer does: read back, a text with many of them would be
// refused as no text file.
QString withoutDropped(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c);
            clean.append(text.at(++i));
        } else if (!c.isSurrogate() && !SongText::isDropped(c)) {
            clean.append(c);
        }
    }
    return clean;
}

void appendDirective(QString &out, const char *name, const QString &value)
{
    const QString v = SongText::oneLine(value);
    if (v.isEmpty()) {
        return;
    }
    out.append(u'{');
    out.append(QLatin1String(name));
    out.append(QLatin1String(": "));
    out.append(v);
    out.append(QLatin1String("}\n"));
}

} // namespace

SongParse SongFiles::parseChordPro(const QByteArray &bytes)
{
    SongParse result;
    QString text;
    if (!SongText::readText(bytes, &text, &result.error)) {
        return result;
    }
    return ChordProReader().read(text);
}

QByteArray SongFiles::writeChordPro(const SongFile &song)
{
    QString out;
    out.reserve(song.text.size() + song.text.size() / 8 + 256);
    appendDirective(out, "title", song.title);
    // Heading 2 stands under the title on the screen, as a subtitle does.
    appendDirective(out, "subtitle", song.heading2);
    // ChordPro's key is the key the chords are written in, which a
    // transposition after it moves; the song's key is the one shown. Spelled
    // as the words' first chord where that is the key.
    QString writtenKey = SongText::oneLine(song.key);
    if (song.transpose != 0) {
        const QString first = SongKey::ofText(song.text);
        writtenKey = TransposeChord(first, song.transpose, song.preferFlats) == writtenKey
                         ? first
                         : TransposeChord(writtenKey, -song.transpose, song.preferFlats);
    }
    appendDirective(out, "key", writtenKey);
    if (song.tempo > 0) {
        appendDirective(out, "tempo", QString::number(song.tempo));
    }
    if (song.transpose != 0) {
        appendDirective(out, "transpose", QString::number(song.transpose));
    }
    // ChordPro has no word of its own for the spelling of transposed chords
    // (a positive transposition takes sharps, a negative one flats): it is
    // said in a directive of ours, for transposed chords and where the key's
    // spelling would say otherwise.
    const bool keyTells = SongKey::prefersFlats(writtenKey) == song.preferFlats;
    if (song.transpose != 0 || !keyTells) {
        appendDirective(out, "x_vesperon_prefer_flats",
                        song.preferFlats ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    appendDirective(out, "copyright", song.copyright);
    if (song.capo > 0) {
        appendDirective(out, "capo", QString::number(song.capo));
    }
    for (const QString &comment : song.comments) {
        appendDirective(out, "comment", comment);
    }
    for (const SongText::Screen &screen : SongText::screensOf(song.text)) {
        if (!out.isEmpty()) {
            out.append(u'\n');
        }
        QStringList lines;
        for (const QStringView line : screen) {
            QString written;
            appendWords(written, line);
            lines << withoutDropped(written);
        }
        // Blank lines part screens; a screen that holds a line that reads as
        // blank (an empty line, one of colour marks only) is kept whole in a
        // verse section, where a blank line is just a line.
        const bool section = std::any_of(lines.begin(), lines.end(), [](const QString &line) {
            return line.trimmed().isEmpty();
        });
        if (section) {
            out.append(QLatin1String("{start_of_verse}\n"));
        }
        for (const QString &line : std::as_const(lines)) {
            out.append(line);
            out.append(u'\n');
        }
        if (section) {
            out.append(QLatin1String("{end_of_verse}\n"));
        }
    }
    return withoutDropped(out).toUtf8();
}
