#pragma once

#include <QSize>
#include <QString>
#include <vector>

class ShowSurface;

// The start sizes of fitting, in tenths of a point: the configuration's
// maximum font for headings and normal font for bodies.
struct FontLimits
{
    int heading = 600;
    int body = 400;
};

// Chooses the largest font size, from the start size down in steps of one
// point, at which the block of lines fits boxSize, and leaves that font
// selected on the surface. Returns the block's width and height at that
// size. A block that fits at no size ends at the first size below zero.
QSize FitText(ShowSurface &surface, const QString &text, bool heading, const FontLimits &limits,
              const QSize &boxSize, int semitones, bool preferFlats);

// For each line of a block (lines end at CR; the character after a CR is
// skipped), whether it is measured with a chord row: the text from the
// line's start on has a "{", and StripMarkup (that text, with chords) has a
// CR. In time linear in the text.
std::vector<bool> BlockChordRows(const QString &text);
