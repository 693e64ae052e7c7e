// VXupgrade never leaves a library stuck: an upgrade cut short anywhere (a
// kill, a lock, a full disk) is finished by the next run, and the library
// then holds what an uninterrupted upgrade gives it, as Vesperon shows it.

#include "ProgramRun.h"
#include "RecordingPrompter.h"
#include "UpgradeCommand.h"
#include "UpgradeCommandLine.h"
#include "UpgradeFixtures.h"
#include "UpgradeSteps.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using UpgradeFixtures::Schema;

namespace {

QStringList backupsOf(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + QStringLiteral(".bak-*")}, QDir::Files);
}

// Every file beside the library, so that a test sees anything left behind.
QStringList filesBeside(const QString &path)
{
    return QFileInfo(path).dir().entryList(QDir::Files, QDir::Name);
}

// The first line where two dumps differ, for a readable failure.
QString firstDifference(const QStringList &actual, const QStringList &expected)
{
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString a = i < actual.size() ? actual[i] : QStringLiteral("<none>");
        const QString e = i < expected.size() ? expected[i] : QStringLiteral("<none>");
        if (a != e) {
            return QStringLiteral("line %1:\n  actual:   %2\n  expected: %3").arg(i).arg(a, e);
        }
    }
    return QString();
}

// A dump with the columns of each table and the fields of each row sorted
// by name: for libraries whose columns were added in another order.
QStringList byName(QStringList dump)
{
    for (QString &line : dump) {
        const bool table = line.startsWith(QStringLiteral("table "));
        const QString separator = table ? QStringLiteral(", ") : QStringLiteral("|");
        QString body = line;
        QString head;
        if (table) {
            head = line.left(line.indexOf(QLatin1Char('(')) + 1);
            body = line.mid(head.size()).chopped(1);
        }
        QStringList parts = body.split(separator);
        parts.sort();
        line = head + parts.join(separator) + (table ? QStringLiteral(")") : QString());
    }
    return dump;
}

#define COMPARE_DUMPS(actual, expected)                                                            \
    do {                                                                                           \
        const QString difference = firstDifference(actual, expected);                              \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                    \
    } while (false)

// Runs statements one by one, each committed alone, as a driver without
// transactions leaves them when the program dies after the last of them.
bool applyStatements(const QString &path, const QStringList &statements, QString *error)
{
    static int counter = 0;
    const QString name = QStringLiteral("apply-%1").arg(++counter);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString &sql : statements) {
            if (ok && !q.exec(sql)) {
                ok = false;
                *error = sql + QStringLiteral(": ") + q.lastError().text();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Every step in the order an old library goes through them.
std::vector<UpgradeStep> allSteps()
{
    std::vector<UpgradeStep> steps{UpgradeSteps::toVersion2()};
    for (const UpgradeStep &step : UpgradeSteps::laterSteps()) {
        steps.push_back(step);
    }
    return steps;
}

// What an uninterrupted upgrade makes of a fixture: the library's dump and
// what Vesperon's --debug-show-go writes for each of its schedules.
struct Reference
{
    QStringList dump;
    QList<QByteArray> shows;
};

// Upgrades until nothing is left to do; false when a run fails. An SQLite
// library is upgraded in this process, which is quicker; an ODBC data
// source by the program, as unixODBC keeps what the unloaded driver
// allocated, which is not ours to report in sanitizer builds.
bool upgradeToTheEnd(const QString &connect, QString *why)
{
    const bool odbc = connect.startsWith(QStringLiteral("ODBC;"));
    for (int run = 0; run < 3; ++run) {
        int exitCode = kExitUpgraded;
        QStringList lines;
        if (odbc) {
            const ProgramRun result =
                runUpgrade(connect, {QStringLiteral("ASAN_OPTIONS=detect_leaks=0")});
            exitCode = result.exitCode;
            lines = result.lines;
            lines << result.errors;
        } else {
            CRecordingPrompter prompter;
            const UpgradeOutcome outcome = CUpgradeCommand(connect, prompter).Run();
            exitCode = outcome == UpgradeOutcome::Upgraded      ? kExitUpgraded
                       : outcome == UpgradeOutcome::NothingDone ? kExitNothingDone
                                                                : kExitFailed;
            lines = prompter.messages;
        }
        if (exitCode == kExitNothingDone) {
            return true;
        }
        if (exitCode != kExitUpgraded) {
            *why = QStringLiteral("run %1 ended %2:\n%3")
                       .arg(run)
                       .arg(exitCode)
                       .arg(lines.join(QLatin1Char('\n')));
            return false;
        }
    }
    *why = QStringLiteral("still not done after three runs");
    return false;
}

// Schedules 1 and 2, and 3 ("Large") when the fixture has added items.
QList<QByteArray> showsOf(const QString &path, const QString &folder, int schedules, QString *why)
{
    QList<QByteArray> shows;
    for (int schedule = 1; schedule <= schedules; ++schedule) {
        QByteArray text;
        const ProgramRun run = debugShowGo(path, folder, schedule, &text);
        if (run.exitCode != 0) {
            *why = QStringLiteral("Vesperon does not open the library: ") + run.errors;
        }
        shows << text;
    }
    return shows;
}

} // namespace

class TestUpgradeInterrupted : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QHash<QString, Reference> m_references;

    // An old library: a fixture schema with generated items added.
    struct Fixture
    {
        Schema schema;
        int items = 0;     // items as a large library holds them (addItems)
        int tinyItems = 0; // items with a title only, packed densely
        QString key() const
        {
            return QStringLiteral("%1-%2-%3").arg(int(schema)).arg(items).arg(tinyItems);
        }
    };

    static bool makeFixture(const QString &path, const Fixture &fixture, QString *error)
    {
        QFile::remove(path);
        if (!UpgradeFixtures::create(path, fixture.schema, error) ||
            (fixture.items > 0 && !UpgradeFixtures::addItems(path, fixture.items, error))) {
            return false;
        }
        return fixture.tinyItems == 0 ||
               applyStatements(path,
                               {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                                               "i+1 FROM n WHERE i < %1) INSERT INTO items (Title, "
                                               "Type, Subtype, VPD, Transpose, PreferFlats) SELECT "
                                               "'T' || i, 1, 1, 1, 0, 0 FROM n")
                                    .arg(fixture.tinyItems)},
                               error);
    }

    // The reference of a fixture, made once per test run.
    const Reference *reference(const Fixture &fixture)
    {
        const QString key = fixture.key();
        if (!m_references.contains(key)) {
            const QString path = m_dir.filePath(QStringLiteral("reference-%1.sqlite").arg(key));
            QString why;
            Reference reference;
            if (!makeFixture(path, fixture, &why) ||
                !upgradeToTheEnd(QStringLiteral("SQLITE;") + path, &why)) {
                qWarning("reference: %s", qPrintable(why));
                return nullptr;
            }
            reference.dump = UpgradeFixtures::libraryDump(path);
            reference.shows = showsOf(path, m_dir.filePath(QStringLiteral("show-") + key),
                                      fixture.items > 0 ? 3 : 2, &why);
            if (!why.isEmpty()) {
                qWarning("reference: %s", qPrintable(why));
                return nullptr;
            }
            m_references.insert(key, reference);
        }
        return &m_references[key];
    }

    // The library at path holds what the reference holds, and Vesperon shows
    // the same for the first `schedules` schedules (all when -1).
    void compareWithReference(const QString &path, const Reference &expected, int schedules = -1)
    {
        COMPARE_DUMPS(UpgradeFixtures::libraryDump(path), expected.dump);
        QString why;
        const QList<QByteArray> shows =
            showsOf(path, QFileInfo(path).dir().filePath(QStringLiteral("show")),
                    schedules < 0 ? int(expected.shows.size()) : schedules, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        for (int i = 0; i < shows.size(); ++i) {
            QVERIFY2(shows[i] == expected.shows[i],
                     qPrintable(QStringLiteral("schedule %1").arg(i + 1)));
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void prefixOfAStepIsFinished_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("prefix");
        const std::vector<UpgradeStep> steps = allSteps();
        for (const char *driver : {"sqlite", "odbc"}) {
            for (int s = 0; s < int(steps.size()); ++s) {
                const QStringList statements = steps[size_t(s)].statements();
                for (int j = 0; j < statements.size(); ++j) {
                    QTest::addRow("%s: step to %s after %d of %d", driver,
                                  qPrintable(steps[size_t(s)].version), j, int(statements.size()))
                        << QString::fromLatin1(driver) << s << j;
                }
            }
            QTest::addRow("%s: every step done", driver)
                << QString::fromLatin1(driver) << int(steps.size()) << 0;
        }
    }

    // A library older than 2.0 with the steps before `step` done and the
    // first `prefix` statements of `step` run, each committed on its own (a
    // driver without transactions, killed right after them): the next runs
    // finish the upgrade with the values of an uninterrupted one.
    void prefixOfAStepIsFinished()
    {
        QFETCH(QString, driver);
        QFETCH(int, step);
        QFETCH(int, prefix);
        const Reference *expected = reference({Schema::Before2});
        QVERIFY(expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        const QString connect = driver == QLatin1String("odbc") ? sqliteOdbcConnect(path)
                                                                : QStringLiteral("SQLITE;") + path;
        if (connect.isEmpty()) {
            QSKIP("the SQLite ODBC driver (libsqliteodbc) is not installed");
        }
        QString error;
        QVERIFY2(makeFixture(path, {Schema::Before2}, &error), qPrintable(error));
        const std::vector<UpgradeStep> steps = allSteps();
        QStringList statements;
        for (int s = 0; s < step; ++s) {
            statements << steps[size_t(s)].statements();
        }
        if (step < int(steps.size())) {
            statements << steps[size_t(step)].statements().mid(0, prefix);
        }
        QVERIFY2(applyStatements(path, statements, &error), qPrintable(error));

        QString why;
        QVERIFY2(upgradeToTheEnd(connect, &why), qPrintable(why));
        // Schedule 1 holds the entries whose transpositions the step to 2.0
        // fills in; the dump compares every other value.
        compareWithReference(path, *expected, 1);
    }

    void libraryLeftStuckByAnOlderVXupgrade_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("messages");
        // VXupgrade before this design wrote the version first in the step to
        // 2.0 and before adding BPM in the step to 6.0; cut short after it,
        // it left a library that it then found "already upgraded".
        QTest::newRow("2.0 without Bar_screen and Transpose")
            << QStringList{"alter table config add Version char(4)",
                           "update config set Version='2.0'",
                           "alter table config add Foreground3 smallint",
                           "update config set Foreground3=1",
                           "alter table config add Foreground4 smallint",
                           "update config set Foreground4=2",
                           "alter table config add Chord_screen smallint",
                           "update config set Chord_screen=5"}
            << QStringList{UpgradeMessages::completed("2.0"), UpgradeMessages::upgradedTo("3.0"),
                           UpgradeMessages::upgradedTo("4.0"), UpgradeMessages::upgradedTo("5.0"),
                           UpgradeMessages::upgradedTo("6.0")};
        QStringList toSixWithoutBPM;
        for (const UpgradeStep &step : allSteps()) {
            toSixWithoutBPM << step.statements();
        }
        toSixWithoutBPM << "alter table items drop column BPM";
        QTest::newRow("6.0 without BPM")
            << toSixWithoutBPM << QStringList{UpgradeMessages::completed("6.0")};
    }

    // Such a library gets the parts it lacks, with their values, and keeps
    // its version; Vesperon then shows what it shows after an uninterrupted
    // upgrade.
    void libraryLeftStuckByAnOlderVXupgrade()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, messages);
        const Reference *expected = reference({Schema::Before2});
        QVERIFY(expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, {Schema::Before2}, &error), qPrintable(error));
        QVERIFY2(applyStatements(path, statements, &error), qPrintable(error));

        const ProgramRun run = runUpgradeOn(path);
        QCOMPARE(run.exitCode, kExitUpgraded);
        QCOMPARE(run.lines.mid(2), messages);
        QCOMPARE(runUpgradeOn(path).exitCode, kExitNothingDone);
        COMPARE_DUMPS(byName(UpgradeFixtures::libraryDump(path)), byName(expected->dump));
        QString why;
        QCOMPARE(showsOf(path, dir.filePath(QStringLiteral("show")), 2, &why), expected->shows);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void lockHeldByAnotherProgram_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("rollback journal") << "DELETE";
        QTest::newRow("WAL") << "WAL";
    }

    // Another program holds a write transaction for longer than VXupgrade
    // waits: the run fails, says so, leaves the library as it was, and a run
    // after the lock is gone finishes the upgrade.
    void lockHeldByAnotherProgram()
    {
        QFETCH(QString, journal);
        const Reference *expected = reference({Schema::V2});
        QVERIFY(expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, {Schema::V2}, &error), qPrintable(error));
        QVERIFY(applyStatements(path, {QStringLiteral("PRAGMA journal_mode=") + journal}, &error));
        const QStringList before = UpgradeFixtures::libraryDump(path);

        ProgramRun run;
        {
            CPeek holder(path);
            QSqlQuery q(QSqlDatabase::database(holder.name()));
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            run = runUpgradeOn(path);
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        }
        QCOMPARE(run.exitCode, kExitFailed);
        QVERIFY2(run.lines.filter(QStringLiteral("error database is locked")).size() == 1,
                 qPrintable(run.lines.join('\n')));
        QVERIFY2(run.lines.last().contains(QStringLiteral("left as it was")),
                 qPrintable(run.lines.last()));
        COMPARE_DUMPS(UpgradeFixtures::libraryDump(path), before);

        QCOMPARE(runUpgradeOn(path).exitCode, kExitUpgraded);
        compareWithReference(path, *expected);
    }

    // A lock that passes within VXupgrade's wait is waited for.
    void passingLockIsWaitedFor()
    {
        const Reference *expected = reference({Schema::V2});
        QVERIFY(expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, {Schema::V2}, &error), qPrintable(error));
        {
            CPeek holder(path);
            QSqlQuery q(QSqlDatabase::database(holder.name()));
            QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QProcess process;
            process.setProcessEnvironment(programEnvironment());
            process.start(QStringLiteral(VXUPGRADE_BINARY),
                          {QStringLiteral("--connect"), QStringLiteral("SQLITE;") + path,
                           QStringLiteral("--upgrade")});
            QVERIFY(process.waitForStarted());
            QTest::qWait(1000);
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), kExitUpgraded);
        }
        compareWithReference(path, *expected);
    }

    // Rows that another program's open connection still keeps in the -wal
    // file are part of the library: the backup holds them and the upgrade
    // keeps them.
    void walLibraryIsBackedUpWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, {Schema::V2}, &error), qPrintable(error));
        CPeek other(path);
        QSqlQuery q(QSqlDatabase::database(other.name()));
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO items (Title, Type, Subtype, VPD) VALUES "
                                      "('Only in the WAL', 1, 1, 1)")));
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        const QStringList before = UpgradeFixtures::libraryDump(path);
        QVERIFY(before.filter(QStringLiteral("Only in the WAL")).size() == 1);

        const ProgramRun run = runUpgradeOn(path);
        QCOMPARE(run.exitCode, kExitUpgraded);
        const QStringList backups = backupsOf(path);
        QCOMPARE(backups.size(), 1);
        COMPARE_DUMPS(UpgradeFixtures::libraryDump(dir.filePath(backups.first())), before);
        const QStringList after = UpgradeFixtures::libraryDump(path);
        QCOMPARE(after.filter(QStringLiteral("Only in the WAL")).size(), 1);

        // Nothing left to do: no new backup.
        QCOMPARE(runUpgradeOn(path).exitCode, kExitNothingDone);
        QCOMPARE(backupsOf(path), backups);
    }

    // The backup is a whole library that opens and is the library as it was;
    // a run that changes nothing makes none.
    void backupIsTheLibraryAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, {Schema::V4, 200}, &error), qPrintable(error));
        const QStringList before = UpgradeFixtures::libraryDump(path);
        QCOMPARE(runUpgradeOn(path).exitCode, kExitUpgraded);
        const QStringList backups = backupsOf(path);
        QCOMPARE(backups.size(), 1);
        COMPARE_DUMPS(UpgradeFixtures::libraryDump(dir.filePath(backups.first())), before);
        const QStringList files = filesBeside(path);
        QCOMPARE(runUpgradeOn(path).exitCode, kExitNothingDone);
        QCOMPARE(filesBeside(path), files);
    }

    // The disk fills in the middle of a step (simulated with a file-size
    // limit on the program, as a full disk answers writes the same way): the
    // step is undone, the run fails and says how far it got, and a run with
    // room finishes the upgrade.
    void writeFailureInAStep()
    {
        // Short rows packed densely: the five columns that the step to 6.0
        // fills in widen them by a tenth, which the pages cannot absorb.
        const Fixture fixture{Schema::V2, 0, 20000};
        const Reference *expected = reference(fixture);
        QVERIFY(expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, fixture, &error), qPrintable(error));
        const QStringList before = UpgradeFixtures::libraryDump(path);
        // Room for the backup and the rollback journal, not for the library to grow.
        const rlim_t limit = rlim_t(QFileInfo(path).size() + 16384);
        const ProgramRun run = runUpgradeOn(path, [limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit fsize{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &fsize);
        });
        QCOMPARE(run.exitCode, kExitFailed);
        QVERIFY2(run.lines.filter(QRegularExpression(QStringLiteral("^error "))).size() == 1,
                 qPrintable(run.lines.join('\n')));
        QVERIFY2(run.lines.last().contains(QStringLiteral("Run VXupgrade again")),
                 qPrintable(run.lines.join('\n')));
        // Whole steps only: the library is at a version with all of its parts.
        CPeek peek(path);
        const QString version = peek.value("config", "Version").toString();
        QVERIFY2(run.lines.last().contains(version), qPrintable(run.lines.last()));
        const double v = UpgradeSteps::versionNumber(version);
        for (const auto &c : UpgradeFixtures::laterColumns()) {
            QCOMPARE(peek.columns(c.table).contains(c.column), c.since <= v);
        }
        if (v == 2.0) {
            COMPARE_DUMPS(UpgradeFixtures::libraryDump(path), before);
        }

        QCOMPARE(runUpgradeOn(path).exitCode, kExitUpgraded);
        compareWithReference(path, *expected);
    }

    // A run killed while writing the backup leaves the unfinished copy and
    // its journal; the next run clears them away and writes a whole one.
    void unfinishedCopyIsClearedAway()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, {Schema::V2}, &error), qPrintable(error));
        const QString unfinished = path + QStringLiteral(".bak-20240310-093005.partial");
        for (const QString &name : {unfinished, unfinished + QStringLiteral("-journal")}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("cut short");
        }
        QCOMPARE(runUpgradeOn(path).exitCode, kExitUpgraded);
        const QStringList backups = backupsOf(path);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(filesBeside(path),
                 (QStringList{QStringLiteral("Vesperon.sqlite"), backups.first()}));
    }

    // The backup cannot be written (a file-size limit below the library's
    // size, as a full disk would answer): nothing is changed and no part of
    // a copy is left.
    void backupThatCannotBeWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(makeFixture(path, {Schema::V2, 200}, &error), qPrintable(error));
        const QStringList before = UpgradeFixtures::libraryDump(path);
        const rlim_t limit = rlim_t(QFileInfo(path).size() / 2);
        const ProgramRun run = runUpgradeOn(path, [limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit fsize{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &fsize);
        });
        QCOMPARE(run.exitCode, kExitBackupFailed);
        QVERIFY2(run.lines.last().endsWith(QStringLiteral("Nothing was changed.")),
                 qPrintable(run.lines.last()));
        QCOMPARE(filesBeside(path), QStringList{QStringLiteral("Vesperon.sqlite")});
        COMPARE_DUMPS(UpgradeFixtures::libraryDump(path), before);
    }

    // A real full disk: a small tmpfs, where the machine lets the test mount one.
    void fullDisk()
    {
        const Fixture fixture{Schema::V2, 1500};
        const Reference *expected = reference(fixture);
        QVERIFY(expected);
        QTemporaryDir scratch;
        const QString made = scratch.filePath(QStringLiteral("made.sqlite"));
        QString error;
        QVERIFY2(makeFixture(made, fixture, &error), qPrintable(error));
        const qint64 size = QFileInfo(made).size();

        QTemporaryDir mountPoint;
        auto mount = [&](qint64 bytes, bool remount) {
            QStringList arguments{
                QStringLiteral("-t"),
                QStringLiteral("tmpfs"),
                QStringLiteral("-o"),
                (remount ? QStringLiteral("remount,size=%1") : QStringLiteral("size=%1"))
                    .arg((bytes + 4095) / 4096 * 4096),
                QStringLiteral("tmpfs"),
                mountPoint.path()};
            return runProgram(QStringLiteral("mount"), arguments).exitCode == 0;
        };
        if (!mount(size * 3 / 2, false)) {
            QSKIP("cannot mount a tmpfs here; writeFailureInAStep simulates the full disk");
        }
        struct Unmount
        {
            QString dir;
            ~Unmount() { runProgram(QStringLiteral("umount"), {dir}); }
        } unmount{mountPoint.path()};

        const QString path = QDir(mountPoint.path()).filePath(QStringLiteral("Vesperon.sqlite"));
        QVERIFY(QFile::copy(made, path));
        const QStringList before = UpgradeFixtures::libraryDump(path);

        // No room for the backup: nothing is changed and no part of a copy is left.
        ProgramRun run = runUpgradeOn(path);
        QCOMPARE(run.exitCode, kExitBackupFailed);
        QCOMPARE(filesBeside(path), QStringList{QStringLiteral("Vesperon.sqlite")});
        COMPARE_DUMPS(UpgradeFixtures::libraryDump(path), before);

        // Room for the backup but not for the whole upgrade.
        QVERIFY(mount(size * 9 / 4, true));
        run = runUpgradeOn(path);
        QCOMPARE(run.exitCode, kExitFailed);
        QVERIFY2(run.lines.last().contains(QStringLiteral("Run VXupgrade again")),
                 qPrintable(run.lines.join('\n')));
        for (const QString &backup : backupsOf(path)) {
            QFile::remove(QFileInfo(path).dir().filePath(backup));
        }

        QVERIFY(mount(size * 6, true));
        QCOMPARE(runUpgradeOn(path).exitCode, kExitUpgraded);
        compareWithReference(path, *expected);
    }
};

QTEST_GUILESS_MAIN(TestUpgradeInterrupted)
#include "tst_upgradeinterrupted.moc"
