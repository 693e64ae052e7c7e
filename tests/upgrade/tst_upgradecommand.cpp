/*
 * Drives the upgrade command against real SQLite files in temporary folders and checks what it
 * reports, what it changes and what it leaves alone. The tests that run the command do so with a
 * recording prompter, then open the library again and compare messages, outcome, version, columns
 * and rows with values noted beforehand. The remaining tests call the helpers behind the command
 * directly: checking and naming backups, reading version texts, wording the reminder and choosing
 * the connect text. Anything to be compared with the old state has to be read before the command
 * runs, because the upgrade works on the library file in place.
 */
#include "ConnectText.h"
#include "LibraryBackup.h"
#include "RecordingPrompter.h"
#include "UpgradeCommand.h"
#include "UpgradeFixtures.h"
#include "UpgradeSteps.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using UpgradeFixtures::Schema;

// QFETCH takes its values out of QVariant, so both types must be known to the meta-type system
// before a data column can hold them.
Q_DECLARE_METATYPE(UpgradeFixtures::Schema)
Q_DECLARE_METATYPE(UpgradeOutcome)

namespace {

// Stands in the expected messages for "A copy of the library was saved as <file>.bak-...".
const QString kBackup = QStringLiteral("<backup>");
// Replaced by the reminder for the actual path in compareMessages, since the data rows are built
// before the temporary folder exists.
const QString kReminder = QStringLiteral("<reminder>");

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns bare file names, so callers must join them to the folder. The pattern accepts whatever
// follows ".bak-", so an unfinished copy left beside the library would be counted too.
QStringList backupsOf(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + QStringLiteral(".bak-*")}, QDir::Files);
}

// Compares the recorded messages with the expected ones, the backup line by its form.
void compareMessages(const QStringList &actual, const QStringList &expected, const QString &path)
{
    // Equal sizes keep the index below valid for both lists. A failing QCOMPARE returns from this
    // helper only: the calling test is marked as failed but goes on.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        if (expected[i] == kReminder) {
            QCOMPARE(actual[i], UpgradeMessages::backupReminder(QStringLiteral("SQLITE;") + path));
        } else if (expected[i] == kBackup) {
            // The time stamp in the name is not known here, so the message is built with a name
            // that stops before it and used as a prefix. This works only while backupSaved puts
            // the file name last.
            const QString prefix = UpgradeMessages::backupSaved(path + QStringLiteral(".bak-"));
            QVERIFY2(actual[i].startsWith(prefix), qPrintable(actual[i]));
        } else {
            QCOMPARE(actual[i], expected[i]);
        }
    }
}

} // namespace

// Qt Test calls each slot ending in _data once to build a table, then the slot of the same name
// once per row. Rows share no library, as each makes its own temporary folder.
class TestUpgradeCommand : public QObject
{
    Q_OBJECT

private:
    // Gives an empty path on failure, because the QVERIFY macros cannot return from a function
    // with a result. Callers must check the path, and must keep dir alive as long as they use the
    // file.
    QString makeFixture(QTemporaryDir &dir, Schema schema)
    {
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        if (!UpgradeFixtures::create(path, schema, &error)) {
            qWarning("%s", qPrintable(error));
            return QString();
        }
        return path;
    }

private slots:
    // Runs before the other slots and points QStandardPaths at Qt's test locations, so paths taken
    // from it stay out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The level column is the schema level expected after one run. It decides which later columns
    // must exist by then, so it has to agree with the version text beside it.
    void upgradesEachOlderSchema_data()
    {
        const QString reminder = kReminder;
        auto to = [](const char *v) { return UpgradeMessages::upgradedTo(QString::fromLatin1(v)); };
        QTest::addColumn<Schema>("schema");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<UpgradeOutcome>("outcome");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("level");

        // One run stops at 2.0 here even though later steps exist; rerunsAreSafe covers the second
        // run that goes on to 6.0.
        QTest::newRow("before 2.0: only the step to 2.0")
            << Schema::Before2 << QStringList{reminder, kBackup, to("2.0")}
            << UpgradeOutcome::Upgraded << "2.0" << 2;
        QTest::newRow("2.0") << Schema::V2 << QStringList{reminder,  kBackup,   to("3.0"),
                                                          to("4.0"), to("5.0"), to("6.0")}
                             << UpgradeOutcome::Upgraded << "6.0" << 6;
        QTest::newRow("4.0") << Schema::V4 << QStringList{reminder, kBackup, to("5.0"), to("6.0")}
                             << UpgradeOutcome::Upgraded << "6.0" << 6;
        // The step to 5.0 must not run, as 5.5 is already past it. Only 6.0 is higher than the
        // version found.
        QTest::newRow("5.5 runs only the step to 6.0")
            << Schema::V55 << QStringList{reminder, kBackup, to("6.0")} << UpgradeOutcome::Upgraded
            << "6.0" << 6;
        QTest::newRow("6.0: nothing due") << Schema::V6 << QStringList{UpgradeMessages::notDone()}
                                          << UpgradeOutcome::NothingDone << "6.0" << 6;
        // BPM is already there when the step to 6.0 runs, so the step has to go on without adding
        // it again and without replacing its values.
        QTest::newRow("5.0 with BPM: the step to 6.0 keeps the BPM there")
            << Schema::V5WithBPM << QStringList{reminder, kBackup, to("6.0")}
            << UpgradeOutcome::Upgraded << "6.0" << 6;
        // Without a version text the steps from 3.0 on are all due and announced, while a step to
        // 2.0 is not. Each has to cope with columns that exist already.
        QTest::newRow("6.0 schema with no version text: each step finds its parts there")
            << Schema::V6NoVersion
            << QStringList{reminder, kBackup, to("3.0"), to("4.0"), to("5.0"), to("6.0")}
            << UpgradeOutcome::Upgraded << "6.0" << 6;
    }

    // Runs the command once, then checks in turn the messages, the backup, the version, the core
    // rows and each column that some later version adds.
    void upgradesEachOlderSchema()
    {
        QFETCH(Schema, schema);
        QFETCH(QStringList, messages);
        QFETCH(UpgradeOutcome, outcome);
        QFETCH(QString, version);
        QFETCH(int, level);

        QTemporaryDir dir;
        const QString path = makeFixture(dir, schema);
        QVERIFY(!path.isEmpty());
        // Taken before the run, this dump is what the backup, or the untouched library, has to
        // match afterwards.
        const QStringList original = UpgradeFixtures::libraryDump(path);
        QStringList coreBefore;
        {
            // The inner block destroys the peek before the command opens the same file.
            CPeek peek(path);
            coreBefore = UpgradeFixtures::coreRows(peek.name());
        }

        CRecordingPrompter prompter;
        CUpgradeCommand command(QStringLiteral("SQLITE;") + path, prompter);
        QCOMPARE(command.Run(), outcome);
        compareMessages(prompter.messages, messages, path);

        // The backup, when one was announced, is the library as it was.
        const QStringList backups = backupsOf(path);
        // A run with nothing due must not leave a copy behind; the other rows expect exactly one.
        QCOMPARE(backups.size(), messages.contains(kBackup) ? 1 : 0);
        if (!backups.isEmpty()) {
            QCOMPARE(UpgradeFixtures::libraryDump(dir.filePath(backups.first())), original);
        } else {
            // With no backup there was nothing to do, so the library itself must still equal the
            // first dump.
            QCOMPARE(UpgradeFixtures::libraryDump(path), original);
        }

        CPeek peek(path);
        // Trimmed because the version may come back padded to the width of its column, as "2.0 "
        // in a char(4).
        QCOMPARE(
            peek.value(QStringLiteral("config"), QStringLiteral("Version")).toString().trimmed(),
            version);
        QCOMPARE(UpgradeFixtures::coreRows(peek.name()), coreBefore);
        // The tempsearch table belongs to level 5 and up. A library that stopped at 2.0 lacks it,
        // and the peek then has to report no columns.
        QCOMPARE(peek.columns(QStringLiteral("tempsearch")).size(), level >= 5 ? 4 : 0);

        const int fixtureLevel = UpgradeFixtures::level(schema);
        for (const auto &c : UpgradeFixtures::laterColumns()) {
            // BPM is named separately because its level alone does not tell that the 5.0 fixture
            // with BPM holds it.
            const bool inFixture =
                c.since <= fixtureLevel || (schema == Schema::V5WithBPM && c.column == "BPM");
            const QString where = c.table + '.' + c.column;
            // A column neither in the fixture nor due yet must be absent. After the run that ends
            // at level 2, for example, a column since 5 that the fixture lacked must still be
            // missing.
            if (!inFixture && c.since > level) {
                QVERIFY2(!peek.columns(c.table).contains(c.column), qPrintable(where));
                continue;
            }
            // Columns the library already had keep their values; only those the upgrade added get
            // the value the step fills in.
            const QVariant expected = inFixture ? c.fixtureValue : c.upgradeValue;
            const QList<QVariant> values = peek.values(c.table, c.column);
            // An empty list would skip the loop below and pass without comparing a single value.
            QVERIFY2(!values.isEmpty(), qPrintable(where));
            for (const QVariant &v : values) {
                // Null is tested by itself because toString() turns it into an empty string, which
                // would also match an empty text.
                if (expected.isNull()) {
                    QVERIFY2(v.isNull(), qPrintable(where));
                } else {
                    QCOMPARE(v.toString(), expected.toString());
                }
            }
        }
    }

    void rerunsAreSafe_data()
    {
        QTest::addColumn<Schema>("schema");
        // The number of runs after which nothing is left to do: two for a library before 2.0,
        // which stops once on the way, and none for one already at 6.0.
        QTest::addColumn<int>("runsToFinish");
        QTest::newRow("before 2.0") << Schema::Before2 << 2;
        QTest::newRow("2.0") << Schema::V2 << 1;
        QTest::newRow("4.0") << Schema::V4 << 1;
        QTest::newRow("5.5") << Schema::V55 << 1;
        QTest::newRow("5.0 with BPM") << Schema::V5WithBPM << 1;
        QTest::newRow("6.0") << Schema::V6 << 0;
    }

    // Running Upgrade again on whatever it left behind changes nothing and
    // loses nothing; a library older than 2.0 needs a second run to reach 6.0.
    void rerunsAreSafe()
    {
        QFETCH(Schema, schema);
        QFETCH(int, runsToFinish);
        QTemporaryDir dir;
        const QString path = makeFixture(dir, schema);
        QVERIFY(!path.isEmpty());
        QStringList coreBefore;
        {
            CPeek peek(path);
            coreBefore = UpgradeFixtures::coreRows(peek.name());
        }
        // Builds a new command and prompter each time, so no state in memory carries over and only
        // the file links one run to the next.
        auto run = [&] {
            CRecordingPrompter prompter;
            CUpgradeCommand command(QStringLiteral("SQLITE;") + path, prompter);
            return command.Run();
        };
        // The outcome of each of these runs is checked case by case above.
        for (int i = 0; i < runsToFinish; ++i) {
            run();
        }
        QStringList settled;
        {
            CPeek peek(path);
            settled = UpgradeFixtures::allRows(peek.name());
            QCOMPARE(peek.value("config", "Version").toString(), QStringLiteral("6.0"));
            // The column counts of the finished 6.0 schema, the same for each starting point. A
            // step that adds a column has to change them here as well.
            QCOMPARE(peek.columns("config").size(), 32);
            QCOMPARE(peek.columns("items").size(), 21);
            QCOMPARE(peek.columns("schedule items").size(), 5);
            QCOMPARE(peek.columns("tempsearch").size(), 4);
            QCOMPARE(UpgradeFixtures::coreRows(peek.name()), coreBefore);
        }
        // Two more runs, each compared with the same settled rows, so a change that only shows on
        // the second repeat is caught too.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(run(), UpgradeOutcome::NothingDone);
            CPeek peek(path);
            QCOMPARE(UpgradeFixtures::allRows(peek.name()), settled);
        }
    }

    // The %1 in both columns becomes the temporary folder when the row runs. An empty reason means
    // that any message will do, as long as there is one.
    void libraryThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "SQLITE;%1/none.sqlite"
                                      << "The library file \"%1/none.sqlite\" does not exist.";
        QTest::newRow("a folder") << "SQLITE;%1"
                                  << "\"%1\" is a folder, not a library file.";
        QTest::newRow("a pipe") << "SQLITE;%1/pipe"
                                << "\"%1/pipe\" is a pipe, not a library file.";
        QTest::newRow("a device") << "SQLITE;/dev/null"
                                  << "\"/dev/null\" is a device, not a library file.";
        QTest::newRow("no file named") << "SQLITE;"
                                       << "No library file is named in \"SQLITE;\".";
        QTest::newRow("unknown kind") << "MDB;%1/x.mdb"
                                      << "Unknown connect text \"MDB;%1/x.mdb\": use "
                                         "\"ODBC;DSN=<name>\", \"SQLITE;<file>\" or "
                                         "\"PSQL;host=<server>;port=<port>;dbname=<database>;"
                                         "user=<name>\".";
        // The expected message explains where a password belongs without repeating the one that
        // was given.
        QTest::newRow("server text with a password")
            << "PSQL;host=db;dbname=church;password=s3cret"
            << "The PostgreSQL connect text is not usable: a password does not belong in it; put "
               "it in ~/.pgpass or PGPASSWORD, or name a PGSERVICE entry. Write it as "
               "\"PSQL;host=<server>;port=<port>;dbname=<database>;user=<name>\".";
        // Settings outside the listed names are refused by name, before any connection could use
        // them.
        QTest::newRow("server setting of its own")
            << "PSQL;host=db;dbname=church;options=-c log_statement=all"
            << "The PostgreSQL connect text is not usable: \"options\" is not one of host, port, "
               "dbname, user, sslmode, connect_timeout, service. Write it as "
               "\"PSQL;host=<server>;port=<port>;dbname=<database>;user=<name>\".";
        // This path is an ordinary file, so it passes the checks on the kind of path and fails on
        // its contents. The wording is left open.
        QTest::newRow("not a database") << "SQLITE;%1/notes.txt"
                                        << "";
    }

    void libraryThatCannotBeOpened()
    {
        QFETCH(QString, connect);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        {
            QFile f(notes);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 46 bytes repeated 50 times make 2300, more than the 100-byte header of an SQLite
            // file, so the contents and not the length are what is wrong.
            f.write(QByteArray("These are not the tables you are looking for.\n").repeated(50));
        }
        const QByteArray notesBefore = readAll(notes);
        // The pipe is made for every row. It does not appear in the listing below, because
        // QDir::Files without QDir::System leaves pipes out.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);

        CRecordingPrompter prompter;
        // Texts such as "SQLITE;/dev/null" have no %1, and arg() would print a warning for them.
        auto withDir = [&](const QString &text) {
            return text.contains("%1") ? text.arg(dir.path()) : text;
        };
        CUpgradeCommand command(withDir(connect), prompter);
        QCOMPARE(command.Run(), UpgradeOutcome::NotOpened);
        // Nothing is done, so no backup is spoken of.
        QCOMPARE(prompter.messages.size(), 1);
        if (reason.isEmpty()) {
            QVERIFY(!prompter.messages.last().isEmpty());
        } else {
            QCOMPARE(prompter.messages.last(), withDir(reason));
        }
        // Nothing is created or changed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"notes.txt"});
        QCOMPARE(readAll(notes), notesBefore);
    }

    // A database without a config table must not be taken for a library older than 2.0, which
    // merely lacks the Version column. The run ends with the database's own error, before any
    // backup is made.
    void versionQueryFailingForAnotherReason()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.sqlite"));
        {
            CPeek peek(path);
            QSqlQuery q(QSqlDatabase::database(peek.name()));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE items (ID integer PRIMARY KEY)")));
        }
        CRecordingPrompter prompter;
        CUpgradeCommand command(QStringLiteral("SQLITE;") + path, prompter);
        QCOMPARE(command.Run(), UpgradeOutcome::Failed);
        QCOMPARE(prompter.messages,
                 (QStringList{UpgradeMessages::error(QStringLiteral("no such table: config")),
                              UpgradeMessages::leftAsItWas()}));
        QVERIFY(backupsOf(path).isEmpty());
    }

    void failedBackupChangesNothing_data()
    {
        QTest::addColumn<Schema>("schema");
        QTest::newRow("before 2.0") << Schema::Before2;
        QTest::newRow("4.0") << Schema::V4;
    }

    // Replaces the clock and the backup function of the command, so a full disk can be played
    // without filling one. Both must be set before Run.
    void failedBackupChangesNothing()
    {
        QFETCH(Schema, schema);
        QTemporaryDir dir;
        const QString path = makeFixture(dir, schema);
        QVERIFY(!path.isEmpty());
        QStringList before;
        {
            CPeek peek(path);
            before = UpgradeFixtures::allRows(peek.name());
        }
        CRecordingPrompter prompter;
        CUpgradeCommand command(QStringLiteral("SQLITE;") + path, prompter);
        // A fixed time makes the backup name predictable: 10 March 2024, 9:30:05 becomes
        // ".bak-20240310-093005" in the message expected below.
        command.now = [] { return QDateTime(QDate(2024, 3, 10), QTime(9, 30, 5)); };
        command.takeBackup = [](CUpgradeDatabase &, const QString &, QString *reason) {
            *reason = QStringLiteral("No space left on device");
            return false;
        };
        QCOMPARE(command.Run(), UpgradeOutcome::BackupFailed);
        // The list ends with the failure: no step is announced after it, so the upgrade stopped
        // there.
        QCOMPARE(prompter.messages,
                 (QStringList{
                     UpgradeMessages::backupReminder(QStringLiteral("SQLITE;") + path),
                     UpgradeMessages::backupFailed(path + QStringLiteral(".bak-20240310-093005"),
                                                   QStringLiteral("No space left on device"))}));
        CPeek peek(path);
        QCOMPARE(UpgradeFixtures::allRows(peek.name()), before);
    }

    // A copy counts as a backup only when it opens, is sound and holds the
    // library's rows: a copy of the main file alone misses what the -wal holds.
    void backupIsCheckedBeforeItCounts()
    {
        QTemporaryDir dir;
        const QString path = makeFixture(dir, Schema::V2);
        QVERIFY(!path.isEmpty());
        // This connection has to stay open to the end of the test. Closing the last one would move
        // the -wal contents into the main file, and the plain copy below would then hold every
        // row.
        CPeek library(path);
        QSqlQuery q(QSqlDatabase::database(library.name()));
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        // Automatic checkpoints are turned off before the insert, so the new row stays in the -wal
        // file.
        QVERIFY(q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO items (Title) VALUES ('In the WAL')")));
        QMap<QString, qint64> counts;
        QString reason;
        QVERIFY2(LibraryBackup::rowCounts(library.name(), &counts, &reason), qPrintable(reason));
        // Four items from the fixture and the one just inserted, which shows that the count
        // includes rows still in the -wal.
        QCOMPARE(counts.value(QStringLiteral("items")), 5);

        const QString mainFileOnly = dir.filePath(QStringLiteral("main-file-only"));
        QVERIFY(QFile::copy(path, mainFileOnly));
        // The copied main file opens as a database but lacks the fifth item, so only the
        // comparison of row counts can reject it.
        QVERIFY(!LibraryBackup::verify(mainFileOnly, counts, &reason));
        QCOMPARE(reason, QStringLiteral("the copy does not hold the same rows as the library"));

        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        {
            QFile f(notes);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("not a library\n").repeated(400));
        }
        QVERIFY(!LibraryBackup::verify(notes, counts, &reason));
        QVERIFY(!reason.isEmpty());

        const QString whole = dir.filePath(QStringLiteral("whole"));
        // VACUUM INTO reads through the open connection, so the new file holds the -wal row as
        // well and matches the counts.
        QVERIFY(q.exec(QStringLiteral("VACUUM INTO '%1'").arg(whole)));
        QVERIFY2(LibraryBackup::verify(whole, counts, &reason), qPrintable(reason));
    }

    // The same time is used throughout, so only what already exists in the folder can change the
    // name. Numbering starts at -2 for the second copy.
    void backupNameNeverOverwrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lib.sqlite"));
        const QDateTime when(QDate(2025, 12, 24), QTime(18, 0, 0));
        const QString first = path + QStringLiteral(".bak-20251224-180000");
        QCOMPARE(LibraryBackup::freeName(path, when), first);
        // Opening for writing creates an empty file; its mere existence takes the name.
        QVERIFY(QFile(first).open(QIODevice::WriteOnly));
        QCOMPARE(LibraryBackup::freeName(path, when), first + QStringLiteral("-2"));
        // A folder blocks the name just as a file does, so the next free one is -3.
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(first + QStringLiteral("-2")).fileName()));
        QCOMPARE(LibraryBackup::freeName(path, when), first + QStringLiteral("-3"));
    }

    // The number at the start of the text counts and the rest is ignored: "4.0b" gives 4.0. Text
    // without a leading number gives 0.0, below every real version.
    void versionNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("6.0") << "6.0" << 6.0;
        QTest::newRow("5.5") << "5.5" << 5.5;
        QTest::newRow("padded char(4)") << "2.0 " << 2.0;
        QTest::newRow("trailing text") << "4.0b" << 4.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("not a number") << "new" << 0.0;
    }

    void versionNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(UpgradeSteps::versionNumber(text), value);
    }

    // When the columns of config are known, they decide; the error text matters only when the list
    // is empty.
    void lacksVersionColumn_data()
    {
        // This driver reports an unknown column as a missing parameter, so the text never names
        // Version.
        const QString access = QStringLiteral(
            "[Microsoft][ODBC Microsoft Access Driver] Too few parameters. Expected 1.");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("lacks");
        QTest::newRow("columns without Version")
            << QStringList{"Max Font", "Top"} << "no such column: Version" << true;
        // The column is found whatever its case, so the failure has another cause and the library
        // is not taken for an old one.
        QTest::newRow("columns with Version, other failure")
            << QStringList{"Max Font", "VERSION"} << "database is locked" << false;
        QTest::newRow("columns with Version decide over Access text")
            << QStringList{"Version"} << access << false;
        QTest::newRow("Access text, columns unknown") << QStringList{} << access << true;
        // An empty list alone is not enough: this error does not speak of a missing column, so the
        // answer is false.
        QTest::newRow("no config table") << QStringList{} << "no such table: config" << false;
    }

    void lacksVersionColumn()
    {
        QFETCH(QStringList, columns);
        QFETCH(QString, error);
        QFETCH(bool, lacks);
        QCOMPARE(UpgradeSteps::lacksVersionColumn(columns, error), lacks);
    }

    // The reminder names the library being changed, never an ODBC password.
    void backupReminderNamesTheLibrary_data()
    {
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("shown");
        QTest::newRow("library file") << "SQLITE;/srv/church/Vesperon.sqlite"
                                      << "/srv/church/Vesperon.sqlite.bak-";
        QTest::newRow("data source") << "ODBC;DSN=Church"
                                     << "the data source DSN=Church!";
        // Only the PWD part goes; the parts on both sides of it stay in their order.
        QTest::newRow("password left out") << "ODBC;DSN=Church;UID=av;PWD=s3cret;Trusted=no"
                                           << "the data source DSN=Church;UID=av;Trusted=no!";
        // The braces make "a;b" one value. Cutting at the first semicolon would leave "b}" in the
        // text, which the "!" straight after "DSN=Church;" rules out.
        QTest::newRow("braced password left out") << "ODBC;DSN=Church;Password={a;b}"
                                                  << "the data source DSN=Church;!";
        QTest::newRow("server library") << "PSQL;host=db.church;port=5433;dbname=songs;user=av"
                                        << "songs on db.church:5433";
        // With a password in it the text is not put as "songs on db.church"; the connect text is
        // shown instead, without the password.
        QTest::newRow("server password left out")
            << "PSQL;host=db.church;dbname=songs;password=s3cret"
            << "PSQL;host=db.church;";
    }

    void backupReminderNamesTheLibrary()
    {
        QFETCH(QString, connect);
        QFETCH(QString, shown);
        const QString text = UpgradeMessages::backupReminder(connect);
        QVERIFY2(text.contains(shown), qPrintable(text));
        // Checked for every row, as the fragment above could be present while a password still
        // stood elsewhere in the text.
        QVERIFY2(!text.contains("s3cret") && !text.contains("a;b"), qPrintable(text));
        QVERIFY2(!text.contains("Vesperon.mdb"), qPrintable(text));
    }

    // Each row leaves out one more source, from the option down to the default library; an empty
    // text means that the source is not given.
    void connectTextChoice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("chosen");
        const QString fallback = QStringLiteral("SQLITE;") + ConnectText::defaultLibraryPath();
        QTest::newRow("option first") << "SQLITE;/a"
                                      << "SQLITE;/b"
                                      << "SQLITE;/c"
                                      << "SQLITE;/a";
        QTest::newRow("then environment") << ""
                                          << "ODBC;DSN=Vesperon"
                                          << "SQLITE;/c"
                                          << "ODBC;DSN=Vesperon";
        QTest::newRow("then setting") << ""
                                      << ""
                                      << "SQLITE;/c"
                                      << "SQLITE;/c";
        QTest::newRow("then the default library") << ""
                                                  << ""
                                                  << "" << fallback;
    }

    void connectTextChoice()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, setting);
        QFETCH(QString, chosen);
        QVERIFY(ConnectText::defaultLibraryPath().endsWith("/Quillmoor/Vesperon/Vesperon.sqlite"));
        // For rows without an environment text this sets the variable to an empty value and does
        // not unset it, so an empty variable has to count as not given.
        qputenv(ConnectText::kEnvironmentVariable, environment.toLocal8Bit());
        QSettings settings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"));
        if (setting.isEmpty()) {
            settings.remove(QLatin1String(ConnectText::kSettingsKey));
        } else {
            settings.setValue(QLatin1String(ConnectText::kSettingsKey), setting);
        }
        // Writes the setting out before choose() is called, which receives only the option and has
        // to look up the other sources itself.
        settings.sync();
        QCOMPARE(ConnectText::choose(option), chosen);
        // Clears up for later tests. Each row sets both the variable and the setting anew, so no
        // row depends on this.
        settings.remove(QLatin1String(ConnectText::kSettingsKey));
        qunsetenv(ConnectText::kEnvironmentVariable);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The .moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUpgradeCommand)
#include "tst_upgradecommand.moc"
