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
    qsizetype from = 0;
    while (from < text.size()) {
        const QString remaining = text.mid(from);
        bool chordRow = false;
        if (remaining.contains(u'{')) {
            chordRow = StripMarkup(remaining, true).contains(kCR);
        }
        const qsizetype cr = text.indexOf(kCR, from);
        BlockLine line;
        line.hasChordRow = chordRow;
        if (cr < 0) {
            line.text = remaining;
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
                DrawMarkedLine(surface, 0, 0, 0, text, semitones, preferFlats, &extent);
            }
            maxW = qMax(maxW, extent.width());
            totalH = extent.height();
        } else {
            for (const BlockLine &line : lines) {
                if (boxSize.width() < maxW) {
                    break;
                }
                QSize extent;
                if (line.measureBlank) {
                    extent = surface.textExtent(QStringLiteral(" "));
                } else {
                    // Every text measures the font's line height, so the
                    // chord row is one line high when there is one.
                    const int c = line.hasChordRow ? surface.fontHeight() : 0;
                    DrawMarkedLine(surface, 0, 0, c, line.text, semitones, preferFlats, &extent);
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
