/*
 * Runs a show and the remote server inside the test process while a Python script drives a browser
 * against the server's pages. The two sides take turns over the script's pipes: the script prints
 * lines with a keyword in front, and the test answers SENT or DONE once it has done its part.
 * Everything here depends on the event loop running while the test waits, since the server and the
 * show live on the same thread as the test.
 */
#include "DocumentTestAccess.h"
#include "TestLibrary.h"
#include "TestRegistry.h"

#include "app/MainFrame.h"
#include "app/RemoteLinkUi.h"
#include "app/RemoteSnapshot.h"
#include "app/VesperonApp.h"
#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "remote/server/RemoteServer.h"
#include "show/ShowKeys.h"
#include "view/VesperonView.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The pages in a real browser: headless Chromium, driven through
// ChromeDriver by tests/browser/remote_pages.py, against the starter show.
class TestRemoteBrowser : public QObject
{
    Q_OBJECT
private slots:
    void pagesInChromium()
    {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        const QString driver = QStandardPaths::findExecutable(QStringLiteral("chromedriver"));
        // A missing browser fails the test, so that it is not passed over unnoticed; only the
        // environment variable turns this into a skip.
        if (chromium.isEmpty() || driver.isEmpty()) {
            if (qEnvironmentVariableIsSet("VESPERON_NO_BROWSER")) {
                QSKIP("VESPERON_NO_BROWSER is set and Chromium is not installed");
            }
            QFAIL("chromium and chromium-driver are needed (scripts/setup installs them)");
        }

        TestLibrary lib{TestLibrary::Content::Starter};
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        CVesperonApp app{doc.get()};
        CMainFrame frame{doc.get(), &app};
        CVesperonView &view = *frame.view();
        DocumentTestAccess::selection(*doc).currentScheduleID = 1;
        frame.OnCommand(Cmd::Go);
        // The jump to the song has to wait until the first screen was asked for, or the start of
        // the show could still move the counter.
        QTRY_COMPARE(view.navigator().nextScreen, 1);
        // "Be Thou My Vision", with chords, transposed two up by the schedule.
        view.navigator().GotoSong(5);
        const int vision = doc->screens().FirstScreenOfSong(5);
        // The pages are opened only when the song's first screen is composed, as later positions
        // are counted from it.
        QTRY_COMPARE(view.composedIndex(), vision);

        RemoteServer &server = frame.remote()->server();
        RemoteServer::Options options;
        // Port 0 lets the system choose a free port, so parallel runs do not collide;
        // server.port() gives the chosen one below.
        options.port = 0;
        QVERIFY(server.start(options));

        QTemporaryDir shots;
        QProcess script;
        script.setProgram(QStringLiteral("python3"));
        script.setArguments({QStringLiteral(VESPERON_FIXTURES_DIR "/../browser/remote_pages.py"),
                             QStringLiteral("--url"),
                             QStringLiteral("http://127.0.0.1:%1/").arg(server.port()),
                             QStringLiteral("--pin"), server.pin(), QStringLiteral("--shots"),
                             qEnvironmentVariable("VESPERON_BROWSER_SHOTS", shots.path())});
        // Errors of the script go straight to the test's output, while its standard output stays
        // reserved for the keyword lines.
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start();
        QVERIFY(script.waitForStarted());
        // A failed check returns from the test at once, so the guard ends a script that still
        // runs. It is declared after the process and therefore acts before that is destroyed.
        const auto stopScript = qScopeGuard([&] {
            if (script.state() != QProcess::NotRunning) {
                script.kill();
                script.waitForFinished(5000);
            }
        });

        // The script's lines, read while the program's event loop runs.
        auto nextLine = [&](const QByteArray &prefix) -> QByteArray {
            // The minute applies to each call, not to the whole conversation.
            QDeadlineTimer deadline(60'000);
            while (!deadline.hasExpired()) {
                if (script.canReadLine()) {
                    const QByteArray line = script.readLine().trimmed();
                    // A FAIL line is returned whole, whatever was expected, so that callers can
                    // test for it and print the reason.
                    if (line.startsWith("FAIL")) {
                        return line;
                    }
                    if (line.startsWith(prefix)) {
                        return line.mid(prefix.size()).trimmed();
                    }
                    // A line with another keyword is dropped, and the next one is tried without
                    // waiting.
                    continue;
                }
                // Looked at only when no full line is left, so the last lines of a script that has
                // ended are still read.
                if (script.state() == QProcess::NotRunning) {
                    return "FAIL the script ended";
                }
                // Lets the server answer the browser and the script's output arrive; a blocking
                // wait here would stall both sides.
                QTest::qWait(10);
            }
            return "FAIL timed out";
        };

        // The stage page: each chord over the start of the words it leads.
        const QByteArray stage = nextLine("STAGE");
        QVERIFY2(!stage.startsWith("FAIL"), stage.constData());
        // Text that is not a JSON array gives an empty one, which fails the comparison of sizes.
        const QJsonArray pieces = QJsonDocument::fromJson(stage).array();
        // A piece begins at each chord, even inside a word: "vision" is split because its second
        // chord falls on "sion".
        const QList<std::pair<QString, QString>> expected = {
            {QStringLiteral("E"), QStringLiteral("Be thou my ")},
            {QStringLiteral("A"), QStringLiteral("vi")},
            {QStringLiteral("E"), QStringLiteral("sion, O ")},
            {QStringLiteral("A"), QStringLiteral("Lord of my ")},
            {QStringLiteral("B"), QStringLiteral("heart;")}};
        QCOMPARE(pieces.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QJsonObject piece = pieces.at(i).toObject();
            QCOMPARE(piece.value(QLatin1String("chord")).toString(), expected.at(i).first);
            QCOMPARE(piece.value(QLatin1String("words")).toString(), expected.at(i).second);
            // The script reports whether the chord stands above its words in the browser's layout,
            // which the text alone cannot show.
            QVERIFY2(piece.value(QLatin1String("above")).toBool(),
                     qPrintable(expected.at(i).first));
        }

        // A key on the show moves the stage page.
        QCOMPARE(nextLine("KEY"), QByteArray());
        // The key goes out before SENT, so the script hears of it only when the change is on its
        // way.
        view.postKey(ShowKey::Down);
        script.write("SENT\n");
        const QByteArray position = nextLine("POSITION");
        QVERIFY2(!position.startsWith("FAIL"), position.constData());
        QTRY_COMPARE(view.composedIndex(), vision + 1);
        // The expected title and numbers come from the document's own screens, so the test holds
        // no fixed text for them.
        const StageScreen after = StageScreenOf(doc->screens(), vision + 1);
        QCOMPARE(QString::fromUtf8(position), QStringLiteral("%1 | screen %2 of %3")
                                                  .arg(after.title)
                                                  .arg(after.screen)
                                                  .arg(after.screens));

        // The remote page's Next advances the show.
        const QByteArray clicked = nextLine("CLICKED");
        QVERIFY2(!clicked.startsWith("FAIL"), clicked.constData());
        // One screen further than the Down key had brought it: the click must reach the show and
        // count once.
        QTRY_COMPARE(view.composedIndex(), vision + 2);
        // Sent when the show has reached the new screen, so that the script goes on from a settled
        // state.
        script.write("DONE\n");

        // The lower third: the words of the screen on the display.
        const QByteArray lower = nextLine("LOWER");
        QVERIFY2(!lower.startsWith("FAIL"), lower.constData());
        QVERIFY(!lower.isEmpty());
        // Chords are written in braces within the words, as in {G}; a brace here would mean that
        // they reached the audience's text.
        QVERIFY(!lower.contains('{'));
        // The script's own checks count too: it has to end by itself within 30 seconds and with
        // exit code 0.
        QVERIFY(script.waitForFinished(30'000));
        QCOMPARE(script.exitCode(), 0);
    }
};

VESPERON_TEST(TestRemoteBrowser);
#include "tst_remotebrowser.moc"
