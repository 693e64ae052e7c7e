#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <functional>

class QPaintDevice;
class QPainter;

// What a drawing of a screen puts on a window, worked out without drawing
// it: the plain fills it starts with (its background), and a region that
// holds every pixel anything after them can touch. Two screens with the same
// background differ only inside their marks, so a window holding one needs
// only those repainted to show the other.
struct ScreenInk
{
    struct Fill
    {
        QRectF rect; // on the device
        QRgb colour = 0;
        bool operator==(const Fill &) const = default;
    };
    QList<Fill> background;
    // A few rectangles: marks near each other are kept as their bounding
    // rectangle.
    QRegion marks;
    // Something was drawn whose extent is not known: the whole window.
    bool everywhere = false;
};

// Runs draw on a device of like's size and resolution that records instead
// of painting.
ScreenInk RecordInk(const QPaintDevice &like, const std::function<void(QPainter &)> &draw);

// Whether painter draws on such a recorder, and marks rect (in the
// painter's coordinates) as touched there. Text drawn as glyph runs has no
// extent a recorder can see: whoever draws it marks its ink this way.
bool RecordingInk(const QPainter &painter);
void MarkInk(QPainter &painter, const QRectF &rect);

// The part of a window of size window that must be repainted when it holds
// the screen recorded as before and is to show the one recorded as after:
// their marks when both start with the same background, else all of it.
QRegion ChangedRegion(const ScreenInk &before, const ScreenInk &after, const QRect &window);
