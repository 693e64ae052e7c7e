#pragma once

// What the drawing tests look for in a picture: where a colour is, and
// whether one pixel has it. Colours match exactly, alpha aside, so that a
// test picks its pen colours to be distinct from anti-aliased edges.
#include <QColor>
#include <QImage>
#include <QRect>
#include <optional>

// Bounding box of the pixels of exactly this colour within (the whole
// picture when null; clipped to it), if any. The picture is 32-bit RGB.
std::optional<QRect> boxOf(const QImage &image, const QColor &colour, QRect within = QRect());

bool isColour(const QImage &image, int x, int y, const QColor &colour);
