/*
 * Runs the real vxupgrade and vesperon programs as child processes on SQLite libraries in
 * temporary folders. Exit codes and output lines are compared with the texts UpgradeMessages
 * builds, so program and test share one wording. The last test chains both programs: vesperon is
 * tried on an old library, vxupgrade is repeated until it reports no further success, and vesperon
 * must then list the schedule's titles.
 */
#include "ProgramRun.h"
#include "RecordingPrompter.h"
#include "UpgradeFixtures.h"
#include "UpgradeSteps.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using UpgradeFixtures::Schema;

// Lets Schema values stand in QTest data columns.
Q_DECLARE_METATYPE(UpgradeFixtures::Schema)

class TestUpgradeCli : public QObject
{
    Q_OBJECT

private slots:
    void headlessRun_data()
    {
        // Stand for lines that contain the library's path, which is not known until headlessRun
        // has made its temporary folder.
        const QString reminder = QStringLiteral("<reminder>");
        const QString backup = QStringLiteral("<backup>");
        QTest::addColumn<bool>("libraryExists");
        QTest::addColumn<Schema>("schema");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        // One run takes one step: a library from before 2.0 ends at "2.0", not at the newest
        // version.
        QTest::newRow("upgraded") << true << Schema::Before2 << 0
                                  << QStringList{reminder, backup,
                                                 UpgradeMessages::upgradedTo("2.0")};
        QTest::newRow("already upgraded")
            << true << Schema::V6 << 3 << QStringList{UpgradeMessages::notDone()};
        // No file is created for this row, so its schema goes unused; headlessRun puts the path in
        // for %1.
        QTest::newRow("cannot open")
            << false << Schema::V6 << 2 << QStringList{"The library file \"%1\" does not exist."};
    }

    void headlessRun()
    {
        QFETCH(bool, libraryExists);
        QFETCH(Schema, schema);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        if (libraryExists) {
            QString error;
            QVERIFY2(UpgradeFixtures::create(path, schema, &error), qPrintable(error));
        }
        const ProgramRun run = runUpgradeOn(path);
        QCOMPARE(run.exitCode, exitCode);
        // Must come before the loop: a failed QCOMPARE returns, so run.lines[i] cannot go out of
        // range below.
        QCOMPARE(run.lines.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i] == QLatin1String("<backup>")) {
                // The rest of the backup's name is left open, so the line is matched by its
                // beginning; this holds while the message has no text after the file name.
                QVERIFY2(run.lines[i].startsWith(UpgradeMessages::backupSaved(path + ".bak-")),
                         qPrintable(run.lines[i]));
            } else if (lines[i] == QLatin1String("<reminder>")) {
                QCOMPARE(run.lines[i], UpgradeMessages::backupReminder("SQLITE;" + path));
            } else {
                // QString::arg warns when a text has no place marker, hence the test for %1.
                QCOMPARE(run.lines[i], lines[i].contains("%1") ? lines[i].arg(path) : lines[i]);
            }
        }
    }

    // An error is a failure: the run says so and that the library is as it was.
    void errorExitsNonZero()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.sqlite"));
        {
            // The inner block closes this connection before vxupgrade opens the file. The query is
            // declared after peek, so it is destroyed first and does not outlive its connection.
            CPeek peek(path);
            QSqlQuery q(QSqlDatabase::database(peek.name()));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE items (ID integer PRIMARY KEY)")));
        }
        const ProgramRun run = runUpgradeOn(path);
        QCOMPARE(run.exitCode, 5);
        // The whole output is compared, so neither the reminder nor a backup line may appear
        // before the error.
        QCOMPARE(run.lines, (QStringList{UpgradeMessages::error("no such table: config"),
                                         UpgradeMessages::leftAsItWas()}));
    }

    void badOption()
    {
        const ProgramRun run =
            runProgram(QStringLiteral(VXUPGRADE_BINARY), {QStringLiteral("--upgrad")});
        // The complaint belongs on stderr; stdout, which carries the upgrade messages, stays
        // empty.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.lines.isEmpty());
        QVERIFY(run.errors.startsWith(QStringLiteral("vxupgrade: ")));
    }

    void vesperonShowsTheUpgradedLibrary_data()
    {
        QTest::addColumn<Schema>("schema");
        QTest::addColumn<bool>("openedBefore");
        QTest::newRow("before 2.0") << Schema::Before2 << false;
        QTest::newRow("2.0") << Schema::V2 << false;
        QTest::newRow("4.0") << Schema::V4 << false;
        QTest::newRow("5.5") << Schema::V55 << false;
        QTest::newRow("5.0 with BPM") << Schema::V5WithBPM << false;
        // The one schema vesperon accepts without an upgrade; 5.5 still has the 5.0 columns and is
        // refused.
        QTest::newRow("6.0") << Schema::V6 << true;
    }

    // Vesperon refuses a library that lacks any column it binds, so its
    // opening the library proves the upgrade made the whole schema.
    void vesperonShowsTheUpgradedLibrary()
    {
        QFETCH(Schema, schema);
        QFETCH(bool, openedBefore);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesperon.sqlite"));
        QString error;
        QVERIFY2(UpgradeFixtures::create(path, schema, &error), qPrintable(error));
        const QString folder = dir.filePath(QStringLiteral("show"));
        QVERIFY(QDir().mkpath(folder));

        // Shows that the later success comes from the upgrade: vesperon must fail here on every
        // schema but the current one.
        QCOMPARE(debugShowGo(path, folder).exitCode == 0, openedBefore);

        // Upgrade until there is nothing left to do.
        int runs = 0;
        // A third successful run fails the test, which also keeps the loop from going on forever.
        // For 6.0 the first run already exits with 3 and the body is never entered. A failed
        // upgrade ends the loop too, and is left for the vesperon run below to expose.
        while (runUpgradeOn(path).exitCode == 0) {
            QVERIFY(++runs <= 2);
        }

        const ProgramRun show = debugShowGo(path, folder);
        QVERIFY2(show.exitCode == 0, qPrintable(show.errors));
        QFile dump(QDir(folder).filePath(QStringLiteral("DebugShowGo.txt")));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(dump.readAll());
        const QStringList titles = UpgradeFixtures::scheduleOneTitles();
        for (int i = 0; i < titles.size(); ++i) {
            // Entries are numbered from 0, so the first title is looked for as "Title 0 " followed
            // by its text.
            QVERIFY2(text.contains(QStringLiteral("Title %1 %2").arg(i).arg(titles[i])),
                     qPrintable(titles[i]));
        }
        QVERIFY(!text.contains(QStringLiteral("**Not Found**")));
    }
};

// A core application without a GUI is enough, since the programs under test run in processes of
// their own.
QTEST_GUILESS_MAIN(TestUpgradeCli)
#include "tst_upgradecli.moc"
