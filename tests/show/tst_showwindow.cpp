#include "DocumentTestAccess.h"
#include "OffscreenDisplays.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "show/FullScreenWnd.h"
#include "show/ScreenComposer.h"
#include "show/ShowKeys.h"
#include "show/ShowPlacement.h"
#include "store/StarterLibrary.h"
#include "view/VesperonView.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

// The running show as the congregation sees it: the view composing into the
// display window, driven by keys.
namespace {

struct ViewFixture
{
    TestLibrary lib;
    std::unique_ptr<CVesperonDoc> doc;
    std::unique_ptr<CVesperonView> view;

    // Songs: "Five" (layout 5, with its "Next: " line at the corner), "Three"
    // (layout 3, three screens), "One" (layout 1).
    explicit ViewFixture(const QString &configUpdate = QString())
    {
        const int five = lib.addItem("Five", 5, "Left", "verse\nline", 1, "Right");
        const int three = lib.addItem("Three", 3, "", "a\n&\nb\n&\nc");
        const int one = lib.addItem("One", 1, "one", "");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, five, 1);
        lib.addEntry(s, three, 2);
        lib.addEntry(s, one, 3);
        if (!configUpdate.isEmpty()) {
            lib.exec(configUpdate);
        }
        doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        view = std::make_unique<CVesperonView>(doc.get());
    }
    CShowNavigator &nav() { return view->navigator(); }
    CFullScreenWnd *window() { return view->showWindow(); }
    QImage shown() { return window()->composedScreen().copy(); }
    void key(int code) { view->OnKeyDown(code); }
    // Escape in the display window, twice: shrunk out of the way and back.
    void shrinkAndRestore()
    {
        QTest::keyClick(window(), Qt::Key_Escape);
        QVERIFY(!window()->isShown());
        window()->repaint();
        QTest::keyClick(window(), Qt::Key_Escape);
        QVERIFY(window()->isShown());
        window()->repaint();
        QCoreApplication::processEvents();
    }
    // The window loses its picture (a new size, an expose of an erased
    // window): it asks for it again.
    void losePicture()
    {
        const QSize size = window()->size();
        window()->resize(size.width() - 1, size.height());
        window()->repaint();
        window()->resize(size);
        window()->repaint();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

constexpr QRgb kBlack = 0xFF000000u;

int pixelsOtherThan(const QImage &image, const QRect &box, QRgb rgb, const QRect &except = {})
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!except.contains(x, y) && (image.pixel(x, y) & 0xFFFFFFu) != (rgb & 0xFFFFFFu)) {
                ++n;
            }
        }
    }
    return n;
}

} // namespace

class TestShowWindow : public QObject
{
    Q_OBJECT
private slots:
    // With "Blank rest of screen" only the rectangle shows a screen; around
    // it the display is black but for the current screen's corner texts,
    // and B blanks the whole window.
    void blankRestOfScreenKeepsTheRestBlack()
    {
        ViewFixture f("UPDATE config SET [Full Screen]=0, BlankScreen=1, [Top]=100, [Left]=200, "
                      "Bottom=500, [Right]=700");
        f.view->OnGo();
        QVERIFY(f.window());
        QTRY_COMPARE(f.nav().nextScreen, 1);
        const QRect area = f.view->drawingArea();
        QCOMPARE(area, QRect(200, 100, 500, 400));
        const QImage first = f.shown();
        const QRect all = first.rect();
        const QRect marker(0, 0, 1, 1);
        // Screen 0 (layout 5) has its "Next: " line at the corner.
        QVERIFY(pixelsOtherThan(first, QRect(0, 0, 200, 60), kBlack, marker) > 0);

        f.key(ShowKey::Down); // layout 3: nothing outside the rectangle
        const QImage second = f.shown();
        // (The continuation arrow ends on the area's bottom edge, one pixel
        // below it.)
        QCOMPARE(pixelsOtherThan(second, all, kBlack, area.adjusted(0, 0, 1, 1).united(marker)), 0);

        f.key(ShowKey::Down);
        f.key(ShowKey::B);
        const QImage blank = f.shown();
        const QRgb navy = qRgb(0, 0, 128); // the fixture's background
        QCOMPARE(pixelsOtherThan(blank, area, navy), 0);
        QCOMPARE(pixelsOtherThan(blank, all, kBlack, area.united(marker)), 0);
    }

    // A repaint shows what the congregation saw last: black stays black,
    // and the show does not move.
    void repaintKeepsTheBlackout()
    {
        ViewFixture f;
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        f.key(ShowKey::Down);
        f.key(ShowKey::Down);
        const QImage verse = f.shown();
        f.key(ShowKey::B);
        const QImage blackout = f.shown();
        QVERIFY(blackout != verse);
        const int next = f.nav().nextScreen;

        f.shrinkAndRestore();
        QCOMPARE(f.shown(), blackout);
        QCOMPARE(f.window()->grab().toImage().pixel(400, 300) & 0xFFFFFFu,
                 blackout.pixel(400, 300) & 0xFFFFFFu);
        f.losePicture();
        QTRY_VERIFY(f.window()->hasComposedScreen());
        QCOMPARE(f.shown(), blackout);
        QCOMPARE(f.nav().nextScreen, next);
        QVERIFY(f.nav().blackedOut);

        f.key(ShowKey::B); // the verse comes back
        QCOMPARE(f.shown(), verse);
        f.losePicture();
        QTRY_VERIFY(f.window()->hasComposedScreen());
        QCOMPARE(f.shown(), verse);
        QCOMPARE(f.nav().nextScreen, next + 1);
    }

    // The menu screen's pop-up opens when the show arrives there, not when
    // the window is painted again.
    void repaintDoesNotReopenTheMenu()
    {
        ScriptedPrompter p; // the pop-up closes without a choice
        ViewFixture f;
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        const int menu = f.doc->screens().lastScreen;
        while (f.nav().nextScreen <= menu) {
            f.key(ShowKey::Down);
        }
        QCOMPARE(p.dialogRuns, 1);
        f.shrinkAndRestore();
        f.losePicture();
        QTRY_VERIFY(f.window()->hasComposedScreen());
        QCOMPARE(p.dialogRuns, 1);
        QCOMPARE(f.nav().nextScreen, menu + 1);
        // Advancing arrives at the menu again: it opens again.
        f.key(ShowKey::Down);
        QCOMPARE(p.dialogRuns, 2);
    }

    // The projector set to another resolution during the show: the screen
    // on view is drawn again, where the show stands, over the whole new
    // window, with the area worked out again.
    void aNewResolutionDrawsTheSameScreenAgain()
    {
        ViewFixture f;
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        f.key(ShowKey::Down);
        f.key(ShowKey::Down);
        const int next = f.nav().nextScreen;
        const QSize before = f.window()->size();
        QCOMPARE(f.view->drawingArea(), QRect(QPoint(), before));

        // The window manager gives the window the display's new size.
        const QSize after(before.width() - 176, before.height() - 232);
        f.window()->resize(after);
        f.window()->repaint();
        QTRY_VERIFY(f.window()->hasComposedScreen());
        QCOMPARE(f.view->drawingArea(), QRect(QPoint(), after));
        QCOMPARE(f.shown().size(), after);
        QCOMPARE(f.nav().nextScreen, next);

        // What DrawScreen makes of that screen at the new size.
        QImage expected(after, QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter p(&expected);
            DrawScreen(p, *f.doc, QRect(QPoint(), after), next - 1, DrawMode::Screen, {});
        }
        QCOMPARE(f.shown(), expected);
    }

    // The projector unplugged: the display window gets out of the way and
    // waits, the show goes on, Escape does not bring it over the operator's
    // display; plugged in again, the show is there, where it went on to.
    void anUnpluggedDisplayWaitsForItsReturn()
    {
        ViewFixture f;
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        const QRect showPlace = f.window()->geometry();
        const QList<ShowDisplay> displays = f.window()->displays();
        QCOMPARE(displays.size(), 1);
        QCOMPARE(displays.first().geometry, showPlace);
        QCOMPARE(f.window()->displayState(), ShowDisplayState::Shown);

        f.window()->OnDisplaysChanged({});
        QCOMPARE(f.window()->displayState(), ShowDisplayState::Disconnected);
        QVERIFY(!f.window()->isShown());
        QCOMPARE(f.window()->geometry(), kShrunkShowWindow);
        QVERIFY(!f.window()->isFullScreen());
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QCOMPARE(f.window()->geometry(), kShrunkShowWindow);
        f.key(ShowKey::Down);
        QCOMPARE(f.nav().nextScreen, 2);

        f.window()->OnDisplaysChanged(displays);
        QCOMPARE(f.window()->displayState(), ShowDisplayState::Shown);
        QCOMPARE(f.window()->geometry(), showPlace);
        f.window()->repaint();
        QCoreApplication::processEvents();
        QVERIFY(f.window()->hasComposedScreen());
        QCOMPARE(f.nav().nextScreen, 2);

        // Hidden by the operator when it went: hidden when it comes back.
        QTest::keyClick(f.window(), Qt::Key_Escape);
        f.window()->OnDisplaysChanged({});
        QCOMPARE(f.window()->displayState(), ShowDisplayState::Disconnected);
        f.window()->OnDisplaysChanged(displays);
        QCOMPARE(f.window()->displayState(), ShowDisplayState::Hidden);
        QCOMPARE(f.window()->geometry(), kShrunkShowWindow);
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QCOMPARE(f.window()->geometry(), showPlace);
    }

    // --- a PC with a projector ------------------------------------------------
    // Displays "main" (0, 0, 800 x 600, the main window's) and "projector"
    // (800, 0, 1024 x 768), in a child process of this test program.

    // A library never set up (the starter rectangle, full screen): the first
    // Go covers the projector, not the operator's display.
    void theFirstGoReachesTheProjector()
    {
        if (QGuiApplication::screens().size() < 2) {
            runOnTwoDisplays();
            return;
        }
        ViewFixture f;
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        QCOMPARE(f.window()->geometry(), kProjector);
        QCOMPARE(f.window()->screen()->name(), QStringLiteral("projector"));
        QVERIFY(f.window()->isFullScreen());
        QCOMPARE(f.window()->showDisplay()->name, QStringLiteral("projector"));
        QCOMPARE(f.view->drawingArea(), QRect(QPoint(), kProjector.size()));
        f.window()->repaint();
        QTRY_VERIFY(f.window()->hasComposedScreen());
        // The first screen over the whole projector (its background to the
        // far corner).
        const QImage shown = f.shown();
        QCOMPARE(shown.size(), kProjector.size());
        const QImage expected = expectedScreen(f, kProjector.size(), 0);
        QCOMPARE(shown.pixel(kProjector.width() - 1, kProjector.height() - 1),
                 expected.pixel(kProjector.width() - 1, kProjector.height() - 1));
    }

    // The starter rectangle chosen on this PC for the main display (Tools >
    // Screen): the show goes there, as chosen.
    void aChosenDisplayIsKept()
    {
        if (QGuiApplication::screens().size() < 2) {
            runOnTwoDisplays();
            return;
        }
        WriteShowDisplayChoice({true, QStringLiteral("main"), kMain, StarterLibrary::kScreenRect});
        ViewFixture f;
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        QCOMPARE(f.window()->geometry(), kMain);
        WriteShowDisplayChoice({});
    }

    // The display-change entry point, fed lists of displays: the show's
    // display is found again by its name, or at its place, and the show is
    // placed there and drawn at its new size, at the screen it was on.
    void theShowFollowsItsDisplay()
    {
        if (QGuiApplication::screens().size() < 2) {
            runOnTwoDisplays();
            return;
        }
        ViewFixture f;
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        f.key(ShowKey::Down);
        const int next = f.nav().nextScreen;
        const ShowDisplay main{QStringLiteral("main"), kMain, true};
        const auto drawnAt = [&](const QRect &place) {
            QCOMPARE(f.window()->displayState(), ShowDisplayState::Shown);
            QCOMPARE(f.window()->geometry(), place);
            f.window()->repaint();
            QTRY_VERIFY(f.window()->hasComposedScreen());
            QCOMPARE(f.view->drawingArea(), QRect(QPoint(), place.size()));
            QCOMPARE(f.shown(), expectedScreen(f, place.size(), f.nav().nextScreen - 1));
        };

        // Same name, new size.
        const QRect larger(800, 0, 1280, 720);
        f.window()->OnDisplaysChanged({main, {QStringLiteral("projector"), larger, false}});
        drawnAt(larger);
        QCOMPARE(f.nav().nextScreen, next);

        // A new name at the same corner.
        f.window()->OnDisplaysChanged({main, {QStringLiteral("HDMI-2"), kProjector, false}});
        drawnAt(kProjector);
        QCOMPARE(f.window()->showDisplay()->name, QStringLiteral("HDMI-2"));
        QCOMPARE(f.nav().nextScreen, next);

        // Gone: out of the way, and the show goes on.
        f.window()->OnDisplaysChanged({main});
        QCOMPARE(f.window()->displayState(), ShowDisplayState::Disconnected);
        QCOMPARE(f.window()->geometry(), kShrunkShowWindow);
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QCOMPARE(f.window()->geometry(), kShrunkShowWindow);
        f.key(ShowKey::Down);
        QCOMPARE(f.nav().nextScreen, next + 1);

        // Back, under another name and at another size, at the place.
        const QRect back(800, 0, 1920, 1080);
        f.window()->OnDisplaysChanged({main, {QStringLiteral("DP-1"), back, false}});
        drawnAt(back);
        QCOMPARE(f.nav().nextScreen, next + 1);

        // The operator's display alone at the place: not the show's.
        f.window()->OnDisplaysChanged({});
        f.window()->OnDisplaysChanged({{QStringLiteral("main"), QRect(800, 0, 800, 600), true}});
        QCOMPARE(f.window()->displayState(), ShowDisplayState::Disconnected);
        QCOMPARE(f.window()->geometry(), kShrunkShowWindow);
    }

    // Keys typed into the main window drive the show and nothing else: the
    // picture behind it stays where it was.
    void mainWindowKeysGoToTheShowOnly()
    {
        ScriptedPrompter p;
        ViewFixture f;
        f.view->resize(300, 200);
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        f.view->lineHeight = 20;
        QScrollBar *bar = f.view->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        f.view->OnGo();
        QTRY_COMPARE(f.nav().nextScreen, 1);
        // Screen 1, then past the three screens of "Three" to "One", then the
        // end screen.
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Tab}) {
            QTest::keyClick(f.view.get(), key);
        }
        QCOMPARE(f.nav().nextScreen, 6);
        QTest::keyClick(f.view.get(), Qt::Key_Q);
        QTRY_VERIFY(!f.nav().showRunning);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum() > 0, true);
        // Between shows the page keys scroll the picture.
        QTest::keyClick(f.view.get(), Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
    }

private:
    static constexpr QRect kMain{0, 0, 800, 600};
    static constexpr QRect kProjector{800, 0, 1024, 768};

    // Runs the calling test again in a child process on the two displays.
    void runOnTwoDisplays()
    {
        QVERIFY2(!OffscreenDisplays::inChild(), "the platform did not take the two displays");
        QString output;
        QVERIFY2(OffscreenDisplays::runInChild(
                     {OffscreenDisplays::display("main", 0, 0, 800, 600),
                      OffscreenDisplays::display("projector", 800, 0, 1024, 768)},
                     QString::fromLatin1(metaObject()->className()),
                     QString::fromLatin1(QTest::currentTestFunction()), &output),
                 qPrintable(output));
    }

    // What DrawScreen makes of a screen on a window of that size.
    static QImage expectedScreen(ViewFixture &f, const QSize &size, int index)
    {
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter p(&expected);
        DrawScreen(p, *f.doc, QRect(QPoint(), size), index, DrawMode::Screen, {});
        return expected;
    }
};

VESPERON_TEST(TestShowWindow);
#include "tst_showwindow.moc"
