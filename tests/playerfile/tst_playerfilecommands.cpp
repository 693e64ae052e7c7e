/*
 * Exports a schedule to a player file and imports it again, both by calling the code directly and
 * by starting the program with command line options. OnExportPlayer and OnImportPlayer get their
 * path from a scripted file dialog, while ExportPlayerFile and ImportPlayerFile are handed one.
 * Exported bytes are compared with the encoded result of PlayerFileText for the same document, so
 * the dialog and the command line have to produce the same file. Failures are checked by their
 * message or exit code and by what stays unchanged: the file shown so far or the file on disk.
 */
#include "DocumentTestAccess.h"
#include "PlayerFileTestSupport.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"
#include "VesperonProcess.h"

#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileCommandsUi.h"
#include "playerfile/PlayerFileWriter.h"
#include "text/Windows1252.h"

#include <QDir>
#include <QFileDialog>
#include <QTest>

namespace {
// A dialog step for the scripted prompter: notes the name the dialog
// proposes, picks file and accepts.
std::function<int(QDialog &)> choose(const QString &file, QString *proposed = nullptr,
                                     QString *suffix = nullptr)
{
    // Everything is captured by value because the step runs after this function has returned. The
    // strings behind proposed and suffix belong to the caller and must outlive the dialog run.
    return [=](QDialog &d) {
        // The cast is not checked, so this step may be queued only where the next dialog is a
        // QFileDialog.
        auto &dialog = static_cast<QFileDialog &>(d);
        if (proposed) {
            *proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        }
        if (suffix) {
            *suffix = dialog.defaultSuffix();
        }
        // Must come after the notes above, since it replaces the proposed name they read.
        dialog.selectFile(file);
        return int(QDialog::Accepted);
    };
}

// One schedule with one item, and a document that has it selected. The order of the members
// matters: doc is destroyed before lib, which opened it.
struct Library
{
    TestLibrary lib;
    int schedule = 0;
    std::unique_ptr<CVesperonDoc> doc;
    Library()
    {
        // The trailing blanks let the export test see that they are dropped from the proposed file
        // name.
        schedule = lib.addSchedule("Evening   ");
        lib.addEntry(schedule, lib.addItem("Hymn", 1, "Hymn", "words"), 1);
        doc = lib.openDocument();
        // Nothing picks a schedule here, so the selection is set by hand. The ID and the name have
        // to belong to the same schedule.
        DocumentTestAccess::selection(*doc).currentScheduleID = schedule;
        DocumentTestAccess::selection(*doc).currentScheduleName = "Evening   ";
    }
};

} // namespace

class TestPlayerFileCommands : public QObject
{
    Q_OBJECT
private slots:
    void exportProposesTheScheduleNameAndAddsTheExtension()
    {
        Library l;
        ScriptedPrompter prompter;
        QString proposed, suffix;
        // The name is picked without an extension, so the .vxp on the file read below was added by
        // the export.
        prompter.dialogs.push_back(choose(l.lib.folder() + "/sunday", &proposed, &suffix));
        OnExportPlayer(*l.doc, nullptr);
        QCOMPARE(proposed, QString("Evening.vxp"));
        QCOMPARE(suffix, QString("vxp"));
        QCOMPARE(readBytes(l.lib.folder() + "/sunday.vxp"),
                 Windows1252::encodeTextMode(PlayerFileText(*l.doc)));
        QCOMPARE(prompter.messages, QStringList{});
    }

    void replacingAFileIsAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no keeps it") << int(Prompter::Answer::No) << false;
        QTest::newRow("yes replaces it") << int(Prompter::Answer::Yes) << true;
    }
    void replacingAFileIsAsked()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        Library l;
        ScriptedPrompter prompter;
        const QString path = l.lib.folder() + "/old.vxp";
        QVERIFY(writeBytes(path, "old"));
        prompter.dialogs.push_back(choose(path));
        // The question about replacing comes after the file dialog was accepted, so both a dialog
        // step and an answer have to be queued before the call.
        prompter.answers.push_back(Prompter::Answer(answer));
        OnExportPlayer(*l.doc, nullptr);
        QCOMPARE(prompter.questions.size(), 1);
        QVERIFY(prompter.questions[0].contains("old.vxp"));
        // Asks only whether the old bytes are still there. What an export writes is compared in
        // the test above.
        QCOMPARE(readBytes(path) != "old", replaced);
    }

    void exportThatCannotCreateNamesTheFile()
    {
        Library l;
        ScriptedPrompter prompter;
        const QString path = l.lib.folder() + "/no/such/folder/x.vxp";
        QVERIFY(!ExportPlayerFile(*l.doc, path));
        QCOMPARE(prompter.messages.size(), 1);
        // The message shows the path with the platform's separators, so the expected text is
        // converted in the same way.
        QVERIFY2(prompter.messages[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(prompter.messages[0]));
        QVERIFY(!QFile::exists(path));
    }

    void importTakesTheFileAndCancelChangesNothing()
    {
        Library l;
        ScriptedPrompter prompter;
        const QString path = l.lib.folder() + "/sunday.vxp";
        QVERIFY(ExportPlayerFile(*l.doc, path));
        int updates = 0;
        QObject::connect(l.doc.get(), &CVesperonDoc::viewsNeedUpdate, [&] { ++updates; });

        // No step is queued for this call, which the prompter takes as a cancel.
        OnImportPlayer(*l.doc, nullptr); // cancelled
        QCOMPARE(l.doc->selection().currentScheduleID, l.schedule);
        QVERIFY(!l.doc->modes().playerFileMode);

        // A piece is planted first, so that finding none afterwards shows that the import cleared
        // it.
        DocumentTestAccess::pieces(*l.doc).start("left over", QString());
        prompter.dialogs.push_back(choose(path));
        OnImportPlayer(*l.doc, nullptr);
        QVERIFY(l.doc->modes().playerFileMode);
        // No schedule of the database is current while a player file is shown; the file's name
        // takes the place of the schedule's.
        QCOMPARE(l.doc->selection().currentScheduleID, -1);
        QCOMPARE(l.doc->selection().currentScheduleName, QString("sunday.vxp"));
        QCOMPARE(l.doc->title(), QString("sunday.vxp"));
        QVERIFY(!l.doc->pieces().piecesLeft());
        // The signal was connected before the cancelled call, so the 2 covers both calls.
        QCOMPARE(updates, 2);
        // The fields are parted by \b: type 1, heading "Hymn", an empty second heading and two
        // texts. Texts from a file end in an LF, so the empty second text is a lone LF.
        QCOMPARE(songScreens(*l.doc), QStringList{"1\bHymn\b\bwords\n\b\n"});
    }

    // A file that cannot be opened or is no player file is told, and the
    // file shown so far stays.
    void refusedImportsChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Empty bytes mean that the test writes no file. The name folder.vxp makes it create a
        // directory instead, which exists but cannot be opened as a file.
        QTest::newRow("missing") << "missing.vxp" << QByteArray() << "missing.vxp";
        QTest::newRow("folder") << "folder.vxp" << QByteArray() << "folder.vxp";
        QTest::newRow("not a player file")
            << "other.vxp" << QByteArray("VXP file \r\n") << "Not a valid VXP file";
    }
    void refusedImportsChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Library l;
        ScriptedPrompter prompter;
        const QString good = l.lib.folder() + "/good.vxp";
        QVERIFY(ExportPlayerFile(*l.doc, good));
        // A good file is imported first, so there is something shown that a refused import could
        // disturb.
        QVERIFY(ImportPlayerFile(*l.doc, good));
        const QString path = l.lib.folder() + "/" + name;
        if (name == "folder.vxp") {
            QVERIFY(QDir().mkpath(path));
        } else if (!bytes.isEmpty()) {
            QVERIFY(writeBytes(path, bytes));
        }
        QVERIFY(!ImportPlayerFile(*l.doc, path));
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages[0].contains(message), qPrintable(prompter.messages[0]));
        QCOMPARE(l.doc->selection().currentScheduleName, QString("good.vxp"));
        QCOMPARE(songScreens(*l.doc), QStringList{"1\bHymn\b\bwords\n\b\n"});
    }

    void commandLineExportAndShowFromTheFile()
    {
        Library l;
        const QString dir = l.lib.folder();
        const QString connect = l.lib.connectText();
        // The program opens the same library through the connect text and runs in dir, so the
        // relative name out.vxp ends up there.
        const VesperonRun exported =
            runVesperon({"--connect", connect, "--schedule", QString::number(l.schedule),
                         "--export-player", "out.vxp"},
                        dir);
        QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
        QCOMPARE(readBytes(dir + "/out.vxp"), Windows1252::encodeTextMode(PlayerFileText(*l.doc)));

        const VesperonRun dumped = runVesperon(
            {"--connect", connect, "--import-player", "out.vxp", "--debug-show-go"}, dir);
        QVERIFY2(dumped.exitCode == 0, qPrintable(dumped.err));
        const QByteArray dump = readBytes(dir + "/DebugShowGo.txt");
        // The one song screen plus the end and menu screens make 3. The render below gives one
        // picture for each.
        QVERIFY(dump.startsWith("3 items\r\n"));
        QVERIFY(dump.contains("Title 0 Hymn\r\n"));

        const VesperonRun rendered = runVesperon({"--connect", connect, "--import-player",
                                                  "out.vxp", "--render", "png", "--size", "64x48"},
                                                 dir);
        QVERIFY2(rendered.exitCode == 0, qPrintable(rendered.err));
        QCOMPARE(QDir(dir + "/png").entryList(QDir::Files).size(), 3);
    }

    // Exit code 2 stands for options that do not fit together, 1 for a job that was understood but
    // failed.
    void commandLineFailuresGiveOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("errorPart");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("import without a job") << QStringList{"--import-player", "x.vxp"}
                                              << "goes with --debug-show-go or --render" << 2;
        QTest::newRow("import with a schedule")
            << QStringList{"--import-player", "x.vxp", "--schedule", "1", "--debug-show-go"}
            << "--schedule" << 2;
        QTest::newRow("export without a schedule")
            << QStringList{"--export-player", "x.vxp"} << "needs --schedule" << 2;
        QTest::newRow("two jobs") << QStringList{"--schedule", "1", "--export-player", "x.vxp",
                                                 "--debug-show-go"}
                                  << "one batch job at a time" << 2;
        QTest::newRow("missing file")
            << QStringList{"--import-player", "nothing.vxp", "--debug-show-go"} << "nothing.vxp"
            << 1;
        QTest::newRow("not a player file")
            << QStringList{"--import-player", "bad.vxp", "--debug-show-go"}
            << "Not a valid VXP file" << 1;
        QTest::newRow("export into a missing folder")
            << QStringList{"--schedule", "1", "--export-player", "no/such/x.vxp"} << "x.vxp" << 1;
    }
    void commandLineFailuresGiveOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, errorPart);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath("bad.vxp"), "VXP file \r\n"));
        const VesperonRun r = runVesperon(args, dir.path());
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(errorPart), qPrintable(r.err));
        // The program's prefix appears once, so the failure is told once and no follow-up error is
        // added.
        QCOMPARE(r.err.count("vesperon:"), 1);
        QVERIFY(!QFile::exists(dir.filePath("DebugShowGo.txt")));
    }

    // A write that fails half way (here: the file size limit) leaves the
    // earlier file under the chosen name as it was.
    void failedWriteLeavesNoHalfFile()
    {
        TestLibrary lib;
        const int schedule = lib.addSchedule("Big");
        // The 20000 characters have to exceed the size limit set below. Its 8 blocks are 4096
        // bytes at 512 a block or 8192 at 1024, depending on the shell.
        lib.addEntry(schedule, lib.addItem("Long", 1, "H", QString(20000, 'w')), 1);
        const QString dir = lib.folder();
        QVERIFY(writeBytes(dir + "/out.vxp", "earlier"));
        // Going over the limit raises XFSZ, which would end the process. The empty trap makes the
        // shell ignore it, and an ignored signal stays ignored in the started program, so the
        // write fails with an error that can be reported.
        const VesperonRun r = runVesperon({"--connect", lib.connectText(), "--schedule",
                                           QString::number(schedule), "--export-player", "out.vxp"},
                                          dir, {}, "trap '' XFSZ; ulimit -f 8");
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("out.vxp"), qPrintable(r.err));
        QCOMPARE(readBytes(dir + "/out.vxp"), QByteArray("earlier"));
        // The wildcard also matches longer names that begin with out.vxp, so a partly written file
        // left beside the old one would be found.
        QCOMPARE(QDir(dir).entryList({"out.vxp*"}, QDir::Files), QStringList{"out.vxp"});
    }
};

VESPERON_TEST(TestPlayerFileCommands);
#include "tst_playerfilecommands.moc"
