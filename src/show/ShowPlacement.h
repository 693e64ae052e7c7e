#pragma once

#include "text/IntegerEntry.h" // CheckDialogInteger, for the Screen dialog

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class CConfigSet;
class QPainter;
class QScreen;

// Where the display window stands and where the show is drawn inside it,
// kept apart from the window so that it can be tested without one.

// The display window's placement members.
struct ShowWindowPlacement
{
    bool isShown = false; // at its show position; false when shrunk or not placed yet
    bool placeMaximized = true;
    int placeTop = 0;
    int placeLeft = 0;
    int placeBottom = 100;
    int placeRight = 100;
};

// What Place asks of the window: cover a whole display, or stand at a
// rectangle in screen coordinates.
struct ShowWindowTarget
{
    bool maximized = false;
    QRect normalRect; // when not maximized
    bool operator==(const ShowWindowTarget &) const = default;
};

// The shrunk position: a 20 x 20 window near the top-left corner, out of the
// operator's way.
inline constexpr QRect kShrunkShowWindow(10, 10, 20, 20);

// The rectangle from its four edges as the configuration stores them: right
// and bottom lie just outside it.
QRect RectFromEdges(int top, int left, int bottom, int right);

// Place (maximized, top, left, bottom, right): the target to apply, with isShown inverted, or
// nothing when the window's placement cannot be read; the arguments are stored either way.
std::optional<ShowWindowTarget> PlaceShowWindow(ShowWindowPlacement &placement,
                                                bool placementReadable, bool maximized, int top,
                                                int left, int bottom, int right);

// The window is maximized with Full Screen, and also with
// Blank rest of screen, which then draws only inside the configured
// rectangle and leaves the rest black.
bool ShowWindowMaximized(bool fullScreen, bool blankScreen);

// The drawing area in client coordinates, read after Place. clientRect is
// the window's whole client area; clientOrigin is where that area's corner
// stands on the desktop. The configured rectangle is in screen coordinates,
// so it is moved by clientOrigin: on the primary display (origin 0, 0) it is
// used as it stands, and on a second display it still marks the same place.
QRect ShowDrawingArea(bool fullScreen, bool blankScreen, int top, int left, int bottom, int right,
                      const QRect &clientRect, const QPoint &clientOrigin = QPoint());
QRect ShowDrawingArea(const CConfigSet &config, const QRect &clientRect,
                      const QPoint &clientOrigin = QPoint());

// The display a maximized show window fills: the one that holds the
// configured rectangle's top-left corner, else the primary display. Null
// only when the system has no display at all.
QScreen *ShowScreenFor(int top, int left);

// Where the show stands for the operator, as the console tells it.
enum class ShowDisplayState
{
    Shown,        // at its show position
    Hidden,       // shrunk out of the way (Escape)
    Disconnected, // its display went away; it waits, shrunk, for it to return
};

// The console's note on the Live pane for state; empty while shown.
QString ShowDisplayNote(ShowDisplayState state);

// What the display window does when the displays change.
struct ShowDisplayReaction
{
    enum Kind
    {
        None,
        Lost,  // the show's display went: shrink, keep the show, wait for it
        Back,  // a display at the configured place came: place the show on it
        Refit, // the show's display changed its size: cover it again
    } kind = None;
    QRect display; // Back: the display found; Refit: the display's new rectangle
    bool operator==(const ShowDisplayReaction &) const = default;
};

// placement: the window's; disconnected: it waits for its display;
// showDisplay: the rectangle of the display the show was placed on, nothing
// when that display is gone; windowRect: where the window stands; displays:
// every display's rectangle. A display matches the configuration when it
// holds the configured rectangle's top-left corner.
ShowDisplayReaction ReactToDisplays(const ShowWindowPlacement &placement, bool disconnected,
                                    const std::optional<QRect> &showDisplay,
                                    const QRect &windowRect, const QList<QRect> &displays);

// The Screen command's values (dialog 136) and their place in the
// configuration row.
struct ScreenPositionValues
{
    int position = 0; // radio group: 0 Full Screen, 1 Custom Position
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool blankScreen = false;
    bool operator==(const ScreenPositionValues &) const = default;
};

ScreenPositionValues ReadScreenPosition(const CConfigSet &config);
// Edits and updates the configuration's current row; a failure throws
// DatabaseError.
void WriteScreenPosition(CConfigSet &config, const ScreenPositionValues &values);

// The test drawing of "Start Test" on a client area of width x height:
// diagonals, corner marks and "Press escape to see dialog" at the centre.
void DrawScreenPositionTest(QPainter &painter, int width, int height);
