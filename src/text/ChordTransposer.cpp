/*
 * Transposes chord names by turning each root into a number from 1 to 12, shifting it around that
 * circle and looking up the sharp or flat name. TransposeChords cuts a text at blanks and slashes
 * and hands each piece to TransposeChord, which returns a piece without a root letter unchanged.
 */
#include "text/ChordTransposer.h"

namespace {

// Notes numbered 1..12 from A; index 0 unused.
const char *const kSharpNames[13] = {"",   "A", "A#", "B",  "C", "C#", "D",
                                     "D#", "E", "F",  "F#", "G", "G#"};
const char *const kFlatNames[13] = {"",   "A", "Bb", "B",  "C", "Db", "D",
                                    "Eb", "E", "F",  "Gb", "G", "Ab"};

int rootNumber(QChar letter)
{
    switch (letter.unicode()) {
    case 'A':
        return 1;
    case 'B':
        return 3;
    case 'C':
        return 4;
    case 'D':
        return 6;
    case 'E':
        return 8;
    case 'F':
        return 9;
    case 'G':
        return 11;
    default:
        return 0;
    }
}

} // namespace

QString TransposeChord(const QString &token, int semitones, bool preferFlats)
{
    if (token.isEmpty()) {
        return token;
    }
    int n = rootNumber(token.at(0));
    if (n == 0) {
        return token;
    }
    qsizetype rootLength = 1;
    if (token.size() > 1 && token.at(1) == QLatin1Char('#')) {
        ++n;
        rootLength = 2;
    } else if (token.size() > 1 && token.at(1) == QLatin1Char('b')) {
        // Ab gives 0 here, one below the numbered range; the reduction below wraps it, so Ab up 1
        // is (0 - 1 + 1) % 12 + 1 = 1, an A, and Ab up 0 is 12.
        --n;
        rootLength = 2;
    }
    // Reduce in one step: stored transpositions may be large, and the
    // result is the same as subtracting or adding 12 repeatedly.
    n = ((n - 1 + semitones % 12) % 12 + 12) % 12 + 1;
    const char *name = preferFlats ? kFlatNames[n] : kSharpNames[n];
    return QLatin1String(name) + token.mid(rootLength);
}

QString TransposeChords(const QString &text, int semitones, bool preferFlats)
{
    if (semitones == 0) {
        return text;
    }
    QString result;
    result.reserve(text.size() + 4);
    qsizetype from = 0;
    for (;;) {
        qsizetype sep = from;
        while (sep < text.size() && text.at(sep) != QLatin1Char(' ') &&
               text.at(sep) != QLatin1Char('/')) {
            ++sep;
        }
        // The last token has no separator after it. After a trailing blank or slash it is empty
        // and comes back empty.
        if (sep >= text.size()) {
            result += TransposeChord(text.mid(from), semitones, preferFlats);
            return result;
        }
        result += TransposeChord(text.mid(from, sep - from), semitones, preferFlats);
        result += text.at(sep);
        from = sep + 1;
    }
}
