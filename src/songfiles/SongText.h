#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// What the song-file readers and writers share: turning file bytes into
// lines, cleaning a line, building a song's text screen by screen within a
// bounded size, and telling chord names from words.
namespace SongText {

// The most characters a song's text may reach. Repeats (a verse order that
// names one verse many times, a chorus recalled again and again) could
// otherwise turn a small file into an enormous text.
constexpr qsizetype kMaxTextChars = 8 * 1024 * 1024;

// The file's bytes as text, or false with the reason in *error: a file over
// the size limit, an empty file, UTF-16 or UTF-32 text, and anything that
// does not look like text (NUL bytes, many control characters) are refused.
bool readText(const QByteArray &bytes, QString *text, QString *error);

// Characters that never go into a song: control characters, and the
// byte-order mark, which is invisible and, at the start of a file, is read
// as no character at all.
bool isDropped(QChar c);

// The lines of a text, one after another, parted at CR LF, CR or LF. The
// views point into the text, which must outlive the reader; a copy of the
// reader looks ahead without moving the original.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) {}
    // The next line into *line; false when no line is left.
    bool next(QStringView *line);

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

// A line as it goes into a song: tabs expanded to the next multiple of 8
// columns (chord lines are aligned with the words under them), dropped
// characters left out, blanks at the end removed.
QString cleanLine(QStringView line);

// The show cuts an item's text into screens at every "&", so one inside a
// line of words would cut the line in two; such an "&" becomes "+".
void keepAmpersandsFromCutting(QString &line);

// A single-line field (title, author, key ...): dropped characters left
// out, runs of white space folded to one blank, trimmed.
QString oneLine(QStringView value);

// Beats per minute from the start of value ("84", "84 bpm"); 0 when it is
// not a number from 1 to 999.
int parseTempo(QStringView value);

// Whether token is a chord name: a root A-G, an optional # or b, then any
// of m, min, maj, dim, aug, sus, add, digits and #/b before a digit, then
// an optional /bass ("G", "C#m7", "Bbmaj7", "D/F#", "Asus4", "Am7b5").
bool isChordName(QStringView token);

// Whether line holds at least one token and every blank-separated token of
// it is a chord name.
bool isChordLine(QStringView line);

// The lines of one screen. Empty lines at its start and end are dropped;
// empty lines between lines of words are kept.
class ScreenLines
{
public:
    void add(const QString &line);
    // Forgets empty lines added since the last line of words.
    void dropTrailingEmpty() { m_pendingEmpty = 0; }
    bool isEmpty() const { return m_text.isEmpty(); }
    qsizetype size() const { return m_text.size(); }
    // The screen's lines parted by "\n"; the screen starts again empty.
    QString take();

private:
    QString m_text;
    qsizetype m_pendingEmpty = 0;
};

// A song's text: screens parted by "&" lines. Empty screens are left out.
// Once the text would outgrow kMaxTextChars, nothing more is added and
// tooLong() says so.
class SongTextBuilder
{
public:
    // A line of the screen being built.
    void addLine(const QString &line);
    // Ends the screen being built and returns it (empty when it had no words).
    QString endScreen();
    // Ends the screen being built, then adds a whole screen after it.
    void addScreen(const QString &screen);
    bool tooLong() const { return m_tooLong; }
    const QString &text() const { return m_text; }

private:
    // Adds a whole screen after the "&" line, unless it is empty or too long.
    void append(const QString &screen);
    bool fits(qsizetype more);

    QString m_text;
    ScreenLines m_screen;
    bool m_tooLong = false;
};

// The error for a song whose text outgrew kMaxTextChars.
QString tooLongError();

// The screens of a song's text: its lines, cut at lines holding only "&",
// each line without the blanks at its end. Lines may end in LF or CR LF.
// Empty lines at a screen's start and end are dropped, and so are screens
// left without lines. The views point into text.
using Screen = QList<QStringView>;
QList<Screen> screensOf(const QString &text);

} // namespace SongText
