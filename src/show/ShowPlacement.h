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
QRect ShowDrawingArea(bool fullScreen, bool blankScreen, const QRect &rect, const QRect &clientRect,
                      const QPoint &clientOrigin = QPoint());
QRect ShowDrawingArea(const CConfigSet &config, const QRect &clientRect,
                      const QPoint &clientOrigin = QPoint());

// A display as the show's placement sees it.
struct ShowDisplay
{
    QString name;                 // as the platform names it ("HDMI-1")
    QRect geometry;               // in screen coordinates
    bool holdsMainWindow = false; // the operator's main window is on it
    bool operator==(const ShowDisplay &) const = default;
};

// The displays as the platform has them now, the primary first. mainScreen:
// the display of the operator's main window (nothing: none holds it);
// removed: a display on its way out, left off.
QList<ShowDisplay> CurrentDisplays(const QScreen *mainScreen, const QScreen *removed = nullptr);

// Where the configuration and this PC's choice put the show.
struct ShowTarget
{
    QRect rect;            // the configured rectangle, in screen coordinates
    QString displayName;   // the display chosen for it on this PC; empty when none
    QRect displayGeometry; // that display's rectangle when it was chosen
    bool starter = false;  // the rectangle is the starter value, never chosen
    bool operator==(const ShowTarget &) const = default;
};

// Where the show stands: on which display, and the configured rectangle
// where it lies now (moved with its display).
struct ShowPlace
{
    int display = -1; // in the displays given; -1 when none holds the show
    QRect rect;
    bool operator==(const ShowPlace &) const = default;
};

// The display the show goes to when it is placed: the one of the chosen
// name, wherever the desktop has put it (the rectangle moves with it); on a
// rectangle never chosen (the starter value) with more than one display, the
// largest display other than the main window's (the rectangle moved from its
// display onto that one), so that the first show reaches the projector; else
// the display that holds the rectangle's top-left corner; else none.
ShowPlace ChooseShowPlace(const ShowTarget &target, const QList<ShowDisplay> &displays);

// After the displays changed: the display that holds the show now. placedOn
// is the display the show was placed on, as it was then, and rect the
// rectangle on it. The display of that name, at whatever size and place;
// else one that holds the show's corner (the rectangle's, or the display's
// own when the rectangle lies off it), never the main window's unless the
// show was there; else none. The rectangle keeps its place on its display.
ShowPlace FollowShowDisplay(const ShowDisplay &placedOn, const QRect &rect,
                            const QList<ShowDisplay> &displays);

// This PC's choice of display for the show, kept in the program's settings
// beside the configured rectangle chosen with it: the displays belong to the
// PC, the configuration row to a library that several PCs may share. The
// choice stands while the library's rectangle is still the one chosen with
// it.
struct ShowDisplayChoice
{
    bool chosen = false; // a choice is kept
    QString name;        // the display's name; empty when the corner lay on none
    QRect display;       // that display's rectangle then
    QRect rect;          // the configured rectangle chosen with it
    bool operator==(const ShowDisplayChoice &) const = default;
};
ShowDisplayChoice ReadShowDisplayChoice();
void WriteShowDisplayChoice(const ShowDisplayChoice &choice);

// The target of the configured rectangle with this PC's choice.
ShowTarget ShowTargetFor(const QRect &rect, const ShowDisplayChoice &choice);
ShowTarget ShowTargetFor(const CConfigSet &config);

// How the Screen dialog names a display: "HDMI-1, 1920x1080, right of the
// main display"; the main display is the one that holds the main window
// (the first when none does).
QString DescribeDisplay(const ShowDisplay &display, const QList<ShowDisplay> &displays);

// Where the show stands for the operator, as the console tells it.
enum class ShowDisplayState
{
    Shown,        // at its show position
    Hidden,       // shrunk out of the way (Escape)
    Disconnected, // its display went away; it waits, shrunk, for it to return
};

// The console's note on the Live pane for state; empty while shown on a
// display of its own. displays: every display the window knows of; with only
// one, the note says where the show is and how to move it.
QString ShowDisplayNote(ShowDisplayState state, const QList<ShowDisplay> &displays = {});

// What the display window does when the displays change.
struct ShowDisplayReaction
{
    enum Kind
    {
        None,
        Lost,  // the show's display went: shrink, keep the show, wait for it
        Back,  // its display came back (by name, or at its place): place the show on it
        Refit, // its display changed its size, place or name: place the show on it again
    } kind = None;
    ShowDisplay display; // Back, Refit: the show's display now
    QRect rect;          // Back, Refit: the rectangle on it
    bool operator==(const ShowDisplayReaction &) const = default;
};

// placement: the window's; disconnected: it waits for its display;
// placedOn, rect: where the show was placed (see FollowShowDisplay);
// windowRect: where the window stands; displays: every display now.
ShowDisplayReaction ReactToDisplays(const ShowWindowPlacement &placement, bool disconnected,
                                    const ShowDisplay &placedOn, const QRect &rect,
                                    const QRect &windowRect, const QList<ShowDisplay> &displays);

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
