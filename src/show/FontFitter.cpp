#include "show/FontFitter.h"

#include "show/MarkedText.h"
#include "show/ShowSurface.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <vector>

namespace {

const QChar kCR(u'\r');

// One line of a block as fitting measures it.
struct BlockLine
{
    QString text;      // what is measured
    bool hasChordRow;  // the rest of the block, from here, has a chord row
    bool measureBlank; // an empty line followed by a CR measures a blank
};

// Splits the block once; what each line measures does not depend on size.
std::vector<BlockLine> splitBlock(const QString &text)
{
    std::vector<BlockLine> lines;
    const std::vector<bool> chordRows = BlockChordRows(text);
    qsizetype from = 0;
    size_t index = 0;
    while (from < text.size()) {
        const qsizetype cr = text.indexOf(kCR, from);
        BlockLine line;
        line.hasChordRow = chordRows[index++];
        if (cr < 0) {
            line.text = text.mid(from);
            line.measureBlank = false;
            lines.push_back(line);
            break;
        }
        line.text = text.mid(from, cr - from);
        line.measureBlank = line.text.isEmpty();
        lines.push_back(line);
        from = cr + 2;
    }
    return lines;
}

// The outcome of a fitting: the same text, start size, box, transposition
// and resolution always fit the same way, so a screen drawn again (a
// repaint, the end of a blackout, stepping back) skips the search.
struct FitKey
{
    QString text;
    int startSize;
    int boxWidth, boxHeight;
    int semitones;
    bool preferFlats;
    int dpiX, dpiY;
    bool operator==(const FitKey &) const = default;
};

size_t qHash(const FitKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.startSize, k.boxWidth, k.boxHeight, k.semitones,
                      k.preferFlats, k.dpiX, k.dpiY);
}

struct FitResult
{
    int size;
    QSize extent;
};

QHash<FitKey, FitResult> &fitCache()
{
    static auto *cache = new QHash<FitKey, FitResult>;
    return *cache;
}

QSize searchFit(ShowSurface &surface, const QString &input, int startSize, const QSize &boxSize,
                int semitones, bool preferFlats);

} // namespace

std::vector<bool> BlockChordRows(const QString &text)
{
    // A line has a chord row when the text from its start on has a "{" and
    // that rest, without its colour markers, still has a "{" or a CR (see
    // StripMarkup). Worked out for every line at once: asking StripMarkup
    // about every rest would take time growing with the square of the text.
    const qsizetype n = text.size();
    const QChar *t = text.constData();

    // Colour markers as StripMarkup removes them from the whole text: a "["
    // takes everything up to the next "]"; without one it goes alone.
    // closeOf[i] is the end of the marker that position i lies in (after
    // its "["), or -1.
    std::vector<bool> kept(size_t(n), true);
    std::vector<qsizetype> closeOf(size_t(n), -1);
    for (qsizetype i = 0; i < n;) {
        if (t[i] != u'[') {
            ++i;
            continue;
        }
        const qsizetype e = text.indexOf(u']', i);
        if (e < 0) {
            // No "]" follows this "[" nor any later one: each goes alone.
            for (qsizetype j = i; j < n; ++j) {
                if (t[j] == u'[') {
                    kept[size_t(j)] = false;
                }
            }
            break;
        }
        for (qsizetype j = i; j <= e; ++j) {
            kept[size_t(j)] = false;
            if (j > i) {
                closeOf[size_t(j)] = e;
            }
        }
        i = e + 1;
    }
    auto telling = [t](qsizetype i) { return t[i] == u'{' || t[i] == kCR; };
    // keptAfter[i]: a kept "{" or CR at i or later. tellingBefore[i]: how
    // many "{" and CR stand before i. nextOpen[i]: the first "[" at i or later.
    std::vector<bool> keptAfter(size_t(n) + 1, false);
    std::vector<qsizetype> nextOpen(size_t(n) + 1, n);
    for (qsizetype i = n - 1; i >= 0; --i) {
        keptAfter[size_t(i)] = keptAfter[size_t(i) + 1] || (kept[size_t(i)] && telling(i));
        nextOpen[size_t(i)] = t[i] == u'[' ? i : nextOpen[size_t(i) + 1];
    }
    std::vector<qsizetype> tellingBefore(size_t(n) + 1, 0);
    for (qsizetype i = 0; i < n; ++i) {
        tellingBefore[size_t(i) + 1] = tellingBefore[size_t(i)] + (telling(i) ? 1 : 0);
    }
    const qsizetype lastBrace = text.lastIndexOf(u'{');

    std::vector<bool> rows;
    qsizetype from = 0;
    while (from < n) {
        bool row = false;
        if (lastBrace >= from) {
            const qsizetype e = closeOf[size_t(from)];
            if (e < 0) {
                row = keptAfter[size_t(from)];
            } else {
                // The rest begins inside a marker of the whole text: read on
                // its own, it keeps what stands before its first "[" (all
                // of it up to the "]" when there is none), then goes on as
                // the whole text does.
                const qsizetype open = nextOpen[size_t(from)];
                const qsizetype keptEnd = open < e ? open : e + 1;
                row = tellingBefore[size_t(keptEnd)] - tellingBefore[size_t(from)] > 0 ||
                      keptAfter[size_t(e) + 1];
            }
        }
        rows.push_back(row);
        const qsizetype cr = text.indexOf(kCR, from);
        if (cr < 0) {
            break;
        }
        from = cr + 2;
    }
    return rows;
}

QSize FitText(ShowSurface &surface, const QString &input, bool heading, const FontLimits &limits,
              const QSize &boxSize, int semitones, bool preferFlats)
{
    const QPaintDevice *device = surface.painter().device();
    FitKey key{input,
               heading ? limits.heading : limits.body,
               boxSize.width(),
               boxSize.height(),
               semitones,
               preferFlats,
               device->logicalDpiX(),
               device->logicalDpiY()};
    const auto it = fitCache().constFind(key);
    if (it != fitCache().constEnd()) {
        surface.selectFont(it->size);
        return it->extent;
    }
    const QSize extent = searchFit(surface, input, key.startSize, boxSize, semitones, preferFlats);
    if (fitCache().size() > 500) {
        fitCache().clear();
    }
    fitCache().insert(std::move(key), FitResult{surface.fontSize(), extent});
    return extent;
}

namespace {

QSize searchFit(ShowSurface &surface, const QString &input, int startSize, const QSize &boxSize,
                int semitones, bool preferFlats)
{
    QString text = input;
    if (text.endsWith(QLatin1String("\r\n"))) {
        text.chop(2);
    }
    const bool oneLine = !text.contains(kCR);
    const std::vector<BlockLine> lines = oneLine ? std::vector<BlockLine>{} : splitBlock(text);

    int size = startSize;
    int maxW = 0;
    int totalH = 0;
    bool firstPass = true;
    for (;;) {
        if ((!firstPass && boxSize.width() >= maxW && boxSize.height() >= totalH) || size < 0) {
            break;
        }
        if (!firstPass) {
            size -= 10;
            maxW = 0;
            totalH = 0;
        }
        surface.selectFont(size);
        if (oneLine) {
            QSize extent;
            if (text.isEmpty()) {
                extent = surface.textExtent(QStringLiteral(" "));
            } else {
                extent = MeasureMarkedLine(surface, 0, text, semitones, preferFlats);
            }
            maxW = qMax(maxW, extent.width());
            totalH = extent.height();
        } else {
            // A size at which the block is already too tall does not fit
            // however the rest measures, so its other lines need not be
            // measured; only the last size tried (below zero) gives the
            // block's whole extent back.
            const bool lastSize = size < 0;
            for (const BlockLine &line : lines) {
                if (boxSize.width() < maxW || (!lastSize && boxSize.height() < totalH)) {
                    break;
                }
                QSize extent;
                if (line.measureBlank) {
                    extent = surface.textExtent(QStringLiteral(" "));
                } else {
                    // Every text measures the font's line height, so the
                    // chord row is one line high when there is one.
                    const int c = line.hasChordRow ? surface.fontHeight() : 0;
                    extent = MeasureMarkedLine(surface, c, line.text, semitones, preferFlats);
                }
                maxW = qMax(maxW, extent.width());
                totalH += extent.height();
            }
        }
        firstPass = false;
    }
    return QSize(maxW, totalH);
}

} // namespace
