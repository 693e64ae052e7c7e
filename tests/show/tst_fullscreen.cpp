/*
 * Checks the show window and the Screen dialog: where the window goes, when it asks its view for a
 * picture, which codes it posts, and what the dialog accepts and stores. Window tests hand
 * CFullScreenWnd a recording object as its view, act on the window, then compare the codes that
 * take() delivers. Since take() also empties the record, tests call it after setup to start from
 * nothing. Dialog tests queue a callback in ScriptedPrompter, run RunScreenCommand and read the
 * configuration row back. Tests for two displays rerun themselves in a child process when fewer
 * than two displays exist.
 */
#include "OffscreenDisplays.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/VesperonDoc.h"
#include "show/FullScreenWnd.h"
#include "show/ScreenComposer.h"
#include "show/ScreenPositionDlg.h"
#include "show/ShowKeys.h"
#include "show/ShowPlacement.h"
#include "store/ConfigSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

// Recorded for a ShowRedrawEvent: the window asks for its picture again.
constexpr int kRedraw = -1;

// Stands in for the view: records the show keys posted to it, in order, and
// the window's requests to draw again.
class KeyRecorder : public QObject
{
public:
    // Filled only when an event is delivered, not when it is posted. It therefore stays empty
    // until take() or the event loop runs, and keysAndClicksArePostedInOrder relies on that.
    std::vector<int> codes;

    bool event(QEvent *e) override
    {
        // The event type is compared first because the cast below is unchecked; it holds only for
        // events that carry this registered type.
        if (e->type() == ShowKeyEvent::eventType()) {
            codes.push_back(static_cast<ShowKeyEvent *>(e)->code());
            return true;
        }
        if (e->type() == ShowRedrawEvent::eventType()) {
            codes.push_back(kRedraw);
            return true;
        }
        return QObject::event(e);
    }
    // Delivers what has been posted so far.
    std::vector<int> take()
    {
        // Restricted to this receiver, with 0 meaning every event type, so paint and timer events
        // for other objects stay queued and cannot add new requests while the record is read.
        QCoreApplication::sendPostedEvents(this, 0);
        std::vector<int> taken;
        // Swapping with an empty vector hands over the record and clears it in one step, so the
        // next take() returns only what arrives afterwards.
        taken.swap(codes);
        return taken;
    }
    // Counts without delivering or clearing, unlike take(). That makes it fit for QTRY_COMPARE,
    // which evaluates its expression repeatedly while it runs the event loop.
    int countOf(int code) const { return int(std::count(codes.begin(), codes.end(), code)); }
};

// A screen as DrawScreen leaves it: filled, with the marker pixel.
void compose(CFullScreenWnd &wnd, QColor fill = Qt::darkBlue)
{
    wnd.drawScreen([&](QPainter &painter) {
        painter.fillRect(wnd.rect(), fill);
        // The marker has to follow the fill, which covers the whole window and would paint over
        // it.
        painter.setPen(QColor::fromRgb(kScreenMarkerRgb));
        painter.drawPoint(0, 0);
    });
}

// Returns the colour in the window's composed picture, not on the display. Callers avoid (0, 0),
// where compose() puts the marker instead of the fill colour.
QRgb pixelShown(const CFullScreenWnd &wnd, int x, int y)
{
    // The mask drops the alpha byte, so an opaque black pixel, 0xFF000000, compares equal to 0.
    return wnd.composedScreen().pixel(x, y) & 0xFFFFFFu;
}

// The stored row as plain integers, flags included, so a test can compare the whole row as one
// QList<int>. Here fullScreen is 1 for full screen, while the first field of ScreenPositionValues
// is 0 for it.
struct ConfigRow
{
    int fullScreen, top, left, bottom, right, blankScreen;
};

// Opens its own recordset on each call, so the result is what the database holds at that moment
// and not what a dialog or an earlier recordset still has in memory.
ConfigRow readConfig(TestLibrary &lib)
{
    CConfigSet config(&lib.db());
    config.Open();
    return {config.m_Full_Screen, config.m_Top,   config.m_Left,
            config.m_Bottom,      config.m_Right, config.m_BlankScreen};
}

// Counts the pixels of one colour inside the box, ignoring alpha. The box must lie within the
// image, because QImage::pixel() gives no meaningful colour for a position outside it.
int countPixels(const QImage &image, const QRect &box, QRgb rgb)
{
    int n = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence <=
    // here. A box of height 8 at y 150 covers rows 150 to 157.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFFu) == (rgb & 0xFFFFFFu);
        }
    }
    return n;
}

const QRect kCustom(50, 100, 600, 300); // top 100, left 50, bottom 400, right 650

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace above.
Q_DECLARE_METATYPE(ShowWindowTarget)

class TestFullScreenWnd : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test. A slot whose name ends in _data supplies the rows,
    // and the slot without the suffix runs once for each of them.
    void placementTable_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("blankScreen");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("areaIsRectangle");
        QTest::newRow("full screen") << true << false << true << false;
        QTest::newRow("full screen, blank") << true << true << true << false;
        // The one row where window and drawing area differ: the window covers the display so that
        // the rest is blank, while the show is drawn only in the custom rectangle.
        QTest::newRow("custom, blank rest") << false << true << true << true;
        QTest::newRow("custom") << false << false << false << false;
    }
    void placementTable()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, blankScreen);
        QFETCH(bool, maximized);
        QFETCH(bool, areaIsRectangle);
        TestLibrary lib;
        // The recordset is never opened or saved here. Its members only carry the values to the
        // placement functions, so the stored row plays no part.
        CConfigSet config(&lib.db());
        config.m_Full_Screen = fullScreen;
        config.m_BlankScreen = blankScreen;
        config.m_Top = kCustom.top();
        config.m_Left = kCustom.left();
        // The configuration holds the edge just past the rectangle: 100 + 300 = 400.
        // QRect::bottom() would give 399 and make the window one pixel too low in height; the same
        // goes for the right edge.
        config.m_Bottom = kCustom.top() + kCustom.height();
        config.m_Right = kCustom.left() + kCustom.width();

        QCOMPARE(ShowWindowMaximized(fullScreen, blankScreen), maximized);

        // As Go starts the show.
        KeyRecorder view;
        CFullScreenWnd wnd(&view);
        QVERIFY(wnd.Create());
        wnd.Place(ShowWindowMaximized(config.m_Full_Screen, config.m_BlankScreen), config.m_Top,
                  config.m_Left, config.m_Bottom, config.m_Right);
        QVERIFY(wnd.isShown());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(wnd.geometry(), maximized ? screen : kCustom);
        QCOMPARE(wnd.isFullScreen(), maximized);
        QCOMPARE(wnd.clientRect(), QRect(QPoint(0, 0), wnd.size()));

        // The area is expressed in the window's own coordinates. With the window at the origin of
        // the primary display, the custom rectangle comes out unchanged; twoDisplays() covers a
        // window placed elsewhere.
        const QRect area = ShowDrawingArea(config, wnd.clientRect(), wnd.clientOrigin());
        QCOMPARE(area, areaIsRectangle ? kCustom : QRect(QPoint(0, 0), wnd.size()));
    }

    void placeAlgorithm()
    {
        // Drives the placement state by itself, without a window. Each PlaceShowWindow() call
        // works on what the previous one left in p, so the order of the calls below is part of the
        // test.
        ShowWindowPlacement p;
        QCOMPARE(p.isShown, false);
        QCOMPARE(p.placeMaximized, true);
        QCOMPARE(QRect(p.placeLeft, p.placeTop, p.placeRight, p.placeBottom),
                 QRect(0, 0, 100, 100));

        // A window whose placement cannot be read stays as it is; the
        // values are stored all the same.
        QCOMPARE(PlaceShowWindow(p, false, false, 1, 2, 3, 4), std::nullopt);
        QCOMPARE(p.isShown, false);
        QCOMPARE(p.placeMaximized, false);
        QCOMPARE(QList<int>({p.placeTop, p.placeLeft, p.placeBottom, p.placeRight}),
                 QList<int>({1, 2, 3, 4}));

        // The edges arrive as top, left, bottom, right. 100, 50, 400, 650 becomes x 50, y 100,
        // width 650 - 50 = 600 and height 400 - 100 = 300, which is kCustom.
        QCOMPARE(PlaceShowWindow(p, true, false, 100, 50, 400, 650),
                 std::optional(ShowWindowTarget{false, kCustom}));
        QCOMPARE(p.isShown, true);
        // Called while the window counts as shown, the same function shrinks it instead: the
        // result is the small 20 by 20 rectangle, not maximized, although maximized was passed in.
        QCOMPARE(PlaceShowWindow(p, true, true, 0, 0, 0, 0),
                 std::optional(ShowWindowTarget{false, QRect(10, 10, 20, 20)}));
        QCOMPARE(p.isShown, false);
        // The third call finds isShown false again and places the window. For a maximized target
        // the rectangle is left empty, as the display decides the size.
        QCOMPARE(PlaceShowWindow(p, true, true, 0, 0, 0, 0),
                 std::optional(ShowWindowTarget{true, QRect()}));
        QCOMPARE(p.isShown, true);
    }

    void escapeShrinksAndRestores_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized") << true;
        QTest::newRow("custom") << false;
    }
    // Escape works as a toggle: the first press moves the window to a small rectangle, the second
    // brings back the geometry and the maximized state it had before.
    void escapeShrinksAndRestores()
    {
        QFETCH(bool, maximized);
        KeyRecorder view;
        CFullScreenWnd wnd(&view);
        QVERIFY(wnd.Create());
        wnd.Place(maximized, 100, 50, 400, 650);
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
        const QRect shown = wnd.geometry();
        compose(wnd);
        wnd.repaint();
        // Throws away the requests made while the window first appeared, so that the single redraw
        // expected further down can only come from the restore.
        view.take();

        QTest::keyClick(&wnd, Qt::Key_Escape);
        QCOMPARE(wnd.geometry(), QRect(10, 10, 20, 20));
        QVERIFY(!wnd.isShown());
        QVERIFY(!wnd.isFullScreen());

        QTest::keyClick(&wnd, Qt::Key_Escape);
        QCOMPARE(wnd.geometry(), shown);
        QVERIFY(wnd.isShown());
        QCOMPARE(wnd.isFullScreen(), maximized);

        // Escape itself is not passed on; the restored window asks the
        // view for the screen on view, and shows what it draws.
        wnd.repaint();
        // The two Escapes leave no code behind. Only the repaint after the restore does, and the
        // old picture is dropped until the view draws again.
        QCOMPARE(view.take(), std::vector<int>({kRedraw}));
        QVERIFY(!wnd.hasComposedScreen());
        compose(wnd);
        QVERIFY(wnd.hasComposedScreen());
        QCOMPARE(pixelShown(wnd, 10, 10), QColor(Qt::darkBlue).rgb() & 0xFFFFFFu);
        // grab() renders the widget, so this checks that painting really uses the composed
        // picture, which the comparison before it reads directly.
        QCOMPARE(wnd.grab().toImage().pixel(10, 10) & 0xFFFFFFu,
                 QColor(Qt::darkBlue).rgb() & 0xFFFFFFu);
    }

    void keysAndClicksArePostedInOrder()
    {
        KeyRecorder view;
        CFullScreenWnd wnd(&view);
        QVERIFY(wnd.Create());
        wnd.Place(false, 100, 50, 400, 650);
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
        compose(wnd);
        wnd.repaint();
        view.take();

        std::vector<int> expected;
        // Fifty equal keys in a row must all arrive. A window that merged or dropped repeated keys
        // would give a shorter list.
        for (int i = 0; i < 50; ++i) { // a remote held down
            QTest::keyClick(&wnd, Qt::Key_Down);
            expected.push_back(ShowKey::Down);
        }
        QTest::keyClick(&wnd, Qt::Key_B); // either case
        QTest::keyClick(&wnd, Qt::Key_J, Qt::ShiftModifier);
        // The same Qt key with and without the keypad modifier gives two different codes: Keypad0
        // + 5 here and Digit0 + 5 for the next line.
        QTest::keyClick(&wnd, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(&wnd, Qt::Key_5);
        QTest::keyClick(&wnd, Qt::Key_Shift); // not a show key
        QTest::keyClick(&wnd, Qt::Key_PageDown);
        QTest::keyClick(&wnd, Qt::Key_Tab); // a key like others, no focus move
        QTest::keyClick(&wnd, Qt::Key_F5);
        QTest::mouseClick(&wnd, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(&wnd, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseClick(&wnd, Qt::MiddleButton, {}, QPoint(5, 5));
        // Eleven inputs follow the fifty Down keys, but only nine codes are expected: Shift and
        // the middle button yield nothing. F5 is F1 + 4, the left button counts as Down and the
        // right button as Up.
        expected.insert(expected.end(),
                        {ShowKey::B, ShowKey::J, ShowKey::Keypad0 + 5, ShowKey::Digit0 + 5,
                         ShowKey::PageDown, 0x09, ShowKey::F1 + 4, ShowKey::Down, ShowKey::Up});

        // Posted, not handled yet: the view handles them after the current key.
        QVERIFY(view.codes.empty());
        QCOMPARE(view.take(), expected);
    }

    void doubleClickShowsTwoScreens()
    {
        KeyRecorder view;
        CFullScreenWnd wnd(&view);
        QVERIFY(wnd.Create());
        wnd.Place(false, 100, 50, 400, 650);
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
        compose(wnd);
        wnd.repaint();
        view.take();
        // A quick pair of clicks, as the platform delivers it: the second
        // press comes as a double click.
        const QPointF at(5, 5);
        const QPointF global = wnd.mapToGlobal(at);
        // The events are built by hand to fix the sequence: press, release, double click, release.
        // Each of the two presses must give one Down, and the releases none; handling only
        // MouseButtonPress would lose the second click.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&wnd, &event);
        }
        QCOMPARE(view.take(), std::vector<int>({ShowKey::Down, ShowKey::Down}));
    }

    // Follows one window through its requests for a picture: one request when it has none to show,
    // no repeat until the view has drawn, and none while it is shrunk. The stages build on each
    // other, so moving a compose() or take() changes what later ones expect.
    void paintRule()
    {
        KeyRecorder view;
        CFullScreenWnd wnd(&view);
        QVERIFY(wnd.Create());
        wnd.Place(false, 100, 50, 400, 650);
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
        // The first paint asks for the screen (the view draws screen 0).
        QCoreApplication::processEvents();
        QCOMPARE(view.take(), std::vector<int>({kRedraw}));

        // A composed screen is painted as it is, and stays on view through
        // repaints the window system asks for.
        compose(wnd, Qt::darkRed);
        // Drawing satisfies the request. Neither the drawing itself nor the repaints below may ask
        // again, or the view and the window would keep triggering each other.
        QCOMPARE(view.take(), std::vector<int>());
        QCOMPARE(pixelShown(wnd, 10, 10), QColor(Qt::darkRed).rgb() & 0xFFFFFFu);
        wnd.update();
        QCoreApplication::processEvents();
        wnd.repaint();
        QCOMPARE(view.take(), std::vector<int>());
        QCOMPARE(pixelShown(wnd, 10, 10), QColor(Qt::darkRed).rgb() & 0xFFFFFFu);
        QCOMPARE(wnd.grab().toImage().pixel(10, 10) & 0xFFFFFFu,
                 QColor(Qt::darkRed).rgb() & 0xFFFFFFu);

        // Shown anew, it asks again, once until the view draws; meanwhile
        // it is black.
        wnd.hide();
        wnd.show();
        // The paint after show() comes through the event loop at a time the test does not control,
        // so the request is awaited. The two direct repaints after it must not add a second one.
        QTRY_COMPARE(view.countOf(kRedraw), 1);
        wnd.repaint();
        wnd.repaint();
        QCOMPARE(view.take(), std::vector<int>({kRedraw}));
        QCOMPARE(pixelShown(wnd, 10, 10), 0u);
        // Drawing ends the pending request, so hiding and showing once more leads to a new one.
        // Without this compose() the window would still be waiting and would stay silent.
        compose(wnd, Qt::darkGreen);
        wnd.hide();
        wnd.show();
        QTRY_COMPARE(view.countOf(kRedraw), 1);
        QCOMPARE(view.take(), std::vector<int>({kRedraw}));

        // Shrunk out of the way, it asks for nothing; what is drawn
        // meanwhile is drawn on the small window. Restored, it asks for the
        // screen on view.
        compose(wnd, Qt::darkGreen);
        view.take();
        wnd.TogglePlacement();
        QVERIFY(!wnd.isShown());
        wnd.repaint();
        QCOMPARE(view.take(), std::vector<int>());
        compose(wnd, Qt::darkCyan);
        // Position (10, 10) still lies inside the shrunk window, which is 20 by 20.
        QCOMPARE(pixelShown(wnd, 10, 10), QColor(Qt::darkCyan).rgb() & 0xFFFFFFu);
        wnd.TogglePlacement();
        wnd.repaint();
        QCOMPARE(view.take(), std::vector<int>({kRedraw}));
        compose(wnd, Qt::darkCyan);
        QCOMPARE(wnd.composedScreen().size(), QSize(600, 300));
        // A point near the far corner proves that the picture was made again at 600 by 300 and not
        // kept at the size of the shrunk window.
        QCOMPARE(pixelShown(wnd, 590, 290), QColor(Qt::darkCyan).rgb() & 0xFFFFFFu);

        // A new size at the show position asks again.
        compose(wnd);
        view.take();
        wnd.resize(300, 200);
        wnd.repaint();
        // Two sizes in a row without a drawing between them give one request in total, because the
        // first is still unanswered.
        wnd.resize(320, 200);
        wnd.repaint();
        QCOMPARE(view.take(), std::vector<int>({kRedraw}));
        QVERIFY(!wnd.hasComposedScreen());
    }

    // A screen drawn while the window cannot be painted yet is drawn all the
    // same (the menu screen's pop-up, the end of a preview), and the paint
    // rule asks for it once the window is on view.
    void drawnBeforeTheWindowIsOnView()
    {
        KeyRecorder view;
        CFullScreenWnd wnd(&view);
        // Only the geometry is set; neither Create() nor show() has run. The drawing callback must
        // still be called once, since its caller may rely on what happens inside it, but no
        // picture is recorded as composed.
        wnd.setGeometry(100, 50, 600, 300);
        int drawn = 0;
        wnd.drawScreen([&](QPainter &) { ++drawn; });
        QCOMPARE(drawn, 1);
        QVERIFY(!wnd.hasComposedScreen());
    }

    // Alt+F4 on the show window is the show's Quit: the view ends the show
    // and destroys the window.
    void closedByTheWindowSystemQuits()
    {
        KeyRecorder view;
        CFullScreenWnd wnd(&view);
        QVERIFY(wnd.Create());
        compose(wnd);
        wnd.repaint();
        view.take();
        // close() returns false when the widget refuses the close event. The window stays visible
        // and posts Q, which leaves its destruction to the view.
        QVERIFY(!wnd.close());
        QVERIFY(wnd.isVisible());
        QCOMPARE(view.take(), std::vector<int>({ShowKey::Q}));
    }

    void windowLooks()
    {
        // With no view to post to, creating and painting the window must still work.
        CFullScreenWnd wnd(nullptr);
        QVERIFY(wnd.windowFlags().testFlag(Qt::Window));
        QVERIFY(wnd.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(wnd.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(wnd.cursor().shape(), Qt::BlankCursor);
        QVERIFY(wnd.Create());
        // Create() uses 30 by 30, whereas the shrunk window is 20 by 20. isShown() stays false
        // because it tells whether the window is at its show position, not whether it is visible.
        QCOMPARE(wnd.geometry(), QRect(10, 10, 30, 30));
        QVERIFY(!wnd.isShown());
        // Unplaced and uncomposed: black, and nobody to ask (the dialog's test).
        QCOMPARE(wnd.grab().toImage().pixel(15, 15) & 0xFFFFFFu, 0u);
    }

    // --- the Screen command ---------------------------------------------------

    void openingWithFullScreenDisablesTheRectangle()
    {
        CScreenPositionDlg dlg;
        // The five controls that make sense only for a custom position. The counts below are
        // therefore 5 or 0, never something between.
        const QList<QWidget *> rectangle = {dlg.topEdit(), dlg.leftEdit(), dlg.bottomEdit(),
                                            dlg.rightEdit(), dlg.blankScreenCheck()};
        const auto enabled = [&] {
            return std::count_if(rectangle.begin(), rectangle.end(),
                                 [](QWidget *w) { return w->isEnabled(); });
        };
        // The order is mode, top, left, bottom, right, blank rest. Mode 0 selects Full Screen and
        // 1 the custom position. The edits are filled even when they are disabled.
        dlg.setValues({0, 1, 2, 3, 4, true});
        QVERIFY(dlg.fullScreenButton()->isChecked());
        QCOMPARE(enabled(), 0);
        QCOMPARE(dlg.topEdit()->text(), QStringLiteral("1"));
        QVERIFY(!dlg.isTesting());
        QTest::mouseClick(dlg.customPositionButton(), Qt::LeftButton);
        QCOMPARE(enabled(), 5);
        QTest::mouseClick(dlg.fullScreenButton(), Qt::LeftButton);
        QCOMPARE(enabled(), 0);
        dlg.setValues({1, 1, 2, 3, 4, false});
        QCOMPARE(enabled(), 5);
    }

    void startAndEndTest()
    {
        ScriptedPrompter script;
        CScreenPositionDlg dlg;
        // Full Screen selected: the test shows the custom rectangle all the same.
        dlg.setValues({0, 100, 50, 400, 650, false});
        QTest::mouseClick(dlg.startTestButton(), Qt::LeftButton);
        QVERIFY(dlg.isTesting());
        CFullScreenWnd *test = dlg.testWindow();
        QVERIFY(test);
        QCOMPARE(test->parentWidget(), &dlg);
        QCOMPARE(test->geometry(), kCustom);
        QVERIFY(!dlg.startTestButton()->isEnabled());
        int destroyed = 0;
        // Counts destructions through the signal, as the pointer itself must not be used once the
        // window is gone.
        connect(test, &QObject::destroyed, this, [&destroyed] { ++destroyed; });

        // The test drawing: diagonals and corner marks in white, the text
        // black on white at the centre.
        QVERIFY(QTest::qWaitForWindowExposed(test));
        const QImage image = test->composedScreen();
        const int w = image.width();
        const int h = image.height();
        // The window is 600 by 300, so the diagonals fall by one pixel for every two across: (100,
        // 50) lies on one and (100, 250) on the other. The remaining points are the corners and
        // points along the edges about 25 pixels from them.
        for (const QPoint &p :
             {QPoint(0, 0), QPoint(25, 0), QPoint(0, 25), QPoint(w - 1, 0), QPoint(w - 25, 0),
              QPoint(w - 1, 25), QPoint(0, h - 1), QPoint(25, h - 1), QPoint(w - 1, h - 1),
              QPoint(w - 1, h - 25), QPoint(100, 50), QPoint(100, h - 50)}) {
            QVERIFY2((image.pixel(p) & 0xFFFFFFu) == 0xFFFFFFu,
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        // At x 60 the falling diagonal is at y 30, so (60, 10) is background and must be black.
        QCOMPARE(image.pixel(60, 10) & 0xFFFFFFu, 0u);
        // The box starts at the centre, (300, 150). Both colours must occur in it: white from the
        // ground of the text, black from its letters.
        const QRect textBox(w / 2, h / 2, 60, 8);
        QVERIFY(countPixels(image, textBox, 0xFFFFFF) > 0);
        QVERIFY(countPixels(image, textBox, 0x000000) > 0);
        // Covers x 280 to 289 and y 170 to 179. The diagonals pass there between y 140 and 160, so
        // any white found would come from text in the wrong place.
        QCOMPARE(countPixels(image, QRect(w / 2 - 20, h / 2 + 20, 10, 10), 0xFFFFFF), 0);

        // Escape in the test window shrinks it so the dialog can be reached;
        // when it comes back it shows the test drawing again.
        QTest::keyClick(test, Qt::Key_Escape);
        QCOMPARE(test->geometry(), QRect(10, 10, 20, 20));
        test->repaint();
        QTest::keyClick(test, Qt::Key_Escape);
        QCOMPARE(test->geometry(), kCustom);
        // The restored window gets its drawing back through a posted request, so the test waits
        // for it before comparing pictures.
        QTRY_VERIFY(test->hasComposedScreen());
        QCOMPARE(test->composedScreen(), image);
        // QImage compares formats as well as pixels, hence the conversion of the grabbed image.
        QCOMPARE(test->grab().toImage().convertToFormat(image.format()), image);

        QTest::mouseClick(dlg.endTestButton(), Qt::LeftButton);
        QCOMPARE(destroyed, 1);
        QVERIFY(!dlg.testWindow());
        QVERIFY(!dlg.isTesting());
        QVERIFY(dlg.startTestButton()->isEnabled());
        // Ending a test that is no longer running, by the button or by closing the dialog, must do
        // nothing: the count stays at 1.
        QTest::mouseClick(dlg.endTestButton(), Qt::LeftButton);
        dlg.reject();
        QCOMPARE(destroyed, 1);
        QCOMPARE(script.messages, QStringList());
    }

    void closingTheDialogEndsTheTest()
    {
        CScreenPositionDlg dlg;
        dlg.setValues({1, 100, 50, 400, 650, false});
        dlg.OnStartTest();
        // QPointer turns null when its object is destroyed. No event loop runs between reject()
        // and the check, so the window has to be deleted at once and not through deleteLater().
        QPointer<CFullScreenWnd> test = dlg.testWindow();
        QVERIFY(test);
        dlg.reject();
        QVERIFY(!test);
        QVERIFY(!dlg.isTesting());
    }

    void startTestRefusesABadNumber()
    {
        ScriptedPrompter script;
        CScreenPositionDlg dlg;
        dlg.setValues({1, 100, 50, 400, 650, false});
        // 6000 is a valid integer but above the limit of 5000, so the range message appears and no
        // test window is created.
        dlg.rightEdit()->setText(QStringLiteral("6000"));
        dlg.OnStartTest();
        QVERIFY(!dlg.isTesting());
        QVERIFY(!dlg.testWindow());
        QCOMPARE(script.messages,
                 QStringList() << QStringLiteral("Please enter an integer between 0 and 5000."));
    }

    void okWritesTheConfiguration()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter script;
        ScreenPositionValues shown;
        // The callback acts as the user. It notes what the dialog shows before changing anything,
        // then edits and presses OK, and its return value is the dialog's result.
        script.dialogs.push_back([&shown](QDialog &d) {
            auto &dlg = static_cast<CScreenPositionDlg &>(d);
            shown = {dlg.fullScreenButton()->isChecked() ? 0 : 1,
                     dlg.topEdit()->text().toInt(),
                     dlg.leftEdit()->text().toInt(),
                     dlg.bottomEdit()->text().toInt(),
                     dlg.rightEdit()->text().toInt(),
                     dlg.blankScreenCheck()->isChecked()};
            // Comes before the edits because the dialog opens with Full Screen selected and the
            // rectangle's fields disabled.
            QTest::mouseClick(dlg.customPositionButton(), Qt::LeftButton);
            dlg.topEdit()->setText(QStringLiteral("100"));
            dlg.leftEdit()->setText(QStringLiteral("1280"));
            dlg.bottomEdit()->setText(QStringLiteral("800"));
            dlg.rightEdit()->setText(QStringLiteral("5000"));
            dlg.blankScreenCheck()->setChecked(true);
            QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
            return dlg.result();
        });
        RunScreenCommand(*doc, nullptr);
        QCOMPARE(script.dialogRuns, 1);
        // Filled from the configuration row (fixture: full screen, 0 0 768 1024).
        QCOMPARE(shown, (ScreenPositionValues{0, 0, 0, 768, 1024, false}));
        const ConfigRow row = readConfig(lib);
        // Custom position is stored as full screen 0, the reverse of the dialog's mode value,
        // which is 1.
        QCOMPARE(
            QList<int>({row.fullScreen, row.top, row.left, row.bottom, row.right, row.blankScreen}),
            QList<int>({0, 100, 1280, 800, 5000, 1}));
        QCOMPARE(script.messages, QStringList());
    }

    void cancelWritesNothing()
    {
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter script;
        script.dialogs.push_back([](QDialog &d) {
            auto &dlg = static_cast<CScreenPositionDlg &>(d);
            QTest::mouseClick(dlg.customPositionButton(), Qt::LeftButton);
            dlg.topEdit()->setText(QStringLiteral("5"));
            QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
            return dlg.result();
        });
        RunScreenCommand(*doc, nullptr);
        const ConfigRow row = readConfig(lib);
        // The row still has the fixture's values, although the dialog held a custom position and a
        // top of 5 when it was cancelled.
        QCOMPARE(
            QList<int>({row.fullScreen, row.top, row.left, row.bottom, row.right, row.blankScreen}),
            QList<int>({1, 0, 0, 768, 1024, 0}));
    }

    // The first column is the object name of an edit field. The last one matters only for rows
    // with an empty message; refused rows end with 7 in the field instead.
    void numbersOutOfRangeAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: taken
        QTest::addColumn<int>("value");
        const QString integer = QStringLiteral("Please enter an integer.");
        const QString range = QStringLiteral("Please enter an integer between 0 and 5000.");
        QTest::newRow("empty") << "top"
                               << "" << integer << 0;
        QTest::newRow("letters") << "left"
                                 << "abc" << integer << 0;
        QTest::newRow("fraction") << "bottom"
                                  << "12.5" << integer << 0;
        // -1 and 5001 lie just outside the range and get the range message. 0 and 5000 are the
        // limits and are taken, and blanks around the number are ignored.
        QTest::newRow("negative") << "right"
                                  << "-1" << range << 0;
        QTest::newRow("above 5000") << "top"
                                    << "5001" << range << 0;
        QTest::newRow("zero") << "left"
                              << "0" << QString() << 0;
        QTest::newRow("5000, blanks around") << "bottom"
                                             << " 5000 " << QString() << 5000;
    }
    void numbersOutOfRangeAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, value);
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter script;
        bool stayedOpen = false;
        bool focusOnField = false;
        script.dialogs.push_back([&](QDialog &d) {
            auto &dlg = static_cast<CScreenPositionDlg &>(d);
            // The dialog is really shown here, since the test looks at its visibility and focus
            // after OK.
            dlg.show();
            if (!QTest::qWaitForWindowExposed(&dlg)) {
                return int(QDialog::Rejected);
            }
            // Enables the rectangle's fields; a disabled field could not take the focus checked
            // below.
            dlg.customPositionButton()->click();
            auto *edit = dlg.findChild<QLineEdit *>(field);
            edit->setText(text);
            dlg.okButton()->click();
            stayedOpen = dlg.isVisible();
            focusOnField = dlg.focusWidget() == edit;
            if (stayedOpen) {
                // A refused value keeps the dialog open, so a good one has to follow to end it.
                // Finding 7 in the row also shows that a refusal does not block a later OK.
                edit->setText(QStringLiteral("7"));
                dlg.okButton()->click();
            }
            return dlg.result();
        });
        RunScreenCommand(*doc, nullptr);
        const ConfigRow row = readConfig(lib);
        const QMap<QString, int> stored = {
            {"top", row.top}, {"left", row.left}, {"bottom", row.bottom}, {"right", row.right}};
        if (message.isEmpty()) {
            QVERIFY(!stayedOpen);
            QCOMPARE(script.messages, QStringList());
            QCOMPARE(stored.value(field), value);
        } else {
            QVERIFY(stayedOpen);
            QVERIFY(focusOnField);
            QCOMPARE(script.messages, QStringList() << message);
            QCOMPARE(stored.value(field), 7);
        }
    }

    void checkDialogInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("+12") << "+12" << QString();
        QTest::newRow("1e3") << "1e3"
                             << "Please enter an integer.";
        // 99999999999 does not fit a 32-bit int, so it is refused as not being an integer rather
        // than as out of range. Likewise 1e3 is not read as 1000.
        QTest::newRow("huge") << "99999999999"
                              << "Please enter an integer.";
    }
    void checkDialogInteger()
    {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        int value = -1;
        QCOMPARE(CheckDialogInteger(text, 0, 5000, &value), refusal);
    }

    // --- several displays -------------------------------------------------------

    // Displays "main" at (0, 0), 800 x 600, and "projector" at (800, 0),
    // 1024 x 768. The offscreen platform gets them from a file given when it
    // starts, so the checks run in a child process of this test program.
    void twoDisplays()
    {
        // In the parent process this hands the work to a child and returns. In the child two
        // displays exist, so the checks below run there.
        if (QGuiApplication::screens().size() < 2) {
            runOnTwoDisplays();
            return;
        }

        // Maximized on the display that holds the rectangle's top-left
        // corner, else on the primary display; Escape, Escape comes back there.
        const std::pair<QPoint, QRect> cases[] = {
            {QPoint(900, 100), QRect(800, 0, 1024, 768)},
            {QPoint(10, 20), QRect(0, 0, 800, 600)},
            {QPoint(4000, 10), QRect(0, 0, 800, 600)},
        };
        for (const auto &[topLeft, covered] : cases) {
            CFullScreenWnd wnd(nullptr);
            QVERIFY(wnd.Create());
            wnd.Place(true, topLeft.y(), topLeft.x(), topLeft.y() + 300, topLeft.x() + 400);
            QCOMPARE(wnd.geometry(), covered);
            QCOMPARE(wnd.screen()->geometry(), covered);
            QTest::keyClick(&wnd, Qt::Key_Escape);
            QCOMPARE(wnd.geometry(), QRect(10, 10, 20, 20));
            QTest::keyClick(&wnd, Qt::Key_Escape);
            QCOMPARE(wnd.geometry(), covered);
        }

        // Blank rest of screen on the projector: the rectangle, 100 pixels
        // into the projector in screen coordinates, in the window's coordinates.
        {
            CFullScreenWnd wnd(nullptr);
            QVERIFY(wnd.Create());
            wnd.Place(ShowWindowMaximized(false, true), 100, 900, 500, 1500);
            QCOMPARE(wnd.geometry(), QRect(800, 0, 1024, 768));
            // The window starts at (800, 0), so left 900 becomes 900 - 800 = 100 and top stays
            // 100. The size is 1500 - 900 = 600 by 500 - 100 = 400.
            QCOMPARE(ShowDrawingArea(false, true, 100, 900, 500, 1500, wnd.clientRect(),
                                     wnd.clientOrigin()),
                     QRect(100, 100, 600, 400));
        }
        // The show's pop-ups open over the main window, not on the projector;
        // on the main window's own display, over the display window.
        {
            QWidget mainWindow;
            mainWindow.setGeometry(100, 100, 400, 300);
            mainWindow.show();
            CFullScreenWnd onProjector(nullptr);
            QVERIFY(onProjector.Create());
            onProjector.Place(true, 100, 900, 500, 1500);
            QCOMPARE(ShowPopupParent(&onProjector, &mainWindow), &mainWindow);
            CFullScreenWnd onMain(nullptr);
            QVERIFY(onMain.Create());
            onMain.Place(false, 100, 50, 400, 650);
            QCOMPARE(ShowPopupParent(&onMain, &mainWindow), &onMain);
        }
        // A custom rectangle on the projector: the whole client area.
        {
            CFullScreenWnd wnd(nullptr);
            QVERIFY(wnd.Create());
            wnd.Place(false, 100, 900, 500, 1500);
            QCOMPARE(wnd.geometry(), QRect(900, 100, 600, 400));
            // Without the blank rest the window itself is the rectangle, so the area starts at (0,
            // 0) and nothing is subtracted from the edges.
            QCOMPARE(ShowDrawingArea(false, false, 100, 900, 500, 1500, wnd.clientRect(),
                                     wnd.clientOrigin()),
                     QRect(0, 0, 600, 400));
        }
    }

    // Tools > Screen lists the displays by name, size and place. On a
    // library never set up the projector is picked, as Go would; OK keeps
    // the choice by the display's name, on this PC, beside the rectangle.
    void screenDialogPicksADisplay()
    {
        if (QGuiApplication::screens().size() < 2) {
            runOnTwoDisplays(QSize(1280, 1024));
            return;
        }
        TestLibrary lib;
        auto doc = lib.openDocument();
        ScriptedPrompter script;
        struct Seen
        {
            QStringList rows;
            // QListWidget reports -1 when no row is current, so -2 shows that the callback never
            // ran.
            int current = -2;
            ScreenPositionValues values;
        };
        // Runs the command once. The rows and the current row are noted as the dialog opened, the
        // values after operate has changed them and before OK. The callback refers to local
        // variables, so it must be used up by the RunScreenCommand() call below.
        const auto run = [&](const std::function<void(CScreenPositionDlg &)> &operate) {
            Seen seen;
            script.dialogs.push_back([&](QDialog &d) {
                auto &dlg = static_cast<CScreenPositionDlg &>(d);
                QListWidget *list = dlg.displayList();
                for (int i = 0; i < list->count(); ++i) {
                    seen.rows << list->item(i)->text();
                }
                seen.current = list->currentRow();
                operate(dlg);
                seen.values = {dlg.fullScreenButton()->isChecked() ? 0 : 1,
                               dlg.topEdit()->text().toInt(),
                               dlg.leftEdit()->text().toInt(),
                               dlg.bottomEdit()->text().toInt(),
                               dlg.rightEdit()->text().toInt(),
                               dlg.blankScreenCheck()->isChecked()};
                QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
                return dlg.result();
            });
            RunScreenCommand(*doc, nullptr);
            return seen;
        };
        const auto configured = [&] {
            const ConfigRow row = readConfig(lib);
            return QList<int>(
                {row.fullScreen, row.top, row.left, row.bottom, row.right, row.blankScreen});
        };
        const QStringList rows = {
            QStringLiteral("main, 800x600, the main display"),
            QStringLiteral("projector, 1280x1024, right of the main display")};
        const QRect projector(800, 0, 1280, 1024);
        const QRect main(0, 0, 800, 600);

        // Never chosen: the whole projector, as the first Go covers it.
        Seen seen = run([](CScreenPositionDlg &) {});
        QCOMPARE(seen.rows, rows);
        QCOMPARE(seen.current, 1);
        // The projector starts at x 800 and is 1280 wide, so the right edge is 2080. The dialog's
        // mode 0 is stored as full screen 1 in the row compared next.
        QCOMPARE(seen.values, (ScreenPositionValues{0, 0, 800, 1024, 2080, false}));
        QCOMPARE(configured(), QList<int>({1, 0, 800, 1024, 2080, 0}));
        QCOMPARE(ReadShowDisplayChoice(),
                 (ShowDisplayChoice{true, "projector", projector, projector}));

        // The main display picked: full screen over it, kept by its name.
        seen = run([](CScreenPositionDlg &dlg) { dlg.displayList()->setCurrentRow(0); });
        // Still 1, because the current row is noted before the callback picks the main display.
        // The following run opens on row 0.
        QCOMPARE(seen.current, 1);
        QCOMPARE(seen.values, (ScreenPositionValues{0, 0, 0, 600, 800, false}));
        QCOMPARE(configured(), QList<int>({1, 0, 0, 600, 800, 0}));
        QCOMPARE(ReadShowDisplayChoice(), (ShowDisplayChoice{true, "main", main, main}));

        // A custom rectangle keeps its place on its display, moved onto the
        // one picked.
        seen = run([](CScreenPositionDlg &dlg) {
            QTest::mouseClick(dlg.customPositionButton(), Qt::LeftButton);
            dlg.topEdit()->setText(QStringLiteral("100"));
            dlg.leftEdit()->setText(QStringLiteral("100"));
            dlg.bottomEdit()->setText(QStringLiteral("500"));
            dlg.rightEdit()->setText(QStringLiteral("700"));
            // Picked last on purpose: the pick moves the rectangle that stands in the fields. Left
            // 100 and right 700 on the main display become 900 and 1500 on the projector, which
            // starts 800 further right; top and bottom stay.
            dlg.displayList()->setCurrentRow(1);
        });
        QCOMPARE(seen.current, 0);
        QCOMPARE(seen.values, (ScreenPositionValues{1, 100, 900, 500, 1500, false}));
        QCOMPARE(ReadShowDisplayChoice(),
                 (ShowDisplayChoice{true, "projector", projector, QRect(900, 100, 600, 400)}));

        // OK with nothing changed keeps the choice as it is.
        seen = run([](CScreenPositionDlg &) {});
        QCOMPARE(seen.current, 1);
        QCOMPARE(ReadShowDisplayChoice(),
                 (ShowDisplayChoice{true, "projector", projector, QRect(900, 100, 600, 400)}));
        QCOMPARE(script.messages, QStringList());
    }

private:
    // Runs the calling test again in a child process on the two displays.
    // "main" at (0, 0), 800 x 600, and "projector" right of it, 1024 x 768
    // unless given.
    void runOnTwoDisplays(QSize projector = QSize(1024, 768))
    {
        // A child that still sees too few displays fails here instead of starting another child,
        // which would go on without end.
        QVERIFY2(!OffscreenDisplays::inChild(), "the platform did not take the two displays");
        QString output;
        QVERIFY2(OffscreenDisplays::runInChild(
                     {OffscreenDisplays::display("main", 0, 0, 800, 600),
                      OffscreenDisplays::display("projector", 800, 0, projector.width(),
                                                 projector.height())},
                     QString::fromLatin1(metaObject()->className()),
                     QString::fromLatin1(QTest::currentTestFunction()), &output),
                 qPrintable(output));
    }
};

VESPERON_TEST(TestFullScreenWnd);
#include "tst_fullscreen.moc"
