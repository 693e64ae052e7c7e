/*
 * Splits a marked line into words, chords, inline chords and barlines, and builds the stage page's
 * pieces or the bare words from them. One walker does the parsing and calls back for each part in
 * line order, so both results follow the same reading of the marks.
 */
#include "remote/server/StageText.h"

#include "text/ChordTransposer.h"

#include <QJsonObject>

namespace {

const QChar kSymbolMark(0x00AC); // ¬

// Walks a marked line as the show reads it, telling each part once.
template <typename Words, typename Chord, typename Inline, typename Bar>
void walkLine(const QString &line, Words words, Chord chord, Inline inlineChord, Bar bar)
{
    QString run;
    auto flush = [&] {
        // Empty runs are not reported, so two marks side by side give no empty words between them.
        if (!run.isEmpty()) {
            words(run);
            run.clear();
        }
    };
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = line.at(i);
        if (c == u'[') {
            // A colour mark up to its "]"; a lone "[" alone goes.
            const qsizetype close = line.indexOf(u']', i);
            // The run is not flushed here: words on both sides of a colour mark stay one piece,
            // "ab[x]cd" giving "abcd".
            i = close < 0 ? i + 1 : close + 1;
        } else if (c == u'{') {
            flush();
            const qsizetype close = line.indexOf(u'}', i);
            if (close < 0) {
                // An unclosed brace takes the character after it along.
                chord(QString());
                i += 2;
            } else {
                chord(line.mid(i + 1, close - i - 1));
                i = close + 1;
            }
        } else if (c == u'|') {
            flush();
            bar();
            // Only a mark with a partner further on opens an inline chord; a single one falls
            // through and is kept as a character of the words.
            ++i;
        } else if (c == kSymbolMark && line.indexOf(kSymbolMark, i + 1) > i) {
            flush();
            const qsizetype close = line.indexOf(kSymbolMark, i + 1);
            inlineChord(line.mid(i + 1, close - i - 1));
            i = close + 1;
        } else {
            run += c;
            ++i;
        }
    }
    flush();
}

} // namespace

QJsonArray StageLine(const QString &line, int semitones, bool preferFlats)
{
    QJsonArray pieces;
    QJsonObject piece; // the piece being filled: a chord waiting for its words
    auto close = [&] {
        if (!piece.isEmpty()) {
            pieces.append(piece);
            piece = {};
        }
    };
    walkLine(
        line,
        [&](const QString &words) {
            piece.insert(QStringLiteral("w"), words);
            close();
        },
        [&](const QString &chord) {
            // Closing first keeps a chord that has no words: "{G}{C}la" gives a piece with G
            // alone, then one with C and "la".
            close();
            piece.insert(QStringLiteral("c"), TransposeChords(chord, semitones, preferFlats));
        },
        [&](const QString &chord) {
            close();
            pieces.append(
                QJsonObject{{QStringLiteral("i"), TransposeChords(chord, semitones, preferFlats)}});
        },
        [&] {
            close();
            pieces.append(QJsonObject{{QStringLiteral("bar"), true}});
        });
    // A chord at the end of the line is still waiting for words and would be lost without this.
    close();
    return pieces;
}

QString StageWords(const QString &line)
{
    QString words;
    walkLine(
        line, [&](const QString &run) { words += run; }, [](const QString &) {},
        [](const QString &) {}, [] {});
    return words;
}
