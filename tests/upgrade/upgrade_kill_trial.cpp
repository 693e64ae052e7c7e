// The kill -9 trial of VXupgrade: on a large 2.0 library, `vxupgrade
// --upgrade` is killed with SIGKILL at a random moment of its run, then run
// again until it has nothing left to do; the library must then hold what an
// uninterrupted upgrade gives it, value for value, and Vesperon must open it
// and show the same screens. Run by scripts/upgrade-kill-trial; too slow for
// every test run.

#include "ProgramRun.h"
#include "UpgradeCommandLine.h"
#include "UpgradeFixtures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// What two libraries are compared by: dump holds the stored values, shows the output of Vesperon
// for schedules 1 to 3, in that order. Both are plain lists, so == compares them entry by entry.
struct Library
{
    QStringList dump;
    QList<QByteArray> shows;
};

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    // Output to a pipe or a file is buffered in blocks; the flush lets a line appear as soon as
    // its trial is over, which matters in a run that takes long.
    std::fflush(stdout);
}

// Reads a library in both ways a trial compares. folder is handed to debugShowGo, and the callers
// give a different one for the reference and for each run, so that their output does not mix.
Library look(const QString &path, const QString &folder)
{
    Library library;
    library.dump = UpgradeFixtures::libraryDump(path);
    for (int schedule = 1; schedule <= 3; ++schedule) {
        QByteArray text;
        // A failed start is stored as a fixed sentence instead of ending the look. The list keeps
        // its three entries, and a library that does not open differs from a reference that does.
        if (debugShowGo(path, folder, schedule, &text).exitCode != 0) {
            text = "Vesperon does not open the library";
        }
        library.shows << text;
    }
    return library;
}

// What the kill left: the version a fresh reader sees, whether a step was
// under way (a hot rollback journal, which the next opening undoes), and
// unfinished backup copies.
QString stateAfterKill(const QString &path)
{
    QStringList state;
    const QFileInfo journal(path + QStringLiteral("-journal"));
    // An empty journal is not counted as hot. With a hot one the library is not opened here at
    // all, so undoing the step is left to the rerun that follows.
    if (journal.exists() && journal.size() > 0) {
        state << QStringLiteral("a step under way (hot journal)");
    } else {
        const QString name = QStringLiteral("peek");
        {
            // The inner block ends the life of q and db before removeDatabase is called; Qt warns
            // that the connection is still in use if a copy of it remains. Opening read-only keeps
            // this look from changing what the kill left.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QSqlQuery q(db);
            if (db.open() && q.exec(QStringLiteral("select Version from config")) && q.next()) {
                state << QStringLiteral("Version %1").arg(q.value(0).toString().trimmed());
            } else {
                state << QStringLiteral("Version unreadable");
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    const QFileInfo info(path);
    const QStringList partial =
        info.dir().entryList({info.fileName() + QStringLiteral(".bak-*.partial*")}, QDir::Files);
    const QStringList backups =
        info.dir().entryList({info.fileName() + QStringLiteral(".bak-*")}, QDir::Files);
    // The second pattern matches the unfinished copies too, so they are subtracted. With one
    // finished copy and one whose name goes on with .partial, backups has 2 entries and partial 1,
    // and the line says "1 backup(s)".
    state << QStringLiteral("%1 backup(s)").arg(backups.size() - partial.size());
    if (!partial.isEmpty()) {
        state << QStringLiteral("an unfinished backup copy");
    }
    return state.join(QStringLiteral(", "));
}

} // namespace

// Makes one 2.0 library, upgrades a copy of it undisturbed as the reference, then kills and reruns
// the upgrade on a new copy for each trial. The exit code is 0 if every trial ended like the
// reference, 1 if one did not, and 2 if the library or the reference could not be made, in which
// case no trial runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("kill -9 trial of vxupgrade --upgrade"));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Trials (20)."),
                                        QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption itemsOption(QStringLiteral("items"),
                                         QStringLiteral("Items in the library (20000)."),
                                         QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the kill moments (random)."),
                                        QStringLiteral("S"));
    const QCommandLineOption walOption(QStringLiteral("wal"),
                                       QStringLiteral("Put the library in WAL mode first."));
    const QCommandLineOption keepOption(
        QStringLiteral("keep"), QStringLiteral("Work in DIR and keep it."), QStringLiteral("DIR"));
    parser.addOptions({runsOption, itemsOption, seedOption, walOption, keepOption});
    parser.process(app);
    const int runs = parser.value(runsOption).toInt();
    const int items = parser.value(itemsOption).toInt();
    // The seed is printed with the library's size, so that a series can be repeated with --seed.
    // The kill moments also depend on the measured run time, so the same seed gives the same
    // milliseconds just when that time is the same.
    const quint32 seed = parser.isSet(seedOption) ? parser.value(seedOption).toUInt()
                                                  : QRandomGenerator::system()->generate();
    QRandomGenerator random(seed);

    QTemporaryDir temporary;
    // The temporary folder is deleted when main returns; a folder given with --keep stays, and may
    // hold files of an earlier series. That is why files and folders are removed below before they
    // are made again.
    const QString work = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    QDir().mkpath(work);
    const QString fixture = QDir(work).filePath(QStringLiteral("fixture.sqlite"));
    QFile::remove(fixture);
    QString error;
    if (!UpgradeFixtures::create(fixture, UpgradeFixtures::Schema::V2, &error) ||
        !UpgradeFixtures::addItems(fixture, items, &error)) {
        say(QStringLiteral("cannot make the library: ") + error);
        return 2;
    }
    // WAL mode is recorded in the database file itself, so setting it once on the fixture carries
    // over to the reference and to the copies of the trials.
    if (parser.isSet(walOption)) {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal"));
        db.setDatabaseName(fixture);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
            say(QStringLiteral("cannot put the library in WAL mode"));
            return 2;
        }
    }
    // The connection is closed here, once db and q have left their block and before the first copy
    // is taken, because QFile::copy takes the main file alone and not a -wal file beside it.
    // Without --wal there is no such connection and the call does nothing.
    QSqlDatabase::removeDatabase(QStringLiteral("wal"));
    say(QStringLiteral("library: %1 items, version 2.0, %2 bytes%3; seed %4")
            .arg(items)
            .arg(QFileInfo(fixture).size())
            .arg(parser.isSet(walOption) ? QStringLiteral(", WAL mode") : QString())
            .arg(seed));

    // The uninterrupted upgrade, timed: the kills fall within its run time.
    const QString referencePath = QDir(work).filePath(QStringLiteral("reference/Vesperon.sqlite"));
    QDir().mkpath(QFileInfo(referencePath).path());
    // QFile::copy does not overwrite, so a reference left by an earlier series would otherwise be
    // kept, already upgraded.
    QFile::remove(referencePath);
    QFile::copy(fixture, referencePath);
    QElapsedTimer clock;
    clock.start();
    const ProgramRun referenceRun = runUpgradeOn(referencePath);
    const qint64 runTime = clock.elapsed();
    if (referenceRun.exitCode != kExitUpgraded) {
        say(QStringLiteral("the uninterrupted upgrade failed: ") + referenceRun.lines.join('\n'));
        return 2;
    }
    const Library reference =
        look(referencePath, QDir(work).filePath(QStringLiteral("reference/show")));
    // A reference that does not open has to stop the series: the same sentence would stand in the
    // results of the trials, and two failures would compare as equal screens.
    if (reference.shows.contains("Vesperon does not open the library")) {
        say(QStringLiteral("Vesperon does not open the upgraded reference library"));
        return 2;
    }
    say(QStringLiteral("uninterrupted upgrade: %1 ms, exit 0").arg(runTime));

    int same = 0;
    for (int run = 1; run <= runs; ++run) {
        const QString folder = QDir(work).filePath(QStringLiteral("run-%1").arg(run));
        // Backups or partial copies of an earlier series in a kept folder would be counted as left
        // by this kill and spoil the check for tidiness.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("Vesperon.sqlite"));
        QFile::copy(fixture, path);

        // bounded() leaves out its upper limit, hence the + 1: with a run time of 1200 ms the kill
        // falls between 0 and 1200 ms, both included.
        const int killAt = int(random.bounded(quint32(runTime) + 1));
        QProcess process;
        process.setProcessEnvironment(programEnvironment());
        process.start(QStringLiteral(VXUPGRADE_BINARY),
                      {QStringLiteral("--connect"), QStringLiteral("SQLITE;") + path,
                       QStringLiteral("--upgrade")});
        process.waitForStarted();
        QString kill;
        // The wait serves as the timer: it returns false when killAt milliseconds pass with the
        // program still running. A program that ends sooner is still a valid trial and goes
        // through the same checks.
        if (process.waitForFinished(killAt)) {
            kill = QStringLiteral("finished before the kill (exit %1)").arg(process.exitCode());
        } else {
            process.kill(); // SIGKILL
            // The process must be gone before the library is looked at, as until then it could
            // still write or hold its locks.
            process.waitForFinished();
            // The last line that is not empty tells how far the upgrade said it had got. Output
            // still in the program's own buffer is lost with the kill.
            const QStringList said = QString::fromLocal8Bit(process.readAllStandardOutput())
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            kill = QStringLiteral("killed after: \"%1\"")
                       .arg(said.isEmpty() ? QStringLiteral("(nothing said)") : said.last());
        }
        // This has to come before the reruns, which open the library and so undo the interrupted
        // step.
        const QString state = stateAfterKill(path);

        QStringList reruns;
        // Stops at the first rerun that does not report an upgrade. A kill halfway typically gives
        // "0,3": one rerun finishes the work and the next finds nothing to do. A kill after the
        // work was done gives "3" at once, and three upgrades in a row end the loop without a 3,
        // so the trial fails.
        for (int again = 0; again < 3; ++again) {
            const ProgramRun rerun = runUpgradeOn(path);
            reruns << QString::number(rerun.exitCode);
            if (rerun.exitCode != kExitUpgraded) {
                break;
            }
        }
        const Library result = look(path, QDir(folder).filePath(QStringLiteral("show")));
        const bool dumpSame = result.dump == reference.dump;
        const bool showsSame = result.shows == reference.shows;
        // Nothing of a copy cut short may stay beside the library.
        const bool tidy =
            QDir(folder).entryList({QStringLiteral("*.partial*")}, QDir::Files).isEmpty();
        const bool ok = dumpSame && showsSame && tidy && reruns.last() == QLatin1String("3");
        same += ok ? 1 : 0;
        // The free texts go in through one arg() call with several arguments, which replaces its
        // place markers in a single pass; a % in the program's output is therefore not taken for a
        // marker.
        say(QStringLiteral("run %1: kill at %2 ms, %3; left %4; reruns exit %5; %6")
                .arg(run, 2)
                .arg(killAt, 4)
                .arg(kill, state, reruns.join(QLatin1Char(',')),
                     ok ? QStringLiteral("same as uninterrupted")
                        : QStringLiteral("DIFFERENT (%1%2%3)")
                              .arg(dumpSame ? QString() : QStringLiteral("values "),
                                   showsSame ? QString() : QStringLiteral("screens "),
                                   tidy ? QString() : QStringLiteral("an unfinished copy left"))));
        // The folder of a trial that differed is left alone, but outlasts the program just with
        // --keep, as it otherwise lies in the temporary folder.
        if (ok && !parser.isSet(keepOption)) {
            QDir(folder).removeRecursively();
        }
    }
    say(QStringLiteral("%1 of %2 interrupted upgrades ended with the library of an uninterrupted "
                       "one that Vesperon opens")
            .arg(same)
            .arg(runs));
    return same == runs ? 0 : 1;
}
