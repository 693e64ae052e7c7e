#pragma once

#include "show/InkRecorder.h"
#include "show/ShowPlacement.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QScreen;

// The display window of the show: a frameless top-level window
// that stays on top, black, with an invisible mouse pointer. A screen is
// drawn straight into the window's own buffer, where it stays until the
// next one; the window keeps no copy of its own. Its keys and clicks go to the
// key target as posted show keys (ShowKeys.h), so that every key is handled
// after the current one, in order, and none is lost.
class CFullScreenWnd : public QWidget
{
    Q_OBJECT
public:
    // keyTarget receives the posted show keys (the main view for a show,
    // nothing for the Screen dialog's test); owner is the window it belongs
    // to and is deleted with.
    explicit CFullScreenWnd(QObject *keyTarget, QWidget *owner = nullptr);
    ~CFullScreenWnd() override;

    // Shows the window at (10, 10), 30 x 30, until it is placed. False when
    // the window cannot be made.
    bool Create();

    // Moves the window between its show position and its shrunk position:
    // when shown, to the 20 x 20 square at (10, 10); else to its show
    // position, maximized over its display or at the rectangle there. The
    // first time the display is chosen from target (ChooseShowPlace; the
    // primary when none fits) and kept: Escape, Escape comes back to it, and
    // a change of the displays follows it (OnDisplaysChanged).
    void Place(bool maximized, const ShowTarget &target);
    // The rectangle (left, top)-(right, bottom) in screen coordinates, with
    // no display chosen for it.
    void Place(bool maximized, int top, int left, int bottom, int right);
    // Escape: Place with the stored values. Nothing while the show's display
    // is gone: the show must not take over the operator's display.
    void TogglePlacement();

    // The operator's main window, whose display the show leaves alone when
    // it can.
    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; }

    bool isShown() const { return m_placement.isShown; }
    ShowDisplayState displayState() const;
    // The displays changed (the display-change entry point): displays are
    // every display now (CurrentDisplays). The show's display is found again
    // by its name, else at its place (FollowShowDisplay): the window is
    // placed there again at its new size, or shrinks and waits when none
    // holds it, and comes back when one does.
    void OnDisplaysChanged(const QList<ShowDisplay> &displays);
    const ShowWindowPlacement &placement() const { return m_placement; }
    // The display the show is placed on, as it was then; nothing before the
    // first placement.
    const std::optional<ShowDisplay> &showDisplay() const { return m_placedOn; }
    // The configured rectangle where it lies on that display (for
    // ShowDrawingArea).
    QRect showRect() const { return m_placeRect; }
    // Every display, as the window last learnt of them.
    const QList<ShowDisplay> &displays() const { return m_displays; }

    // Paints the whole window at once (the painter's device is as large as
    // the window).
    using ScreenPainter = std::function<void(QPainter &)>;

    // Draws a screen on the window now, straight into its buffer; the
    // picture stays on view until the next one. draw runs exactly once: when
    // the window cannot be painted now (not mapped yet), on a scratch image,
    // so that what drawing sets off happens all the same, and the window
    // then has no screen. The paint rule: a paint at the show position that
    // finds no screen (the first paint, a new size, the window restored
    // from its shrunk position or shown anew) posts a ShowRedrawEvent to the
    // key target, once until the next screen is drawn, and paints black.
    //
    // inkOnly, when given, draws the same screen with nothing set off by
    // drawing; from it the window works out what the screen puts where (see
    // InkRecorder.h), and when the screen it holds starts with the same
    // background, it repaints and hands to the window system only what the
    // two screens mark: a new verse costs its lines, not the whole display.
    void drawScreen(const ScreenPainter &draw, const ScreenPainter &inkOnly = {});
    // For a window without a view (the Screen dialog's test): what every
    // paint that finds no screen draws instead of following the paint rule.
    void setStandingPicture(ScreenPainter draw);
    // Where the last screen painted on the window was painted: the whole
    // window, or what it changed.
    QRegion lastRepaint() const { return m_lastRepaint; }
    // Whether the window holds a screen drawn at its present size.
    bool hasComposedScreen() const { return m_hasScreen; }
    // The picture on the window, read back from it (for tests and tools).
    QImage composedScreen() const;

    QRect clientRect() const { return QRect(QPoint(0, 0), size()); }
    // Where the client area's corner stands on the desktop (for
    // ShowDrawingArea).
    QPoint clientOrigin() const { return geometry().topLeft(); }

    QObject *keyTarget() const { return m_keyTarget; }

signals:
    // Shown, hidden or waiting for its display: the console tells which.
    void displayStateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void apply(const ShowWindowTarget &target);
    void placeAt(const ShowDisplay &display, const QRect &rect);
    void cover(const QRect &display);
    void watchDisplay(QScreen *screen);
    void displaysChanged(QScreen *removed = nullptr);
    QList<ShowDisplay> currentDisplays(QScreen *removed = nullptr) const;

    QPointer<QObject> m_keyTarget;
    ShowWindowPlacement m_placement;
    const ScreenPainter *m_pending = nullptr; // the screen drawScreen is painting
    std::optional<ScreenInk> m_inkOnView;     // what the screen in the buffer puts where
    QRegion m_lastRepaint;
    ScreenPainter m_standing;
    bool m_hasScreen = false;   // the buffer holds a screen drawn at this size
    bool m_redrawAsked = false; // an A is posted and the view has not drawn since
    QPointer<QWidget> m_mainWindow;
    ShowTarget m_target;                   // where Place was asked to put the show
    std::optional<ShowDisplay> m_placedOn; // the display of the show position
    QRect m_placeRect;                     // the rectangle on it
    QList<ShowDisplay> m_displays;         // every display, as last seen
    bool m_disconnected = false;           // that display went; the window waits shrunk
    bool m_shownWhenLost = false;          // it was at its show position when it went
};

// The window the show's pop-ups (Goto, the menus) open over: the display
// window when it shares a screen with the main window, else the main window,
// so that the operator sees them and the congregation does not.
QWidget *ShowPopupParent(QWidget *displayWindow, QWidget *mainWindow);
