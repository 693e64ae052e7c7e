/*
 * Feeds made-up display lists, saved choices and window states to the functions that place the
 * show, and compares the answers with tables of expected values. The stages mirror a show's life:
 * ShowTargetFor joins the configured rectangle with this PC's choice, ChooseShowPlace turns that
 * target into a display and a rectangle, and ReactToDisplays follows later changes.
 * DescribeDisplay and ShowDisplayNote give the wording the user reads. The saved choice is the one
 * state that outlasts a test, so it is reset after each.
 */
#include "TestRegistry.h"

#include "show/ShowPlacement.h"
#include "store/StarterLibrary.h"

#include <QTest>

// Where the show goes and how it follows its display, decided from lists of
// displays (name, rectangle, which holds the main window), without a window.
namespace {

using D = ShowDisplay;
using R = ShowDisplayReaction;

// The expected places below take this as 1024x768 with its corner at 0, 0, so moving it to a
// display at 1920, 0 gives QRect(1920, 0, 1024, 768).
const QRect kStarter = StarterLibrary::kScreenRect;

// A target no one has chosen: no display name, no display rectangle, and the last field true. That
// flag lets the show move to another display; with it false, the same rectangle stays where it was
// chosen.
ShowTarget starter()
{
    return {kStarter, {}, {}, true};
}

} // namespace

// QTest keeps table values in QVariant, which needs these declarations for addColumn and QFETCH.
// They stand outside the unnamed namespace because the macro specialises a Qt template at global
// scope.
Q_DECLARE_METATYPE(ShowDisplay)
Q_DECLARE_METATYPE(ShowTarget)
Q_DECLARE_METATYPE(ShowPlace)
Q_DECLARE_METATYPE(ShowDisplayReaction)
Q_DECLARE_METATYPE(ShowDisplayChoice)
Q_DECLARE_METATYPE(ShowDisplayState)

class TestShowPlace : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // choice written by a test that stops halfway does not reach the next.
    void cleanup() { WriteShowDisplayChoice({}); }

    // The display the show goes to when it is placed (Go).
    void chooseShowPlace_data()
    {
        QTest::addColumn<ShowTarget>("target");
        QTest::addColumn<QList<ShowDisplay>>("displays");
        // A place is an index into the list of displays and a rectangle in desktop coordinates;
        // index -1 says that no display fits.
        QTest::addColumn<ShowPlace>("place");
        const D laptop{"eDP-1", QRect(0, 0, 1920, 1080), true};
        const D hdmi{"HDMI-1", QRect(1920, 0, 1920, 1080), false};
        QTest::newRow("never chosen, one display")
            << starter() << QList<D>{laptop} << ShowPlace{0, kStarter};
        // The show avoids the display with the main window. The rectangle keeps its size and its
        // corner moves from 0, 0 to the projector's 1920, 0.
        QTest::newRow("never chosen, a projector right of the main display")
            << starter() << QList<D>{laptop, hdmi} << ShowPlace{1, QRect(1920, 0, 1024, 768)};
        // The rectangle is unchanged only because the projector itself begins at 0, 0; the index
        // shows that the other display was chosen.
        QTest::newRow("never chosen, a projector left of the main display")
            << starter()
            << QList<D>{{"eDP-1", QRect(1024, 0, 1920, 1080), true},
                        {"HDMI-1", QRect(0, 0, 1024, 768), false}}
            << ShowPlace{1, kStarter};
        QTest::newRow("never chosen, the main window on the second display")
            << starter()
            << QList<D>{{"DP-1", QRect(0, 0, 1920, 1080), false},
                        {"eDP-1", QRect(1920, 0, 1280, 800), true}}
            << ShowPlace{0, kStarter};
        // The largest is judged by the display's size, not by its order: 1920x1080 wins over
        // 1024x768. The show itself stays 1024x768.
        QTest::newRow("never chosen, three displays: the largest other")
            << starter()
            << QList<D>{{"eDP-1", QRect(0, 0, 1366, 768), true},
                        {"DP-1", QRect(1366, 0, 1024, 768), false},
                        {"HDMI-1", QRect(2390, 0, 1920, 1080), false}}
            << ShowPlace{2, QRect(2390, 0, 1024, 768)};
        // With no display marked, the first counts as the main one. The show therefore goes to
        // index 1, although the first display is the larger.
        QTest::newRow("never chosen, no display holds the main window")
            << starter()
            << QList<D>{{"eDP-1", QRect(0, 0, 1920, 1080), false},
                        {"HDMI-1", QRect(1920, 0, 1280, 720), false}}
            << ShowPlace{1, QRect(1920, 0, 1024, 768)};
        // Same rectangle as the starter's, but the flag is false and a display is named, so the
        // projector does not draw the show away.
        QTest::newRow("the starter rectangle chosen on this PC")
            << ShowTarget{kStarter, "eDP-1", laptop.geometry, false} << QList<D>{laptop, hdmi}
            << ShowPlace{0, kStarter};
        const QRect onHdmi(1920, 0, 1920, 1080);
        QTest::newRow("chosen by name, where it was")
            << ShowTarget{onHdmi, "HDMI-1", onHdmi, false} << QList<D>{laptop, hdmi}
            << ShowPlace{1, onHdmi};
        // The offset inside the display is kept: 2020 - 1920 = 100 across and 100 down, which from
        // the new corner 0, 1080 gives 100, 1180.
        QTest::newRow("chosen by name, moved by the desktop")
            << ShowTarget{QRect(2020, 100, 600, 400), "HDMI-1", onHdmi, false}
            << QList<D>{laptop, {"HDMI-1", QRect(0, 1080, 1280, 720), false}}
            << ShowPlace{1, QRect(100, 1180, 600, 400)};
        // When the name is not found, a display with the remembered rectangle is taken for the
        // same one.
        QTest::newRow("chosen by name, back under another name at its place")
            << ShowTarget{onHdmi, "HDMI-1", onHdmi, false}
            << QList<D>{laptop, {"HDMI-2", onHdmi, false}} << ShowPlace{1, onHdmi};
        // Neither name nor place matches, so the laptop is not used as a substitute and the
        // rectangle comes back unchanged.
        QTest::newRow("chosen by name, not there") << ShowTarget{onHdmi, "HDMI-1", onHdmi, false}
                                                   << QList<D>{laptop} << ShowPlace{-1, onHdmi};
        // Without a display name the rectangle's corner decides: 100, 100 lies on the laptop, so
        // the free projector is not preferred as it is for the starter.
        QTest::newRow("a rectangle on the main display, chosen elsewhere")
            << ShowTarget{QRect(100, 100, 600, 400), {}, {}, false} << QList<D>{laptop, hdmi}
            << ShowPlace{0, QRect(100, 100, 600, 400)};
        QTest::newRow("a corner on no display")
            << ShowTarget{QRect(5000, 10, 600, 400), {}, {}, false} << QList<D>{laptop, hdmi}
            << ShowPlace{-1, QRect(5000, 10, 600, 400)};
    }
    void chooseShowPlace()
    {
        QFETCH(ShowTarget, target);
        QFETCH(QList<ShowDisplay>, displays);
        QFETCH(ShowPlace, place);
        QCOMPARE(ChooseShowPlace(target, displays), place);
    }

    // What the display window does when the displays change, decided from
    // the display it was placed on and the displays now.
    void reactToDisplays_data()
    {
        // The first three columns are the window's state: whether it covers its whole display,
        // whether it is visible, and whether its display was already reported lost. Then come the
        // display as it was at placement, the show's rectangle, the window's actual rectangle and
        // the displays now.
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("disconnected");
        QTest::addColumn<ShowDisplay>("placedOn");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<ShowDisplay>>("displays");
        QTest::addColumn<ShowDisplayReaction>("reaction");
        const D main{"eDP-1", QRect(0, 0, 800, 600), true};
        const D projector{"HDMI-1", QRect(800, 0, 1024, 768), false};
        const D larger{"HDMI-1", QRect(800, 0, 1920, 1080), false};
        const D renamed{"HDMI-2", QRect(800, 0, 1024, 768), false};
        const D renamedLarger{"DP-1", QRect(800, 0, 1920, 1080), false};
        const D moved{"HDMI-1", QRect(0, 600, 1024, 768), false};
        const D elsewhere{"DP-2", QRect(0, 600, 1024, 768), false};
        const QRect rect(900, 100, 600, 400);
        const QRect shrunk = kShrunkShowWindow;
        const QRect covered = projector.geometry;
        // An empty reaction means there is nothing to do. The other rows carry the display to use
        // from now on and the show's rectangle on it, except Lost, which carries neither.
        QTest::newRow("nothing changed") << true << true << false << projector << rect << covered
                                         << QList<D>{main, projector} << R{};
        // The display's corner has not moved, so the show's rectangle stays the same while the
        // window must cover the larger area.
        QTest::newRow("same name, new size")
            << true << true << false << projector << rect << covered << QList<D>{main, larger}
            << R{R::Refit, larger, rect};
        // A display under another name at the old corner, 800, 0, stands in for the missing one.
        // The next row shows that its size need not match.
        QTest::newRow("new name, same corner")
            << true << true << false << projector << rect << covered << QList<D>{main, renamed}
            << R{R::Refit, renamed, rect};
        QTest::newRow("new name and size, same corner")
            << true << true << false << projector << rect << covered
            << QList<D>{main, renamedLarger} << R{R::Refit, renamedLarger, rect};
        // Both displays have the corner 800, 0. While the old name is still listed it wins, and as
        // its size is unchanged nothing happens until it goes.
        QTest::newRow("the new display told of before the old one goes")
            << true << true << false << projector << rect << covered
            << QList<D>{main, projector, renamedLarger} << R{};
        // The rectangle lay 100 right of and 100 below the old corner 800, 0; from the new corner
        // 0, 600 that is 100, 700.
        QTest::newRow("moved by the desktop")
            << true << true << false << projector << rect << covered << QList<D>{main, moved}
            << R{R::Refit, moved, QRect(100, 700, 600, 400)};
        QTest::newRow("gone") << true << true << false << projector << rect << covered
                              << QList<D>{main} << R{R::Lost, {}, QRect()};
        QTest::newRow("gone while hidden") << true << false << false << projector << rect << shrunk
                                           << QList<D>{main} << R{R::Lost, {}, QRect()};
        // A different display at 0, 600 matches neither by name nor by corner, so the show is
        // reported lost instead of jumping there.
        QTest::newRow("gone, another display elsewhere")
            << true << true << false << projector << rect << covered << QList<D>{main, elsewhere}
            << R{R::Lost, {}, QRect()};
        QTest::newRow("gone, the main display slides under its place")
            << true << true << false << D{"HDMI-1", QRect(0, 0, 1024, 768), false}
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768)
            << QList<D>{{"eDP-1", QRect(0, 0, 800, 600), true}} << R{R::Lost, {}, QRect()};
        // The loss was already reported, so it is not reported again while the display stays away.
        QTest::newRow("still away")
            << true << false << true << projector << rect << shrunk << QList<D>{main} << R{};
        QTest::newRow("back") << true << false << true << projector << rect << shrunk
                              << QList<D>{main, projector} << R{R::Back, projector, rect};
        // The way back follows the same matching as above: by name first, or by the old corner,
        // here 800, 0 under the name DP-1.
        QTest::newRow("back under another name and resolution")
            << true << false << true << projector << rect << shrunk << QList<D>{main, renamedLarger}
            << R{R::Back, renamedLarger, rect};
        QTest::newRow("back by name elsewhere")
            << true << false << true << projector << rect << shrunk << QList<D>{main, moved}
            << R{R::Back, moved, QRect(100, 700, 600, 400)};
        QTest::newRow("another display, not at its place")
            << true << false << true << projector << rect << shrunk << QList<D>{main, elsewhere}
            << R{};
        // A hidden window is still refitted, so the new size is known before the show is brought
        // back.
        QTest::newRow("new resolution while hidden")
            << true << false << false << projector << rect << shrunk << QList<D>{main, larger}
            << R{R::Refit, larger, rect};
        QTest::newRow("custom rectangle, new resolution")
            << false << true << false << projector << rect << rect << QList<D>{main, larger}
            << R{R::Refit, larger, rect};
        // The window is 600x400 on a 1024x768 display. That is no reason to refit, because it need
        // only match its own rectangle.
        QTest::newRow("custom rectangle, nothing changed")
            << false << true << false << projector << rect << rect << QList<D>{main, projector}
            << R{};
        // The display is unchanged, but a covering window must have its full size: 1000x700
        // against 1024x768 calls for a refit.
        QTest::newRow("covered display, the window left at another size")
            << true << true << false << projector << rect << QRect(800, 0, 1000, 700)
            << QList<D>{main, projector} << R{R::Refit, projector, rect};
        // The main display is followed when the show was placed on it, since it matches by name.
        // The show's rectangle stays 800x600 though the display grows to 1024x768.
        QTest::newRow("on the main display, which changes size")
            << true << true << false << main << main.geometry << main.geometry
            << QList<D>{{"eDP-1", QRect(0, 0, 1024, 768), true}}
            << R{R::Refit, {"eDP-1", QRect(0, 0, 1024, 768), true}, main.geometry};
    }
    void reactToDisplays()
    {
        QFETCH(bool, maximized);
        QFETCH(bool, shown);
        QFETCH(bool, disconnected);
        QFETCH(ShowDisplay, placedOn);
        QFETCH(QRect, rect);
        QFETCH(QRect, window);
        QFETCH(QList<ShowDisplay>, displays);
        QFETCH(ShowDisplayReaction, reaction);
        ShowWindowPlacement placement;
        placement.isShown = shown;
        placement.placeMaximized = maximized;
        QCOMPARE(ReactToDisplays(placement, disconnected, placedOn, rect, window, displays),
                 reaction);
    }

    // The configured rectangle with this PC's choice: a choice stands for the
    // rectangle it was made with; the starter rectangle no one chose is the
    // starter value.
    void showTargetFor_data()
    {
        QTest::addColumn<QRect>("rect");
        // A choice holds whether one was made, the display's name and rectangle, and last the show
        // rectangle it was made with. Only that last one decides whether the choice still applies.
        QTest::addColumn<ShowDisplayChoice>("choice");
        QTest::addColumn<ShowTarget>("target");
        const QRect hdmi(1920, 0, 1920, 1080);
        const QRect custom(2020, 100, 600, 400);
        QTest::newRow("starter, nothing chosen") << kStarter << ShowDisplayChoice{} << starter();
        QTest::newRow("starter, chosen on this PC")
            << kStarter << ShowDisplayChoice{true, "eDP-1", QRect(0, 0, 1366, 768), kStarter}
            << ShowTarget{kStarter, "eDP-1", QRect(0, 0, 1366, 768), false};
        // The choice was made with the projector's rectangle, not with the starter's, so it is
        // ignored and the target counts as never chosen.
        QTest::newRow("starter again, the choice was for another rectangle")
            << kStarter << ShowDisplayChoice{true, "HDMI-1", hdmi, hdmi} << starter();
        QTest::newRow("chosen on this PC")
            << custom << ShowDisplayChoice{true, "HDMI-1", hdmi, custom}
            << ShowTarget{custom, "HDMI-1", hdmi, false};
        // The configured rectangle differs from the choice's, so the display is dropped. The flag
        // stays false because this isn't the starter rectangle, which leaves ChooseShowPlace to
        // search by the corner.
        QTest::newRow("chosen on another PC")
            << custom << ShowDisplayChoice{true, "HDMI-1", hdmi, hdmi}
            << ShowTarget{custom, {}, {}, false};
    }
    void showTargetFor()
    {
        QFETCH(QRect, rect);
        QFETCH(ShowDisplayChoice, choice);
        QFETCH(ShowTarget, target);
        QCOMPARE(ShowTargetFor(rect, choice), target);
    }

    // Starts from settings without a choice and needs that to hold. Writing an empty choice must
    // read back as one never made, which is also what cleanup relies on.
    void choiceIsKeptInTheSettings()
    {
        QCOMPARE(ReadShowDisplayChoice(), ShowDisplayChoice{});
        const ShowDisplayChoice choice{true, "HDMI-1", QRect(1920, 0, 1920, 1080),
                                       QRect(1920, 0, 1920, 1080)};
        WriteShowDisplayChoice(choice);
        QCOMPARE(ReadShowDisplayChoice(), choice);
        WriteShowDisplayChoice({});
        QCOMPARE(ReadShowDisplayChoice(), ShowDisplayChoice{});
    }

    // How Tools > Screen names the displays.
    void describeDisplay_data()
    {
        QTest::addColumn<QList<ShowDisplay>>("displays");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        const D main{"eDP-1", QRect(0, 0, 1920, 1080), true};
        // Puts the main display at index 0 and the other at index 1, so the index column selects
        // which of the two is described.
        const auto with = [&](const D &other) { return QList<D>{main, other}; };
        QTest::newRow("main") << with({"HDMI-1", QRect(1920, 0, 1920, 1080), false}) << 0
                              << "eDP-1, 1920x1080, the main display";
        QTest::newRow("right") << with({"HDMI-1", QRect(1920, 0, 1920, 1080), false}) << 1
                               << "HDMI-1, 1920x1080, right of the main display";
        // The display spans -1024 to 0 and so ends where the main one begins; touching edges count
        // as left, not as overlapping.
        QTest::newRow("left") << with({"DP-1", QRect(-1024, 0, 1024, 768), false}) << 1
                              << "DP-1, 1024x768, left of the main display";
        QTest::newRow("below") << with({"DP-1", QRect(0, 1080, 1280, 720), false}) << 1
                               << "DP-1, 1280x720, below the main display";
        QTest::newRow("above") << with({"DP-1", QRect(0, -720, 1280, 720), false}) << 1
                               << "DP-1, 1280x720, above the main display";
        // Overlapping displays are on no side of each other, so the text gives the corner's
        // coordinates instead.
        QTest::newRow("mirrored") << with({"DP-1", QRect(0, 0, 1920, 1080), false}) << 1
                                  << "DP-1, 1920x1080, at 0, 0, over the main display";
        // A display without a name is numbered from 1, so index 1 becomes "Display 2".
        QTest::newRow("no name") << with({"", QRect(1920, 0, 1024, 768), false}) << 1
                                 << "Display 2, 1024x768, right of the main display";
        QTest::newRow("no main window: the first is the main display")
            << QList<D>{{"A", QRect(0, 0, 800, 600), false}, {"B", QRect(800, 0, 800, 600), false}}
            << 1 << "B, 800x600, right of the main display";
    }
    void describeDisplay()
    {
        QFETCH(QList<ShowDisplay>, displays);
        QFETCH(int, index);
        QFETCH(QString, text);
        // The whole list goes in with the display, because the text depends on the main display's
        // position and, without a name, on the place in the list.
        QCOMPARE(DescribeDisplay(displays[index], displays), text);
    }

    // The console's note: on the only display it says where the show went
    // and how to move it.
    void displayNote_data()
    {
        QTest::addColumn<ShowDisplayState>("state");
        QTest::addColumn<int>("displayCount");
        QTest::addColumn<QString>("note");
        const QString only = QStringLiteral(
            "The show is on the only display, eDP-1 (1366x768). To show it on a projector, "
            "connect the projector and choose it in Tools > Screen.");
        const QString hidden = QStringLiteral("Display hidden (Escape brings it back)");
        QTest::newRow("shown on a display of its own") << ShowDisplayState::Shown << 2 << "";
        QTest::newRow("hidden, two displays") << ShowDisplayState::Hidden << 2 << hidden;
        QTest::newRow("shown on the only display") << ShowDisplayState::Shown << 1 << only;
        // Both notes apply, the hidden one first, joined by a line break.
        QTest::newRow("hidden on the only display")
            << ShowDisplayState::Hidden << 1 << hidden + QLatin1Char('\n') + only;
        // Although one display is left, the advice about the only display is not added: the
        // projector was chosen and is expected back.
        QTest::newRow("disconnected")
            << ShowDisplayState::Disconnected << 1
            << QString::fromUtf8(
                   "Projector disconnected \u2014 the show continues when it comes back");
    }
    void displayNote()
    {
        QFETCH(ShowDisplayState, state);
        QFETCH(int, displayCount);
        QFETCH(QString, note);
        QList<D> displays = {{"eDP-1", QRect(0, 0, 1366, 768), true}};
        // Only a count of 2 adds the projector; the single display left otherwise is the one named
        // in the expected text.
        if (displayCount == 2) {
            displays << D{"HDMI-1", QRect(1366, 0, 1920, 1080), false};
        }
        QCOMPARE(ShowDisplayNote(state, displays), note);
    }
};

VESPERON_TEST(TestShowPlace);
#include "tst_showplace.moc"
