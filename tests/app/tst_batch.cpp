/*
 * Starts the program as a process of its own with batch options and judges it from outside, by
 * exit code, output, error text and the files it leaves. Every test takes a fresh temporary
 * folder, where the program's dump and its starter library turn up. Tests that need known rows
 * build an SQLite library with buildFromSql and name it with --connect; without that option the
 * starter library is used. The exit codes expected are 0 for success, 2 for options or a library
 * that cannot be used, and 1 when the work asked for fails.
 */
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds an SQLite file from a file of plain SQL statements separated by ";".
void buildFromSql(const QString &sqlFile, const QString &dbPath)
{
    QFile f(sqlFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString sql = QString::fromUtf8(f.readAll());
    // The file has to exist before it is opened, since a connect text naming a missing SQLite file
    // is refused, as the "missing library" row expects. SQLite takes an empty file as an empty
    // database.
    QFile create(dbPath);
    QVERIFY(create.open(QIODevice::WriteOnly));
    create.close();
    CDatabase db;
    db.open("SQLITE;" + dbPath);
    QStringList lines;
    // Comment lines go before the text is split, so a ";" inside one cannot cut a statement in
    // two. Only lines that begin with "--" are dropped: a ";" in a trailing comment or a quoted
    // value would still split.
    for (const QString &line : sql.split('\n')) {
        if (!line.trimmed().startsWith("--")) {
            lines << line;
        }
    }
    for (const QString &statement : lines.join('\n').split(';')) {
        if (!statement.trimmed().isEmpty()) {
            db.execute(statement);
        }
    }
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data only supplies rows to the slot
// named before that suffix. As Q_OBJECT stands in a .cpp file, the moc output has to be included
// at the end.
class TestBatch : public QObject
{
    Q_OBJECT
private slots:
    void debugShowGoOnAHandMadeLibrary()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("plain.sqlite");
        buildFromSql(QString(VESPERON_FIXTURES_DIR) + "/plain-library.sql", db);
        const VesperonRun r = runVesperon(
            {"--connect", "SQLITE;" + db, "--schedule", "1", "--debug-show-go"}, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out.trimmed(), QString("DebugShowGo.txt written"));
        QFile dump(dir.filePath("DebugShowGo.txt"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        // Read without QIODevice::Text, so the CR LF line ends reach the checks below unchanged.
        const QByteArray bytes = dump.readAll();
        QVERIFY(bytes.startsWith("6 items\r\n"));
        QVERIFY(bytes.contains("sH1 Welcome\r\n"));
        QVERIFY(bytes.contains("sH1 **Not Found**\r\n"));
        QVERIFY(bytes.contains("sH2 Tune\r\n"));
        QVERIFY(bytes.contains("Title 0 Opening\r\nTitle 1 Hymn\r\n"));
        // 999 takes the item's own transposition (+1 -> 13).
        QVERIFY(bytes.contains("4 Transpose\r\n\r\nFlag 0 12\r\nFlag 1 13\r\nFlag 2 13\r\n"));

        // This run writes the same file name in the same folder, so the dump is opened anew by its
        // path. With --alt-heading the heading "Tune" of the first run gives way to "Other tune".
        const VesperonRun alt = runVesperon(
            {"--connect", "SQLITE;" + db, "--schedule", "1", "--debug-show-go", "--alt-heading"},
            dir.path());
        QCOMPARE(alt.exitCode, 0);
        QFile dump2(dir.filePath("DebugShowGo.txt"));
        QVERIFY(dump2.open(QIODevice::ReadOnly));
        QVERIFY(dump2.readAll().contains("sH2 Other tune\r\n"));
    }

    void odbcDataSourceGivesTheSameList()
    {
        const QString driver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
        if (!QFile::exists(driver)) {
            QSKIP("the SQLite ODBC driver (libsqliteodbc) is not installed");
        }
        QTemporaryDir dir;
        const QString db = dir.filePath("plain.sqlite");
        buildFromSql(QString(VESPERON_FIXTURES_DIR) + "/plain-library.sql", db);
        // The names must chain: the connect text's DSN is the section in odbc.ini, whose Driver is
        // the section in odbcinst.ini, which holds the driver's path. ODBCSYSINI below makes
        // unixODBC look for both files in this folder.
        QFile inst(dir.filePath("odbcinst.ini"));
        QVERIFY(inst.open(QIODevice::WriteOnly));
        inst.write(QString("[SQLite3]\nDriver=%1\n").arg(driver).toUtf8());
        inst.close();
        QFile ini(dir.filePath("odbc.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QString("[VesperonTest]\nDriver=SQLite3\nDatabase=%1\n").arg(db).toUtf8());
        ini.close();

        const VesperonRun direct = runVesperon(
            {"--connect", "SQLITE;" + db, "--schedule", "1", "--debug-show-go"}, dir.path());
        QCOMPARE(direct.exitCode, 0);
        QFile f(dir.filePath("DebugShowGo.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Kept in memory because the ODBC run writes its dump to the same path. Closing f lets the
        // same object open the new dump afterwards.
        const QByteArray expected = f.readAll();
        f.close();

        const VesperonRun odbc = runVesperon(
            {"--connect", "ODBC;DSN=VesperonTest", "--schedule", "1", "--debug-show-go"},
            dir.path(),
            // unixODBC's driver manager keeps what the unloaded
            // driver allocated: not ours to report in sanitizer builds.
            {"ODBCSYSINI=" + dir.path(), "ASAN_OPTIONS=detect_leaks=0"});
        QVERIFY2(odbc.exitCode == 0, qPrintable(odbc.err));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Whole dumps are compared, so the way the library is reached may not change a single
        // byte.
        QCOMPARE(f.readAll(), expected);
    }

    // --list gives the IDs the other batch options take, one row a line.
    void listPrintsIdsAndNames_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("vpds") << QStringList{"--list", "vpds"} << "1\tChurch\n2\tYouth\n";
        QTest::newRow("schedules") << QStringList{"--list", "schedules"} << "1\tEvening\n";
        QTest::newRow("items with kind and VPD")
            << QStringList{"--list", "items"} << "1\tOpening\tTitle\tYouth\n2\tHymn\tSong\tYouth\n";
        // Both items in the row above belong to Youth, which has ID 2 in the "vpds" row, so
        // neither is in VPD 1.
        QTest::newRow("one VPD") << QStringList{"--list", "items", "--vpd", "1"} << "";
    }
    void listPrintsIdsAndNames()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QTemporaryDir dir;
        const QString db = dir.filePath("plain.sqlite");
        buildFromSql(QString(VESPERON_FIXTURES_DIR) + "/plain-library.sql", db);
        const VesperonRun r =
            runVesperon(QStringList{"--connect", "SQLITE;" + db} + args, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // An exact comparison: the tabs, the order of rows and the newline after the last row are
        // all part of what a script reading this output can count on.
        QCOMPARE(r.out, out);
    }

    void starterLibraryIsCreatedAndDumped()
    {
        QTemporaryDir dir;
        // No --connect here, so the program has to create its library, with its picture, before it
        // can dump schedule 1.
        const VesperonRun r = runVesperon({"--schedule", "1", "--debug-show-go"}, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(dir.filePath("data/Quillmoor/Vesperon/Vesperon.sqlite")));
        QVERIFY(QFile::exists(dir.filePath("data/Quillmoor/Vesperon/pictures/sunrise.png")));
        QFile dump(dir.filePath("DebugShowGo.txt"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        QVERIFY(dump.readAll().contains("Title 0 Welcome\r\n"));
    }

    void failuresExitNonZeroWithOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("errorPart");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("unknown option") << QStringList{"--nope"} << "nope" << 2;
        QTest::newRow("schedule not a number")
            << QStringList{"--schedule", "abc", "--debug-show-go"} << "not a number" << 2;
        QTest::newRow("missing library") << QStringList{"--connect", "SQLITE;/no/such/lib.sqlite",
                                                        "--schedule", "1", "--debug-show-go"}
                                         << "does not exist" << 2;
        QTest::newRow("list of something else")
            << QStringList{"--list", "songs"} << "schedules, items or vpds" << 2;
        QTest::newRow("list with a schedule")
            << QStringList{"--list", "items", "--schedule", "1"} << "do not go with" << 2;
        // The options are well formed and the library opens; only the schedule is absent, hence 1
        // where the rows above expect 2.
        QTest::newRow("unknown schedule") << QStringList{"--schedule", "4242", "--debug-show-go"}
                                          << "no schedule with ID 4242" << 1;
    }
    void failuresExitNonZeroWithOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, errorPart);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const VesperonRun r = runVesperon(args, dir.path());
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(errorPart), qPrintable(r.err));
        // The prefix may occur once, and the text after it, trimmed of its final newline, may not
        // run on to a second line.
        QCOMPARE(r.err.count("vesperon:"), 1);
        QVERIFY(!r.err.section("vesperon:", 1).trimmed().contains('\n'));
        // A refused library must not be created as a side effect of trying to open it.
        QVERIFY(!QFile::exists("/no/such/lib.sqlite"));
    }

    // A library that cannot be opened is named (its connect text, without
    // a password) with the cause, in one line; nothing about documents.
    void aLibraryThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<QString>("connect");
        // The connect text as the message should show it: the same as given, except that a
        // password's value becomes "...".
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing file") << "SQLITE;/no/such/lib.sqlite"
                                      << "SQLITE;/no/such/lib.sqlite"
                                      << "does not exist";
        QTest::newRow("unknown kind") << "MDB;x.mdb"
                                      << "MDB;x.mdb"
                                      << "Unknown connect text";
        QTest::newRow("ODBC password") << "ODBC;DSN=NoSuchSourceAnywhere;UID=av;PWD=s3cret"
                                       << "ODBC;DSN=NoSuchSourceAnywhere;UID=av;PWD=..."
                                       << "";
        // Braces make the ";" part of the value. Masking that stopped at the first ";" would leave
        // the password's tail in the message.
        QTest::newRow("braced ODBC password") << "ODBC;DSN=NoSuchSourceAnywhere;Password={s3;cret}"
                                              << "ODBC;DSN=NoSuchSourceAnywhere;Password=..."
                                              << "";
        // A doubled "}}" is a literal brace, so the value ends at the single "}" before ";UID".
        // The key must be recognised in lower case and with a space before "=", and the UID after
        // it must survive.
        QTest::newRow("ODBC password with a brace")
            << "ODBC;DSN=NoSuchSourceAnywhere;pwd = {s3}};cret};UID=av"
            << "ODBC;DSN=NoSuchSourceAnywhere;pwd =...;UID=av"
            << "";
    }
    void aLibraryThatCannotBeOpenedIsNamed()
    {
        QFETCH(QString, connect);
        QFETCH(QString, named);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const VesperonRun r =
            runVesperon({"--connect", connect, "--list", "schedules"}, dir.path());
        QCOMPARE(r.exitCode, 2);
        const QStringList lines = vesperonLines(r.err);
        QCOMPARE(lines.size(), 1);
        // The fixed opening holds the masked connect text in full, so a leftover piece of a
        // password within it fails here.
        QVERIFY2(lines.first().startsWith(
                     QStringLiteral("vesperon: The library %1 cannot be opened: ").arg(named)),
                 qPrintable(r.err));
        QVERIFY2(lines.first().contains(cause), qPrintable(r.err));
        QVERIFY2(!r.err.contains("empty document"), qPrintable(r.err));
        // The passwords in the rows all begin with these two characters. Searching the whole error
        // text also covers the cause, which may come from the driver and could repeat the connect
        // text.
        QVERIFY2(!r.err.contains("s3"), qPrintable(r.err));
    }

    void unwritableDumpIsAFailure()
    {
        // A folder in the way of the dump cannot be replaced, whoever runs it.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("DebugShowGo.txt"));
        const VesperonRun r = runVesperon({"--schedule", "1", "--debug-show-go"}, dir.path());
        // The library and schedule are found, so this counts as failed work (1), not as wrong use
        // (2).
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("could not be written"), qPrintable(r.err));
        // The success line checked in the first test may not appear when no dump was written.
        QVERIFY(!r.out.contains("DebugShowGo.txt written"));
    }
};

VESPERON_TEST(TestBatch);
#include "tst_batch.moc"
