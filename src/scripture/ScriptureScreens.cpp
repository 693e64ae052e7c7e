#include "scripture/ScriptureScreens.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Scripture {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Words onto lines no wider than the box; a word wider than the box stands
// on a line of its own (the show shrinks the font for it).
QStringList wrap(const QString &text, const ScreenMeasure *measure)
{
    if (!measure || !measure->lineWidth || measure->box.width() <= 0) {
        return {text};
    }
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && measure->lineWidth(longer) > measure->box.width()) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << line;
    }
    return lines;
}

int linesPerScreen(const ScreenMeasure *measure)
{
    if (!measure || measure->lineHeight <= 0 || measure->box.height() <= 0) {
        return std::numeric_limits<int>::max();
    }
    return std::max(1, measure->box.height() / measure->lineHeight);
}

// A verse's lines cut into screens' worth: each part but the last ends
// with "…", each but the first begins with it, and the marks fit too.
std::vector<QStringList> cutVerse(const QString &text, int maxLines, const ScreenMeasure *measure)
{
    const QStringList lines = wrap(text, measure);
    if (lines.size() <= maxLines) {
        return {lines};
    }
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString mark(kContinued);
    std::vector<QStringList> parts;
    qsizetype from = 0;
    while (from < words.size()) {
        const QString opening = parts.empty() ? QString() : mark + QLatin1Char(' ');
        const QStringList rest = wrap(opening + words.mid(from).join(QLatin1Char(' ')), measure);
        if (rest.size() <= maxLines) {
            parts.push_back(rest);
            break;
        }
        // The most words that fit with the closing mark: more words never
        // take fewer lines, so halve the range.
        qsizetype low = 1;
        qsizetype high = words.size() - from - 1;
        const auto partOf = [&](qsizetype n) {
            return wrap(opening + words.mid(from, n).join(QLatin1Char(' ')) + QLatin1Char(' ') +
                            mark,
                        measure);
        };
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (partOf(mid).size() <= maxLines) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        parts.push_back(partOf(low));
        from += low;
    }
    return parts;
}

// Item texts are marked text: "[n]" switches colours and "¬" marks
// symbols. A translation's own brackets must stay words on the screen.
QString asItemText(QString text)
{
    text.replace(QLatin1Char('['), QLatin1Char('('));
    text.replace(QLatin1Char(']'), QLatin1Char(')'));
    text.remove(QChar(0x00AC));
    return text;
}

} // namespace

QString copyrightLine(const Bible &bible)
{
    if (bible.copyright.isEmpty()) {
        return bible.abbreviation;
    }
    return QStringLiteral("%1: %2").arg(bible.abbreviation, bible.copyright);
}

QStringList cutIntoScreens(const Passage &passage, const ScreenOptions &options,
                           const ScreenMeasure *measure)
{
    const int maxLines = linesPerScreen(measure);
    QStringList screens;
    QStringList current;
    int versesOnScreen = 0;
    const auto flush = [&] {
        if (!current.isEmpty()) {
            screens << current.join(kLineEnd);
        }
        current.clear();
        versesOnScreen = 0;
    };
    const auto place = [&](const QString &text, bool countsAsVerse) {
        const std::vector<QStringList> parts = cutVerse(asItemText(text), maxLines, measure);
        const bool full = options.versesPerScreen > 0 && countsAsVerse &&
                          versesOnScreen >= options.versesPerScreen;
        if (full || (!current.isEmpty() && current.size() + parts.front().size() > maxLines)) {
            flush();
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                flush();
            }
            current << parts[i];
        }
        if (countsAsVerse) {
            ++versesOnScreen;
        }
    };
    for (const Verse &v : passage.verses) {
        place(options.verseNumbers ? QStringLiteral("%1 %2").arg(v.verse).arg(v.text) : v.text,
              true);
    }
    if (!passage.verses.empty()) {
        place(copyrightLine(passage.bible), false);
    }
    flush();
    return screens;
}

QString joinScreens(const QStringList &screens)
{
    return screens.join(kLineEnd + QLatin1Char('&') + kLineEnd);
}

} // namespace Scripture
