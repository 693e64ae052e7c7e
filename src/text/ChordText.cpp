#include "text/ChordText.h"

namespace ChordText {

namespace {

constexpr QChar kOpen = u'{';
constexpr QChar kClose = u'}';
constexpr QChar kBar = u'|';
constexpr QChar kNoteMark = QChar(0x00AC); // '¬'
constexpr QChar kBlank = u' ';
const QString kLineEnd = QStringLiteral("\r\n");

// From i, the index after every '}' and bar that follow directly.
qsizetype skipClosers(const QString &text, qsizetype i)
{
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == kClose || text.at(i) == kBar)) {
        ++i;
    }
    return i;
}

// From i, the index of the next '}' (or the end of the text).
qsizetype findClose(const QString &text, qsizetype i)
{
    const qsizetype at = text.indexOf(kClose, i);
    return at < 0 ? text.size() : at;
}

// The end of the symbol that starts at i (a '{' or a bar).
qsizetype symbolEnd(const QString &text, qsizetype i)
{
    const qsizetype n = text.size();
    if (text.at(i) == kBar) {
        ++i;
        if (i >= n || text.at(i) != kOpen) {
            return skipClosers(text, i);
        }
    }
    // At a '{': it and the character after it, whatever that is, belong to
    // the symbol; so does everything up to the next '}'.
    i = qMin(i + 2, n);
    return skipClosers(text, findClose(text, i));
}

// Step 1 of stripping: every section from one 0xAC through the next goes.
// An 0xAC without a partner stays, and so does the text after it.
QString removeNotes(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype mark = text.indexOf(kNoteMark, i);
        if (mark < 0) {
            break;
        }
        const qsizetype partner = text.indexOf(kNoteMark, mark + 1);
        if (partner < 0) {
            break;
        }
        out += QStringView(text).mid(i, mark - i);
        i = partner + 1;
    }
    out += QStringView(text).mid(i);
    return out;
}

// Step 2 of stripping: chords and bars go. Unlike a scanned symbol, a bar
// followed by '{' does not take the character after the '{' unseen.
QString removeChords(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == kOpen) {
            i = findClose(text, qMin(i + 2, n));
        } else if (c == kBar) {
            ++i;
            if (i < n && text.at(i) == kOpen) {
                i = findClose(text, i + 1);
            }
        } else {
            out += c;
            ++i;
            continue;
        }
        i = skipClosers(text, i);
    }
    return out;
}

// Step 3 of stripping: runs of blanks become one blank.
QString foldBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == kBlank && !out.isEmpty() && out.back() == kBlank) {
            continue;
        }
        out += c;
    }
    return out;
}

bool isBlankLine(QStringView line)
{
    return line.isEmpty() || line == QLatin1String(" ");
}

// A line holding "&" cuts the screen there (the show cuts at the "&"); it is
// never a chord line and never words.
bool isScreenBreak(QStringView line)
{
    return line.trimmed().startsWith(u'&');
}

} // namespace

// A symbol starts at a '{' or a bar:
// - "{": the '{', the character after it (whatever it is) and everything up
//   to the next '}'; then every '}' and bar directly after. An unclosed '{'
//   takes the rest of the text.
// - a bar followed by '{': the bar, then what a symbol at that '{' holds.
// - any other bar: the bar and every '}' and bar directly after it.
QStringList scanSymbols(const QString &text)
{
    QStringList symbols;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != kOpen && c != kBar) {
            ++i;
            continue;
        }
        const qsizetype end = symbolEnd(text, i);
        symbols << text.mid(i, end - i);
        i = end;
    }
    return symbols;
}

QString stripSymbols(const QString &text)
{
    return foldBlanks(removeChords(removeNotes(text)));
}

QString placeChords(const QString &text)
{
    QString source = text;
    if (!source.endsWith(kLineEnd)) {
        source += kLineEnd;
    }
    QList<QStringView> lines;
    const QStringView view(source);
    for (qsizetype start = 0; start < view.size();) {
        const qsizetype end = view.indexOf(kLineEnd, start);
        lines << view.mid(start, end - start); // source ends with CR LF, so end >= 0
        start = end + kLineEnd.size();
    }

    QString out;
    out.reserve(source.size() + source.size() / 4);
    const qsizetype n = lines.size();
    qsizetype k = 0;
    while (k < n) {
        const QStringView chords = lines.at(k);
        // A last line without a partner, a screen break or a chord line with
        // a screen break under it, stays as typed.
        if (k + 1 == n) {
            out += chords;
            break;
        }
        const QStringView words = lines.at(k + 1);
        if (isScreenBreak(chords) || isScreenBreak(words)) {
            out += chords;
            out += kLineEnd;
            ++k; // the line after a break starts a new pair
            continue;
        }
        if (isBlankLine(chords)) {
            out += words;
        } else if (isBlankLine(words)) {
            out += chords;
        } else {
            out += mergeChordLine(chords.toString(), words.toString());
        }
        out += kLineEnd;
        k += 2;
    }
    return out;
}

// The lines are aligned as typed in a fixed-pitch font. Each run of
// non-blanks in the chord line becomes "{chord}" before the word characters
// under it; chords past the end of the words go into one pair of braces,
// blanks and all.
QString mergeChordLine(const QString &chords, const QString &words)
{
    if (chords.isEmpty()) {
        return words;
    }
    QString out;
    out.reserve(chords.size() + words.size() + 16);
    const qsizetype nc = chords.size();
    const qsizetype nw = words.size();
    qsizetype p = 0;
    for (;;) {
        qsizetype span = 1;
        if (chords.at(p) != kBlank) {
            qsizetype end = p;
            while (end < nc && chords.at(end) != kBlank) {
                ++end;
            }
            span = end - p;
            out += kOpen;
            out += QStringView(chords).mid(p, span);
            out += kClose;
        }
        if (p < nw) {
            out += QStringView(words).mid(p, qMin(span, nw - p));
        }
        p += span;
        if (p >= nc) {
            if (p < nw) {
                out += QStringView(words).mid(p);
            }
            break;
        }
        if (p >= nw) {
            out += kOpen;
            out += QStringView(chords).mid(p);
            out += kClose;
            break;
        }
    }
    return out;
}

} // namespace ChordText
