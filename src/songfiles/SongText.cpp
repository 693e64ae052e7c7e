/*
 * Turns the bytes of a song file into checked text, clean lines and finally screens parted by "&"
 * lines. readText() refuses what is not text, LineReader cuts the rest into lines, and cleanLine()
 * makes a line fit for SongTextBuilder, which gathers lines in a ScreenLines and joins finished
 * screens up to a size limit. Going over that limit empties the builder and makes it ignore what
 * follows. screensOf() goes the other way, from joined text back to screens, while isChordLine()
 * tells chords from words by a small grammar of chord names.
 */
#include "songfiles/SongText.h"

#include "songfiles/SongFile.h"
#include "store/ItemCodes.h"

#include <algorithm>
#include <utility>

namespace SongText {

namespace {

constexpr int kTabWidth = 8;
// Beyond this column a tab is one blank: no chord sheet is that wide, and a
// line of tabs must not grow eightfold.
constexpr qsizetype kMaxTabColumn = 1024;

bool isControl(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c <= 0x9F);
}

constexpr char16_t kByteOrderMark = 0xFEFF;

// The length is passed in because a prefix may itself hold NUL bytes, where a C string would end.
bool startsWithBytes(const QByteArray &bytes, const char *prefix, qsizetype length)
{
    return bytes.size() >= length && std::equal(prefix, prefix + length, bytes.constData());
}

// UTF-16 and UTF-32 files announce themselves with a byte-order mark.
bool isWideText(const QByteArray &bytes)
{
    // The UTF-32 little-endian mark also begins with FF FE, so the first test covers it.
    return startsWithBytes(bytes, "\xFF\xFE", 2) || startsWithBytes(bytes, "\xFE\xFF", 2) ||
           startsWithBytes(bytes, "\x00\x00\xFE\xFF", 4);
}

bool isAccidental(QChar c)
{
    return c == u'#' || c == u'b' || c == QChar(0x266F) || c == QChar(0x266D); // # b, sharp, flat
}

bool isRoot(QChar c)
{
    return c >= u'A' && c <= u'G';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Each refusal sets *error. The size is tested before anything is decoded, and the byte-order
// marks before the NUL bytes, since UTF-16 text is usually full of NULs and would get the less
// helpful message.
bool readText(const QByteArray &bytes, QString *text, QString *error)
{
    if (bytes.size() > SongFiles::kMaxFileBytes) {
        *error = QStringLiteral("the file is larger than %1 MB")
                     .arg(SongFiles::kMaxFileBytes / (1024 * 1024));
        return false;
    }
    if (bytes.isEmpty()) {
        *error = QStringLiteral("the file is empty");
        return false;
    }
    if (isWideText(bytes)) {
        *error = QStringLiteral("UTF-16 and UTF-32 files are not read; save the file as UTF-8");
        return false;
    }
    if (bytes.contains('\0')) {
        *error = QStringLiteral("not a text file");
        return false;
    }
    *text = SongFiles::decode(bytes);
    // A few stray control characters are dropped line by line; many of them
    // mean the file is something else (a picture, a program, a compressed
    // archive) that happens to hold no NUL byte.
    qsizetype controls = 0;
    for (const QChar c : std::as_const(*text)) {
        controls += isControl(c.unicode()) ? 1 : 0;
    }
    // More than one character in twenty: in a text of 100 characters 5 controls pass and 6 are
    // refused.
    if (controls * 20 > text->size()) {
        text->clear();
        *error = QStringLiteral("not a text file");
        return false;
    }
    return true;
}

bool isDropped(QChar c)
{
    return isControl(c.unicode()) || c.unicode() == kByteOrderMark;
}

bool LineReader::next(QStringView *line)
{
    const qsizetype n = m_text.size();
    if (m_at >= n) {
        return false;
    }
    qsizetype end = m_at;
    while (end < n && m_text.at(end) != u'\n' && m_text.at(end) != u'\r') {
        ++end;
    }
    *line = m_text.mid(m_at, end - m_at);
    // CR LF counts as one line end, and a lone CR ends a line too.
    if (end < n && m_text.at(end) == u'\r' && end + 1 < n && m_text.at(end + 1) == u'\n') {
        ++end;
    }
    // Text that ends in a line end yields no extra empty line: "a\n" gives just "a". Without a
    // line end this goes one past the size, hence the >= above.
    m_at = end + 1;
    return true;
}

QString cleanLine(QStringView line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        if (c == u'\t') {
            qsizetype blanks = 1;
            if (out.size() < kMaxTabColumn) {
                // The column is counted in the cleaned line, so chords stay above their words:
                // after 3 characters a tab adds 5 blanks, after 8 it adds 8.
                blanks = kTabWidth - out.size() % kTabWidth;
            }
            out.append(QString(blanks, u' '));
        } else if (!isDropped(c)) {
            out.append(c);
        }
    }
    // Done last, so that blanks made from tabs, or left before a dropped character, go as well.
    while (!out.isEmpty() && out.back().isSpace()) {
        out.chop(1);
    }
    return out;
}

// One character replaces one, so the columns of a chord line and its words still match.
void keepAmpersandsFromCutting(QString &line)
{
    line.replace(u'&', u'+');
}

// Unlike in cleanLine(), line ends become blanks here, and runs of blanks shrink to one: "A\r\n B"
// gives "A B".
QString oneLine(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            out.append(u' ');
        } else if (!isDropped(c)) {
            out.append(c);
        }
    }
    return out.simplified();
}

// Reads the leading digits and ignores the rest: "120 bpm" and "120.5" both give 120. No digits,
// zero or a number above kMaxBPM gives 0, not the nearest limit.
int parseTempo(QStringView value)
{
    value = value.trimmed();
    int bpm = 0;
    qsizetype i = 0;
    for (; i < value.size() && isDigit(value.at(i)); ++i) {
        bpm = bpm * 10 + (value.at(i).unicode() - u'0');
        // Tested at each digit, so a long row of digits cannot overflow bpm.
        if (bpm > kMaxBPM) {
            return 0;
        }
    }
    return i > 0 && bpm >= 1 ? bpm : 0;
}

bool isChordName(QStringView token)
{
    // The first match wins, so "m" has to stay behind "maj" and "min"; otherwise "Cmaj7" would
    // lose its "m" and fail at "aj".
    static const char16_t *const kQualities[] = {u"maj", u"min", u"dim", u"aug",
                                                 u"sus", u"add", u"m"};
    const qsizetype n = token.size();
    if (n == 0 || !isRoot(token.at(0))) {
        return false;
    }
    qsizetype i = 1;
    if (i < n && isAccidental(token.at(i))) {
        ++i;
    }
    // Qualities and numbers may follow in any order and number until a slash. "F#m7b5/E" passes as
    // F, #, m, 7, b, 5 and the bass E; "Amen" fails at its "e".
    while (i < n && token.at(i) != u'/') {
        bool matched = false;
        for (const char16_t *quality : kQualities) {
            const QStringView q(quality);
            if (token.mid(i).startsWith(q)) {
                i += q.size();
                matched = true;
                break;
            }
        }
        if (matched) {
            continue;
        }
        if (isDigit(token.at(i))) {
            while (i < n && isDigit(token.at(i))) {
                ++i;
            }
        } else if ((token.at(i) == u'#' || token.at(i) == u'b') && i + 1 < n &&
                   isDigit(token.at(i + 1))) {
            ++i; // an altered note, as in Am7b5 or C7#9
        } else {
            return false;
        }
    }
    if (i == n) {
        return true;
    }
    ++i; // the slash before the bass note
    if (i >= n || !isRoot(token.at(i))) {
        return false;
    }
    ++i;
    if (i < n && isAccidental(token.at(i))) {
        ++i;
    }
    // Nothing may follow the bass note: "G/F#" is a chord, "G/B7" is not.
    return i == n;
}

// One token that is no chord makes the whole line words: "G  D/F#" passes, "A man" does not. A
// blank line is no chord line, but a lone "A" is one.
bool isChordLine(QStringView line)
{
    bool any = false;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (line.at(i).isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && !line.at(end).isSpace()) {
            ++end;
        }
        if (!isChordName(line.mid(i, end - i))) {
            return false;
        }
        any = true;
        i = end;
    }
    return any;
}

// Empty lines are only counted until a further line with words comes, so none is kept at the start
// or end of a screen. "a", "", "b" gives "a\n\nb". Lines must be cleaned beforehand: one of mere
// blanks would count as words.
void ScreenLines::add(const QString &line)
{
    if (line.isEmpty()) {
        if (!m_text.isEmpty()) {
            ++m_pendingEmpty;
        }
        return;
    }
    if (!m_text.isEmpty()) {
        m_text.append(QString(m_pendingEmpty + 1, u'\n'));
    }
    m_pendingEmpty = 0;
    m_text.append(line);
}

QString ScreenLines::take()
{
    m_pendingEmpty = 0;
    return std::exchange(m_text, QString());
}

void SongTextBuilder::addLine(const QString &line)
{
    if (m_tooLong) {
        return;
    }
    m_screen.add(line);
    // A line adds at most what the file held, so checking afterwards keeps
    // the text within the limit plus one file's worth.
    fits(m_screen.size());
}

// The screen is returned as well as appended, so that the caller can repeat it through
// addScreen().
QString SongTextBuilder::endScreen()
{
    QString screen = m_screen.take();
    append(screen);
    return screen;
}

void SongTextBuilder::addScreen(const QString &screen)
{
    // Closes the screen in progress first, which keeps the screens in order.
    endScreen();
    append(screen);
}

void SongTextBuilder::append(const QString &screen)
{
    // fits() has to come last, as it changes the builder when it fails. The 3 is the length of the
    // "\n&\n" separator, counted for the first screen too.
    if (screen.isEmpty() || m_tooLong || !fits(screen.size() + 3)) {
        return;
    }
    if (!m_text.isEmpty()) {
        m_text.append(QLatin1String("\n&\n"));
    }
    m_text.append(screen);
}

// More than a test: on overflow it drops the text and the open screen and sets m_tooLong, which no
// method here clears again.
bool SongTextBuilder::fits(qsizetype more)
{
    if (m_text.size() + more > kMaxTextChars) {
        m_tooLong = true;
        m_text.clear();
        m_screen.take();
    }
    return !m_tooLong;
}

QString tooLongError()
{
    return QStringLiteral("the song's text grows too long (more than %1 million characters)")
        .arg(kMaxTextChars / (1024 * 1024));
}

QList<Screen> screensOf(const QString &text)
{
    QList<Screen> screens;
    Screen current;
    const auto flush = [&] {
        while (!current.isEmpty() && current.back().isEmpty()) {
            current.removeLast();
        }
        qsizetype first = 0;
        while (first < current.size() && current.at(first).isEmpty()) {
            ++first;
        }
        // A screen of nothing but empty lines is left out, so "a\n&\n\n&\nb" gives two screens.
        if (first < current.size()) {
            screens << current.mid(first);
        }
        current.clear();
    };
    LineReader lines(text);
    QStringView line;
    while (lines.next(&line)) {
        // Must come before the line is stored, since flush() recognises only truly empty lines.
        while (!line.isEmpty() && line.back().isSpace()) {
            line.chop(1);
        }
        // An "&" with blanks around it parts screens as well; one among words does not.
        if (line.trimmed() == QLatin1String("&")) {
            flush();
            continue;
        }
        current << line;
    }
    // The last screen has no "&" line after it.
    flush();
    return screens;
}

} // namespace SongText
