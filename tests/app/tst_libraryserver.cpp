/*
 * Checks what the program does when its library server stops answering, and which commands it
 * switches off on a read-only library. TestLibraryServer keeps one PrivateCluster for the whole
 * class; two of its tests pause it, work through the main window or the item dialog, and resume
 * it, while the third lets the database itself refuse an import. Window builds the document,
 * application and frame on a test library and is shared with TestReadOnlyCommands. A
 * ScriptedPrompter collects the messages, so the tests can count them as well as read them.
 */
#include "PrivateCluster.h"
#include "ScriptedPrompter.h"
#include "TestFileBytes.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "library/DatabaseDlg.h"
#include "show/ShowNavigator.h"
#include "store/Database.h"
#include "view/VesperonView.h"
#include "widgets/DialogControlsUi.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Part of the message expected while the server is paused; the rest of the wording is free.
const QString kAway = QStringLiteral("cannot be used");

// A main window on a library of three one-screen songs in one schedule.
struct Window
{
    // The order of the members matters. schedule is made from lib, and the frame holds pointers to
    // the application and the document; destruction runs in reverse, so the frame goes first and
    // the library last.
    TestLibrary lib;
    int schedule = lib.addSchedule(QStringLiteral("Sunday"));
    std::unique_ptr<CVesperonDoc> doc;
    std::unique_ptr<CVesperonApp> app;
    std::unique_ptr<CMainFrame> frame;

    explicit Window(bool readOnly = false)
    {
        for (int i = 1; i <= 3; ++i) {
            const QString title = QStringLiteral("Song %1").arg(i);
            // i is the position in the schedule, 1 to 3. The songs are stored before the document
            // opens the library.
            lib.addEntry(schedule, lib.addItem(title, 4, title, QStringLiteral("words")), i);
        }
        doc = std::make_unique<CVesperonDoc>();
        doc->OnNewDocument(lib.connectText(), readOnly);
        app = std::make_unique<CVesperonApp>(doc.get());
        frame = std::make_unique<CMainFrame>(doc.get(), app.get());
        frame->resize(1200, 800);
        frame->show();
        // Without a schedule selected, commands such as Go would be off for a reason that has
        // nothing to do with the server or with read-only.
        doc->SelectSchedule(schedule, QStringLiteral("Sunday"));
    }
    // Ends a show that a test left running. The body runs before the members are destroyed, so the
    // view is still there to stop it.
    ~Window()
    {
        if (frame && nav().showRunning) {
            frame->view()->OnStop();
        }
    }
    CShowNavigator &nav() { return frame->view()->navigator(); }
    // The actions take their state at the idle update, so one is run before the state is read.
    bool enabled(int id)
    {
        frame->OnUpdateIdle();
        return frame->action(id)->isEnabled();
    }
};

} // namespace

// The library server goes away during a service and comes back.
class TestLibraryServer : public QObject
{
    Q_OBJECT
    std::unique_ptr<PrivateCluster> m_cluster;

private slots:
    // Runs once, before the first test. A cluster that could not start tells why in error(); the
    // failure here keeps the tests from running without a server.
    void initTestCase()
    {
        m_cluster = std::make_unique<PrivateCluster>();
        QVERIFY2(m_cluster->error().isEmpty(), qPrintable(m_cluster->error()));
    }
    void cleanupTestCase() { m_cluster.reset(); }
    void cleanup() { m_cluster->resume(); } // a failed test leaves no server down

    // The show keeps to what it read at Go; a command that needs the library
    // says the server cannot be reached, and works again once it is back.
    void theShowRunsOnAndCommandsWorkAgain()
    {
        Window w;
        w.frame->OnCommand(Cmd::Go);
        // nextScreen is one past the screen on show, so 1 means that the first screen is up. The
        // server must not be paused before this, as the show has to have read its songs.
        QTRY_COMPARE(w.nav().nextScreen, 1);

        QVERIFY(m_cluster->pause());
        ScriptedPrompter prompter;
        w.frame->OnCommand(Cmd::ShowNext);
        QTRY_COMPARE(w.nav().nextScreen, 2);
        w.frame->OnCommand(Cmd::ShowNext);
        QTRY_COMPARE(w.nav().nextScreen, 3);
        // Two steps forward without a message show that stepping did not ask the library.
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join('\n')));

        // Unlike the steps above, this command has to read the library. Its message is there when
        // OnCommand returns, so no waiting is needed.
        w.frame->OnCommand(Cmd::StatsMostUsed);
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.at(0).contains(kAway), qPrintable(prompter.messages.at(0)));
        QVERIFY(w.nav().showRunning);

        QVERIFY(m_cluster->resume());
        w.frame->OnCommand(Cmd::StatsMostUsed);
        // Still one message: the second try added none.
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(w.doc->modes().statistics());
        w.frame->OnCommand(Cmd::ShowNext);
        // Go led to 1 and the three steps to 2, 3 and 4, so the steps made during the pause count
        // as well.
        QTRY_COMPARE(w.nav().nextScreen, 4);
    }

    // Save fails with the server's message; the typed text stays, and the
    // next Save, with the server back, writes it.
    void typedTextOutlivesAFailedSave()
    {
        TestLibrary lib;
        const int id = lib.addItem(QStringLiteral("Item"), 4, QStringLiteral("head"),
                                   QStringLiteral("old words"));
        auto doc = lib.openDocument();
        CDatabaseDlg dlg(*doc, {});
        dlg.OnFilter(2); // songs
        auto *list = FindControl<QListWidget>(dlg, CDatabaseDlg::Control::ItemList);
        // Choosing the row fills the dialog's fields from the item, so it has to come before the
        // typing.
        list->setCurrentRow(0);
        auto *field = FindControl<QPlainTextEdit>(dlg, CDatabaseDlg::Control::Field1Edit);
        auto *save = FindControl<QPushButton>(dlg, CDatabaseDlg::Control::Save);
        field->setPlainText(QStringLiteral("new words"));

        QVERIFY(m_cluster->pause());
        ScriptedPrompter prompter;
        save->click();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.at(0).contains(kAway), qPrintable(prompter.messages.at(0)));
        QCOMPARE(field->toPlainText(), QStringLiteral("new words"));
        // Save must stay enabled after the failure, or the text could not be saved without another
        // edit.
        QVERIFY(save->isEnabled());

        QVERIFY(m_cluster->resume());
        save->click();
        // The count has not grown, so the second Save went through without a message.
        QCOMPARE(prompter.messages.size(), 1);
        // Read on the document's connection: the test's own one went away too.
        QSqlQuery q = doc->database().query(
            QStringLiteral("SELECT [Field1] FROM [items] WHERE [ID]=?"), {id});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("new words"));
    }

    // A failed import says so once per file, in the server's words: not the
    // driver's tail, nor its warnings about each statement it let go.
    void aFailedImportSaysItOncePerFile()
    {
        TestLibrary lib;
        // The trigger makes the database refuse a new item with a known text. The server stays up,
        // so the failure belongs to the single insert and not to the connection.
        lib.exec("CREATE TRIGGER t BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'no room'); "
                 "END");
        QTemporaryDir dir;
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(WriteTestFile(dir.filePath(QStringLiteral("song%1.cho").arg(i)),
                                  QStringLiteral("{title: Song %1}\nwords\n").arg(i).toUtf8()));
        }
        // The import is given the folder, not the three files. The ASAN_OPTIONS entry turns off
        // the leak report of a build with AddressSanitizer, which could change the exit code;
        // other builds ignore it.
        const VesperonRun run =
            runVesperon({"--connect", lib.connectText(), "--import", dir.path()}, dir.path(),
                        {"ASAN_OPTIONS=detect_leaks=0"});
        QCOMPARE(run.exitCode, 1);
        // Three files give three lines and three reasons; a reason told twice per file would make
        // the second count 6.
        QCOMPARE(run.out.count(QStringLiteral(": skipped: ")), 3);
        QCOMPARE(run.out.count(QStringLiteral("no room")), 3);
        // These are marks of the driver's own error text, which is to be cut off before the line
        // is printed.
        QVERIFY2(!run.out.contains("QPSQL") && !run.out.contains("Unable to"), qPrintable(run.out));
        QVERIFY2(!run.err.contains("free statement") && !run.err.contains("QPSQL"),
                 qPrintable(run.err));
    }
};

// Read-only: the commands that would write to the library are off, the
// others stay as they were.
class TestReadOnlyCommands : public QObject
{
    Q_OBJECT
private slots:
    // writes tells whether the command can change the library and so must be off when it is
    // read-only.
    void writingCommandsAreOff_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("writes");
        QTest::newRow("Database") << int(Cmd::Database) << true;
        QTest::newRow("Schedule") << int(Cmd::Schedule) << true;
        QTest::newRow("Import Songs") << int(Cmd::ImportSongs) << true;
        QTest::newRow("Copy Item") << int(Cmd::CopyItem) << true;
        QTest::newRow("VPD Manager") << int(Cmd::VpdManager) << true;
        QTest::newRow("Configuration") << int(Cmd::Configuration) << true;
        QTest::newRow("Select Schedule") << int(Cmd::SelectSchedule) << false;
        QTest::newRow("Go") << int(Cmd::Go) << false;
        QTest::newRow("Search") << int(Cmd::Search) << false;
        QTest::newRow("VPD Selecter") << int(Cmd::VpdSelecter) << false;
        QTest::newRow("Export Player") << int(Cmd::ExportPlayer) << false;
    }
    void writingCommandsAreOff()
    {
        QFETCH(int, command);
        QFETCH(bool, writes);
        {
            Window w(false);
            QVERIFY(!w.doc->isReadOnly());
            // The same command must be on in a writable library first; otherwise a command that is
            // off for another reason would pass as switched off by read-only.
            QVERIFY(w.enabled(command));
        }
        // The first window is gone by now, closed with the block above, so two main windows do not
        // exist side by side.
        Window w(true);
        QVERIFY(w.doc->isReadOnly());
        QCOMPARE(w.enabled(command), !writes);
    }
};

VESPERON_TEST(TestLibraryServer);
VESPERON_TEST(TestReadOnlyCommands);
#include "tst_libraryserver.moc"
