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

void CFullScreenWnd::Place(bool maximized, const ShowTarget &target)
{
    if (target != m_target) {
        // Another place asked for: its display is chosen anew.
        m_target = target;
        m_placedOn.reset();
    }
    // The placement can be read once the window exists (Create).
    const bool readable = windowHandle() && windowHandle()->handle();
    const QRect &r = target.rect;
    if (const auto shown = PlaceShowWindow(m_placement, readable, maximized, r.top(), r.left(),
                                           r.top() + r.height(), r.left() + r.width())) {
        apply(*shown);
        emit displayStateChanged();
    }
}

void CFullScreenWnd::Place(bool maximized, int top, int left, int bottom, int right)
{
    Place(maximized, ShowTarget{RectFromEdges(top, left, bottom, right), {}, {}, false});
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

QList<ShowDisplay> CFullScreenWnd::currentDisplays(QScreen *removed) const
{
    return CurrentDisplays(m_mainWindow ? m_mainWindow->screen() : nullptr, removed);
}

void CFullScreenWnd::displaysChanged(QScreen *removed)
{
    OnDisplaysChanged(currentDisplays(removed));
}

void CFullScreenWnd::OnDisplaysChanged(const QList<ShowDisplay> &displays)
{
    m_displays = displays;
    // Not placed at a show position yet: nothing to keep or to restore.
    if (!m_placedOn) {
        emit displayStateChanged();
        return;
    }
    // Decided from the whole list each time, in whatever order the platform
    // tells of a display going and another coming: a projector set to
    // another resolution may come back as a new display, even under a new
    // name, before the old one is gone or after.
    const ShowDisplayReaction reaction = ReactToDisplays(m_placement, m_disconnected, *m_placedOn,
                                                         m_placeRect, geometry(), displays);
    switch (reaction.kind) {
    case ShowDisplayReaction::None:
        break;
    case ShowDisplayReaction::Lost:
        // Shrunk as Escape shrinks it, so that the operator's display stays
        // the operator's; the show keeps its place and its keys.
        m_shownWhenLost = isShown();
        if (m_shownWhenLost) {
            TogglePlacement();
        }
        m_disconnected = true;
        break;
    case ShowDisplayReaction::Back:
        m_disconnected = false;
        m_placedOn = reaction.display;
        m_placeRect = reaction.rect;
        // Shown when it went: shown there again, with the screen on view.
        // Hidden by the operator before: Escape brings it back there.
        if (m_shownWhenLost) {
            TogglePlacement();
        }
        break;
    case ShowDisplayReaction::Refit:
        m_placedOn = reaction.display;
        m_placeRect = reaction.rect;
        if (isShown()) {
            placeAt(reaction.display, reaction.rect); // redrawn at the new size
        }
        break;
    }
    // Also when only another display came or went: the console's note
    // tells of a single display.
    emit displayStateChanged();
}

void CFullScreenWnd::TogglePlacement()
{
    if (m_disconnected) {
        return;
    }
    Place(m_placement.placeMaximized, m_target);
}

void CFullScreenWnd::apply(const ShowWindowTarget &target)
{
    if (!m_placement.isShown) {
        constexpr Qt::WindowStates covering = Qt::WindowFullScreen | Qt::WindowMaximized;
        if (windowState() & covering) {
            setWindowState(windowState() & ~covering);
        }
        setGeometry(target.normalRect);
        return;
    }
    if (!m_placedOn) {
        m_displays = currentDisplays();
        ShowPlace place = ChooseShowPlace(m_target, m_displays);
        if (place.display < 0 && !m_displays.isEmpty()) {
            // On no display: a covered display is the primary one; a custom
            // rectangle stands where it is configured, kept as the primary's.
            place.display = 0;
        }
        if (place.display >= 0) {
            m_placedOn = m_displays[place.display];
        }
        m_placeRect = place.rect;
    }
    if (m_placedOn) {
        placeAt(*m_placedOn, m_placeRect);
    } else {
        placeAt(ShowDisplay{}, m_placeRect);
    }
    // Back at the show position: its keys go to the show again. (It stays
    // on top throughout, so it needs no raising.)
    activateWindow();
}

void CFullScreenWnd::placeAt(const ShowDisplay &display, const QRect &rect)
{
    if (m_placement.placeMaximized) {
        if (display.geometry.isValid()) {
            cover(display.geometry);
        }
        return;
    }
    constexpr Qt::WindowStates covering = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (windowState() & covering) {
        setWindowState(windowState() & ~covering);
    }
    // A window needs at least one pixel each way; Qt hides one without.
    QRect at = rect;
    at.setWidth(std::max(at.width(), 1));
    at.setHeight(std::max(at.height(), 1));
    setGeometry(at);
}

void CFullScreenWnd::cover(const QRect &display)
{
    constexpr Qt::WindowStates covering = Qt::WindowFullScreen | Qt::WindowMaximized;
    // Full screen rather than maximized: the show covers the display's
    // panels too, and the window manager gives it the whole display, the
    // size set here and read at once for the drawing area. The geometry is
    // set first, in the normal state, so that the window is on the chosen
    // display when it goes full screen; without a window manager (Xvfb) the
    // geometry is all there is. Full screen only on a display the platform
    // has at that rectangle: it fills the platform's display, and a
    // rectangle the platform does not know yet stands as it is.
    if (windowState() & covering) {
        setWindowState(windowState() & ~covering);
    }
    setGeometry(display);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (std::any_of(screens.begin(), screens.end(),
                    [&display](QScreen *s) { return s->geometry() == display; })) {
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
