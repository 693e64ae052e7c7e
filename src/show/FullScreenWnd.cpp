#include "show/FullScreenWnd.h"

#include "show/ScreenComposer.h"
#include "show/ShowKeys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

CFullScreenWnd::CFullScreenWnd(QObject *keyTarget, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_keyTarget(keyTarget)
{
    setObjectName(QStringLiteral("CFullScreenWnd"));
    // Not shown on the window (it has no caption), but it names the show in
    // task switchers and to tools such as xdotool.
    setWindowTitle(tr("Vesperon show"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Every paint covers the whole window, or leaves the screen drawn
    // before in the window's buffer as it is.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A projector unplugged, plugged in again or set to another resolution
    // during a show.
    for (QScreen *screen : QGuiApplication::screens()) {
        watchDisplay(screen);
    }
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchDisplay(screen);
        displaysChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
            [this](QScreen *screen) { displaysChanged(screen); });
}

CFullScreenWnd::~CFullScreenWnd() = default;

bool CFullScreenWnd::Create()
{
    if (!QGuiApplication::primaryScreen()) {
        return false;
    }
    setGeometry(10, 10, 30, 30);
    show();
    if (!windowHandle() || !windowHandle()->handle()) {
        return false;
    }
    activateWindow();
    return true;
}

void CFullScreenWnd::Place(bool maximized, int top, int left, int bottom, int right)
{
    // The placement can be read once the window exists (Create).
    const bool readable = windowHandle() && windowHandle()->handle();
    if (const auto target =
            PlaceShowWindow(m_placement, readable, maximized, top, left, bottom, right)) {
        apply(*target, top, left);
        emit displayStateChanged();
    }
}

ShowDisplayState CFullScreenWnd::displayState() const
{
    if (m_disconnected) {
        return ShowDisplayState::Disconnected;
    }
    return isShown() ? ShowDisplayState::Shown : ShowDisplayState::Hidden;
}

void CFullScreenWnd::watchDisplay(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { displaysChanged(); });
}

void CFullScreenWnd::displaysChanged(QScreen *removed)
{
    std::optional<QRect> showDisplay;
    if (m_showScreen && m_showScreen != removed) {
        showDisplay = m_showScreen->geometry();
    }
    QList<QRect> displays;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != removed) {
            displays << screen->geometry();
        }
    }
    OnDisplaysChanged(showDisplay, displays);
}

void CFullScreenWnd::OnDisplaysChanged(const std::optional<QRect> &showDisplay,
                                       const QList<QRect> &displays)
{
    // Not placed at a show position yet: nothing to keep or to restore.
    if (!m_showScreen && !m_disconnected) {
        return;
    }
    const ShowDisplayReaction reaction =
        ReactToDisplays(m_placement, m_disconnected, showDisplay, geometry(), displays);
    switch (reaction.kind) {
    case ShowDisplayReaction::None:
        break;
    case ShowDisplayReaction::Lost:
        // Shrunk as Escape shrinks it, so that the operator's display stays
        // the operator's; the show keeps its place and its keys.
        m_shownWhenLost = isShown();
        m_showScreen = nullptr;
        if (m_shownWhenLost) {
            TogglePlacement();
        }
        m_disconnected = true;
        emit displayStateChanged();
        break;
    case ShowDisplayReaction::Back:
        m_disconnected = false;
        if (m_shownWhenLost) {
            TogglePlacement(); // the screen on view comes back with it
        } else {
            // Hidden by the operator before: Escape brings it back there.
            m_showScreen = QGuiApplication::screenAt(reaction.display.center());
        }
        emit displayStateChanged();
        break;
    case ShowDisplayReaction::Refit:
        cover(m_showScreen);
        break;
    }
}

void CFullScreenWnd::TogglePlacement()
{
    if (m_disconnected) {
        return;
    }
    Place(m_placement.placeMaximized, m_placement.placeTop, m_placement.placeLeft,
          m_placement.placeBottom, m_placement.placeRight);
}

void CFullScreenWnd::apply(const ShowWindowTarget &target, int top, int left)
{
    constexpr Qt::WindowStates covering = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (target.maximized) {
        cover(ShowScreenFor(top, left));
    } else {
        if (windowState() & covering) {
            setWindowState(windowState() & ~covering);
        }
        // A window needs at least one pixel each way; Qt hides one without.
        QRect rect = target.normalRect;
        rect.setWidth(std::max(rect.width(), 1));
        rect.setHeight(std::max(rect.height(), 1));
        setGeometry(rect);
        if (m_placement.isShown) {
            m_showScreen = QGuiApplication::screenAt(rect.topLeft());
            if (!m_showScreen) {
                m_showScreen = screen();
            }
        }
    }
    if (m_placement.isShown) {
        // Back at the show position: its keys go to the show again. (It
        // stays on top throughout, so it needs no raising.)
        activateWindow();
    }
}

void CFullScreenWnd::cover(QScreen *screen)
{
    constexpr Qt::WindowStates covering = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (!screen) {
        return;
    }
    m_showScreen = screen;
    {
        // Full screen rather than maximized: the show covers the display's
        // panels too, and the window manager gives it the whole display, the
        // size set here and read at once for the drawing area. The geometry
        // is set first, in the normal state, so that the window is on the
        // chosen display when it goes full screen; without a window manager
        // (Xvfb) the geometry is all there is.
        if (windowState() & covering) {
            setWindowState(windowState() & ~covering);
        }
        setGeometry(screen->geometry());
        setWindowState((windowState() & ~covering) | Qt::WindowFullScreen);
    }
}

void CFullScreenWnd::drawScreen(const ScreenPainter &draw, const ScreenPainter &inkOnly)
{
    m_redrawAsked = false; // the view is drawing
    std::optional<ScreenInk> ink;
    if (inkOnly) {
        ink = RecordInk(*this, inkOnly);
    }
    QRegion changed = rect();
    if (ink && m_inkOnView && m_hasScreen) {
        changed = ChangedRegion(*m_inkOnView, *ink, rect());
        if (changed.isEmpty()) {
            changed = rect(); // nothing marked on either (a blackout): a paint all the same
        }
    }
    m_pending = &draw;
    // Painted now, not at the next turn of the event loop. Outside the
    // changed region the buffer already holds what the screen draws there.
    repaint(changed);
    if (!m_pending) {
        m_inkOnView = std::move(ink);
        m_lastRepaint = changed;
    } else {
        // Not painted (the window is not on view yet): the screen is drawn
        // all the same, and the paint rule asks for it when the window is.
        m_pending = nullptr;
        m_inkOnView.reset();
        m_hasScreen = false;
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        draw(painter);
    }
}

void CFullScreenWnd::setStandingPicture(ScreenPainter draw)
{
    m_standing = std::move(draw);
    m_hasScreen = false;
    update();
}

QImage CFullScreenWnd::composedScreen() const
{
    QScreen *on = screen();
    if (!on || !windowHandle() || !windowHandle()->handle()) {
        return QImage();
    }
    return on->grabWindow(winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void CFullScreenWnd::paintEvent(QPaintEvent *event)
{
    if (m_pending) {
        const ScreenPainter *draw = std::exchange(m_pending, nullptr);
        // Clipped to the region repainted: the screen drawn whole would
        // put the same pixels everywhere else.
        QPainter painter(this);
        (*draw)(painter);
        m_hasScreen = true;
        return;
    }
    if (m_hasScreen) {
        // The buffer still holds the screen (a repaint the window system
        // asked for): it is left as it is. Drawn elsewhere (grab(),
        // render()), the window's picture is copied there.
        if (redirected(nullptr) || sharedPainter()) {
            QPainter painter(this);
            painter.drawImage(QPoint(0, 0), composedScreen());
        }
        return;
    }
    // Black or the standing picture: no screen of the view's is in the
    // buffer any more.
    m_inkOnView.reset();
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    if (m_standing) {
        m_standing(painter);
        m_hasScreen = true;
        return;
    }
    // The paint rule: a window at its show position without a screen asks
    // the view to draw again what is on view. Once: further paints before
    // the view draws would only ask for the same screen again.
    if (m_placement.isShown && !m_redrawAsked && m_keyTarget) {
        m_redrawAsked = true;
        QCoreApplication::postEvent(m_keyTarget, new ShowRedrawEvent);
    }
}

void CFullScreenWnd::resizeEvent(QResizeEvent *event)
{
    // A new size is a new buffer.
    m_hasScreen = false;
    QWidget::resizeEvent(event);
}

void CFullScreenWnd::keyPressEvent(QKeyEvent *event)
{
    const int code = showKeyCode(*event);
    if (code == ShowKey::Escape) {
        TogglePlacement();
    } else if (code != 0) {
        // Shift, Ctrl and the like alone are not show keys.
        postShowKey(m_keyTarget, code);
    }
    event->accept();
}

bool CFullScreenWnd::event(QEvent *event)
{
    // Tab is a show key here, not a move to another control.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
        // Shown anew, or on a new native window or buffer: the screen
        // drawn before may be gone.
        m_hasScreen = false;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void CFullScreenWnd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        postShowKey(m_keyTarget, ShowKey::Down); // next screen
    } else if (event->button() == Qt::RightButton) {
        postShowKey(m_keyTarget, ShowKey::Up); // back, or the pop-up menu in Tablet mode
    }
    event->accept();
}

void CFullScreenWnd::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a quick pair arrives as a double click only: it is
    // a click all the same, so that every click shows one more screen.
    mousePressEvent(event);
}

void CFullScreenWnd::closeEvent(QCloseEvent *event)
{
    // Closing the window (Alt+F4) is the show's Quit: the view ends the show
    // and destroys the window. Without a view (the Screen dialog's test) the
    // window just goes.
    if (m_keyTarget) {
        postShowKey(m_keyTarget, ShowKey::Q);
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

QWidget *ShowPopupParent(QWidget *displayWindow, QWidget *mainWindow)
{
    if (!displayWindow) {
        return mainWindow;
    }
    if (!mainWindow || displayWindow->screen() == mainWindow->screen()) {
        return displayWindow;
    }
    return mainWindow;
}
