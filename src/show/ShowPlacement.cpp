/*
 * Works out where the display window stands, where the show is drawn in it and how it answers
 * display changes, as values the caller applies. PlaceShowWindow toggles the placement record
 * between shown and shrunk and stores its arguments there; ReactToDisplays reads that record later
 * and changes nothing. The other functions carry the configured edges to and from the
 * configuration row, or paint the test picture.
 */
#include "show/ShowPlacement.h"

#include "store/ConfigSet.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QScreen>

QRect RectFromEdges(int top, int left, int bottom, int right)
{
    // QRect takes x, y, width, height, so the edges are reordered: top 10, left 20, bottom 110,
    // right 220 give a 200 x 100 rectangle at (20, 10).
    return QRect(left, top, right - left, bottom - top);
}

std::optional<ShowWindowTarget> PlaceShowWindow(ShowWindowPlacement &placement,
                                                bool placementReadable, bool maximized, int top,
                                                int left, int bottom, int right)
{
    std::optional<ShowWindowTarget> target;
    if (placementReadable) {
        // A toggle: a call that finds the window shown shrinks it, whatever edges it was given.
        if (placement.isShown) {
            target = ShowWindowTarget{false, kShrunkShowWindow};
        } else if (maximized) {
            target = ShowWindowTarget{true, QRect()};
        } else {
            target = ShowWindowTarget{false, RectFromEdges(top, left, bottom, right)};
        }
        // Flipped only along with a returned target, so the flag keeps in step with what the
        // caller was told to apply.
        placement.isShown = !placement.isShown;
    }
    // Stored on a shrinking call too: ReactToDisplays needs the corner while the window waits
    // shrunk.
    placement.placeMaximized = maximized;
    placement.placeTop = top;
    placement.placeLeft = left;
    placement.placeBottom = bottom;
    placement.placeRight = right;
    return target;
}

bool ShowWindowMaximized(bool fullScreen, bool blankScreen)
{
    return fullScreen || blankScreen;
}

QRect ShowDrawingArea(bool fullScreen, bool blankScreen, int top, int left, int bottom, int right,
                      const QRect &clientRect, const QPoint &clientOrigin)
{
    // Full Screen wins when both flags are set. Edges 100, 2020, 700, 2820 with clientOrigin
    // (1920, 0) give an 800 x 600 area at (100, 100).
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

QScreen *ShowScreenFor(int top, int left)
{
    // screenAt returns null for a point on no display, such as a corner configured for one since
    // unplugged.
    if (QScreen *screen = QGuiApplication::screenAt(QPoint(left, top))) {
        return screen;
    }
    return QGuiApplication::primaryScreen();
}

QString ShowDisplayNote(ShowDisplayState state)
{
    switch (state) {
    case ShowDisplayState::Shown:
        break;
    case ShowDisplayState::Hidden:
        return QCoreApplication::translate("ShowPlacement",
                                           "Display hidden (Escape brings it back)");
    case ShowDisplayState::Disconnected:
        return QCoreApplication::translate(
            "ShowPlacement", "Projector disconnected \u2014 the show continues when it comes back");
    }
    return QString();
}

ShowDisplayReaction ReactToDisplays(const ShowWindowPlacement &placement, bool disconnected,
                                    const std::optional<QRect> &showDisplay,
                                    const QRect &windowRect, const QList<QRect> &displays)
{
    // While waiting, showDisplay and windowRect are ignored; the first listed display holding the
    // corner wins, and without one the wait goes on.
    if (disconnected) {
        const QPoint corner(placement.placeLeft, placement.placeTop);
        for (const QRect &display : displays) {
            if (display.contains(corner)) {
                return {ShowDisplayReaction::Back, display};
            }
        }
        return {};
    }
    if (!showDisplay) {
        return {ShowDisplayReaction::Lost, QRect()};
    }
    // A custom rectangle stays where it is configured; a covered display is
    // covered again at its new size.
    if (placement.isShown && placement.placeMaximized && windowRect != *showDisplay) {
        return {ShowDisplayReaction::Refit, *showDisplay};
    }
    return {};
}

ScreenPositionValues ReadScreenPosition(const CConfigSet &config)
{
    ScreenPositionValues values;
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
    config.Edit();
    // The inverse of ReadScreenPosition: position 0 stores 1, any other stores 0.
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
    // The last visible column is w - 1: at width 400 this mark runs from 350 to 399.
    polyline({QPoint(w - 50, 0), QPoint(w - 1, 0), QPoint(w - 1, 50)});
    polyline({QPoint(0, h), QPoint(w, 0)});
    polyline({QPoint(50, h - 1), QPoint(0, h - 1), QPoint(0, h - 50)});
    polyline({QPoint(w - 50, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, h - 50)});

    // The surface's defaults: the default font, black text on an opaque white
    // background, placed by its top-left corner.
    const QString text = QCoreApplication::translate("ShowPlacement", "Press escape to see dialog");
    painter.setFont(QFont());
    // Measured after setFont and for the painter's device, so the box fits the text as drawn.
    const QFontMetrics metrics(painter.font(), painter.device());
    const QRect box(QPoint(w / 2, h / 2), QSize(metrics.horizontalAdvance(text), metrics.height()));
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // drawText wants the baseline, not the top: a box at 300 with ascent 12 draws at 312.
    painter.drawText(box.left(), box.top() + metrics.ascent(), text);
    painter.restore();
}
