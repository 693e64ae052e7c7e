/*
 * Checks batch jobs from option parsing to the rows they leave behind. Option faults go straight
 * to parseCommandLine() in this process; the other tests start the program on a fresh TestLibrary
 * and compare its exit code, its output and the items table. The test's own database connection
 * stays open while the program works on the same library, so a lock the test holds can block the
 * run. Song files are written to a temporary directory first, then named on the command line.
 */
#include "TestFileBytes.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "app/CommandLine.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>

namespace {} // namespace

// QtTest runs the private slots as tests; a slot ending in _data only fills the rows for the slot
// with the same name, which then runs once for each row.
class TestSongBatch : public QObject
{
    Q_OBJECT
private slots:
    void commandLineFaults_data()
    {
        // The arguments leave out the program name, and the error is only a fragment of the
        // message, so the wording around it can change without breaking a row.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("skip without import")
            << QStringList{"--skip-existing"} << "goes with --import";
        QTest::newRow("export without item")
            << QStringList{"--export-chordpro", "a.cho"} << "needs --item ID";
        QTest::newRow("item without export") << QStringList{"--item", "3"} << "--item goes with";
        QTest::newRow("item not a number")
            << QStringList{"--item", "x", "--export-chordpro", "a.cho"} << "is not a number";
        QTest::newRow("two jobs") << QStringList{"--import", "a.cho", "--statistics", "most-used"}
                                  << "one batch job at a time";
        QTest::newRow("import with schedule")
            << QStringList{"--import", "a.cho", "--schedule", "1"} << "do not go with";
        QTest::newRow("stray argument")
            << QStringList{"--list", "items", "a.cho"} << "Unexpected argument";
    }
    void commandLineFaults()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        CommandLine cl;
        QString message;
        // The list is shaped like argv, with the program name in front. Parsing has to fail and
        // also fill in the message, so a refusal for another reason is caught by the fragment.
        QVERIFY(!parseCommandLine(QStringList{"vesperon"} + args, cl, message));
        QVERIFY2(message.contains(error), qPrintable(message));
    }

    void importTakesEveryPath()
    {
        CommandLine cl;
        QString message;
        // One --import collects the paths up to the next option, in the order given. Nothing
        // creates these three paths here, so parsing has to succeed without them being on disk.
        QVERIFY(parseCommandLine(
            {"vesperon", "--import", "a.cho", "b.xml", "folder", "--skip-existing"}, cl, message));
        QCOMPARE(cl.importPaths, (QStringList{"a.cho", "b.xml", "folder"}));
        QVERIFY(cl.skipExisting && cl.isBatch());
    }

    // --read-only: the import is refused once, for the whole batch, and
    // nothing is added.
    void readOnlyImportIsOneRefusal()
    {
        TestLibrary lib;
        QTemporaryDir dir;
        QStringList files;
        // With three files, a refusal made for each file would show up below as 3 instead of 1.
        for (const char *name : {"a.cho", "b.cho", "c.cho"}) {
            QVERIFY(WriteTestFile(dir.filePath(name), "{title: Song}\n[G]Words\n"));
            files << dir.filePath(name);
        }
        // Counted before the run, so the check holds whatever the library contains at the start.
        const int before = lib.scalar(QStringLiteral("SELECT COUNT(*) FROM [items]"));
        const VesperonRun run = runVesperon(
            QStringList{"--connect", lib.connectText(), "--read-only", "--import"} + files,
            dir.path());
        QVERIFY(run.exitCode > 0);
        QCOMPARE(run.err.count("open for reading only"), 1);
        QVERIFY2(!run.out.contains("imported"), qPrintable(run.out));
        QCOMPARE(lib.scalar(QStringLiteral("SELECT COUNT(*) FROM [items]")), before);
    }

    // A file named by bytes that are not valid in the locale's encoding is
    // read by those bytes and reported, the bytes shown.
    void importsANameNotInTheLocalesEncoding()
    {
        TestLibrary lib;
        QTemporaryDir dir;
        // 0xE8 opens a three-byte sequence in UTF-8, but an "r" follows, so the name is invalid
        // there. The shell's printf below writes the same byte in octal: 3*64 + 5*8 = 232 = 0xE8.
        const QByteArray name = QFile::encodeName(dir.path()) + "/P\xe8re.cho";
        QFile file;
        // Created with the system call because a QString file name would go through the locale's
        // encoding and might not come out as these bytes. O_EXCL makes the call fail if the file
        // is already there.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        // AutoCloseHandle hands the descriptor to the QFile, so close() below also closes it and
        // the content is on disk before the program starts.
        QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write("{title: Notre Pere}\nwords\n");
        file.close();
        // The shell puts the name's bytes on the command line as they are.
        const VesperonRun run =
            runVesperon(QStringList{"--connect", lib.connectText(), "--import"}, dir.path(), {},
                        "set -- \"$@\" \"$(printf 'P\\350re.cho')\"");
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        // The bad byte is expected as the four visible characters \xe8, while the title comes from
        // the file's content and is unaffected.
        QVERIFY2(run.out.contains("P\\xe8re.cho: imported \"Notre Pere\""), qPrintable(run.out));
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items WHERE Title='Notre Pere'"), 1);
        // QTemporaryDir cannot remove a name it cannot read.
        QCOMPARE(::unlink(name.constData()), 0);
    }

    // Two imports of the same songs at once: with --skip-existing every
    // title once, without it every title twice, the copy numbered; both say
    // what they did and neither claims what the other wrote.
    void concurrentImports_data()
    {
        QTest::addColumn<bool>("skipExisting");
        QTest::newRow("skip existing") << true;
        QTest::newRow("number copies") << false;
    }
    void concurrentImports()
    {
        QFETCH(bool, skipExisting);
        // QSKIP leaves the function, so nothing below runs when the tests use a server.
        if (TestLibrary::onServer()) {
            QSKIP("two programs on one SQLite file");
        }
        TestLibrary lib;
        QTemporaryDir dir;
        const int count = 600;
        // Numbers are padded to four digits in the file name only: 7 gives 0007.txt with the first
        // line "Song 7". All 600 first lines differ, so a repeated title can only come from the
        // other run.
        for (int i = 0; i < count; ++i) {
            QVERIFY(WriteTestFile(dir.filePath(QString("%1.txt").arg(i, 4, 10, QChar('0'))),
                                  QString("Song %1\nwords\n").arg(i).toUtf8()));
        }
        QStringList args{"--connect", lib.connectText(), "--import", dir.path()};
        if (skipExisting) {
            args << "--skip-existing";
        }
        // Both elements exist before the thread starts, and each run assigns only its own. Copying
        // or resizing the list while the thread works would make the two share or move data.
        QList<VesperonRun> runs(2);
        // The thread captures the locals by reference and is only created here; it begins at
        // start(), and its import about 50 ms later, while the first may still be at work.
        QThread *second = QThread::create([&] {
            QThread::msleep(50);
            runs[1] = runVesperon(args, dir.path() + "/two");
        });
        // Both directories have to exist before the runs are started in them.
        QDir(dir.path()).mkpath("one");
        QDir(dir.path()).mkpath("two");
        second->start();
        runs[0] = runVesperon(args, dir.path() + "/one");
        // Results are read only after this wait. A QVERIFY between start() and here could return
        // early and leave the thread using destroyed locals.
        second->wait();
        delete second;
        int imported = 0;
        bool allDone = true;
        for (const VesperonRun &run : runs) {
            // On a slow machine (a sanitizer build) the second may wait past
            // the lock's timeout: it says so and fails, having written
            // nothing it does not report.
            if (run.exitCode != 0) {
                QVERIFY2(run.err.contains("locked by another user or program"),
                         qPrintable(run.err));
                allDone = false;
            }
            // Adds up the success lines of both runs, including those of a run that failed
            // partway.
            imported += int(run.out.count(": imported \""));
        }
        // If both finish, 600 titles are reported with --skip-existing and 1200 without. After a
        // lock timeout no fixed total is known, but the two checks below still apply.
        if (allDone) {
            QCOMPARE(imported, skipExisting ? count : 2 * count);
        }
        // The rows in the table have to match what the two runs reported, no more and no less.
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items"), imported);
        // Numbered copies have titles of their own, so even 1200 rows give 1200 distinct titles.
        QCOMPARE(lib.scalar("SELECT COUNT(DISTINCT Title) FROM items"), imported);
    }

    // Through ODBC a refused row is the program's line, not also the
    // driver's warning before it.
    void odbcFailureSaysItOnce()
    {
        const QString driver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
        if (TestLibrary::onServer() || !QFile::exists(driver)) {
            QSKIP("the SQLite ODBC driver (libsqliteodbc) is not installed");
        }
        TestLibrary lib;
        // The trigger aborts any insert into items with a known text, which lets the test
        // recognise the database's reason in the program's output.
        lib.exec("CREATE TRIGGER t BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'no room'); "
                 "END");
        QTemporaryDir dir;
        QVERIFY(WriteTestFile(dir.filePath("song.cho"), "{title: Song}\nwords\n"));
        // The same SQLite file is reached through ODBC here. Leak detection is turned off because
        // a sanitizer build could otherwise report leaks at exit and change the exit code checked
        // below.
        const VesperonRun run =
            runVesperon({"--connect", QString("ODBC;DRIVER=%1;Database=%2").arg(driver, lib.path()),
                         "--import", dir.filePath("song.cho")},
                        dir.path(), {"ASAN_OPTIONS=detect_leaks=0"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("song.cho: skipped: ") && run.out.contains("no room"),
                 qPrintable(run.out));
        // QODBC is the name of Qt's ODBC driver and appears in its warnings.
        QVERIFY2(!run.err.contains("QODBC"), qPrintable(run.err));
    }

    // A library another program holds is said to be held, not merely
    // "locked", and the job fails.
    void libraryHeldByAnotherProgram()
    {
        if (TestLibrary::onServer()) {
            QSKIP("holds a SQLite file");
        }
        TestLibrary lib;
        QTemporaryDir dir;
        QVERIFY(WriteTestFile(dir.filePath("song.cho"), "{title: Song}\nwords\n"));
        // The exclusive transaction on the test's connection keeps the program from writing for
        // the whole run.
        lib.exec("BEGIN EXCLUSIVE");
        const VesperonRun run = runVesperon(
            {"--connect", lib.connectText(), "--import", dir.filePath("song.cho")}, dir.path());
        // Ends the transaction before the checks, so a failing one does not return with the
        // library still locked.
        lib.exec("COMMIT");
        QVERIFY(run.exitCode > 0);
        const QStringList lines = vesperonLines(run.err);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains("locked by another user or program"), qPrintable(run.err));
        QCOMPARE(lib.scalar("SELECT COUNT(*) FROM items"), 0);
    }

    // Import from the command line, then export and import again: the same texts.
    void importAndExportRoundTrip()
    {
        TestLibrary lib;
        QTemporaryDir dir;
        QVERIFY(WriteTestFile(
            dir.filePath("song.cho"),
            "{title: Batch Song}\n{artist: Someone}\n[G]Amazing [D]grace\n\n[C]Second\n"));
        // The length 3 is needed because the literal starts with a zero byte and would otherwise
        // count as empty. Repeated 50 times it gives 150 bytes that are not song text.
        QVERIFY(
            WriteTestFile(dir.filePath("junk.cho"), QByteArray("\x00\x01\x02", 3).repeated(50)));
        const QStringList connect{"--connect", lib.connectText()};
        VesperonRun run = runVesperon(
            connect + QStringList{"--import", dir.filePath("song.cho"), dir.filePath("junk.cho")},
            dir.path());
        QCOMPARE(run.exitCode, 1); // one file was refused
        QVERIFY2(run.out.contains("song.cho: imported \"Batch Song\""), qPrintable(run.out));
        QVERIFY2(run.out.contains("junk.cho: skipped: "), qPrintable(run.out));

        QSqlQuery q(lib.db().db());
        QVERIFY(q.exec("SELECT ID, Field1 FROM items WHERE Title='Batch Song'") && q.next());
        const QString id = q.value(0).toString();
        const QString field1 = q.value(1).toString();
        q.finish(); // no read lock held while the program writes
        // The stored form writes [G] as {G}, ends lines with CR LF and turns the blank line
        // between the verses into a line holding "&".
        QCOMPARE(field1.trimmed(), QString("{G}Amazing {D}grace\r\n&\r\n{C}Second"));

        // The format name builds both the file name and the option: "chordpro" gives out.chordpro
        // and --export-chordpro.
        for (const QString &format : {QString("chordpro"), QString("openlyrics")}) {
            const QString out = dir.filePath("out." + format);
            run = runVesperon(connect + QStringList{"--item", id, "--export-" + format, out},
                              dir.path());
            QVERIFY2(run.exitCode == 0, qPrintable(run.err));
            QVERIFY(ReadTestFile(out).contains("Amazing"));
        }
        run = runVesperon(connect + QStringList{"--import", dir.filePath("out.chordpro")},
                          dir.path());
        QCOMPARE(run.exitCode, 0);
        // The first import still owns the title, so the copy is numbered (2) instead of replacing
        // it.
        QVERIFY2(run.out.contains("imported \"Batch Song (2)\""), qPrintable(run.out));
        QVERIFY(q.exec("SELECT Field1 FROM items WHERE Title='Batch Song (2)'") && q.next());
        // Equal stored text shows that chords and the verse break survived the trip through
        // ChordPro; the OpenLyrics file is not imported again.
        QCOMPARE(q.value(0).toString().trimmed(), field1.trimmed());

        run = runVesperon(
            connect + QStringList{"--item", "999", "--export-chordpro", dir.filePath("x.cho")},
            dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("There is no item with ID 999."));
    }
};

// The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file; without it
// the meta-object code is missing at link time.
VESPERON_TEST(TestSongBatch);
#include "tst_songbatch.moc"
