/*
 * Drives the main window through its commands and checks the menus, the command states and the
 * course of a show. Frame opens a document on the starter library and builds the window on it,
 * anew for each test run. Tests about rules set the schedule or the running flag directly; tests
 * about the show use Cmd::Go, which brings up the real display window. Screens advance from the
 * event loop, so nextScreen, one past the screen on show, is read with the waiting QTRY macros.
 * ScriptedPrompter answers dialogs and collects messages.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/CommandIconsUi.h"
#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "show/FullScreenWnd.h"
#include "show/ScreenComposer.h"
#include "show/ShowKeys.h"
#include "store/ConfigSet.h"
#include "view/VesperonView.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QToolBar>

namespace {
// The recent-file list lives in the settings, which tests share: each frame
// starts without one.
bool forgetRecentFiles()
{
    // QSettings::remove() on a group name deletes the entries below it too, so the whole list goes
    // in one call.
    QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"))
        .remove(QStringLiteral("Recent File List"));
    // The value carries no result; it lets the call serve as the initializer of a member.
    return true;
}

struct Frame
{
    // Members are initialized in the order they are declared, so the list is cleared before the
    // frame is built. The same order gives the document its library and the frame its document and
    // application; destruction runs the other way round.
    bool clean = forgetRecentFiles();
    TestLibrary lib{TestLibrary::Content::Starter};
    std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
    CVesperonApp app{doc.get()};
    CMainFrame frame{doc.get(), &app};
    CVesperonView &view() { return *frame.view(); }
    // Asks the router directly. The state of the QAction follows at the next OnUpdateIdle(), so
    // the two can differ for a while.
    bool enabled(int id) { return frame.router().state(id).enabled; }
};

// A separator becomes "-", so a comparison covers the place of the separators as well as the
// entries.
QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *a : menu->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return texts;
}
} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT
private slots:
    void menusInOrder()
    {
        Frame f;
        QStringList titles;
        for (QAction *a : f.frame.menuBar()->actions()) {
            titles << a->text();
        }
        // The & marks the access key, so a moved access key fails the comparison too.
        QCOMPARE(titles,
                 (QStringList{"&File", "&Edit", "&View", "&Show", "&Tools", "St&ats", "&Help"}));
        QMenu *file = f.frame.menuBar()->actions().at(0)->menu();
        QCOMPARE(
            menuTexts(file),
            (QStringList{"&New", "&Open...", "&Save", "Save &As...", "&Export for player",
                         "&Import player", "Import so&ngs...", "-", "&Print...", "Print Pre&view",
                         "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
        QCOMPARE(f.frame.action(Cmd::New)->shortcut(), QKeySequence("Ctrl+N"));
        // Undo must answer to two key combinations; shortcut() would give just the first of them.
        QCOMPARE(f.frame.action(Cmd::Undo)->shortcuts().size(), 2);
        QCOMPARE(f.frame.action(Cmd::Go)->toolTip(), QString("Start show"));
        QCOMPARE(f.frame.action(Cmd::Screen)->statusTip(),
                 QString("Select part of screen to display on"));
        // The count takes in the separators, which the loop below has to skip because they carry
        // no picture.
        QCOMPARE(f.frame.toolBar()->actions().size(), 30);
        // Without a desktop icon theme every button has the program's own
        // picture, at the toolbar's size and twice it.
        QVERIFY(!DesktopIconTheme());
        for (QAction *a : f.frame.toolBar()->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            const QList<QSize> sizes = a->icon().availableSizes();
            QVERIFY2(sizes.contains(QSize(24, 24)) && sizes.contains(QSize(48, 48)),
                     qPrintable(a->text()));
        }
    }

    // The word in state is turned into document and show state by the test body. The lists name
    // the commands a row is about; a command in neither list is not checked in that row.
    void enablingRules_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<int>>("disabled");
        // Added to the disabled list of every row: these commands stay off whatever the state.
        const QList<int> never{Cmd::Undo, Cmd::Cut, Cmd::Paste, Cmd::Upgrade};
        // Without a schedule there is nothing to show or export, so Go and Export for player are
        // off while the commands that choose or open something are on.
        QTest::newRow("at start")
            << "start"
            << QList<int>{Cmd::SelectSchedule, Cmd::Screen,   Cmd::New,   Cmd::ImportPlayer,
                          Cmd::Keyboard,       Cmd::Refresh,  Cmd::AltH2, Cmd::DisplayFile,
                          Cmd::DebugShowGo,    Cmd::Scripture}
            << QList<int>{Cmd::Go,   Cmd::Stop, Cmd::ExportPlayer,
                          Cmd::Save, Cmd::Copy, Cmd::SearchMore} +
                   never;
        QTest::newRow("schedule selected")
            << "schedule" << QList<int>{Cmd::Go, Cmd::ExportPlayer, Cmd::SelectSchedule}
            << QList<int>{Cmd::Stop} + never;
        // A player file can be shown like a schedule, but not exported again.
        QTest::newRow("player file")
            << "player" << QList<int>{Cmd::Go} << QList<int>{Cmd::ExportPlayer, Cmd::Stop} + never;
        // The item editor opens during a show, so that a typo on the screen can
        // be mended without stopping.
        QTest::newRow("show running")
            << "running" << QList<int>{Cmd::Stop, Cmd::Database}
            << QList<int>{Cmd::Go,  Cmd::SelectSchedule, Cmd::Screen, Cmd::ExportPlayer,
                          Cmd::New, Cmd::Scripture} +
                   never;
        // A player file's show holds no library item; the library can still
        // be kept meanwhile.
        QTest::newRow("player file show running")
            << "player running" << QList<int>{Cmd::Stop, Cmd::Database}
            << QList<int>{Cmd::Go, Cmd::ExportPlayer, Cmd::SelectSchedule} + never;
        // The preview flag turns Go and Export for player back on although a show is running;
        // choosing a schedule or a screen stays off.
        QTest::newRow("show running with preview")
            << "preview" << QList<int>{Cmd::Stop, Cmd::Go, Cmd::ExportPlayer, Cmd::Database}
            << QList<int>{Cmd::SelectSchedule, Cmd::Screen} + never;
    }
    void enablingRules()
    {
        QFETCH(QString, state);
        QFETCH(QList<int>, enabled);
        QFETCH(QList<int>, disabled);
        Frame f;
        // 1 is a schedule of the starter library. At start none of these blocks applies, so the
        // document keeps the selection it opened with.
        if (state == "schedule" || state == "running" || state == "preview") {
            DocumentTestAccess::selection(*f.doc).currentScheduleID = 1;
        }
        // Matches both player states. A schedule ID of -1 marks a player file in place of a
        // schedule from the library.
        if (state.startsWith("player")) {
            DocumentTestAccess::selection(*f.doc).currentScheduleID = -1;
        }
        if (state == "running" || state == "preview" || state == "player running") {
            // Setting the flag is enough for the rules; no display window is opened.
            f.view().navigator().showRunning = true;
        }
        DocumentTestAccess::show(*f.doc).previewItem = state == "preview";
        // The router is asked first, as the source of the rules; the second pair of loops looks at
        // what reached the actions.
        for (int id : enabled) {
            QVERIFY2(f.enabled(id), qPrintable(QString::number(id)));
        }
        for (int id : disabled) {
            QVERIFY2(!f.enabled(id), qPrintable(QString::number(id)));
        }
        // The menu and the toolbar follow the same rules.
        f.frame.OnUpdateIdle();
        for (int id : enabled) {
            QVERIFY(f.frame.action(id)->isEnabled());
        }
        for (int id : disabled) {
            QVERIFY(!f.frame.action(id)->isEnabled());
        }
    }

    void checkMarks()
    {
        Frame f;
        f.frame.OnCommand(Cmd::AltH2);
        // The command changes the document at once, but the check mark follows at the idle update.
        f.frame.OnUpdateIdle();
        QVERIFY(f.doc->show().useAltHeading2);
        QVERIFY(f.frame.action(Cmd::AltH2)->isChecked());
        f.frame.OnCommand(Cmd::DisplayFile);
        f.frame.OnUpdateIdle();
        QVERIFY(f.frame.action(Cmd::DisplayFile)->isChecked());
        // The same command switches the option off again, so the mark must go too.
        f.frame.OnCommand(Cmd::DisplayFile);
        f.frame.OnUpdateIdle();
        QVERIFY(!f.frame.action(Cmd::DisplayFile)->isChecked());
    }

    void newKeepsTheShowStateAndResetsTheTitle()
    {
        Frame f;
        // The selection is set so that the last check can tell keeping the schedule from having
        // none.
        DocumentTestAccess::selection(*f.doc).currentScheduleID = 1;
        f.doc->setTitle("Sunday Morning");
        f.frame.OnCommand(Cmd::New);
        QCOMPARE(f.doc->title(), QString("Untitled"));
        QCOMPARE(f.frame.windowTitle(), QString("Untitled - Vesperon"));
        QCOMPARE(f.doc->selection().currentScheduleID, 1);
    }

    // The running show's schedule keeps its name on the window: New waits,
    // even when it comes by its shortcut before the menu state caught up.
    void newWaitsWhileAShowRuns()
    {
        Frame f;
        DocumentTestAccess::selection(*f.doc).currentScheduleID = 1;
        f.doc->setTitle("Sunday Morning");
        f.view().navigator().showRunning = true;
        // OnCommand() is called without an idle update, so a disabled action does not stand in the
        // way: the command itself has to hold back.
        f.frame.OnCommand(Cmd::New);
        QCOMPARE(f.frame.windowTitle(), QString("Sunday Morning - Vesperon"));
        f.view().navigator().showRunning = false;
    }

    // Help > Keyboard tells what the keys do in the key modes in force.
    void keyboardListsTheKeys_data()
    {
        QTest::addColumn<bool>("kensington");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QStringList>("lines");
        // With the Kensington setting on, Page Up and Page Down step by one screen; in the next
        // row they jump by songs.
        QTest::newRow("presenter remote mode")
            << true << false
            << QStringList{"Page Down - go forward one screen/Scroll 20 search items",
                           "Page Up - go back one screen/Scroll 20 search items",
                           "Down - go forward one screen", "Up - go back one screen",
                           "Presenter remote key mode is on: Page Up / Page Down step one "
                           "screen, as a presenter remote sends them."};
        QTest::newRow("song jumps")
            << false << false
            << QStringList{"Page Down - Go to start of next song/Scroll 20 search items",
                           "Page Up - Go to start of current song/Scroll 20 search items",
                           "Down - go forward one screen", "Up - go back one screen"};
        // Both settings are on, and tablet mode wins for Page Up and Up: they open the show menu
        // where the first row has them go back.
        QTest::newRow("tablet") << true << true
                                << QStringList{
                                       "Page Up - open the show menu/Scroll 20 search items",
                                       "Up - open the show menu"};
    }
    void keyboardListsTheKeys()
    {
        QFETCH(bool, kensington);
        QFETCH(bool, tablet);
        QFETCH(QStringList, lines);
        Frame f;
        // Writes the settings into the table behind the program's back, so the document still
        // holds the old ones.
        f.lib.exec(QString("UPDATE config SET Kensington=%1, TabletMode=%2")
                       .arg(int(kensington))
                       .arg(int(tablet)));
        // The record is read again first, and the document's copies are then taken from it. The
        // other way round, the copies would come from the old record.
        f.doc->configSet().Requery();
        f.doc->ReadConfigCopies();
        ScriptedPrompter p;
        f.frame.OnCommand(Cmd::Keyboard);
        QCOMPARE(p.messages.size(), 1);
        const QString text = p.messages.first();
        QVERIFY(text.startsWith("Special keys for show:\n\nA - Again (show same slide)\n"));
        // Whole lines are compared. A search in the full text would find "Up - open the show menu"
        // inside the Page Up line and pass without the line for Up.
        const QStringList shown = text.split('\n');
        for (const QString &line : lines) {
            QVERIFY2(shown.contains(line), qPrintable(line + "\n---\n" + text));
        }
        // This line must be there in each of the key modes tested.
        QVERIFY(shown.contains("G - go to item selected from pop-up list"));
    }

    void goRunsTheShowThroughTheDisplayWindow()
    {
        Frame f;
        DocumentTestAccess::selection(*f.doc).currentScheduleID = 1;
        f.frame.OnCommand(Cmd::Go);
        // Go opens the display window before it returns, so no waiting is needed here, unlike for
        // the first screen.
        CFullScreenWnd *wnd = f.view().showWindow();
        QVERIFY(wnd);
        QVERIFY(f.view().navigator().showRunning);
        // The first paint asks for screen 0.
        QTRY_COMPARE(f.view().navigator().nextScreen, 1);
        // The image may arrive later than the step of the counter, so it is waited for before its
        // pixel is read.
        QTRY_VERIFY(wnd->hasComposedScreen());
        // pixel() gives alpha in the top byte; the mask drops it so that the colour alone is
        // compared with the marker.
        QCOMPARE(wnd->composedScreen().pixel(0, 0) & 0xFFFFFF, kScreenMarkerRgb);
        // Keys typed into the display window arrive in order, none lost.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(wnd, Qt::Key_Down);
        }
        // From 1, five keys lead to 6; a lost key would leave the counter lower and the wait would
        // run out.
        QTRY_COMPARE(f.view().navigator().nextScreen, 6);
        // The right button steps back one screen, from 6 to 5.
        QTest::mouseClick(wnd, Qt::RightButton);
        QTRY_COMPARE(f.view().navigator().nextScreen, 5);
        QTest::keyClick(wnd, Qt::Key_Q);
        QTRY_VERIFY(!f.view().navigator().showRunning);
        // Once the show has ended, the view must hold no display window.
        QVERIFY(!f.view().showWindow());
    }

    // Ending the program ends the show: the display window does not stay on
    // the projector with the process behind it.
    void exitEndsTheShow_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("File > Exit") << true;
        QTest::newRow("window closed (Alt+F4)") << false;
    }
    void exitEndsTheShow()
    {
        QFETCH(bool, fromMenu);
        Frame f;
        // The frame must be visible first, or the check that it is hidden afterwards would prove
        // nothing.
        f.frame.show();
        DocumentTestAccess::selection(*f.doc).currentScheduleID = 1;
        f.frame.OnCommand(Cmd::Go);
        QTRY_COMPARE(f.view().navigator().nextScreen, 1);
        // A QPointer turns null when its object is deleted. The last check can thus tell a window
        // that is destroyed from one that is merely hidden, without touching a dangling pointer.
        QPointer<CFullScreenWnd> wnd = f.view().showWindow();
        QVERIFY(wnd && wnd->isVisible());
        if (fromMenu) {
            f.frame.OnCommand(Cmd::Exit);
        } else {
            // close() returns false if the window refuses to close, so a running show must not
            // hold it back.
            QVERIFY(f.frame.close());
        }
        QVERIFY(!f.frame.isVisible());
        QVERIFY(!f.view().navigator().showRunning);
        QVERIFY(!wnd);
    }

    // A database failure in any command is shown once, abandons the
    // command, and the program goes on.
    void aFailingCommandIsShownOnce()
    {
        Frame f;
        ScriptedPrompter p;
        // Answers the dialog that the Screen command opens: changes one value and accepts, so that
        // the command goes on to write.
        p.dialogs.push_back([](QDialog &dlg) {
            dlg.findChild<QLineEdit *>(QStringLiteral("top"))->setText(QStringLiteral("123"));
            dlg.accept();
            return dlg.result();
        });
        // The table goes away after the frame was built, so start-up still finds it and the
        // failure falls into the command.
        f.lib.exec(QStringLiteral("ALTER TABLE config RENAME TO config_gone"));
        f.frame.OnCommand(Cmd::Screen); // writes the screen position to config
        // The dialog ran, so the failure came from the write after it and not from a command that
        // stopped early.
        QCOMPARE(p.dialogRuns, 1);
        QCOMPARE(p.messages.size(), 1);
        QVERIFY(p.messages.first().contains(QLatin1String("config")));
        // A command that does not need the table still works: its key list is the second message.
        f.frame.OnCommand(Cmd::Keyboard);
        QCOMPARE(p.messages.size(), 2);
    }

    // Schedules with nothing proper to show must still start, reach the menu screen at their end
    // and stay there without stopping.
    void oddSchedulesRunToTheirMenu_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty") << "empty";
        QTest::newRow("missing items") << "missing";
        QTest::newRow("picture whose file is gone") << "picture";
    }
    void oddSchedulesRunToTheirMenu()
    {
        QFETCH(QString, kind);
        Frame f;
        ScriptedPrompter p; // the menu screen's pop-up closes without a choice
        const int s = f.lib.addSchedule("Odd");
        if (kind == "missing") {
            // These item IDs belong to no item, so the entries lead nowhere.
            f.lib.addEntry(s, 4242, 1);
            f.lib.addEntry(s, 4343, 2);
        } else if (kind == "picture") {
            // The item exists, but its path names a file that is not in the folder.
            const int pic = f.lib.addItem("Gone", 50, f.lib.folder() + "/no-such.png", "", 4);
            f.lib.addEntry(s, pic, 1);
        }
        DocumentTestAccess::selection(*f.doc).currentScheduleID = s;
        f.frame.OnCommand(Cmd::Go);
        QVERIFY(f.view().showWindow());
        QTRY_COMPARE(f.view().navigator().nextScreen, 1);
        // The number of the menu screen is known once Go has built the screens, so it is read
        // after the start.
        const int menu = f.doc->screens().lastScreen;
        // Presses more keys than it takes to reach the menu. Were the menu screen 1, three keys
        // would lead from 1 to 4, which is menu + 3: the counter goes on past the last screen and
        // the show keeps running.
        for (int i = 0; i < menu + 2; ++i) {
            QTest::keyClick(f.view().showWindow(), Qt::Key_Down);
        }
        QTRY_COMPARE(f.view().navigator().nextScreen, menu + 3);
        QVERIFY(f.view().navigator().showRunning);
        // The menu's pop-up may come up more than once on the way, so the number is left open.
        QVERIFY(p.dialogRuns >= 1);
        f.frame.OnCommand(Cmd::Stop);
        QVERIFY(!f.view().showWindow());
    }

    void keysQueuedWhileAPopUpIsOpenWaitForIt()
    {
        Frame f;
        ScriptedPrompter p;
        DocumentTestAccess::selection(*f.doc).currentScheduleID = 1;
        f.frame.OnCommand(Cmd::Go);
        QTRY_COMPARE(f.view().navigator().nextScreen, 1);
        // The lambda below runs later, from inside the event loop, and uses this pointer; the view
        // lives as long as f, which outlasts the show.
        CVesperonView *view = &f.view();
        // The Goto list is open while a remote sends two more keys; they
        // count after the chosen song (the third, first shown at screen 2).
        p.dialogs.push_back([view](QDialog &dlg) {
            postShowKey(view, ShowKey::Down);
            postShowKey(view, ShowKey::Down);
            // Delivers the two keys while the dialog is still open. Handled at once, they would
            // move the show before the choice and be lost in the jump.
            QCoreApplication::processEvents();
            // Rows count from 0, so 2 is the third song.
            dlg.findChild<QListWidget *>()->setCurrentRow(2);
            return int(QDialog::Accepted);
        });
        QTest::keyClick(f.view().showWindow(), Qt::Key_G);
        QTRY_COMPARE(p.dialogRuns, 1);
        // The jump shows screen 2 and sets the counter to 3; the two waiting keys make it 5. Keys
        // used up before the jump would leave it at 3.
        QTRY_COMPARE(f.view().navigator().nextScreen, 5);
        QVERIFY(f.view().navigator().showRunning);
    }
};

VESPERON_TEST(TestMainFrame);
#include "tst_mainframe.moc"
