/*
 * Runs the two library jobs through the program and checks exit codes, printed lines and the files
 * left on disk. The first test is a chain: the library it creates is the source of the copy, and
 * the copy is then opened in turn, so each step needs the one before. The second creates a new
 * library for each row, runs one command that must be refused and checks that the library is
 * unchanged. Both work in a QTemporaryDir, which is removed with its files when the test ends.
 */
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// --create-library and --copy-library-to as an operator runs them.
class TestLibraryBatch : public QObject
{
    Q_OBJECT
private slots:
    void createsAndMovesALibrary()
    {
        QTemporaryDir dir;
        const QString made = "SQLITE;" + dir.filePath("made.sqlite");
        VesperonRun r = runVesperon({"--create-library", made, "--starter"}, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.out.trimmed(), QString("Created the starter library."));

        // The library made opens like any other.
        r = runVesperon({"--connect", made, "--list", "schedules"}, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains("Sunday Morning"), qPrintable(r.out));

        const QString copy = dir.filePath("copy.sqlite");
        // --connect names the source of the copy and --copy-library-to its target.
        r = runVesperon({"--connect", made, "--copy-library-to", "SQLITE;" + copy}, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() >= 9, qPrintable(r.out));
        QCOMPARE(lines.at(0), QString("Colours: 18 rows"));
        // One row is written in the singular; 18 and 0 take the plural.
        QCOMPARE(lines.at(2), QString("config: 1 row"));
        QCOMPARE(lines.at(6), QString("tempsearch: 0 rows"));
        QCOMPARE(lines.at(7), QString("Picture files the items name (every PC needs them at "
                                      "these paths):"));
        QCOMPARE(lines.at(8), "  " + dir.filePath("pictures/sunrise.png"));

        r = runVesperon({"--connect", "SQLITE;" + copy, "--list", "schedules"}, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains("Sunday Morning"), qPrintable(r.out));
    }

    // The word dir in angle brackets stands for the temporary folder, whose path is not known
    // until the test body runs. The start column holds the beginning of the message; what comes
    // after it is free.
    void refusesWithOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("create over a library")
            << QStringList{"--create-library", "SQLITE;<dir>/made.sqlite"}
            << "vesperon: Cannot create the library: <dir>/made.sqlite already holds the "
               "library's tables [Colours], [VPD], [config], [items], [Schedules], [schedule "
               "items], [tempsearch]"
            << 1;
        // Source and target are the same file, so the tables found in the target stop the job.
        QTest::newRow("copy over a library")
            << QStringList{"--connect", "SQLITE;<dir>/made.sqlite", "--copy-library-to",
                           "SQLITE;<dir>/made.sqlite"}
            << "vesperon: Cannot copy the library: <dir>/made.sqlite already holds" << 1;
        QTest::newRow("copy to a folder that is not there")
            << QStringList{"--connect", "SQLITE;<dir>/made.sqlite", "--copy-library-to",
                           "SQLITE;<dir>/none/copy.sqlite"}
            << "vesperon: Cannot copy the library: Cannot create the library file" << 1;
        // A source library that cannot be opened gives exit code 2; the other refusals here give
        // 1.
        QTest::newRow("copy from a library that is not there")
            << QStringList{"--connect", "SQLITE;<dir>/none.sqlite", "--copy-library-to",
                           "SQLITE;<dir>/copy.sqlite"}
            << "vesperon: Cannot copy the library: The library SQLITE;<dir>/none.sqlite cannot be "
               "opened: The library file"
            << 2;
        QTest::newRow("server text with a password")
            << QStringList{"--create-library", "PSQL;host=db;dbname=x;password=secret"}
            << "vesperon: Cannot create the library: The PostgreSQL connect text is not usable"
            << 1;
    }
    void refusesWithOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, start);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        VesperonRun r =
            runVesperon({"--create-library", "SQLITE;" + dir.filePath("made.sqlite")}, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The lambda's file object is gone, and the file closed, before the program opens the
        // library. The bytes are the yardstick for the comparison at the end.
        const QByteArray before = [&] {
            QFile f(dir.filePath("made.sqlite"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // args is this run's own copy of the row's list, so it can be changed in place.
        for (QString &a : args) {
            a.replace("<dir>", dir.path());
        }
        r = runVesperon(args, dir.path());
        QCOMPARE(r.exitCode, exitCode);
        const QStringList lines = vesperonLines(r.err);
        QCOMPARE(lines.size(), 1);
        // replace() changes the string it is called on, hence the copy of start.
        QVERIFY2(lines.first().startsWith(QString(start).replace("<dir>", dir.path())),
                 qPrintable(lines.first()));
        // The refusal goes to the error output alone.
        QVERIFY(r.out.isEmpty());
        QFile f(dir.filePath("made.sqlite"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // copy.sqlite is the target in the row whose source is missing; a failed copy must not
        // leave a file there.
        QVERIFY(!QFileInfo::exists(dir.filePath("copy.sqlite")));
    }
};

VESPERON_TEST(TestLibraryBatch);
#include "tst_librarybatch.moc"
