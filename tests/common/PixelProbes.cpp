/*
 * Compares raw 32-bit pixels with a colour after masking off the top byte, so alpha never decides
 * a match.
 */
#include "PixelProbes.h"

#include <climits>

std::optional<QRect> boxOf(const QImage &image, const QColor &colour, QRect within)
{
    // Clipping keeps the loops below inside the scan lines; a rectangle wholly outside the image
    // leaves them nothing to visit.
    within = within.isNull() ? image.rect() : within.intersected(image.rect());
    const QRgb wanted = colour.rgb() & 0xFFFFFF;
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if ((line[x] & 0xFFFFFF) == wanted) {
                left = qMin(left, x), right = qMax(right, x);
                top = qMin(top, y), bottom = qMax(bottom, y);
            }
        }
    }
    // No match ever moved right from -1, so the extreme starting values never reach a QRect.
    if (right < 0) {
        return std::nullopt;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool isColour(const QImage &image, int x, int y, const QColor &colour)
{
    return (image.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
}
