/*
 * Tests what the batch jobs leave on disk and report when they replace earlier output or cannot
 * write. A short and a long schedule come from Library, whose job method turns a job's name into
 * arguments; the tests run one after the other in the same folder and compare the files before and
 * after. Write failures are real ones, made with a full tmpfs, a file size limit, a pipe in place
 * of a file, or /dev/full.
 */
#include "NonRegularFiles.h"
#include "TestFileBytes.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A small tmpfs mounted on a folder of its own, for a disk that really
// fills up; unmounted again when the object goes. Mounting needs root.
class SmallDisk
{
public:
    SmallDisk()
    {
        if (!m_dir.isValid()) {
            return;
        }
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=1m", "tmpfs", m_dir.path()});
        // A missing mount program, a lack of rights and a wait of over 20 seconds all leave
        // m_mounted false, which the test takes as a reason to skip.
        m_mounted = mount.waitForFinished(20000) && mount.exitStatus() == QProcess::NormalExit &&
                    mount.exitCode() == 0;
    }
    // The unmount runs before m_dir is destroyed, since a destructor's body comes before its
    // members' destructors. QTemporaryDir could not remove its folder while a disk is mounted on
    // it.
    ~SmallDisk()
    {
        if (m_mounted) {
            QProcess::execute("umount", {m_dir.path()});
        }
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

    // Fills what is left of the disk; true when a write was refused for want
    // of space.
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(m_dir.filePath("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            return false;
        }
        const QByteArray block(4096, 'f');
        bool full = false;
        // The bound is 4096 blocks of 4096 bytes, 16 MiB against a disk of 1 MiB, so the loop
        // normally stops at the first refusal for want of space. Any other outcome leaves full
        // false after the last round.
        for (int i = 0; i < 4096 && !full; ++i) {
            full = ::write(fd, block.constData(), size_t(block.size())) < 0 && errno == ENOSPC;
        }
        // Single bytes then try for room that a whole block could not use. Being refused for want
        // of space is expected here; any other error makes the result false.
        for (int i = 0; i < 64 && full; ++i) {
            if (::write(fd, block.constData(), 1) < 0 && errno != ENOSPC) {
                full = false;
            }
        }
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// A library with two schedules of clearly different length, so that a job on the long one has to
// replace and outgrow what the short one left.
struct Library
{
    TestLibrary lib;
    int longSchedule = 0;
    int shortSchedule = 0;
    Library()
    {
        shortSchedule = lib.addSchedule("Short");
        longSchedule = lib.addSchedule("Long");
        lib.addEntry(shortSchedule, lib.addItem("Welcome", 1, "Welcome", "Good evening"), 1);
        for (int i = 1; i <= 4; ++i) {
            // Each song has 40 lines of 19 characters, 760 in all, which is enough to spread a
            // song over several screens.
            lib.addEntry(longSchedule,
                         lib.addItem(QString("Song %1").arg(i), 5, QString("Song %1").arg(i),
                                     QString("line %1 of the song\n").arg(i).repeated(40)),
                         i);
        }
    }
    // Any name other than "render" and "dump" gives the export job. The output names are relative,
    // so the files land in the folder the run is started in.
    QStringList job(const QString &name, int schedule) const
    {
        QStringList args{"--connect", lib.connectText(), "--schedule", QString::number(schedule)};
        if (name == "render") {
            args << "--render"
                 << "screens"
                 << "--size"
                 << "320x200";
        } else if (name == "dump") {
            args << "--debug-show-go";
        } else {
            args << "--export-player"
                 << "out.vxp";
        }
        return args;
    }
};

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below folder (names relative to it) with its bytes.
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> out;
    QDir dir(folder);
    // Hidden files are listed so that a leftover temporary file with a leading dot is noticed.
    // Subfolders are neither listed nor entered.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        out.insert(name, bytesOf(dir.filePath(name)));
    }
    return out;
}

} // namespace

class TestBatchOutputs : public QObject
{
    Q_OBJECT
private slots:
    // A render into a folder that holds an earlier, longer render leaves
    // only the new screens; other files stay.
    void renderRemovesStaleScreensOnly()
    {
        Library l;
        QTemporaryDir dir;
        const QString folder = dir.filePath("screens");
        VesperonRun r = runVesperon(l.job("render", l.longSchedule), dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const int longCount = QDir(folder).entryList({"screen-*.png"}).size();
        // The short render makes three screens, 000 to 002, so with more than four here there are
        // at least screens 003 and 004 for it to remove.
        QVERIFY(longCount > 4);
        // These names probe what counts as a screen. The list expected below shows that 0003 and
        // 1200, with more than three digits, are removed as stale, while a single digit, another
        // name or a further extension keeps a file.
        QVERIFY(QFile::copy(folder + "/screen-000.png", folder + "/screen-0003.png"));
        QVERIFY(QFile::copy(folder + "/screen-000.png", folder + "/screen-1200.png"));
        QVERIFY(QFile::copy(folder + "/screen-000.png", folder + "/cover.png"));
        QVERIFY(QFile::copy(folder + "/screen-000.png", folder + "/screen-7.png"));
        QVERIFY(QFile::copy(folder + "/screen-000.png", folder + "/screen-002.png.bak"));
        // A folder with a screen's name must stay. mkdir fails if the name is taken, so the long
        // render may reach screen-009.png at most.
        QVERIFY(QDir(folder).mkdir("screen-010.png"));

        r = runVesperon(l.job("render", l.shortSchedule), dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Folders are listed too, so that screen-010.png is part of the comparison.
        QCOMPARE(
            QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"cover.png", "screen-000.png", "screen-001.png", "screen-002.png",
                         "screen-002.png.bak", "screen-010.png", "screen-7.png"}));
        QVERIFY(QFileInfo(folder + "/screen-010.png").isDir());
    }

    // A screen file's name taken by a pipe or a device is not replaced.
    void renderRefusesAScreenNameThatIsNoFile()
    {
        Library l;
        QTemporaryDir dir;
        const QString folder = dir.filePath("screens");
        QVERIFY(QDir().mkpath(folder));
        // The short render needs this name for its second screen, so the pipe is met in the middle
        // of the job.
        QVERIFY(MakeNonRegularFile(QStringLiteral("pipe"), folder + "/screen-001.png"));
        const VesperonRun r = runVesperon(l.job("render", l.shortSchedule), dir.path());
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(vesperonLines(r.err).size(), 1);
        QVERIFY2(r.err.contains("screen-001.png") && r.err.contains("not a regular file"),
                 qPrintable(r.err));
        QVERIFY(QFileInfo::exists(folder + "/screen-001.png"));
        // Still there but not a regular file: the pipe was neither removed nor replaced.
        QVERIFY(!QFileInfo(folder + "/screen-001.png").isFile());
    }

    // A write that fails (a full disk, a file size limit) is a failure with
    // the system's reason; what the folder held before stays as it was, and
    // no cut-off or temporary file is left.
    void failedWritesKeepWhatWasThere_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        // Three jobs with two causes each make six rows. The reasons are the system's texts for
        // ENOSPC and EFBIG.
        for (const char *job : {"render", "dump", "export"}) {
            QTest::addRow("%s, full disk", job) << job << true << "No space left on device";
            QTest::addRow("%s, file size limit", job) << job << false << "File too large";
        }
    }
    void failedWritesKeepWhatWasThere()
    {
        QFETCH(QString, job);
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        Library l;
        SmallDisk disk;
        QTemporaryDir plain;
        QString dir = plain.path();
        if (fullDisk) {
            if (!disk.mounted()) {
                QSKIP("cannot mount a small tmpfs here (needs root)");
            }
            dir = disk.path();
        }
        // Earlier outputs of a successful run, then something that marks them.
        VesperonRun r = runVesperon(l.job(job, l.shortSchedule), dir);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // A render writes to its own subfolder, the other jobs straight into the folder of the
        // run.
        const QString folder = job == "render" ? dir + "/screens" : dir;
        const QMap<QString, QByteArray> before = contents(folder);
        QVERIFY(!before.isEmpty());
        // Filled only now, since the first run needed room for its outputs.
        if (fullDisk) {
            QVERIFY(disk.fill());
        }

        // Going over the file size limit raises SIGXFSZ, which would end the process. An ignored
        // signal stays ignored in the programs a shell starts, so the write fails with EFBIG
        // instead and the program can report it.
        r = runVesperon(l.job(job, l.longSchedule), dir, {},
                        fullDisk ? QString() : QString("trap '' XFSZ; ulimit -f 2"));
        QVERIFY2(r.exitCode == 1, qPrintable(QString::number(r.exitCode) + " " + r.err));
        QCOMPARE(vesperonLines(r.err).size(), 1);
        QVERIFY2(r.err.contains(reason), qPrintable(r.err));
        // That text would mean that the error number was lost before the message was made.
        QVERIFY2(!r.err.contains("Unknown error"), qPrintable(r.err));
        QVERIFY(!r.out.contains("written"));

        const QMap<QString, QByteArray> after = contents(folder);
        for (auto it = after.begin(); it != after.end(); ++it) {
            // The file that SmallDisk::fill wrote after the first listing.
            if (it.key() == "filler") {
                continue;
            }
            // Unchanged files pass. A changed or new one goes on to the checks below, which a dump
            // or an export cannot pass, so for those jobs the earlier file must be intact and
            // nothing may be added.
            if (before.contains(it.key()) && before.value(it.key()) == it.value()) {
                continue;
            }
            // Only a screen written whole may have come in.
            QVERIFY2(job == "render" && it.key().startsWith("screen-") && it.key().endsWith(".png"),
                     qPrintable(it.key()));
            // Decoding the whole image shows that the file is complete; a cut-off one gives a null
            // image.
            QImageReader png(folder + "/" + it.key());
            QVERIFY2(!png.read().isNull(), qPrintable(it.key()));
        }
        // The loop above cannot notice a file that has gone, so the earlier names are checked
        // separately. A failed render must not have removed any of the old screens.
        for (auto it = before.begin(); it != before.end(); ++it) {
            QVERIFY2(after.contains(it.key()), qPrintable(it.key()));
        }
    }

    // The jobs that print their result fail, with the system's reason, when
    // the standard output cannot take it.
    void unwritableStandardOutputIsAFailure_data()
    {
        QTest::addColumn<QStringList>("job");
        QTest::newRow("statistics") << QStringList{"--statistics", "most-used"};
        QTest::newRow("import") << QStringList{"--import", "song.txt"};
        QTest::newRow("search") << QStringList{"--search", "grace", "--songs"};
        QTest::newRow("debug show go") << QStringList{"--schedule", "1", "--debug-show-go"};
    }
    void unwritableStandardOutputIsAFailure()
    {
        QFETCH(QStringList, job);
        if (!QFileInfo::exists("/dev/full")) {
            QSKIP("no /dev/full here");
        }
        Library l;
        QTemporaryDir dir;
        // Only the import row reads this file, but it is written for each row to keep the body the
        // same.
        QVERIFY(WriteTestFile(dir.filePath("song.txt"),
                              "Amazing Grace\n\nAmazing grace, how sweet the sound\n"));
        // The shell sends standard output to /dev/full, where every write fails with ENOSPC.
        // Output is often buffered, so the failure may show only when the buffer is flushed, and
        // the program has to notice it then too.
        const VesperonRun r = runVesperon(QStringList{"--connect", l.lib.connectText()} + job,
                                          dir.path(), {}, "exec >/dev/full");
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(vesperonLines(r.err).size(), 1);
        QVERIFY2(r.err.contains("No space left on device"), qPrintable(r.err));
    }
};

VESPERON_TEST(TestBatchOutputs);
#include "tst_batchoutputs.moc"
