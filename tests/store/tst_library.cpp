/*
 * Covers how a library is chosen, opened, checked and, when none is named, created. The early
 * tests settle which connect text wins and that bad texts, junk files and incomplete schemas end
 * in a DatabaseError with a useful message. The last test removes the default library, lets open
 * build it again, and walks through its tables to see that colours, settings, items and schedule
 * agree with each other. It then opens the library a second time to prove that an existing file is
 * left alone.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "store/ColoursSet.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/LibraryConnection.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"
#include "store/Schema.h"
#include "store/VPDSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestLibraryStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test and each data row, so a library configured on this
    // machine cannot steer a case, nor can what an earlier case left behind.
    void init()
    {
        qunsetenv(LibraryConnection::kEnvironmentVariable);
        QSettings("Quillmoor", "Vesperon").remove(LibraryConnection::kSettingsKey);
    }

    void connectTextPrecedence()
    {
        // With nothing set the result is an empty text. The sources are then added from weakest to
        // strongest: the saved setting, the environment variable over it, and the text passed in
        // over both.
        QCOMPARE(LibraryConnection::chooseConnectText(QString()), QString());
        QSettings("Quillmoor", "Vesperon").setValue(LibraryConnection::kSettingsKey, "SQLITE;/s");
        QCOMPARE(LibraryConnection::chooseConnectText(QString()), QString("SQLITE;/s"));
        qputenv(LibraryConnection::kEnvironmentVariable, "ODBC;DSN=Env");
        QCOMPARE(LibraryConnection::chooseConnectText(QString()), QString("ODBC;DSN=Env"));
        QCOMPARE(LibraryConnection::chooseConnectText("SQLITE;/cli"), QString("SQLITE;/cli"));
        qunsetenv(LibraryConnection::kEnvironmentVariable);
        QSettings("Quillmoor", "Vesperon").remove(LibraryConnection::kSettingsKey);
    }

    void badConnectTextsAreClearErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing file") << "SQLITE;/nonexistent/dir/lib.sqlite"
                                      << "does not exist";
        QTest::newRow("no path") << "SQLITE;"
                                 << "No library file";
        QTest::newRow("unknown kind") << "MDB;x.mdb"
                                      << "Unknown connect text";
        QTest::newRow("odbc without dsn") << "ODBC;DSN=NoSuchSourceAnywhere"
                                          << "";
    }
    void badConnectTextsAreClearErrors()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CDatabase db;
        try {
            LibraryConnection::open(db, text);
            QFAIL("opened");
        } catch (const DatabaseError &e) {
            QVERIFY(!e.text().isEmpty());
            QVERIFY2(e.text().contains(expected), qPrintable(e.text()));
        }
        QVERIFY(!QFileInfo::exists("/nonexistent/dir/lib.sqlite"));
    }

    void notADatabaseIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("junk.sqlite");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes without a SQLite header. SQLite does not look at the content when a file is
        // opened, so the refusal has to come from a first read made within
        // LibraryConnection::open.
        f.write(QByteArray(4096, 'x'));
        f.close();
        CDatabase db;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, LibraryConnection::open(db, "SQLITE;" + path));
    }

    void missingTablesAndColumnsAreNamed()
    {
        TestLibrary lib(TestLibrary::Content::Empty);
        QVERIFY(Schema::missingParts(lib.db()).isEmpty());
        lib.exec("ALTER TABLE items DROP COLUMN BPM");
        lib.exec("DROP TABLE tempsearch");
        const QStringList missing = Schema::missingParts(lib.db());
        // A lost column is listed under its table, while a lost table is a single entry that does
        // not go on to list its columns.
        QCOMPARE(missing, (QStringList{"table [items]: column [BPM]", "table [tempsearch]"}));
        try {
            Schema::verify(lib.db());
            QFAIL("accepted");
        } catch (const DatabaseError &e) {
            QVERIFY(e.text().contains("column [BPM]"));
            QVERIFY(e.text().contains("table [tempsearch]"));
        }
    }

    void embeddedDefaultIsCreatedWithStarterLibrary()
    {
        const QString path = LibraryConnection::defaultLibraryPath();
        // QVERIFY2 leaves the function when it fails, so the remove below is not reached with a
        // path outside the test folder.
        QVERIFY2(path.contains(".qttest"), qPrintable(path)); // never the user's own
        QFile::remove(path);
        CDatabase db;
        LibraryConnection::open(db, QString());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + ".new"));

        // Palette numbered 1, 2, 3 ... in table order.
        CColoursSet colours(&db);
        colours.Open();
        // The counter ends one past the last ID: six colours leave it at 7, so the check after the
        // loop asks for at least six. A gap in the numbering fails at the first ID after it.
        int expected = 1;
        QSet<int> colourIds;
        while (!colours.IsEOF()) {
            QCOMPARE(colours.m_ID, expected++);
            colourIds << colours.m_ID;
            colours.MoveNext();
        }
        QVERIFY(expected > 6);

        CConfigSet config(&db);
        config.Open();
        QCOMPARE(config.m_Version, QString("6.0"));
        // These settings hold IDs of palette rows, not colour values, so each must be among the
        // IDs gathered above.
        for (int c : {config.m_Background_Default, config.m_Foreground_Default,
                      config.m_Foreground2_Default, config.m_Bar_colour, config.m_Chord_colour,
                      config.m_Bar_screen, config.m_Chord_screen, config.m_Foreground3,
                      config.m_Foreground4}) {
            QVERIFY(colourIds.contains(c));
        }
        QVERIFY(config.m_Normal_Font > 0 && config.m_Max_Font >= config.m_Normal_Font);
        QVERIFY(config.m_Background_Default != config.m_Foreground_Default);
        QVERIFY(config.m_Chord_screen != config.m_Background_Default);

        CVPDSet vpd(&db);
        vpd.Open();
        QCOMPARE(vpd.GetRecordCount(), 1);
        QCOMPARE(vpd.m_ID, config.m_VPD_Default);

        // Every kind and every layout, texts with CR LF only, the markup in use.
        CItemsSet items(&db);
        items.Open();
        QSet<int> kinds, layouts;
        QString allText;
        QString picture;
        while (!items.IsEOF()) {
            kinds << items.m_Subtype;
            layouts << items.m_Type;
            allText += items.m_Field1 + items.m_Field2;
            // Finds a line feed that follows something other than a carriage return: "a\nb" is
            // caught, "a\r\nb" passes.
            QVERIFY(!items.m_Field1.contains(QRegularExpression("[^\r]\n")));
            QVERIFY(colourIds.contains(items.m_Background));
            QVERIFY(colourIds.contains(items.m_Foreground));
            // Items of type 50 keep the path of a picture in Heading1. The last one met is looked
            // up on disk after the loop.
            if (items.m_Type == 50) {
                picture = items.m_Heading1;
            }
            items.MoveNext();
        }
        QCOMPARE(kinds, (QSet<int>{0, 1, 2, 3, 4}));
        QCOMPARE(layouts, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 50}));
        QVERIFY(allText.contains("\r\n"));
        QVERIFY(allText.contains("\r\n&\r\n"));
        QVERIFY(allText.contains("{G}"));
        QVERIFY(allText.contains("|"));
        QVERIFY(allText.contains("[2]"));
        QVERIFY(allText.contains(QChar(0xAC)));
        QVERIFY(QFileInfo(picture).isAbsolute());
        QVERIFY(QFileInfo::exists(picture));

        CScheduleSet schedules(&db);
        schedules.Open();
        QCOMPARE(schedules.GetRecordCount(), 1);
        CScheduleItemSet entries(&db);
        // Opening the set has already placed it on the one schedule, so m_ID can select its
        // entries.
        entries.Query(QString("Schedule_ID=%1").arg(schedules.m_ID), "Item_Order");
        QSet<int> transpositions;
        while (!entries.IsEOF()) {
            transpositions << entries.m_Transpose;
            entries.MoveNext();
        }
        QVERIFY(transpositions.contains(999));
        QVERIFY(transpositions.size() >= 3);
        // Closed before the timestamp is read, so that this connection has nothing left to write.
        db.close();

        // A second start opens the same file and changes nothing.
        const QDateTime before = QFileInfo(path).lastModified();
        CDatabase again;
        LibraryConnection::open(again, QString());
        // Building or filling the library again would have moved the timestamp.
        QCOMPARE(QFileInfo(path).lastModified(), before);
    }
};

VESPERON_TEST(TestLibraryStore);
#include "tst_library.moc"
