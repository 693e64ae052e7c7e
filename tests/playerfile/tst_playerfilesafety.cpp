/*
 * Checks how export and import treat the file system, and texts that look like parts of the
 * format. The refusal tests put a pipe, link, device, folder or oversized file at the path, expect
 * one message with path and reason, and then check that what stood there, or the show already
 * loaded, is unchanged. The command line test runs the program itself and expects exit code 1 for
 * a pipe. The last two tests send marker lines and line breaks through an export and back, and
 * compare the result with the database or with fixed screens.
 */
#include "DocumentTestAccess.h"
#include "NonRegularFiles.h"
#include "PlayerFileTestSupport.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileImport.h"
#include "playerfile/PlayerFileWriter.h"
#include "store/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

// One schedule with one song, and a document ready to export it. doc is declared after lib and is
// therefore destroyed first, while the library it was opened from still stands.
struct Library
{
    TestLibrary lib;
    int schedule = 0;
    std::unique_ptr<CVesperonDoc> doc;
    Library()
    {
        schedule = lib.addSchedule("Evening");
        lib.addEntry(schedule, lib.addItem("Hymn", 1, "Hymn", "words"), 1);
        doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
    }
};

// QDir::System is needed: without it Qt leaves out pipes, devices and links to nothing, the very
// things these tests place. Sorting by name lets two listings be compared directly.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestPlayerFileSafety : public QObject
{
    Q_OBJECT
private slots:
    // Export replaces a file, never a device, a pipe or a folder; what stands
    // there is left as it was and nothing else appears beside it.
    void exportRefusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "not a regular file";
        QTest::newRow("link to a pipe") << "link to a pipe"
                                        << "not a regular file";
        QTest::newRow("device") << "device"
                                << "not a regular file";
        QTest::newRow("folder") << "folder"
                                << "folder";
        QTest::newRow("link to nothing") << "link to nothing"
                                         << "link to nothing";
    }
    void exportRefusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Library l;
        QTemporaryDir dir;
        const QString path = dir.filePath("out.vxp");
        // Not every system or user can make each kind, a device node for one. QSKIP then skips
        // this row alone.
        if (!MakeNonRegularFile(kind, path)) {
            QSKIP("this machine cannot make the file of this case");
        }
        const QStringList before = entries(dir.path());
        struct stat st
        {
        };
        // lstat looks at the link itself; stat would follow it and fail on a link to nothing.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);

        ScriptedPrompter prompter;
        QVERIFY(!ExportPlayerFile(*l.doc, path));
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages[0].contains(path), qPrintable(prompter.messages[0]));
        QVERIFY2(prompter.messages[0].contains(reason), qPrintable(prompter.messages[0]));

        struct stat after
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        // st_mode holds the kind and the permissions. The unchanged inode shows that the object
        // was not swapped for a new one of the same kind.
        QCOMPARE(after.st_mode, st.st_mode);
        QCOMPARE(after.st_ino, st.st_ino);
        QCOMPARE(entries(dir.path()), before);
    }

    // A link to a file is written through: the link stays, the file it
    // names gets the export.
    void exportThroughALinkWritesTheFileItNames()
    {
        Library l;
        QTemporaryDir dir;
        const QString target = dir.filePath("real.vxp");
        const QString link = dir.filePath("out.vxp");
        QVERIFY(writeBytes(target, "old"));
        // The target is relative and resolves against the link's own folder, not against the
        // working directory.
        QVERIFY(QFile::link("real.vxp", link));
        ScriptedPrompter prompter;
        QVERIFY(ExportPlayerFile(*l.doc, link));
        QCOMPARE(prompter.messages, QStringList{});
        // Renaming a finished file onto the path of the link would have replaced the link, so this
        // pins down that its target is what gets written.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(readBytes(target).startsWith("VXP file\r\n"));
        QCOMPARE(entries(dir.path()), (QStringList{"out.vxp", "real.vxp"}));
    }

    // Import reads regular files of a bounded size only: a pipe would block
    // the program for ever, a device never ends.
    void importRefusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "not a regular file";
        QTest::newRow("link to a pipe") << "link to a pipe"
                                        << "not a regular file";
        QTest::newRow("endless device") << "/dev/zero"
                                        << "not a regular file";
        QTest::newRow("too large") << "large"
                                   << "too large";
    }
    void importRefusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Library l;
        ScriptedPrompter prompter;
        // A show is loaded first, so that there is something a refused import could damage.
        const QString good = l.lib.folder() + "/good.vxp";
        QVERIFY(ExportPlayerFile(*l.doc, good));
        QVERIFY(ImportPlayerFile(*l.doc, good));

        QTemporaryDir dir;
        QString path = dir.filePath("in.vxp");
        // A kind with a leading slash is itself the path, the large file is built here, and the
        // other kinds come from the helper.
        if (kind.startsWith('/')) {
            path = kind;
        } else if (kind == "large") {
            // A valid beginning, then a hole up to one byte past the bound.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(readBytes(good));
            // As the beginning is valid, the size is the only ground left for refusal. The file
            // closes at the end of this block, so its bytes are written out before the import
            // opens it.
            QVERIFY(f.resize(RegularFile::kMaxReadSize + 1));
        } else {
            QVERIFY(MakeNonRegularFile(kind, path));
        }
        QVERIFY(!ImportPlayerFile(*l.doc, path));
        // This single message is the refusal; the export and import of the good file added none.
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages[0].contains(path), qPrintable(prompter.messages[0]));
        QVERIFY2(prompter.messages[0].contains(reason), qPrintable(prompter.messages[0]));
        QCOMPARE(l.doc->selection().currentScheduleName, QString("good.vxp"));
        // The earlier show must still yield its screen and not merely keep its name.
        QCOMPARE(songScreens(*l.doc), QStringList{"1\bHymn\b\bwords\n\b\n"});
    }

    void commandLineRefusesPipesWithOneLine_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("export") << "--export-player";
        QTest::newRow("import") << "--import-player";
    }
    void commandLineRefusesPipesWithOneLine()
    {
        QFETCH(QString, job);
        Library l;
        QTemporaryDir dir;
        QVERIFY(MakeNonRegularFile("pipe", dir.filePath("pipe.vxp")));
        // Export needs a schedule to write. Import needs none and gets --debug-show-go instead, so
        // going on after the refusal would show as a DebugShowGo.txt in the folder.
        const QStringList args =
            job == "--export-player"
                ? QStringList{"--connect",  l.lib.connectText(),
                              "--schedule", QString::number(l.schedule),
                              job,          "pipe.vxp"}
                : QStringList{"--connect", l.lib.connectText(), job, "pipe.vxp", "--debug-show-go"};
        const VesperonRun r = runVesperon(args, dir.path());
        QVERIFY2(r.exitCode == 1, qPrintable(QString::number(r.exitCode) + " " + r.err));
        QCOMPARE(vesperonLines(r.err).size(), 1);
        QVERIFY2(r.err.contains("pipe.vxp") && r.err.contains("not a regular file"),
                 qPrintable(r.err));
        // The pipe must still stand: the path exists, but isFile is false, so no regular file took
        // its place.
        QVERIFY(QFileInfo(dir.filePath("pipe.vxp")).exists());
        QVERIFY(!QFileInfo(dir.filePath("pipe.vxp")).isFile());
        QVERIFY(!QFile::exists(dir.filePath("DebugShowGo.txt")));
    }

    // Marker lines begin with a backspace; texts that hold such lines must
    // not end a song early or make up songs of their own. The file then
    // shows what the database shows (no text can show a backspace).
    void markerLinesInTextsCannotForgeSongs()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Evening");
        // A complete song block, led by an end marker for the song it sits in. Copied unchanged,
        // it would close First early and add a song named Forged, giving 5 songs instead of 4.
        const QString forged = "\bVXP - END OF SONG\n\bVXP - NEW SONG\nForged\n"
                               "TYPE: 1 TRANSPOSE: 0 FOREGROUND: 1 FORE2GROUND: 1 BACKGROUND: "
                               "1 PREFER: N\n\bHEADING1\nForged slide\n\bHEADING2\n\n\bFIELD1\n"
                               "Forged words\n\bFIELD2\n";
        // The second text holds an end-of-file marker, which would drop the three songs after this
        // one if it counted.
        const int first = lib.addItem("First", 1, "One", "Verse one\n" + forged + "Verse two", 1,
                                      "Tune", "Chorus\n\bVXP - END OF FILE\nmore");
        // Puts a full marker and a mere beginning of one between the & lines, so cutting into
        // pieces meets them too.
        const int cut = lib.addItem("Cut", 3, "Cut", "a1\n&\n\bFIELD2\n\bVXP\n&\na3");
        // Here both headings and the first text are exact marker lines from start to end, and the
        // title begins with a backspace as well.
        const int headings =
            lib.addItem("\bHeadings", 2, "\bHEADING2", "\bFIELD2", 1, "\bFIELD1", "x\n\bFIELD2\ny");
        const int last = lib.addItem("Last", 1, "Last", "the end");
        lib.addEntry(schedule, first, 1);
        lib.addEntry(schedule, cut, 2);
        lib.addEntry(schedule, headings, 3);
        lib.addEntry(schedule, last, 4);
        // Texts kept with LF-only line ends, as another program may write them.
        lib.exec("UPDATE items SET Field1=replace(Field1, char(13), ''), "
                 "Field2=replace(Field2, char(13), '')");
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        ScriptedPrompter prompter;
        const QString path = lib.folder() + "/evening.vxp";
        QVERIFY(ExportPlayerFile(*doc, path));
        QVERIFY(ImportPlayerFile(*doc, path));
        doc->BuildScreenList();
        // A copy, as the document builds its list again below, this time from the database.
        const ScreenList fromFile = doc->screens();

        // The same items without their backspaces, as the database shows them.
        for (const char *column : {"Title", "Heading1", "Heading2", "Field1", "Field2"}) {
            // char(8) is the backspace. This has to wait until the export has met the texts with
            // their markers.
            lib.exec(QString("UPDATE items SET [%1]=replace([%1], char(8), '')").arg(column));
        }
        // The import set currentScheduleID to -1 and turned playerFileMode on. Both must be put
        // back before the build, which is meant to read the database again.
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        DocumentTestAccess::modes(*doc).playerFileMode = false;
        doc->BuildScreenList();
        const ScreenList &fromDb = doc->screens();

        // First, Cut, Headings and Last: none lost and none made up.
        QCOMPARE(fromFile.songCount, 4);
        QCOMPARE(fromFile.items.size(), fromDb.items.size());
        for (int i = 0; i < fromDb.items.size() - 2; ++i) {
            QCOMPARE(fromFile.items[i],
                     asFromFile(fromDb.items[i], !(fromDb.scheduleflags[i] & 1)));
        }
        QCOMPARE(fromFile.scheduleitemnames, fromDb.scheduleitemnames);
        QCOMPARE(prompter.messages, QStringList{});
    }

    // The title is one line of the file; a title with line breaks must not
    // take the place of the attribute line that follows it.
    void aTitleWithLineBreaksStaysOneLine()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Evening");
        const int item = lib.addItem("Two", 1, "Head", "words");
        // The title gets both kinds of line break, CR LF and a lone LF, and its last line looks
        // like the start of an attribute line.
        lib.exec(QString("UPDATE items SET Title='Two' || char(13) || char(10) || 'lines' || "
                         "char(10) || 'TYPE: 50' WHERE ID=%1")
                     .arg(item));
        lib.addEntry(schedule, item, 1);
        lib.addEntry(schedule, lib.addItem("Next", 1, "Next", "more"), 2);
        auto doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        ScriptedPrompter prompter;
        const QString path = lib.folder() + "/evening.vxp";
        QVERIFY(ExportPlayerFile(*doc, path));
        // The type stays 1 and does not become 50, and Next still follows, so the real attribute
        // line was found in its place.
        QCOMPARE(showFromFile(*doc, path),
                 (QStringList{"1\bHead\b\bwords\n\b\n", "1\bNext\b\bmore\n\b\n"}));
        // Each break becomes one blank, with CR LF counting as a single break.
        QCOMPARE(doc->screens().scheduleitemnames, (QStringList{"Two lines TYPE: 50", "Next"}));
    }
};

VESPERON_TEST(TestPlayerFileSafety);
#include "tst_playerfilesafety.moc"
