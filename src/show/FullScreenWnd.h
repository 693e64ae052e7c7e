#pragma once

#include "show/ShowPlacement.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>

class QScreen;

// The display window of the show: a frameless top-level window
// that stays on top, black, with an invisible mouse pointer. It shows the
// screen last composed into its back buffer. Its keys and clicks go to the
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
    // when shown, to the 20 x 20 square at (10, 10);
    // else maximized over the display that holds (left, top), or at the
    // rectangle (left, top)-(right, bottom) in screen coordinates. Stores
    // the arguments for TogglePlacement.
    void Place(bool maximized, int top, int left, int bottom, int right);
    // Escape: Place with the stored values. Nothing while the show's display
    // is gone: the show must not take over the operator's display.
    void TogglePlacement();

    bool isShown() const { return m_placement.isShown; }
    ShowDisplayState displayState() const;
    // The displays changed: showDisplay is the rectangle of the display the
    // show was placed on, nothing when it went; displays every display's.
    // Shrinks the window when its display went, places it again when one
    // at the configured place comes, covers its display again at a new size.
    void OnDisplaysChanged(const std::optional<QRect> &showDisplay, const QList<QRect> &displays);
    const ShowWindowPlacement &placement() const { return m_placement; }

    // The composed screen, as large as the window at its show position. The
    // view draws into it and calls update(). A new show size starts a new,
    // black buffer; shrinking keeps it. A paint at the show position that
    // finds no composed screen posts a ShowRedrawEvent to the key target,
    // once until the buffer is next asked for here.
    QImage &backBuffer();
    // The picture on the display, as last composed; read only.
    const QImage &composedScreen() const { return m_buffer; }
    // Whether the buffer holds a composed screen: its pixel (0, 0) is the
    // marker that DrawScreen leaves.
    bool hasComposedScreen() const;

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
    void apply(const ShowWindowTarget &target, int top, int left);
    void cover(QScreen *screen);
    void ensureBuffer();
    void watchDisplay(QScreen *screen);
    void displaysChanged(QScreen *removed = nullptr);

    QPointer<QObject> m_keyTarget;
    ShowWindowPlacement m_placement;
    QImage m_buffer;
    bool m_redrawAsked = false;     // an A is posted and the view has not drawn since
    QPointer<QScreen> m_showScreen; // the display of the last show position
    bool m_disconnected = false;    // that display went; the window waits shrunk
    bool m_shownWhenLost = false;   // it was at its show position when it went
};

// The window the show's pop-ups (Goto, the menus) open over: the display
// window when it shares a screen with the main window, else the main window,
// so that the operator sees them and the congregation does not.
QWidget *ShowPopupParent(QWidget *displayWindow, QWidget *mainWindow);
