/*
 * Checks the search and statistics jobs, first as batch runs of the program and then as commands
 * of a main window. The batch tests build a new Library for each data row, call runVesperon in a
 * temporary directory and compare search.txt, the printed lines or the error with what the row
 * expects. The last test works in process: it asks the command router what is enabled, switches
 * the document between views and answers the search dialog through a ScriptedPrompter.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestFileBytes.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "view/VesperonView.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The kind given to addItem. The --songs rows must find only items of the first, the
// --chord-sheets rows only items of the second.
const int kSong = 1;
const int kChordSheet = 3;

// Songs in "Main" and "Youth", one chord sheet, and two schedules of Main.
struct Library
{
    TestLibrary lib;
    Library()
    {
        // VPD 2 comes first because an item and a schedule below are put into it.
        lib.exec("INSERT INTO VPD (ID, Name) VALUES (2, 'Youth')");
        // The line break matters: search.txt has one line per item, and the expected text shows
        // two spaces in its place.
        const int grace = lib.addItem("Grace", 4, "", "Amazing grace,\nhow sweet", kSong);
        const int youth = lib.addItem("Youth song", 4, "", "grace for the young", kSong);
        // The item is added like the others and then moved, which is what keeps it out of the rows
        // limited to the current VPD unless they pass --vpd 2.
        lib.exec(QString("UPDATE items SET VPD=2 WHERE ID=%1").arg(youth));
        // The chords in braces must not reach search.txt, where this text is expected as "Amazing
        // grace".
        const int sheet = lib.addItem("Sheet", 7, "", "{G}Amazing {D}grace", kChordSheet);
        // Grace goes into both Easter and Sunday, Sheet into Sunday alone. The most-recent
        // statistics therefore expect counts of 2 and 1, with Sunday, the later schedule, named
        // for both.
        lib.addEntry(lib.addSchedule("Easter"), grace, 1);
        const int sunday = lib.addSchedule("Sunday");
        lib.addEntry(sunday, grace, 1);
        lib.addEntry(sunday, sheet, 2);
        lib.addEntry(lib.addSchedule("Youth night", 2), youth, 1);
    }
    QStringList args(const QStringList &more) const
    {
        return QStringList{"--connect", lib.connectText()} + more;
    }
};

} // namespace

class TestSearchBatch : public QObject
{
    Q_OBJECT
private slots:
    void searchWritesSearchTxt_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("written");
        // A line is the title, a tab, the words and CRLF. The title order of the rows is part of
        // the expected bytes.
        QTest::newRow("every item with words")
            << QStringList{}
            << QByteArray("Grace\tAmazing grace,  how sweet\r\nSheet\tAmazing grace\r\n"
                          "Youth song\tgrace for the young\r\n");
        // Without --vpd the current VPD is the one holding Grace and Sheet, so Youth song drops
        // out.
        QTest::newRow("every item of the current VPD, table rebuilt")
            << QStringList{"--only-current-vpd", "--rebuild-temp"}
            << QByteArray("Grace\tAmazing grace,  how sweet\r\nSheet\tAmazing grace\r\n");
        QTest::newRow("temporary table built first")
            << QStringList{"--chord-sheets"} << QByteArray("Sheet\tAmazing grace\r\n");
        QTest::newRow("temporary table rebuilt") << QStringList{"--chord-sheets", "--rebuild-temp"}
                                                 << QByteArray("Sheet\tAmazing grace\r\n");
        // Must give the same result as the rows above, although the library may not be written to.
        QTest::newRow("chord sheets of a library that is only read")
            << QStringList{"--chord-sheets", "--read-only"}
            << QByteArray("Sheet\tAmazing grace\r\n");
        QTest::newRow("songs")
            << QStringList{"--songs"}
            << QByteArray(
                   "Grace\tAmazing grace,  how sweet\r\nYouth song\tgrace for the young\r\n");
        // Both filters apply together: Grace is a song but in the other VPD, so one line remains.
        QTest::newRow("songs of the current VPD")
            << QStringList{"--songs", "--only-current-vpd", "--vpd", "2"}
            << QByteArray("Youth song\tgrace for the young\r\n");
    }
    void searchWritesSearchTxt()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, written);
        Library l;
        QTemporaryDir dir;
        // The phrase is in capitals while the texts have "grace", so each row also needs the
        // search to ignore case.
        const VesperonRun r =
            runVesperon(l.args(QStringList{"--search", "GRACE"} + options), dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out.trimmed(), QString("search.txt created"));
        // Compared as bytes, so a change of line ends or spacing fails too.
        QCOMPARE(ReadTestFile(dir.filePath("search.txt")), written);
    }

    void statisticsPrintOneLinePerRow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("printed");
        QTest::newRow("most recent") << QStringList{"--statistics", "most-recent"}
                                     << "Grace : 2 : Sunday\nSheet : 1 : Sunday\n";
        QTest::newRow("least recent") << QStringList{"--vpd", "2", "--statistics", "least-recent"}
                                      << "Youth song : 0 : Youth night\n";
        // The same item as in the row above, but counted as 1 and with no schedule named. The
        // space after the last colon is still printed.
        QTest::newRow("another VPD")
            << QStringList{"--vpd", "2", "--statistics", "most-used"} << "Youth song : 1 : \n";
    }
    void statisticsPrintOneLinePerRow()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, printed);
        Library l;
        QTemporaryDir dir;
        const VesperonRun r = runVesperon(l.args(options), dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Compared without trimming, so the trailing space and the final line end count.
        QCOMPARE(r.out, printed);
    }

    // Exit code 1 means that the library or the disk stood in the way, 2 that the options
    // themselves were refused.
    void failuresSayWhy_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("errorPart");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no such VPD") << QStringList{"--vpd", "99", "--statistics", "most-used"}
                                     << "There is no VPD with ID 99" << 1;
        QTest::newRow("unknown statistics")
            << QStringList{"--statistics", "sometimes"} << "most-recent" << 2;
        QTest::newRow("search choice without a search")
            << QStringList{"--songs"} << "--search" << 2;
        QTest::newRow("two places to search")
            << QStringList{"--search", "x", "--songs", "--chord-sheets"} << "choose one" << 2;
        QTest::newRow("empty phrase") << QStringList{"--search", ""} << "search for" << 2;
        QTest::newRow("search with a schedule")
            << QStringList{"--search", "x", "--schedule", "1"} << "do not go with" << 2;
        // Each job is valid alone, so only the combination can be refused.
        QTest::newRow("two jobs") << QStringList{"--search", "x", "--statistics", "most-used"}
                                  << "one batch job at a time" << 2;
        QTest::newRow("VPD without a job") << QStringList{"--vpd", "2"} << "--vpd goes with" << 2;
        QTest::newRow("search.txt is a folder")
            << QStringList{"--search", "x"} << "It is a folder" << 1;
    }
    void failuresSayWhy()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, errorPart);
        QFETCH(int, exitCode);
        Library l;
        QTemporaryDir dir;
        // Made for all rows, though one is about it. In the others the options or the VPD must be
        // refused first: a search let through by mistake would stop at this folder with a
        // different message.
        QVERIFY(QDir(dir.path()).mkdir("search.txt"));
        const VesperonRun r = runVesperon(l.args(options), dir.path());
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(errorPart), qPrintable(r.err));
        QCOMPARE(vesperonLines(r.err).size(), 1);
        // The success message contains this word, so it must not be printed beside an error.
        QVERIFY(!r.out.contains("created"));
    }

    // Search asks nothing while a show runs; the statistics are always there.
    void searchWaitsForTheShow()
    {
        // Settings outlast a test run, so the stored list is removed before the frame is built.
        QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"))
            .remove(QStringLiteral("Recent File List"));
        // The app holds a pointer to the document and the frame to both. Declared in this order,
        // they are destroyed in reverse, and no pointer outlives its object.
        TestLibrary lib{TestLibrary::Content::Starter};
        auto doc = lib.openDocument();
        CVesperonApp app{doc.get()};
        CMainFrame frame{doc.get(), &app};
        const QList<int> stats{Cmd::StatsMostRecent, Cmd::StatsMostUsed, Cmd::StatsLeastRecent,
                               Cmd::StatsLeastUsed};
        QVERIFY(frame.router().state(Cmd::Search).enabled);
        // Only the flag is set and no show is started: the command states follow from it alone.
        frame.view()->navigator().showRunning = true;
        QVERIFY(!frame.router().state(Cmd::Search).enabled);
        for (int id : stats) {
            QVERIFY(frame.router().state(id).enabled);
        }
        // Search is disabled while the flag is set, and the test runs that command below.
        frame.view()->navigator().showRunning = false;

        // Each statistic shows the table and offers Copy, not Save.
        for (int id : stats) {
            // Puts the view back to search results before each command. Otherwise the statistics
            // mode left by the previous round would let the checks pass even if the command did
            // nothing.
            DocumentTestAccess::modes(*doc).mainView = MainViewMode::SearchResults;
            frame.OnCommand(id);
            QVERIFY(doc->modes().statistics() && !doc->modes().searchResults());
            QVERIFY(frame.router().state(Cmd::Copy).enabled);
            QVERIFY(!frame.router().state(Cmd::Save).enabled);
        }
        // Search through its dialog: the results take the view.
        ScriptedPrompter p;
        // Queued before the command because the dialog is answered while OnCommand runs. The
        // callback fills in the phrase and returns Accepted, as pressing OK would.
        p.dialogs.push_back([](QDialog &dlg) {
            dlg.findChild<QLineEdit *>("phrase")->setText("grace");
            return int(QDialog::Accepted);
        });
        frame.OnCommand(Cmd::Search);
        QCOMPARE(p.dialogRuns, 1);
        // The loop left the document showing statistics, so this proves that the search replaced
        // them.
        QVERIFY(doc->modes().searchResults() && !doc->modes().statistics());
        QVERIFY(frame.router().state(Cmd::Save).enabled);
    }
};

VESPERON_TEST(TestSearchBatch);
#include "tst_searchbatch.moc"
