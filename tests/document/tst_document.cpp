/*
 * Checks what a document takes from its library on opening (current VPD, switches, colours), how
 * it looks up names by ID and how it fails on a damaged table, then the main frame and the command
 * line parser. The library tests build a fresh TestLibrary, change its rows by SQL and open the
 * document last, because the values compared are those read at opening.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/VesperonApp.h"
#include "document/VesperonDoc.h"
#include "store/ConfigSet.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/ScheduleSet.h"
#include "store/VPDSet.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// it is named after, so rename the two together.
class TestDocument : public QObject
{
    Q_OBJECT
private slots:
    void choosesTheCurrentVpd_data()
    {
        QTest::addColumn<QString>("vpdRows");
        QTest::addColumn<int>("vpdDefault");
        QTest::addColumn<int>("expectedId");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("default found") << "(1,'Main'),(2,'Youth')" << 2 << 2 << "Youth";
        QTest::newRow("default missing") << "(1,'Main'),(3,'Choir')" << 2 << 1 << "Main";
        // The fallback follows the ID and not the order of insertion: default 99 matches no row,
        // and 3 is expected although 7 was inserted first.
        QTest::newRow("first row is the table's first")
            << "(7,'Seven'),(3,'Three')" << 99 << 3 << "Three";
    }
    void choosesTheCurrentVpd()
    {
        QFETCH(QString, vpdRows);
        QFETCH(int, vpdDefault);
        QFETCH(int, expectedId);
        QFETCH(QString, expectedName);
        TestLibrary lib;
        // A new library already holds VPD 1, "Main", which lookups() relies on. Left in place, it
        // would be the first row in the 7 and 3 case.
        lib.exec("DELETE FROM VPD");
        lib.exec("INSERT INTO VPD (ID, Name) VALUES " + vpdRows);
        lib.exec(QString("UPDATE config SET VPD_Default=%1").arg(vpdDefault));
        auto doc = lib.openDocument();
        QCOMPARE(doc->selection().currentVPD, expectedId);
        QCOMPARE(doc->selection().currentVPDName, expectedName);
        // The clause begins with " and " so that it can follow another condition; the "default
        // found" row gives " and VPD=2".
        QCOMPARE(doc->VPDClause(), QString(" and VPD=%1").arg(expectedId));
    }

    void startsWithTheConfiguredSwitchesAndColours()
    {
        TestLibrary lib;
        lib.exec("UPDATE config SET Kensington=1, TabletMode=0, Foreground3=5, Foreground4=6, "
                 "Chord_screen=2, Bar_screen=99");
        auto doc = lib.openDocument();
        QVERIFY(doc->configCopies().kensington);
        QVERIFY(!doc->configCopies().tabletMode);
        // The config table holds colour indexes, the document holds values with red in the low
        // byte: index 5 becomes 0x00AAFF, that is red 255, green 170, blue 0.
        QCOMPARE(doc->configCopies().foreground3Colour, 0x00AAFFu);
        QCOMPARE(doc->configCopies().foreground4Colour, 0x800000u);
        QCOMPARE(doc->configCopies().chordScreenColour, 0x00FFFFu);
        QCOMPARE(doc->configCopies().barScreenColour, 0u); // no such colour
        QCOMPARE(doc->selection().currentScheduleID, 0);
        QCOMPARE(doc->title(), QString("Untitled"));
        QVERIFY(!doc->show().useAltHeading2 && !doc->modes().playerFileMode &&
                !doc->show().previewItem);
        QVERIFY(doc->configSet().IsOpen());
        QVERIFY(doc->vpdSet().IsOpen());
        QVERIFY(!doc->itemsSet().IsOpen());
    }

    void lookups()
    {
        TestLibrary lib;
        const int item = lib.addItem("Title A", 4, "H1", "F1", 1, "H2", "F2");
        lib.exec(QString("UPDATE items SET FileName='song.txt' WHERE ID=%1").arg(item));
        const int s = lib.addSchedule("Morning");
        auto doc = lib.openDocument();
        QCOMPARE(doc->VPDName(1), QString("Main"));
        QCOMPARE(doc->VPDName(42), QString("*UNKNOWN*"));
        QCOMPARE(doc->ItemTitle(item), QString("Title A"));
        QCOMPARE(doc->ItemHeading2(item), QString("H2"));
        QCOMPARE(doc->ItemFileName(item), QString("song.txt"));
        // Both headings come first and then both texts, each ended by a line feed; addItem() takes
        // them in another order.
        QCOMPARE(doc->ItemTexts(item), QString("H1\nH2\nF1\nF2\n"));
        QCOMPARE(doc->ScheduleName(s), QString("Morning"));
        // No row has ID -3. These lookups answer with a lower-case marker in double asterisks,
        // unlike VPDName(), so code comparing the text must use the right one.
        for (const QString &r : {doc->ItemTitle(-3), doc->ItemHeading2(-3), doc->ItemFileName(-3),
                                 doc->ItemTexts(-3), doc->ScheduleName(-3)}) {
            QCOMPARE(r, QString("**unknown**"));
        }
        // A lookup leaves its record set filtered on the row it found.
        doc->VPDName(1);
        QCOMPARE(doc->vpdSet().m_strFilter, QString("ID=1"));
    }

    void brokenLibrariesFailCreation()
    {
        TestLibrary lib;
        lib.exec("ALTER TABLE config DROP COLUMN Margin");
        // Built here and not by openDocument(), so that the object is still at hand after the
        // exception and can be asked whether it was created.
        CVesperonDoc doc;
        try {
            doc.OnNewDocument(lib.connectText());
            QFAIL("created");
        } catch (const DatabaseError &e) {
            QVERIFY(e.text().contains("column [Margin]"));
        }
        QVERIFY(!doc.isCreated());
    }

    void mainFrameShowsTitleAndVpd()
    {
        TestLibrary lib;
        lib.exec("UPDATE VPD SET Name='A very long name of a virtual private database for tests'");
        auto doc = lib.openDocument();
        CVesperonApp app(doc.get());
        CMainFrame frame(doc.get(), &app);
        QCOMPARE(frame.windowTitle(), QString("Untitled - Vesperon"));
        frame.OnUpdateIdle();
        // text() gives the whole name even where the pane shows only part of it.
        QCOMPARE(frame.vpdPane()->text(), doc->selection().currentVPDName);
        // The pane keeps its width; a longer name is cut off, not widened.
        const int width = frame.vpdPane()->width();
        QCOMPARE(frame.vpdPane()->maximumWidth(), width);
        // Changes the field directly, so OnUpdateIdle() is called again to bring the name into the
        // pane. The window title below follows setTitle() without such a call.
        DocumentTestAccess::selection(*doc).currentVPDName = "Youth";
        frame.OnUpdateIdle();
        QCOMPARE(frame.vpdPane()->text(), QString("Youth"));
        doc->setTitle("Evening");
        QCOMPARE(frame.windowTitle(), QString("Evening - Vesperon"));
        QCOMPARE(frame.statusBar()->currentMessage(), QString("Ready"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("window") << QStringList{} << true << "";
        QTest::newRow("connect") << QStringList{"--connect", "SQLITE;/x"} << true << "";
        QTest::newRow("dump") << QStringList{"--schedule", "3", "--debug-show-go", "--alt-heading"}
                              << true << "";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false << "frobnicate";
        QTest::newRow("schedule not a number")
            << QStringList{"--schedule", "x1", "--debug-show-go"} << false << "not a number";
        QTest::newRow("dump without schedule")
            << QStringList{"--debug-show-go"} << false << "--schedule";
        QTest::newRow("schedule without job")
            << QStringList{"--schedule", "1"} << false << "batch job";
        // --schedule is missing here too, yet the error has to name the stray argument.
        QTest::newRow("stray argument beside a batch job")
            << QStringList{"--debug-show-go", "file.vxp"} << false << "file.vxp";
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(QString, errorPart);
        CommandLine cl;
        QString error;
        // The first element stands where the program name does in a real argument list, ahead of
        // the options.
        QCOMPARE(parseCommandLine(QStringList{"vesperon"} + args, cl, error), ok);
        if (!ok) {
            QVERIFY2(error.contains(errorPart), qPrintable(error));
        }
    }
};

VESPERON_TEST(TestDocument);
#include "tst_document.moc"
