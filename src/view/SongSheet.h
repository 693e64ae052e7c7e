#pragma once

#include "document/ScreenList.h"

#include <QColor>
#include <vector>

class QPainter;
class CVesperonDoc;

// How a song sheet is drawn. Lengths are in units of 1/96 inch: one pixel on
// the screen, the same distance on paper, so a printed sheet keeps the look
// of the view.
struct SongSheetStyle
{
    int printFont = 120; // tenths of a point
    int margin = 0;
    QColor chordColour = Qt::black;
    QColor barColour = Qt::yellow;
    int transpose = 0;
    bool preferFlats = false;
    bool blackAndWhite = false;
};

// The style of the configuration (print font, margin, chord and bar
// colours from the palette) and of the document's print values. A chord
// colour without a palette row prints black, a bar colour without one
// yellow; in black and white chords are black.
SongSheetStyle SongSheetStyleOf(CVesperonDoc &doc);

// The printable item: the screens of the items record set's current row and
// how they are drawn.
struct SongSheet
{
    ScreenList screens;
    SongSheetStyle style;
};
SongSheet PrintableSongSheet(CVesperonDoc &doc);

// Lines a printed page holds: the chord layouts need two lines per text line.
int SongSheetPageCapacity(int layoutCode);

// The first screen of every page, page 1 starting at screen 0. A screen is
// never split: one that does not fit on the page begins the next, and one
// longer than a page stands alone on its page.
std::vector<int> SongSheetPageStarts(const ScreenList &screens);

// Draws the screens from first up to, not including, until (-1: to the end
// of the sheet), from the top of the painter's device, in the print font
// created for that device: the texts only, a blank line between screens.
void DrawSongSheet(QPainter &painter, const SongSheet &sheet, int first = 0, int until = -1);

// Page page (from 0) of the paging pageStarts.
void DrawSongSheetPage(QPainter &painter, const SongSheet &sheet,
                       const std::vector<int> &pageStarts, int page);

// How far down the whole sheet reaches in the fonts of the painter's
// device. Draws nothing.
int SongSheetHeight(QPainter &painter, const SongSheet &sheet);
