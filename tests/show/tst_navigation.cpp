#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "show/ShowKeys.h"
#include "show/ShowNavigator.h"
#include "store/ItemsSet.h"

#include <QTest>
#include <deque>

namespace {

// Records what the navigator asks of the windows; runs the queued keys
// afterwards, as the event loop would.
class RecordingHost : public ShowHost
{
public:
    // Not owned. It must be set before the first screen is composed, as composing looks up the
    // screen's type in the document.
    CVesperonDoc *doc = nullptr;
    // Holds the index as the navigator asked for it, which can lie past the last screen.
    std::vector<std::pair<int, DrawMode>> drawn;
    std::deque<int> posted;
    int stops = 0;
    int toggles = 0;
    int scrolled = 0;
    // Answers prepared by a test, used from the front, one for each time a dialog or menu is
    // opened.
    std::deque<int> gotoAnswers, menuAnswers, shortMenuAnswers;

    void composeScreen(int index, DrawMode mode, const ScreenHooks &hooks) override
    {
        // Noted before the hooks run, because a hook may have the navigator draw another screen.
        // The last entry is then what the audience is left looking at.
        drawn.emplace_back(index, mode);
        // Type 100 is the menu screen and 99 the end screen. An index past the list gives the
        // menu's record, so drawing there opens the menu again.
        const int type = ScreenRecords::split(doc->screens().ScreenAt(index)).nType;
        if (mode != DrawMode::Blackout && type == 100 && hooks.menuScreen) {
            hooks.menuScreen();
        }
        if (mode != DrawMode::Blackout && type == 99 && doc->show().previewItem &&
            hooks.previewEnded) {
            hooks.previewEnded();
        }
    }
    void postKey(int code) override { posted.push_back(code); }
    void postStop() override { ++stops; }
    void toggleDisplayWindow() override { ++toggles; }
    int runGotoDialog() override { return take(gotoAnswers); }
    int runShowMenu() override { return take(menuAnswers); }
    int runShortShowMenu() override { return take(shortMenuAnswers); }
    void scrollMainView(int lines) override { scrolled += lines; }

    // An empty queue answers 0, which stands for cancel, so a test that prepares nothing can still
    // pass over a menu.
    static int take(std::deque<int> &q)
    {
        if (q.empty()) {
            return 0;
        }
        const int v = q.front();
        q.pop_front();
        return v;
    }
};

// Case matters for some letters: 'r' is the Right key while 'R' is the letter R, the random song.
// Letters without a case of their own may be written small, so 'b' and 'B' are the same key.
int keyCode(QChar c)
{
    // clang-format off
    switch (c.unicode()) {
    case 'v': return ShowKey::Down;
    case '^': return ShowKey::Up;
    case '>': return ShowKey::PageDown;
    case '<': return ShowKey::PageUp;
    case 'h': return ShowKey::Home;
    case 'l': return ShowKey::Left;
    case 'r': return ShowKey::Right;
    case 'e': return ShowKey::Escape;
    // clang-format on
    default:
        if (c.isDigit()) {
            return ShowKey::Digit0 + c.digitValue();
        }
        return c.toUpper().unicode(); // A B G J Q R
    }
}

// Songs of the fixture: 1 "One" (1 screen), 2 "Three" (3 screens), 3 "Two"
// (2 screens), 4 "Single" (1 screen); screens 0..6, end 7, menu 8.
struct ShowFixture
{
    // Destroyed from the bottom up, so the navigator goes before the host and document it works
    // on, and the document before its library.
    TestLibrary lib;
    std::unique_ptr<CVesperonDoc> doc;
    RecordingHost host;
    std::unique_ptr<CShowNavigator> nav;

    // Both options go into the config table before the document is opened. The "&" lines part an
    // item's words into screens, so "Three" takes screens 1 to 3 and "Two" takes 4 and 5.
    ShowFixture(bool kensington = false, bool tablet = false)
    {
        const int one = lib.addItem("One", 1, "one", "");
        const int three = lib.addItem("Three", 3, "", "a\n&\nb\n&\nc");
        const int two = lib.addItem("Two", 7, "", "x\n&\ny");
        const int single = lib.addItem("Single", 1, "s", "");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, one, 1);
        lib.addEntry(s, three, 2, 0);
        lib.addEntry(s, two, 3);
        lib.addEntry(s, single, 4);
        lib.exec(
            QString("UPDATE config SET Kensington=%1, TabletMode=%2").arg(kensington).arg(tablet));
        doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        host.doc = doc.get();
        nav = std::make_unique<CShowNavigator>(*doc, host);
        nav->Start();
        press('A'); // the window's first paint
    }
    void press(QChar c) { nav->OnKeyDown(keyCode(c)); }
    // Presses the keys, then handles the posted ones in order.
    void keys(const QString &text)
    {
        for (QChar c : text) {
            press(c);
            // A posted key may post another, so the queue is run until it is empty before the next
            // character is pressed.
            while (!host.posted.empty()) {
                const int k = host.posted.front();
                host.posted.pop_front();
                nav->OnKeyDown(k);
            }
        }
    }
    // The navigator keeps the index of the screen to come, one past the one on view. This does not
    // hold after Go Back from the menu screen, where screen 6 is drawn and nextScreen is 8; there
    // the test looks at the host's record.
    int onView() const { return nav->nextScreen - 1; }
};

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT
private slots:
    void firstPaintDrawsScreenZero()
    {
        ShowFixture f;
        QCOMPARE(f.nav->nextScreen, 1);
        QCOMPARE(f.host.drawn.size(), size_t(1));
        QCOMPARE(f.host.drawn[0].first, 0);
        // Seven song screens, 0 to 6, then the end screen 7 and the menu screen 8.
        QCOMPARE(f.doc->screens().lastScreen, 8);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("kensington");
        QTest::addColumn<int>("onView");
        QTest::newRow("down") << "v" << false << 1;
        QTest::newRow("up on the first screen advances") << "^" << false << 1;
        QTest::newRow("up on the second shows the first") << "v^" << false << 0;
        // From screen 2, in the middle of "Three", to the start of "Two" at 4; the rest of the
        // song is skipped.
        QTest::newRow("page down inside a song") << "vv>" << false << 4;
        QTest::newRow("page down on a song's last screen") << "vvv>" << false << 4;
        QTest::newRow("page down on a song's first screen") << "vvvv>" << false << 6;
        // Back to the start of the same song, from 3 to 1. With the Kensington option the page
        // keys move by single screens instead, as the two rows below show.
        QTest::newRow("page up on the third screen") << "vvv<" << false << 1;
        QTest::newRow("page up with kensington goes back one") << "vvv<" << true << 2;
        QTest::newRow("page down with kensington advances") << "vv>" << true << 3;
        QTest::newRow("home") << "vvvh" << false << 0;
        QTest::newRow("jump to song 3") << "j003" << false << 4;
        QTest::newRow("jump 000 and 001 both first") << "vvj000" << false << 0;
        // The digits count as 003 although another key comes between them, and song 3 starts at
        // screen 4.
        QTest::newRow("jump survives other keys") << "j0v03" << false << 4;
        // Song 9 of 4 lands on the menu screen, past the end screen at 7.
        QTest::newRow("jump past the last song") << "j009" << false << 8;
        QTest::newRow("keypad digits advance outside jump mode") << "5" << false << 1;
        QTest::newRow("again") << "vva" << false << 2;
        // Eleven steps from screen 0. The index goes on counting beyond the menu screen at 8, and
        // each step there opens the menu, which is cancelled for want of an answer.
        QTest::newRow("advance past the end shows the menu again") << "vvvvvvvvvvv" << false << 11;
    }
    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(bool, kensington);
        QFETCH(int, onView);
        ShowFixture f(kensington);
        f.keys(keys);
        QCOMPARE(f.onView(), onView);
        // Whatever is on view, the list accessors clamp past the menu screen.
        QCOMPARE(f.host.drawn.back().first, onView);
    }

    void blackout()
    {
        ShowFixture f;
        f.keys("vb");
        // Screen 1 was on view and is the one blanked; its index stays the same so that it can be
        // shown again.
        QCOMPARE(f.host.drawn.back(), std::make_pair(1, DrawMode::Blackout));
        QVERIFY(f.nav->blackedOut);
        f.keys("b");
        QCOMPARE(f.host.drawn.back(), std::make_pair(1, DrawMode::AfterBlackout));
        QCOMPARE(f.onView(), 1);
        QVERIFY(!f.nav->blackedOut);
        // B then Down: the blanked screen again, and the flag stays set.
        f.keys("bv");
        QCOMPARE(f.host.drawn.back(), std::make_pair(1, DrawMode::Screen));
        QVERIFY(f.nav->blackedOut);
        f.keys("b");
        // With the flag still set, B counts as the end of a blackout: it draws the next screen, 2,
        // and does not blank screen 1.
        QCOMPARE(f.host.drawn.back(), std::make_pair(2, DrawMode::AfterBlackout));
    }

    void transposeTheSongOnView()
    {
        ShowFixture f;
        f.keys("vv"); // second screen of "Three" (transposition 0 -> stored 12)
        f.keys("r");
        QCOMPARE(f.onView(), 2);
        const ScreenList &l = f.doc->screens();
        // Right raises the whole song, screens 1 to 3, and not just the screen on view. Screen 0
        // belongs to the song before and keeps its key.
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(l.TransposeAt(i), 1);
        }
        QCOMPARE(l.TransposeAt(0), 0);
        f.keys("ll");
        // Two steps down from 1 pass through 0 to -1.
        QCOMPARE(l.TransposeAt(3), -1);
        QCOMPARE(f.onView(), 2);
        // On the end screen nothing changes but the drawing.
        f.keys("j009");
        f.keys("r");
        // Screen 6 is the last song's, the nearest one a stray change would reach.
        QCOMPARE(l.TransposeAt(6), 0);
    }

    // The random number is replaced by a fixed one, so the song chosen is known. The numbers run
    // from 0 to 32767: 16384, about half way, gives song 2, which starts at screen 1, and 32767
    // gives song 4 at screen 6 without running past it.
    void randomSong_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("onView");
        QTest::newRow("0 is the first song") << 0 << 0;
        QTest::newRow("just below a quarter is still the first") << 8191 << 0;
        QTest::newRow("middle") << 16384 << 1;
        QTest::newRow("32767 is the last song") << 32767 << 6;
    }
    void randomSong()
    {
        QFETCH(int, r);
        QFETCH(int, onView);
        ShowFixture f;
        f.nav->random = [r] { return r; };
        f.nav->OnKeyDown(ShowKey::R);
        QCOMPARE(f.onView(), onView);
    }

    // Built by hand, as the fixture always has four songs. The largest random number is the one
    // most likely to lead outside a list without songs.
    void randomOnAnEmptySchedule()
    {
        TestLibrary lib;
        const int s = lib.addSchedule("Empty");
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        RecordingHost host;
        host.doc = doc.get();
        CShowNavigator nav(*doc, host);
        nav.Start();
        nav.OnKeyDown(ShowKey::A);
        nav.random = [] { return 32767; };
        nav.OnKeyDown(ShowKey::R);
        QCOMPARE(host.drawn.back().first, 0);
    }

    void gotoDialog()
    {
        ShowFixture f;
        // The first answer is song number 3, which starts at screen 4; the second cancels.
        f.host.gotoAnswers = {3, 0};
        f.keys("g");
        QCOMPARE(f.onView(), 4);
        f.keys("g"); // cancelled: nothing drawn
        QCOMPARE(f.onView(), 4);
    }

    // A line of the Goto list leads to its own song, whatever the titles:
    // a missing item is a song of its own, and a title repeated in a row is
    // two songs.
    void gotoLeadsToItsOwnSong_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("shown"); // first heading of the screen shown
        QTest::newRow("welcome") << 1 << "welcome";
        QTest::newRow("missing item") << 2 << "**Not Found**";
        QTest::newRow("after the missing item") << 3 << "grace";
        QTest::newRow("the repeat") << 4 << "grace";
        QTest::newRow("after the repeat") << 5 << "blessing";
    }
    void gotoLeadsToItsOwnSong()
    {
        QFETCH(int, line);
        QFETCH(QString, shown);
        TestLibrary lib;
        const int welcome = lib.addItem("Welcome", 1, "welcome", "");
        const int grace = lib.addItem("Amazing Grace", 4, "grace", "a\n&\nb");
        const int blessing = lib.addItem("Blessing", 1, "blessing", "");
        const int s = lib.addSchedule("S");
        lib.addEntry(s, welcome, 1);
        // No item has this number, so the entry becomes a song of one screen. The songs then start
        // at screens 0, 1, 2, 4 and 6.
        lib.addEntry(s, 4242, 2);
        lib.addEntry(s, grace, 3);
        lib.addEntry(s, grace, 4);
        lib.addEntry(s, blessing, 5);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = s;
        RecordingHost host;
        host.doc = doc.get();
        CShowNavigator nav(*doc, host);
        nav.Start();
        QCOMPARE(doc->screens().songTitles,
                 (QStringList{"Welcome", "**Not Found**", "Amazing Grace", "Amazing Grace",
                              "Blessing"}));
        host.gotoAnswers = {line};
        nav.OnKeyDown(ShowKey::G);
        const int onView = nav.nextScreen - 1;
        QCOMPARE(ScreenRecords::split(doc->screens().ScreenAt(onView)).sH1, shown);
        QCOMPARE(onView, doc->screens().FirstScreenOfSong(line));
        QCOMPARE(doc->screens().ScreenFlags(onView) & 2, 0); // the start of a song
        if (line == 4) {
            QCOMPARE(onView, 4); // the repeat, not the first "Amazing Grace" at 2
        }
    }

    // Every key advances but for the keys with rules of their own, and Shift,
    // Ctrl and the like alone are no keys at all.
    void keyCodes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code"); // 0: not a show key
        QTest::newRow("period") << int(Qt::Key_Period) << 0 << 0xBE;
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << 0xBC;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << 0x09;
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 0x74;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << 0x08;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << 0x2E;
        QTest::newRow("insert") << int(Qt::Key_Insert) << 0 << 0x2D;
        // The same Qt key as "period" above; the keypad modifier alone makes it another code.
        QTest::newRow("keypad period") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << 0x6E;
        // Qt reports the shifted key as an exclamation mark, yet it has to count as the digit key
        // 1.
        QTest::newRow("shifted 1") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 0x31;
        QTest::newRow("letter of another alphabet") << int(Qt::Key_Eacute) << 0 << ShowKey::Other;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 0x67;
        QTest::newRow("letter without a rule") << int(Qt::Key_X) << 0 << 0x58;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("control alone") << int(Qt::Key_Control) << 0 << 0;
        QTest::newRow("caps lock") << int(Qt::Key_CapsLock) << 0 << 0;
    }
    void keyCodes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QCOMPARE(showKeyCode(qtKey, Qt::KeyboardModifiers(modifiers)), code);
        if (code == 0) {
            return;
        }
        // No J has been pressed, so the digit keys in the table advance like the others and are
        // not taken as a song number.
        ShowFixture f;
        f.keys("v"); // screen 1 on view
        f.nav->OnKeyDown(code);
        QCOMPARE(f.onView(), 2);
    }

    // A previewed item ends by itself after its last screen: the show stops
    // and the preview is over.
    void previewEndsAfterItsLastScreen()
    {
        TestLibrary lib;
        lib.addItem("Song", 3, "", "a\n&\nb");
        auto doc = lib.openDocument();
        // A preview shows the item the document's item set stands on, so no schedule is chosen
        // here. The item has two screens, 0 and 1, and the end screen follows at 2.
        doc->itemsSet().Query(QString(), QString());
        DocumentTestAccess::show(*doc).previewItem = true;
        RecordingHost host;
        host.doc = doc.get();
        CShowNavigator nav(*doc, host);
        nav.Start();
        nav.OnKeyDown(ShowKey::A);
        nav.OnKeyDown(ShowKey::Down);
        QVERIFY(doc->show().previewItem);
        QCOMPARE(host.stops, 0);
        nav.OnKeyDown(ShowKey::Down); // the end screen
        QVERIFY(!doc->show().previewItem);
        QCOMPARE(host.stops, 1);
    }

    void quitAndEscape()
    {
        ShowFixture f;
        f.keys("e");
        QCOMPARE(f.host.toggles, 1);
        // Escape switches the display window and leaves the show where it was.
        QCOMPARE(f.onView(), 0);
        f.keys("q");
        QCOMPARE(f.host.stops, 1);
    }

    void menuScreen()
    {
        ShowFixture f;
        // Go Back from the menu screen reached from the end screen shows the
        // last song screen, and nextScreen is the menu's index again.
        f.host.shortMenuAnswers = {1};
        // With four songs, 005 is one past the last and shows the end screen, 7. The step after it
        // draws the menu screen, 8, and the prepared answer is taken while that screen is being
        // composed.
        f.keys("j005v");
        QCOMPARE(f.host.drawn.back().first, 6);
        QCOMPARE(f.nav->nextScreen, 8);
        // Go Home there shows screen 0.
        f.host.shortMenuAnswers = {2};
        f.keys("j005v");
        QCOMPARE(f.onView(), 0);
        // Quit there stops the show.
        f.host.shortMenuAnswers = {3};
        f.keys("j005v");
        QCOMPARE(f.host.stops, 1);
    }

    void tabletMenu_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("onView");
        QTest::addColumn<int>("transpose");
        QTest::newRow("cancel") << 0 << 2 << 0;
        QTest::newRow("go back") << 1 << 1 << 0;
        QTest::newRow("go home") << 2 << 0 << 0;
        QTest::newRow("key up") << 3 << 2 << 1;
        QTest::newRow("key down") << 4 << 2 << -1;
    }
    // In tablet mode Up opens the menu instead of going back. Cancel shows the difference: screen
    // 2 stays, where a plain Up would have shown screen 1.
    void tabletMenu()
    {
        QFETCH(int, choice);
        QFETCH(int, onView);
        QFETCH(int, transpose);
        ShowFixture f(false, true);
        f.keys("vv");
        f.host.menuAnswers = {choice};
        f.keys("^");
        QCOMPARE(f.onView(), onView);
        // Screen 2 is in the song on view when the menu opens, so a change of key shows there.
        QCOMPARE(f.doc->screens().TransposeAt(2), transpose);
    }

    void pageKeysScrollBetweenShows()
    {
        ShowFixture f;
        f.nav->Stop();
        f.nav->OnKeyDown(ShowKey::PageDown);
        f.nav->OnKeyDown(ShowKey::PageDown);
        f.nav->OnKeyDown(ShowKey::PageUp);
        // Two pages down and one up leave 20 lines: a page is 20, and down counts as positive.
        QCOMPARE(f.host.scrolled, 20);
    }
};

VESPERON_TEST(TestNavigation);
#include "tst_navigation.moc"
