// OpenLyrics 0.9: an XML song with its properties (titles, authors,
// copyright, key, tempo, verse order) and its verses, each verse one or more
// <lines> with <br/> between lines and <chord> marks inside them.
#include "songfiles/SongFile.h"
#include "songfiles/SongKey.h"
#include "songfiles/SongText.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

using SongText::SongTextBuilder;

// Far deeper than any song needs; a document nested deeper is refused
// rather than walked.
constexpr qsizetype kMaxDepth = 64;
// Far more than any song element carries. The XML reader compares each
// attribute of an element with all the others before it: an element of
// 100,000 attributes would take minutes.
constexpr int kMaxAttributes = 100;

// Whether a start tag in text has more than kMaxAttributes attributes, by
// one pass over it: every "=" outside quotes inside a tag is one attribute.
bool tooManyAttributes(const QString &text)
{
    bool inTag = false;
    QChar quote;
    int count = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!inTag) {
            if (c == QLatin1Char('<') && i + 1 < size && text.at(i + 1) != QLatin1Char('/') &&
                text.at(i + 1) != QLatin1Char('!') && text.at(i + 1) != QLatin1Char('?')) {
                inTag = true;
                count = 0;
            }
        } else if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('=')) {
            if (++count > kMaxAttributes) {
                return true;
            }
        } else if (c == QLatin1Char('>')) {
            inTag = false;
        }
    }
    return false;
}

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The chord an element names: name="G", or root, structure and bass as
// separate attributes.
QString chordName(const QXmlStreamAttributes &attributes)
{
    QString name = attributes.value(QLatin1String("name")).toString();
    if (name.isEmpty()) {
        const QStringView root = attributes.value(QLatin1String("root"));
        if (!root.isEmpty()) {
            name = root.toString() + attributes.value(QLatin1String("structure")).toString();
            const QStringView bass = attributes.value(QLatin1String("bass"));
            if (!bass.isEmpty()) {
                name += u'/' + bass.toString();
            }
        }
    }
    // What no line of words may hold is no part of a chord's name either.
    name.removeIf([](QChar c) { return SongText::isDropped(c) || c.isNonCharacter(); });
    SongText::keepAmpersandsFromCutting(name);
    return name;
}

struct Verse
{
    QString name; // folded to lower case: verse orders are matched without case
    QString screen;
};

// The facts read from <properties>: which element's text is being gathered.
enum class Field
{
    None,
    Title,
    Author,
    Copyright,
    Key,
    Transposition,
    Tempo,
    VerseOrder
};

class OpenLyricsReader
{
public:
    SongParse read(const QString &text);

private:
    void startElement();
    void endElement();
    void lyricText(QStringView text);
    void endLine();
    void keepField();
    QString composeText(SongTextBuilder &builder) const;

    QXmlStreamReader m_xml;
    QString m_error;
    QStringList m_path; // the open elements' local names

    Field m_field = Field::None;
    qsizetype m_fieldDepth = 0;
    QString m_fieldText;
    bool m_tempoInBpm = true;
    bool m_haveTransposition = false;

    SongFile m_song;
    QStringList m_authors;
    QString m_verseOrder;
    bool m_haveVerseOrder = false;
    QList<Verse> m_verses;

    qsizetype m_verseDepth = 0; // 0 outside a verse
    QString m_verseName;
    SongText::ScreenLines m_verseLines;
    qsizetype m_linesDepth = 0;   // 0 outside <lines>
    qsizetype m_skipDepth = 0;    // 0 outside a <comment> inside <lines>
    bool m_groupHasWords = false; // whether this <lines> gave a line of words yet
    QString m_line;
    bool m_afterBlank = true; // white space is dropped at a line's start
};

SongParse OpenLyricsReader::read(const QString &text)
{
    SongParse result;
    // A document type declaration is where entity definitions live, and
    // with them entity expansion and external files. A song never needs one.
    if (text.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive)) {
        result.error = QStringLiteral("XML with a document type declaration is refused");
        return result;
    }
    if (tooManyAttributes(text)) {
        result.error =
            QCoreApplication::translate("SongFiles", "an XML element has more than %1 attributes")
                .arg(kMaxAttributes);
        return result;
    }
    // The text is decoded already; the reader is given it as such and does
    // not follow the encoding the XML declaration names.
    m_xml.addData(text);
    while (m_error.isEmpty() && !m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::DTD:
            m_error = QStringLiteral("XML with a document type declaration is refused");
            break;
        case QXmlStreamReader::EntityReference:
            m_error = QStringLiteral("XML with entity references is refused");
            break;
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters:
            if (m_field != Field::None) {
                m_fieldText += m_xml.text();
            } else if (m_linesDepth > 0 && m_skipDepth == 0) {
                lyricText(m_xml.text());
            }
            break;
        default:
            break;
        }
    }
    if (m_error.isEmpty() && m_xml.hasError()) {
        m_error = QStringLiteral("not well-formed XML (line %1: %2)")
                      .arg(m_xml.lineNumber())
                      .arg(SongText::oneLine(m_xml.errorString()));
    }
    if (!m_error.isEmpty()) {
        result.error = m_error;
        return result;
    }

    SongTextBuilder builder;
    m_song.text = composeText(builder);
    if (builder.tooLong()) {
        result.error = SongText::tooLongError();
        return result;
    }
    if (m_song.text.isEmpty()) {
        result.error = QStringLiteral("no words");
        return result;
    }
    m_song.heading2 = m_authors.join(QLatin1String(", "));
    m_song.preferFlats = SongKey::prefersFlats(m_song.key);
    result.ok = true;
    result.song = m_song;
    return result;
}

void OpenLyricsReader::startElement()
{
    const QStringView name = m_xml.name();
    if (m_path.isEmpty() && name != u"song") {
        m_error = QStringLiteral("not an OpenLyrics song (the document is <%1>)")
                      .arg(SongText::oneLine(name.left(40)));
        return;
    }
    if (m_path.size() >= kMaxDepth) {
        m_error = QStringLiteral("XML elements nested too deeply");
        return;
    }
    const QString parent = m_path.isEmpty() ? QString() : m_path.last();
    m_path << name.toString();
    const qsizetype depth = m_path.size();

    if (m_linesDepth > 0) {
        if (m_skipDepth > 0) {
            return;
        }
        if (name == u"comment") {
            m_skipDepth = depth;
        } else if (name == u"br") {
            endLine();
        } else if (name == u"chord") {
            const QString chord = chordName(m_xml.attributes());
            if (!chord.isEmpty()) {
                m_line += u'{' + chord + u'}';
                m_afterBlank = false;
                m_song.hasChords = true;
            }
        }
        // Anything else (<tag>, the older <line>) passes its text through.
        return;
    }
    if (m_field != Field::None) {
        return; // markup inside a title or author: its text counts
    }
    if (name == u"verse" && parent == u"lyrics" && m_verseDepth == 0) {
        m_verseDepth = depth;
        m_verseName = m_xml.attributes().value(QLatin1String("name")).toString().toLower();
    } else if (name == u"lines" && m_verseDepth > 0 && m_verseDepth == depth - 1) {
        m_linesDepth = depth;
        m_groupHasWords = false;
        m_line.clear();
        m_afterBlank = true;
    } else if (name == u"title" && parent == u"titles") {
        m_field = Field::Title;
    } else if (name == u"author" && parent == u"authors") {
        m_field = Field::Author;
    } else if (parent == u"properties") {
        if (name == u"copyright") {
            m_field = Field::Copyright;
        } else if (name == u"key") {
            m_field = Field::Key;
        } else if (name == u"transposition") {
            m_field = Field::Transposition;
        } else if (name == u"tempo") {
            m_field = Field::Tempo;
            const QStringView type = m_xml.attributes().value(QLatin1String("type"));
            m_tempoInBpm = type.isEmpty() || type == u"bpm";
        } else if (name == u"verseOrder") {
            m_field = Field::VerseOrder;
        }
    }
    if (m_field != Field::None) {
        m_fieldDepth = depth;
        m_fieldText.clear();
    }
}

void OpenLyricsReader::endElement()
{
    const qsizetype depth = m_path.size();
    if (depth == 0) {
        return;
    }
    if (depth == m_skipDepth) {
        m_skipDepth = 0;
    } else if (depth == m_fieldDepth && m_field != Field::None) {
        keepField();
    } else if (depth == m_linesDepth) {
        endLine();
        // Empty lines at the end of one <lines> are no gap before the next.
        m_verseLines.dropTrailingEmpty();
        m_linesDepth = 0;
    } else if (m_linesDepth > 0 && m_skipDepth == 0 && m_xml.name() == u"line") {
        endLine(); // the older form: one <line> element per line
    } else if (depth == m_verseDepth) {
        m_verses << Verse{m_verseName, m_verseLines.take()};
        m_verseDepth = 0;
    }
    m_path.removeLast();
}

// XML text inside <lines>: runs of white space are one blank, as in any XML
// text; only <br/> breaks a line.
void OpenLyricsReader::lyricText(QStringView text)
{
    for (const QChar c : text) {
        if (isXmlSpace(c)) {
            if (!m_afterBlank) {
                m_line += u' ';
                m_afterBlank = true;
            }
        } else if (c == u'&') {
            m_line += u'+'; // an "&" would cut the screen here
            m_afterBlank = false;
        } else if (!SongText::isDropped(c) && !c.isNonCharacter()) {
            m_line += c;
            m_afterBlank = false;
        }
    }
}

void OpenLyricsReader::endLine()
{
    while (!m_line.isEmpty() && m_line.back().isSpace()) {
        m_line.chop(1); // a no-break space at the end shows nothing either
    }
    if (!m_line.isEmpty() || m_groupHasWords) {
        m_verseLines.add(m_line);
        m_groupHasWords = m_groupHasWords || !m_line.isEmpty();
    }
    m_line.clear();
    m_afterBlank = true;
}

void OpenLyricsReader::keepField()
{
    const QString value = SongText::oneLine(m_fieldText);
    switch (m_field) {
    case Field::Title:
        if (m_song.title.isEmpty()) {
            m_song.title = value;
        }
        break;
    case Field::Author:
        if (!value.isEmpty() && !m_authors.contains(value)) {
            m_authors << value;
        }
        break;
    case Field::Copyright:
        if (m_song.copyright.isEmpty()) {
            m_song.copyright = value;
        }
        break;
    case Field::Key:
        if (m_song.key.isEmpty()) {
            m_song.key = value;
        }
        break;
    case Field::Transposition:
        // A whole number only: OpenLyrics has no letter for flats or sharps.
        if (!m_haveTransposition) {
            const auto t = SongKey::parseTransposition(value);
            if (t && !t->flats) {
                m_song.transpose = t->semitones;
                m_haveTransposition = true;
            }
        }
        break;
    case Field::Tempo:
        if (m_song.tempo == 0 && m_tempoInBpm) {
            m_song.tempo = SongText::parseTempo(value);
        }
        break;
    case Field::VerseOrder:
        if (!m_haveVerseOrder) {
            m_verseOrder = value;
            m_haveVerseOrder = true;
        }
        break;
    case Field::None:
        break;
    }
    m_field = Field::None;
    m_fieldDepth = 0;
    m_fieldText.clear();
}

// The screens in verse order: a name given twice shows its verse twice, a
// name without a verse is passed over. Without a verse order, or when it
// names no verse with words, the verses stand in the order of the file.
// Where several verses share a name (translations), the first one counts.
QString OpenLyricsReader::composeText(SongTextBuilder &builder) const
{
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < m_verses.size(); ++i) {
        if (!m_verses.at(i).name.isEmpty() && !byName.contains(m_verses.at(i).name)) {
            byName.insert(m_verses.at(i).name, i);
        }
    }
    const QStringView order(m_verseOrder);
    qsizetype start = 0;
    while (start < order.size() && !builder.tooLong()) {
        qsizetype end = order.indexOf(u' ', start);
        if (end < 0) {
            end = order.size();
        }
        const auto at = byName.constFind(order.mid(start, end - start).toString().toLower());
        if (at != byName.constEnd()) {
            builder.addScreen(m_verses.at(*at).screen);
        }
        start = end + 1;
    }
    if (builder.text().isEmpty() && !builder.tooLong()) {
        for (qsizetype i = 0; i < m_verses.size(); ++i) {
            const Verse &verse = m_verses.at(i);
            if (verse.name.isEmpty() || byName.value(verse.name) == i) {
                builder.addScreen(verse.screen);
            }
        }
    }
    return builder.text();
}

// Text for XML, with the characters XML cannot hold at all left out.
void appendEscaped(QString &out, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || SongText::isDropped(c)) {
            continue;
        } else if (c == u'&') {
            out.append(QLatin1String("&amp;"));
        } else if (c == u'<') {
            out.append(QLatin1String("&lt;"));
        } else if (c == u'>') {
            out.append(QLatin1String("&gt;"));
        } else if (c == u'"') {
            out.append(QLatin1String("&quot;"));
        } else if (u == u'\t' || u == u'\n' || u == u'\r') {
            out.append(QStringLiteral("&#%1;").arg(int(u)));
        } else {
            out.append(c);
        }
    }
}

void appendElement(QString &out, const char *indent, const char *name, const QString &value)
{
    out.append(QLatin1String(indent));
    out.append(u'<');
    out.append(QLatin1String(name));
    out.append(u'>');
    appendEscaped(out, value);
    out.append(QLatin1String("</"));
    out.append(QLatin1String(name));
    out.append(QLatin1String(">\n"));
}

// One line of the library's text inside <lines>: "{G}" becomes a chord mark
// (a chord is "{", the character after it and all up to the next "}", as
// the library reads it); a "{" without its "}" stays text.
void appendLine(QString &out, QStringView line)
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        // The text up to the next chord goes out whole, so that a character
        // written as two UTF-16 units stays in one piece.
        const qsizetype open = line.indexOf(u'{', i);
        const qsizetype close =
            open >= 0 && open + 2 < n ? line.indexOf(u'}', open + 2) : qsizetype(-1);
        if (close < 0) {
            // No chord from here on: a later "{" would find no "}" either.
            appendEscaped(out, line.mid(i));
            break;
        }
        appendEscaped(out, line.mid(i, open - i));
        out.append(QLatin1String("<chord name=\""));
        appendEscaped(out, line.mid(open + 1, close - open - 1));
        out.append(QLatin1String("\"/>"));
        i = close + 1;
    }
}

} // namespace

SongParse SongFiles::parseOpenLyrics(const QByteArray &bytes)
{
    SongParse result;
    QString text;
    if (!SongText::readText(bytes, &text, &result.error)) {
        return result;
    }
    return OpenLyricsReader().read(text);
}

QByteArray SongFiles::writeOpenLyrics(const SongFile &song)
{
    const QList<SongText::Screen> screens = SongText::screensOf(song.text);
    QString out;
    out.reserve(song.text.size() + song.text.size() / 4 + 1024);
    out.append(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<song xmlns=\"http://openlyrics.info/namespace/2009/song\" "
                             "version=\"0.9\" createdIn=\"Vesperon\">\n"
                             "  <properties>\n"
                             "    <titles>\n"));
    appendElement(out, "      ", "title", SongText::oneLine(song.title));
    out.append(QLatin1String("    </titles>\n"));
    const QString author = SongText::oneLine(song.heading2);
    if (!author.isEmpty()) {
        out.append(QLatin1String("    <authors>\n"));
        appendElement(out, "      ", "author", author);
        out.append(QLatin1String("    </authors>\n"));
    }
    const QString copyright = SongText::oneLine(song.copyright);
    if (!copyright.isEmpty()) {
        appendElement(out, "    ", "copyright", copyright);
    }
    const QString key = SongText::oneLine(song.key);
    // The key is all OpenLyrics has for the flat preference. A key whose
    // spelling prefers flats (F, Dm) is left out of a song that prefers
    // sharps, which a file without a key reads as; a song that prefers flats
    // in a key spelled without them (C, G) cannot say so here.
    if (!key.isEmpty() && (song.preferFlats || !SongKey::prefersFlats(key))) {
        appendElement(out, "    ", "key", key);
    }
    if (song.transpose != 0) {
        appendElement(out, "    ", "transposition", QString::number(song.transpose));
    }
    if (song.tempo > 0) {
        out.append(QStringLiteral("    <tempo type=\"bpm\">%1</tempo>\n").arg(song.tempo));
    }
    if (!screens.isEmpty()) {
        QStringList names;
        for (qsizetype i = 0; i < screens.size(); ++i) {
            names << QStringLiteral("v%1").arg(i + 1);
        }
        appendElement(out, "    ", "verseOrder", names.join(u' '));
    }
    out.append(QLatin1String("  </properties>\n"
                             "  <lyrics>\n"));
    for (qsizetype i = 0; i < screens.size(); ++i) {
        out.append(QStringLiteral("    <verse name=\"v%1\">\n"
                                  "      <lines>")
                       .arg(i + 1));
        const SongText::Screen &lines = screens.at(i);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (k > 0) {
                // White space after <br/> is not part of the next line.
                out.append(QLatin1String("<br/>\n        "));
            }
            appendLine(out, lines.at(k));
        }
        out.append(QLatin1String("</lines>\n"
                                 "    </verse>\n"));
    }
    out.append(QLatin1String("  </lyrics>\n"
                             "</song>\n"));
    return out.toUtf8();
}
