/*
 * Works out which display the show goes to, where its window and drawing area lie, and what to do
 * when displays come or go. A configured rectangle and the saved display choice become a
 * ShowTarget, which ChooseShowPlace() matches against the list from CurrentDisplays(); later
 * changes go through ReactToDisplays(), which relies on FollowShowDisplay(). A rectangle that
 * moves to another display keeps its size and its offset from that display's top-left corner. An
 * index of -1 stands for no display throughout. The rest words displays for the user, copies the
 * position settings and paints the test picture.
 */
#include "show/ShowPlacement.h"

#include "store/AppSettings.h"
#include "store/ConfigSet.h"
#include "store/StarterLibrary.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QScreen>

// The right and bottom edges are exclusive: top 0, left 0, bottom 1080, right 1920 give a
// 1920x1080 rectangle, whose QRect::right() is 1919. Mind the order of the arguments, top before
// left.
QRect RectFromEdges(int top, int left, int bottom, int right)
{
    return QRect(left, top, right - left, bottom - top);
}

// Works as a toggle: a shown window gets the shrunken rectangle, a hidden one its full place, and
// isShown flips. When the placement can't be read, nothing is returned and isShown keeps its
// value, but the new edges and the maximized flag are stored all the same.
std::optional<ShowWindowTarget> PlaceShowWindow(ShowWindowPlacement &placement,
                                                bool placementReadable, bool maximized, int top,
                                                int left, int bottom, int right)
{
    std::optional<ShowWindowTarget> target;
    if (placementReadable) {
        if (placement.isShown) {
            target = ShowWindowTarget{false, kShrunkShowWindow};
        } else if (maximized) {
            target = ShowWindowTarget{true, QRect()};
        } else {
            target = ShowWindowTarget{false, RectFromEdges(top, left, bottom, right)};
        }
        placement.isShown = !placement.isShown;
    }
    placement.placeMaximized = maximized;
    placement.placeTop = top;
    placement.placeLeft = left;
    placement.placeBottom = bottom;
    placement.placeRight = right;
    return target;
}

// Blanking the rest of the display takes a window that covers it, even when the show draws only in
// a smaller rectangle.
bool ShowWindowMaximized(bool fullScreen, bool blankScreen)
{
    return fullScreen || blankScreen;
}

QRect ShowDrawingArea(bool fullScreen, bool blankScreen, int top, int left, int bottom, int right,
                      const QRect &clientRect, const QPoint &clientOrigin)
{
    // Here the window covers the display but the show keeps to its own rectangle, so the screen
    // edges are turned into client coordinates: left 2020 with a client origin at x 1920 becomes
    // 100. In the other cases the whole client area is drawn on.
    if (!fullScreen && blankScreen) {
        return RectFromEdges(top, left, bottom, right).translated(-clientOrigin);
    }
    return clientRect;
}

QRect ShowDrawingArea(const CConfigSet &config, const QRect &clientRect, const QPoint &clientOrigin)
{
    return ShowDrawingArea(config.m_Full_Screen != 0, config.m_BlankScreen != 0, config.m_Top,
                           config.m_Left, config.m_Bottom, config.m_Right, clientRect,
                           clientOrigin);
}

QRect ShowDrawingArea(bool fullScreen, bool blankScreen, const QRect &rect, const QRect &clientRect,
                      const QPoint &clientOrigin)
{
    // Adds the height and width because QRect::bottom() and right() are one less than the
    // exclusive edges expected here: top 0 and height 1080 must give 1080, not 1079.
    return ShowDrawingArea(fullScreen, blankScreen, rect.top(), rect.left(),
                           rect.top() + rect.height(), rect.left() + rect.width(), clientRect,
                           clientOrigin);
}

QList<ShowDisplay> CurrentDisplays(const QScreen *mainScreen, const QScreen *removed)
{
    QList<ShowDisplay> displays;
    QScreen *primary = QGuiApplication::primaryScreen();
    QList<QScreen *> screens = QGuiApplication::screens();
    // The primary screen goes first because mainDisplay() falls back on index 0 when no display
    // holds the main window.
    if (primary && screens.removeOne(primary)) {
        screens.prepend(primary);
    }
    for (QScreen *screen : std::as_const(screens)) {
        if (screen != removed) {
            displays << ShowDisplay{screen->name(), screen->geometry(), screen == mainScreen};
        }
    }
    return displays;
}

namespace {

// Where displays overlap or mirror each other, the first in the list wins.
int displayHolding(const QList<ShowDisplay> &displays, const QPoint &point)
{
    for (int i = 0; i < displays.size(); ++i) {
        if (displays[i].geometry.contains(point)) {
            return i;
        }
    }
    return -1;
}

int displayNamed(const QList<ShowDisplay> &displays, const QString &name)
{
    // An empty name must match nothing, or it would pick the first display that has no name.
    if (name.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < displays.size(); ++i) {
        if (displays[i].name == name) {
            return i;
        }
    }
    return -1;
}

// The main window's display, the first when none holds the main window.
int mainDisplay(const QList<ShowDisplay> &displays)
{
    for (int i = 0; i < displays.size(); ++i) {
        if (displays[i].holdsMainWindow) {
            return i;
        }
    }
    return displays.isEmpty() ? -1 : 0;
}

qint64 area(const QRect &rect)
{
    // Widened before multiplying, so that the product is not computed in int.
    return qint64(rect.width()) * rect.height();
}

} // namespace

// Tries the chosen display by name first, then moves an unchosen starter rectangle off the main
// display if there is another, and otherwise takes the display under the rectangle's top-left
// corner, which may be none.
ShowPlace ChooseShowPlace(const ShowTarget &target, const QList<ShowDisplay> &displays)
{
    if (const int named = displayNamed(displays, target.displayName); named >= 0) {
        QRect rect = target.rect;
        if (target.displayGeometry.isValid()) {
            // The display may have moved since the choice was made: if it was at x 1920 and is now
            // at -1280, a rectangle at 2020 goes to -1180, still 100 from the display's left edge.
            rect.translate(displays[named].geometry.topLeft() - target.displayGeometry.topLeft());
        }
        return {named, rect};
    }
    const int holding = displayHolding(displays, target.rect.topLeft());
    if (target.starter && displays.size() > 1) {
        const int main = mainDisplay(displays);
        // Always ends up set, since there are at least two displays and only the main one is
        // passed over. Of equally large displays the first is kept.
        int largest = -1;
        for (int i = 0; i < displays.size(); ++i) {
            if (i != main &&
                (largest < 0 || area(displays[i].geometry) > area(displays[largest].geometry))) {
                largest = i;
            }
        }
        // A starter rectangle that lies on no display is measured from the main one.
        const QRect from = displays[holding >= 0 ? holding : main].geometry;
        return {largest,
                target.rect.translated(displays[largest].geometry.topLeft() - from.topLeft())};
    }
    return {holding, target.rect};
}

ShowPlace FollowShowDisplay(const ShowDisplay &placedOn, const QRect &rect,
                            const QList<ShowDisplay> &displays)
{
    // The name decides first, so a display that was moved is still found. Failing that, the
    // display now covering the old spot is taken, which finds one that came back under another
    // name.
    int found = displayNamed(displays, placedOn.name);
    if (found < 0) {
        const QPoint corner = placedOn.geometry.contains(rect.topLeft())
                                  ? rect.topLeft()
                                  : placedOn.geometry.topLeft();
        found = displayHolding(displays, corner);
        // The operator's own display slid under the projector's place (a
        // projector left of the main display unplugged): not the show's.
        if (found >= 0 && displays[found].holdsMainWindow && !placedOn.holdsMainWindow) {
            found = -1;
        }
    }
    if (found < 0) {
        return {-1, rect};
    }
    return {found,
            rect.translated(displays[found].geometry.topLeft() - placedOn.geometry.topLeft())};
}

namespace {
// These are the keys under which the choice is stored; with one renamed, values saved earlier
// would no longer be found.
const char kChoiceGroup[] = "Show Display";
const char kChoiceName[] = "Name";
const char kChoiceDisplay[] = "Display";
const char kChoiceRect[] = "Rectangle";
} // namespace

ShowDisplayChoice ReadShowDisplayChoice()
{
    QSettings s = AppSettings();
    s.beginGroup(QLatin1String(kChoiceGroup));
    ShowDisplayChoice choice;
    // The rectangle's key alone marks that a choice exists; without it the other two are not read.
    choice.chosen = s.contains(QLatin1String(kChoiceRect));
    if (choice.chosen) {
        choice.name = s.value(QLatin1String(kChoiceName)).toString();
        choice.display = s.value(QLatin1String(kChoiceDisplay)).toRect();
        choice.rect = s.value(QLatin1String(kChoiceRect)).toRect();
    }
    return choice;
}

void WriteShowDisplayChoice(const ShowDisplayChoice &choice)
{
    QSettings s = AppSettings();
    s.beginGroup(QLatin1String(kChoiceGroup));
    if (!choice.chosen) {
        // With an empty key, remove() clears the whole group opened above, so the next read finds
        // no choice.
        s.remove(QString());
        return;
    }
    s.setValue(QLatin1String(kChoiceName), choice.name);
    s.setValue(QLatin1String(kChoiceDisplay), choice.display);
    s.setValue(QLatin1String(kChoiceRect), choice.rect);
}

ShowTarget ShowTargetFor(const QRect &rect, const ShowDisplayChoice &choice)
{
    ShowTarget target;
    target.rect = rect;
    // A choice made for another rectangle (another library's, or one changed
    // since on another PC) says nothing about this one.
    const bool chosenHere = choice.chosen && choice.rect == rect;
    if (chosenHere) {
        target.displayName = choice.name;
        target.displayGeometry = choice.display;
    }
    // A display chosen for the starter rectangle itself is respected; only without such a choice
    // may ChooseShowPlace() move it to another display.
    target.starter = !chosenHere && rect == StarterLibrary::kScreenRect;
    return target;
}

ShowTarget ShowTargetFor(const CConfigSet &config)
{
    return ShowTargetFor(
        RectFromEdges(config.m_Top, config.m_Left, config.m_Bottom, config.m_Right),
        ReadShowDisplayChoice());
}

// Gives, for example, "HDMI-1, 1920x1080, right of the main display". The display should be an
// element of the list, since both its number and the test for the main display use its index
// there.
QString DescribeDisplay(const ShowDisplay &display, const QList<ShowDisplay> &displays)
{
    const int mainIndex = mainDisplay(displays);
    const int index = int(displays.indexOf(display));
    const QString name =
        !display.name.isEmpty()
            ? display.name
            : QCoreApplication::translate("ShowPlacement", "Display %1").arg(index + 1);
    const QString size =
        QStringLiteral("%1x%2").arg(display.geometry.width()).arg(display.geometry.height());
    QString place;
    if (mainIndex < 0 || index == mainIndex) {
        place = QCoreApplication::translate("ShowPlacement", "the main display");
    } else {
        const QRect main = displays[mainIndex].geometry;
        const QRect g = display.geometry;
        // Left and right are tested before above and below, so a display that is both right of and
        // below the main one reads as right. QRect::right() is the last column inside: next to a
        // main display spanning 0 to 1919, one starting at 1920 counts as right of it.
        if (g.left() > main.right()) {
            place = QCoreApplication::translate("ShowPlacement", "right of the main display");
        } else if (g.right() < main.left()) {
            place = QCoreApplication::translate("ShowPlacement", "left of the main display");
        } else if (g.top() > main.bottom()) {
            place = QCoreApplication::translate("ShowPlacement", "below the main display");
        } else if (g.bottom() < main.top()) {
            place = QCoreApplication::translate("ShowPlacement", "above the main display");
        } else {
            // Mirrored, or overlapping it.
            place = QCoreApplication::translate("ShowPlacement", "at %1, %2, over the main display")
                        .arg(g.left())
                        .arg(g.top());
        }
    }
    // The three texts go in with one arg() call, so a percent sign and digit within a display's
    // name is not taken for a place marker.
    return QStringLiteral("%1, %2, %3").arg(name, size, place);
}

QString ShowDisplayNote(ShowDisplayState state, const QList<ShowDisplay> &displays)
{
    QString note;
    switch (state) {
    case ShowDisplayState::Shown:
        break;
    case ShowDisplayState::Hidden:
        note =
            QCoreApplication::translate("ShowPlacement", "Display hidden (Escape brings it back)");
        break;
    case ShowDisplayState::Disconnected:
        // Returns at once, so the advice about a single display is not added to this message; a
        // hidden display's note does get it, on a second line.
        return QCoreApplication::translate(
            "ShowPlacement", "Projector disconnected \u2014 the show continues when it comes back");
    }
    if (displays.size() == 1) {
        const ShowDisplay &only = displays.first();
        const QString where =
            QCoreApplication::translate(
                "ShowPlacement",
                "The show is on the only display, %1 (%2x%3). To show it on a projector, "
                "connect the projector and choose it in Tools > Screen.")
                .arg(only.name.isEmpty()
                         ? QCoreApplication::translate("ShowPlacement", "Display %1").arg(1)
                         : only.name)
                .arg(only.geometry.width())
                .arg(only.geometry.height());
        note = note.isEmpty() ? where : note + QLatin1Char('\n') + where;
    }
    return note;
}

// While disconnected, the only reaction is Back, once a display is found again, so Lost is not
// repeated at each change. While connected, a new name or geometry calls for a refit.
ShowDisplayReaction ReactToDisplays(const ShowWindowPlacement &placement, bool disconnected,
                                    const ShowDisplay &placedOn, const QRect &rect,
                                    const QRect &windowRect, const QList<ShowDisplay> &displays)
{
    const ShowPlace place = FollowShowDisplay(placedOn, rect, displays);
    if (place.display < 0) {
        if (disconnected) {
            return {};
        }
        return {ShowDisplayReaction::Lost, {}, QRect()};
    }
    const ShowDisplay &now = displays[place.display];
    if (disconnected) {
        return {ShowDisplayReaction::Back, now, place.rect};
    }
    if (now.name != placedOn.name || now.geometry != placedOn.geometry) {
        return {ShowDisplayReaction::Refit, now, place.rect};
    }
    // A covered display is covered again when the window manager left the
    // window at another size; a custom rectangle stays where it is.
    if (placement.isShown && placement.placeMaximized && windowRect != now.geometry) {
        return {ShowDisplayReaction::Refit, now, place.rect};
    }
    return {};
}

ScreenPositionValues ReadScreenPosition(const CConfigSet &config)
{
    ScreenPositionValues values;
    // Position 0 is full screen and 1 the custom rectangle. WriteScreenPosition() stores any value
    // but 0 as not full screen, so a 2 would be read back as 1.
    values.position = config.m_Full_Screen != 0 ? 0 : 1;
    values.top = config.m_Top;
    values.left = config.m_Left;
    values.bottom = config.m_Bottom;
    values.right = config.m_Right;
    values.blankScreen = config.m_BlankScreen != 0;
    return values;
}

void WriteScreenPosition(CConfigSet &config, const ScreenPositionValues &values)
{
    // The fields are set between Edit() and Update(); a field added later belongs between them
    // too.
    config.Edit();
    config.m_Full_Screen = values.position == 0 ? 1 : 0;
    config.m_Bottom = values.bottom;
    config.m_Left = values.left;
    config.m_Right = values.right;
    config.m_Top = values.top;
    config.m_BlankScreen = values.blankScreen ? 1 : 0;
    config.Update();
}

void DrawScreenPositionTest(QPainter &painter, int w, int h)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const auto polyline = [&painter](std::initializer_list<QPoint> points) {
        painter.drawPolyline(QPolygon(QList<QPoint>(points)));
    };
    polyline({QPoint(0, 0), QPoint(w, h)});
    polyline({QPoint(50, 0), QPoint(0, 0), QPoint(0, 50)});
    // The last visible column is w - 1 and the last row h - 1, so the corner marks stop there;
    // drawn at w or h they would fall just outside the area and not show whether its edges are on
    // view.
    polyline({QPoint(w - 50, 0), QPoint(w - 1, 0), QPoint(w - 1, 50)});
    polyline({QPoint(0, h), QPoint(w, 0)});
    polyline({QPoint(50, h - 1), QPoint(0, h - 1), QPoint(0, h - 50)});
    polyline({QPoint(w - 50, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, h - 50)});

    // The surface's defaults: the default font, black text on an opaque white
    // background, placed by its top-left corner.
    const QString text = QCoreApplication::translate("ShowPlacement", "Press escape to see dialog");
    painter.setFont(QFont());
    // Measured for the painter's own device, after the font is set, so that the white box fits the
    // text as drawn there.
    const QFontMetrics metrics(painter.font(), painter.device());
    const QRect box(QPoint(w / 2, h / 2), QSize(metrics.horizontalAdvance(text), metrics.height()));
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // drawText() takes the baseline, so the ascent is added to put the top of the text at the top
    // of the box, which starts at the centre of the area.
    painter.drawText(box.left(), box.top() + metrics.ascent(), text);
    painter.restore();
}
