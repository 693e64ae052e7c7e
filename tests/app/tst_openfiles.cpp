/*
 * Checks how files reach the program from outside: sorting paths by their ending, parsing the
 * command line, handing files to an instance that already runs, and opening them in the document.
 * The instance tests use socket names inside a temporary folder, so they do not meet a real
 * running program, and a signal spy shows what arrived. The opening tests call OpenGivenFiles with
 * a document from the starter library and a callback that says whether a show is running, while a
 * ScriptedPrompter stands in for the user.
 */
#include "DocumentTestAccess.h"
#include "ScriptedPrompter.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/CommandLine.h"
#include "app/GivenFiles.h"
#include "app/OpenFilesUi.h"
#include "app/SingleInstance.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileWriter.h"
#include "songfiles/ImportSongsDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// Files given on the command line or by a second start, and the one
// instance per user that takes them.
class TestOpenFiles : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("player file") << "/x/Evening.vxp" << int(GivenFileKind::PlayerFile);
        QTest::newRow("upper case") << "/x/EVENING.VXP" << int(GivenFileKind::PlayerFile);
        QTest::newRow("ChordPro") << "/x/song.cho" << int(GivenFileKind::SongFile);
        QTest::newRow("chordpro long") << "/x/song.chordpro" << int(GivenFileKind::SongFile);
        QTest::newRow("OpenLyrics") << "/x/song.xml" << int(GivenFileKind::SongFile);
        QTest::newRow("plain text") << "/x/song.txt" << int(GivenFileKind::SongFile);
        QTest::newRow("a picture") << "/x/sunrise.png" << int(GivenFileKind::Unknown);
        QTest::newRow("no ending") << "/x/README" << int(GivenFileKind::Unknown);
        // Only the last part of the path counts: the folder ends in .vxp, but the file "song" has
        // no ending.
        QTest::newRow("dot in the folder") << "/x.vxp/song" << int(GivenFileKind::Unknown);
    }
    void kinds()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(KindOfGivenFile(path)), kind);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("newInstance");
        QTest::addColumn<QString>("error");
        QTest::newRow("files for the window") << QStringList{"a.cho", "b.vxp"} << true
                                              << QStringList{"a.cho", "b.vxp"} << false << "";
        // The option is taken out of the list, so only a.cho remains as a file to open.
        QTest::newRow("a window of its own")
            << QStringList{"--new-instance", "a.cho"} << true << QStringList{"a.cho"} << true << "";
        // The word after --list is its value; the one after that is left over and is named in the
        // error.
        QTest::newRow("a batch job takes no file")
            << QStringList{"--list", "schedules", "a.cho"} << false << QStringList{} << false
            << "Unexpected argument: a.cho";
        QTest::newRow("the install check takes none either")
            << QStringList{"--check-install", "a.cho"} << false << QStringList{} << false
            << "Unexpected argument: a.cho";
    }
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(QStringList, files);
        QFETCH(bool, newInstance);
        QFETCH(QString, error);
        CommandLine cl;
        QString message;
        // The parser expects the whole argument list, so the program's name goes in front.
        QCOMPARE(parseCommandLine(QStringList{"vesperon"} + args, cl, message), ok);
        QCOMPARE(message, error);
        // After a refusal only the return value and the message matter; the fields of cl are not
        // looked at.
        if (ok) {
            QCOMPARE(cl.openFiles, files);
            QCOMPARE(cl.newInstance, newInstance);
            QVERIFY(!cl.isBatch());
        }
    }

    void secondStartHandsOverItsFiles()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("instance"));
        SingleInstance first(name);
        // Nobody runs yet: the start keeps its files.
        QVERIFY(!SingleInstance(name).handOver({QStringLiteral("/a.cho")}, 500));
        QVERIFY(first.listen());
        // The spy is connected before the second start is scheduled, so the signal cannot be
        // missed.
        QSignalSpy handed(&first, &SingleInstance::handedOver);
        // A second start in another process would block; here the running
        // one answers from the event loop while the second waits.
        QTimer::singleShot(0, [&] {
            // The result is not checked, since both ends share this thread; what counts is what
            // the first instance receives. The space and the umlaut show that such names survive
            // the transfer.
            SingleInstance(name).handOver({QStringLiteral("/a.cho"), QStringLiteral("/b ä.vxp")},
                                          300);
        });
        QTRY_COMPARE(handed.size(), 1);
        // The first argument of the first signal is the list of files, in the order given.
        QCOMPARE(handed.first().first().toStringList(),
                 (QStringList{QStringLiteral("/a.cho"), QStringLiteral("/b ä.vxp")}));
        // Another instance cannot take the name while the first holds it.
        QVERIFY(!SingleInstance(name).listen());
    }

    // Something else where the socket belongs is not the program's to
    // remove: the start runs on its own, and nothing is handed over.
    void somethingElseAtTheSocketsNameIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "file";
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("name too long for a socket") << "long";
    }
    void somethingElseAtTheSocketsNameIsLeftAlone()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString name = dir.filePath(QStringLiteral("instance"));
        if (kind == QLatin1String("file")) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(name));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else {
            // The address of a Unix socket has room for about a hundred bytes, so 120 characters
            // plus the folder cannot fit.
            name = dir.filePath(QString(120, QLatin1Char('n')));
        }
        // Both calls must report failure: the start then keeps its files and runs without taking
        // the name.
        QVERIFY(!SingleInstance(name).handOver({QStringLiteral("/a.cho")}, 300));
        QVERIFY(!SingleInstance(name).listen());
        // For the file the content is compared, as a file removed and made anew would still exist.
        // For the folder and the FIFO existence is enough, and for the long name nothing was
        // created that could be looked for.
        if (kind == QLatin1String("file")) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("keep me"));
        } else if (kind != QLatin1String("long")) {
            QVERIFY(QFileInfo::exists(name));
        }
    }

    // An instance killed while running leaves its socket file behind.
    void socketOfAKilledInstanceIsTakenOver()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("instance"));
        QProcess killed;
        // The script binds and listens, then kills itself with SIGKILL. No cleanup can run after
        // that signal, so the socket file stays on disk with nobody listening.
        killed.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import os, signal, socket, sys\n"
                                     "s = socket.socket(socket.AF_UNIX)\n"
                                     "s.bind(sys.argv[1]); s.listen(1)\n"
                                     "os.kill(os.getpid(), signal.SIGKILL)"),
                      name});
        QVERIFY(killed.waitForFinished(10000));
        // Makes sure that the leftover file is there; without it the rest would test an ordinary
        // first start.
        QVERIFY(QFileInfo::exists(name));
        // Nobody answers behind the leftover socket, so the start must keep its files.
        QVERIFY(!SingleInstance(name).handOver({QStringLiteral("/a.cho")}, 500));
        SingleInstance next(name);
        // The leftover file must not block the name, unlike the foreign entries in the test above.
        QVERIFY(next.listen());
        QSignalSpy handed(&next, &SingleInstance::handedOver);
        QTimer::singleShot(0,
                           [&] { SingleInstance(name).handOver({QStringLiteral("/c.cho")}, 300); });
        // The files arriving proves that the new socket works and not only that listen() returned
        // true.
        QTRY_COMPARE(handed.size(), 1);
    }

    void playerFileIsOpenedForItsShow()
    {
        TestLibrary lib{TestLibrary::Content::Starter};
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = 1;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Sunday.vxp"));
        // The file is made from schedule 1, selected above, so the change to -1 below can only
        // come from opening it.
        QVERIFY(ExportPlayerFile(*doc, file));
        ScriptedPrompter prompter;
        // The callback answers whether a show is running; here it says no, so the file may be
        // opened.
        OpenGivenFiles(*doc, nullptr, {file}, [] { return false; });
        QCOMPARE(doc->selection().currentScheduleID, -1); // player-file mode
        QVERIFY(prompter.messages.isEmpty());
    }

    void songFilesAreListedForImport()
    {
        TestLibrary lib{TestLibrary::Content::Starter};
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        ScriptedPrompter prompter;
        QStringList listed;
        // Copies the rows while the dialog exists, then rejects it so that nothing is imported.
        prompter.dialogs.push_back([&](QDialog &dialog) {
            auto *list = dialog.findChild<QListWidget *>();
            // Without a list widget the loop does not run, and the comparison below fails instead
            // of the test crashing.
            for (int i = 0; list && i < list->count(); ++i) {
                listed << list->item(i)->text();
            }
            return int(QDialog::Rejected);
        });
        // The picture stands between two song files: it must drop out of the list without changing
        // the order of the others.
        OpenGivenFiles(*doc, nullptr,
                       {QStringLiteral("/songs/a.cho"), QStringLiteral("/songs/picture.png"),
                        QStringLiteral("/songs/b.xml")},
                       [] { return false; });
        QCOMPARE(listed,
                 (QStringList{QStringLiteral("/songs/a.cho"), QStringLiteral("/songs/b.xml")}));
        // The file that cannot be opened is named in a single message, and the song files are
        // offered all the same.
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains(QStringLiteral("/songs/picture.png")));
    }

    void nothingOpensDuringAShow()
    {
        TestLibrary lib{TestLibrary::Content::Starter};
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        ScriptedPrompter prompter;
        // With a show running the file is refused by a message that names it, and no import dialog
        // comes up.
        OpenGivenFiles(*doc, nullptr, {QStringLiteral("/songs/a.cho")}, [] { return true; });
        QCOMPARE(prompter.dialogRuns, 0);
        QCOMPARE(prompter.messages,
                 QStringList{QStringLiteral("Stop the show to open /songs/a.cho.")});
    }
};

VESPERON_TEST(TestOpenFiles);
#include "tst_openfiles.moc"
