#pragma once

#include "document/ScreenList.h"

#include <QColor>
#include <QString>
#include <QStringList>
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

// What the first printed page says of the song above its words.
struct SongSheetHeading
{
    QString title;
    QString authors;
    // The key as printed, the transposition named: "Key: G (transposed -2
    // from A)"; empty when the words have no chord to tell it.
    QString key;
    QStringList notes; // "Capo 2" and the song's comments, for the musicians
    bool isEmpty() const
    {
        return title.isEmpty() && authors.isEmpty() && key.isEmpty() && notes.isEmpty();
    }
};

// The key line of a sheet whose words start in key written, printed
// transposed by semitones.
QString SongSheetKeyLine(const QString &written, int semitones, bool preferFlats);

// The printable item: the screens of the items record set's current row,
// its heading and how they are drawn.
struct SongSheet
{
    ScreenList screens;
    SongSheetStyle style;
    SongSheetHeading heading;
};
SongSheet PrintableSongSheet(CVesperonDoc &doc);

// Lines a printed page holds: the chord layouts need two lines per text line.
int SongSheetPageCapacity(int layoutCode);

// The first screen of every page, page 1 starting at screen 0. A screen is
// never split: one that does not fit on the page begins the next, and one
// longer than a page stands alone on its page. headingLines: the lines the
// heading takes at the top of page 1, in lines of the print font; the first
// screen stays on page 1 whatever they leave.
std::vector<int> SongSheetPageStarts(const ScreenList &screens, int headingLines = 0);

// The lines of the print font the heading takes at the top of page 1,
// the blank line after it included; 0 for an empty heading.
int SongSheetHeadingLines(const SongSheetHeading &heading);

// Draws the screens from first up to, not including, until (-1: to the end
// of the sheet), from the top of the painter's device, in the print font
// created for that device: the texts only, a blank line between screens.
void DrawSongSheet(QPainter &painter, const SongSheet &sheet, int first = 0, int until = -1);

// Page page (from 0) of the paging pageStarts: on the first page the
// heading above the words, and on every page of a sheet of more than one
// its number ("Page 1 of 2") at the foot.
void DrawSongSheetPage(QPainter &painter, const SongSheet &sheet,
                       const std::vector<int> &pageStarts, int page);

// How far down the heading reaches in the fonts of the painter's device,
// the blank line after it included; 0 for an empty heading. Draws nothing.
int SongSheetHeadingHeight(QPainter &painter, const SongSheet &sheet);

// The height of the band at the foot of a page that holds its number.
int SongSheetFooterHeight(QPainter &painter, const SongSheet &sheet);

// How far down the whole sheet reaches in the fonts of the painter's
// device. Draws nothing.
int SongSheetHeight(QPainter &painter, const SongSheet &sheet);
