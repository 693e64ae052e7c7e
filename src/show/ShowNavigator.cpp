/*
 * Turns each key into a move through the document's screen list. OnKeyDown() sets nextScreen, the
 * index to draw next, and draw() has the host compose that screen and then moves the index on, so
 * the screen on view is normally nextScreen - 1; going back subtracts 2, redrawing subtracts 1.
 * Start() must come first, as until then keys can only scroll the main view. Most choices in the
 * pop-up menus are posted as keys and take the same path.
 */
#include "show/ShowNavigator.h"

#include "document/VesperonDoc.h"
#include "show/ShowKeys.h"
#include "show/ShowMenuChoices.h"

#include <QDateTime>
#include <random>

CShowNavigator::CShowNavigator(CVesperonDoc &doc, ShowHost &host) : m_doc(doc), m_host(host)
{
    auto engine = std::make_shared<std::minstd_rand>(
        std::minstd_rand::result_type(QDateTime::currentMSecsSinceEpoch()));
    // The engine is shared so that copies of this callable go on with one sequence, where copies
    // holding their own engine would repeat the same numbers.
    random = [engine] { return int(std::uniform_int_distribution<int>(0, 32767)(*engine)); };
}

void CShowNavigator::Start()
{
    showRunning = true;
    blackedOut = false;
    jumpMode = false;
    jumpDigits.clear();
    nextScreen = 0;
    m_doc.BuildScreenList();
}

void CShowNavigator::Stop()
{
    showRunning = false;
    jumpMode = false;
}

void CShowNavigator::drawMode(DrawMode mode)
{
    m_menuScreenPending = false;
    ScreenHooks hooks;
    hooks.menuScreen = [this] { m_menuScreenPending = true; };
    hooks.previewEnded = [this] {
        m_doc.setPreviewItem(false);
        m_host.postStop();
    };
    PrepareScreen(m_doc, nextScreen, mode);
    m_host.composeScreen(nextScreen, mode, hooks);
    // The menu screen's pop-up runs once its fill is on view, with
    // nextScreen still the index being drawn.
    if (m_menuScreenPending) {
        // Cleared first because Go Back draws from inside onMenuScreen() and so enters drawMode()
        // again with this same flag.
        m_menuScreenPending = false;
        onMenuScreen();
    }
}

void CShowNavigator::draw()
{
    drawMode(DrawMode::Screen);
    ++nextScreen;
}

// Called by draw(), this runs before that draw's ++nextScreen. With the menu at index 10, Go Back
// draws 8 and the two increments leave 10, so the next advance returns to the menu. Home is posted
// because, handled here, it would leave nextScreen at 2, not 1.
void CShowNavigator::onMenuScreen()
{
    switch (m_host.runShortShowMenu()) {
    case ShortMenuChoice::GoBack:
        nextScreen -= 2;
        draw();
        break;
    case ShortMenuChoice::GoHome:
        m_host.postKey(ShowKey::Home);
        break;
    case ShortMenuChoice::Quit:
        m_host.postKey(ShowKey::Q);
        break;
    default:
        break;
    }
}

void CShowNavigator::actOnShowMenu(int choice)
{
    switch (choice) {
    case ShowMenuChoice::GoBack:
        nextScreen -= 2;
        draw();
        break;
    case ShowMenuChoice::GoHome:
        m_host.postKey(ShowKey::Home);
        break;
    case ShowMenuChoice::KeyUp:
        m_host.postKey(ShowKey::Right);
        break;
    case ShowMenuChoice::KeyDown:
        m_host.postKey(ShowKey::Left);
        break;
    case ShowMenuChoice::Quit:
        m_host.postKey(ShowKey::Q);
        break;
    case ShowMenuChoice::GoTo:
        m_host.postKey(ShowKey::G);
        break;
    default:
        break;
    }
}

void CShowNavigator::GotoSong(int n)
{
    if (!showRunning) {
        return;
    }
    nextScreen = m_doc.screens().FirstScreenOfSong(n);
    draw();
}

// With 4 on view, 5 next and remap.map(4) giving 7, nextScreen becomes 8; with 4 blanked,
// nextScreen is 4 as well and becomes 7.
void CShowNavigator::followRebuiltScreens(const ScreenRemap &remap, int onView)
{
    // The next screen keeps its distance from the one on view: one past it,
    // or the screen itself while it is blanked, or the menu screen after
    // Go Back from there.
    nextScreen = onView < 0 ? remap.map(nextScreen) : remap.map(onView) + (nextScreen - onView);
}

void CShowNavigator::OnKeyDown(int key)
{
    if (!showRunning) {
        if (key == ShowKey::PageDown) {
            m_host.scrollMainView(20);
        } else if (key == ShowKey::PageUp) {
            m_host.scrollMainView(-20);
        }
        return;
    }
    const ScreenList &list = m_doc.screens();

    if (key == ShowKey::Escape) {
        m_host.toggleDisplayWindow();
        return;
    }
    // The third digit triggers the jump, so song 7 is typed 007.
    if (jumpMode && ShowKey::isDigit(key)) {
        jumpDigits += QChar('0' + ShowKey::digitValue(key));
        if (jumpDigits.size() >= 3) {
            nextScreen = list.FirstScreenOfSong(jumpDigits.toInt());
            jumpMode = false;
            jumpDigits.clear();
            draw();
        }
        return;
    }
    switch (key) {
    // With 4 on view and nextScreen 5, the first B steps back to 4 and blanks it without moving
    // on; the second draws 4 again and restores 5.
    case ShowKey::B:
        if (blackedOut) {
            drawMode(DrawMode::AfterBlackout);
            ++nextScreen;
        } else {
            --nextScreen;
            drawMode(DrawMode::Blackout);
        }
        blackedOut = !blackedOut;
        return;
    case ShowKey::A:
        if (nextScreen > 0) {
            --nextScreen;
        }
        draw();
        return;
    case ShowKey::J:
        jumpMode = true;
        jumpDigits.clear();
        return;
    case ShowKey::G: {
        const int n = m_host.runGotoDialog();
        if (n > 0) {
            GotoSong(n);
        }
        return;
    }
    case ShowKey::R: {
        const int r = random();
        const int n = int(double(r) / 32767.0 * double(list.songCount));
        nextScreen = list.FirstScreenOfSong(n);
        draw();
        return;
    }
    case ShowKey::Q:
        m_host.postStop();
        return;
    case ShowKey::Left:
    case ShowKey::Right:
        --nextScreen;
        m_doc.transposeSong(nextScreen, key == ShowKey::Left ? -1 : +1);
        draw();
        return;
    default:
        break;
    }
    const bool back =
        key == ShowKey::Up || (key == ShowKey::PageUp && m_doc.configCopies().kensington);
    // At 0 or 1 there is no earlier screen, and the key runs on to the draw() at the end.
    if (back && nextScreen > 1) {
        if (m_doc.configCopies().tabletMode) {
            actOnShowMenu(m_host.runShowMenu());
        } else {
            nextScreen -= 2;
            draw();
        }
        return;
    }
    if (key == ShowKey::Home) {
        nextScreen = 0;
    } else if (key == ShowKey::PageDown && !m_doc.configCopies().kensington) {
        // The flag is read from the screen on view, hence the check that there is one. On screen 4
        // of a song that ends at 6, Page Down draws 7.
        if (nextScreen > 0 && (list.ScreenFlags(nextScreen - 1) & ScreenFlag::MoreFollow)) {
            nextScreen = list.SongEnd(nextScreen - 1) + 1;
        }
    } else if (key == ShowKey::PageUp && !m_doc.configCopies().kensington) {
        nextScreen = list.SongStart(nextScreen - 1);
    }
    draw();
}
