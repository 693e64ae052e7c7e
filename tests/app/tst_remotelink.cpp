/*
 * Checks how a remote's commands reach a running show. Two tests call the translating functions
 * directly: one turns a command and a show state into key presses, the other describes single
 * screens for the pages. The other two start a real server beside a main window through
 * LinkedShow, connect a web socket client with the token got by pairing, and watch the view and
 * the pushed messages. The show has to be running and the client connected before the first
 * command goes out.
 */
#include "DocumentTestAccess.h"
#include "RemoteTestClients.h"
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

#include <QJsonArray>
#include <QTest>

namespace {

// The starter library's show running in a main window, the remote on.
struct LinkedShow
{
    // Each member is built from the ones above it and destroyed before them, so the window goes
    // first and the library last. Keep this order.
    TestLibrary lib{TestLibrary::Content::Starter};
    std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
    CVesperonApp app{doc.get()};
    CMainFrame frame{doc.get(), &app};
    // Sent with each message; it stays empty if the pairing reply holds no token.
    QString token;

    LinkedShow()
    {
        // The schedule has to be chosen before Go, which shows the selected one.
        DocumentTestAccess::selection(*doc).currentScheduleID = 1;
        frame.OnCommand(Cmd::Go);
        RemoteServer::Options options;
        // Port 0 lets the system pick a free port, so test runs do not collide; the real number is
        // read back from the server below.
        options.port = 0;
        server().start(options);
        // Pairing trades the server's PIN for a token over the network, so it can only follow
        // start.
        token = Pair(server().port(), server().pin()).json.value(QLatin1String("token")).toString();
    }
    CVesperonView &view() { return *frame.view(); }
    RemoteServer &server() { return frame.remote()->server(); }
};

} // namespace

class TestRemoteLink : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a command, the state it meets and the exact keys expected; an empty list
    // means the command presses nothing.
    void commandKeys_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("song"); // the current screen's, from 0; -1 the end
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QList<int>>("keys");
        using namespace ShowKey;
        const int J = ShowKey::J;
        // The digit keys follow one another, so d0 + 2 is the key for 2. A jump is J and three
        // digits, with songs counted from 1.
        const int d0 = Digit0;
        QTest::newRow("next") << int(RemoteAction::Next) << 0 << 1 << false << QList<int>{Down};
        QTest::newRow("previous") << int(RemoteAction::Previous) << 0 << 1 << false
                                  << QList<int>{Up};
        // The state counts songs from 0, so song 1 is the second and its start is typed as J 0 0
        // 2.
        QTest::newRow("start of song 2")
            << int(RemoteAction::StartOfItem) << 0 << 1 << false << QList<int>{J, d0, d0, d0 + 2};
        QTest::newRow("next song from song 2")
            << int(RemoteAction::NextItem) << 0 << 1 << false << QList<int>{J, d0, d0, d0 + 3};
        QTest::newRow("previous song from song 2")
            << int(RemoteAction::PreviousItem) << 0 << 1 << false << QList<int>{J, d0, d0, d0 + 1};
        // There is nothing before the first song, so the command goes to that song's own start
        // instead of being dropped.
        QTest::newRow("previous song from the first")
            << int(RemoteAction::PreviousItem) << 0 << 0 << false << QList<int>{J, d0, d0, d0 + 1};
        // From the end, the previous song is the last one: the state built in commandKeys has
        // four, hence J 0 0 4.
        QTest::newRow("previous song from the end")
            << int(RemoteAction::PreviousItem) << 0 << -1 << false << QList<int>{J, d0, d0, d0 + 4};
        QTest::newRow("next song from the end")
            << int(RemoteAction::NextItem) << 0 << -1 << false << QList<int>{};
        // The value of a GotoItem counts from 1, unlike the state's song, so 4 is typed as it is.
        QTest::newRow("go to song 4")
            << int(RemoteAction::GotoItem) << 4 << 0 << false << QList<int>{J, d0, d0, d0 + 4};
        QTest::newRow("go past the last song")
            << int(RemoteAction::GotoItem) << 5 << 0 << false << QList<int>{};
        // B toggles, while the command names the wanted state. The key is pressed only where the
        // two differ, so a repeated "blank on" cannot bring the screen back.
        QTest::newRow("blank on") << int(RemoteAction::Blank) << 1 << 0 << false << QList<int>{B};
        QTest::newRow("blank on when blank")
            << int(RemoteAction::Blank) << 1 << 0 << true << QList<int>{};
        QTest::newRow("blank off when blank")
            << int(RemoteAction::Blank) << 0 << 0 << true << QList<int>{B};
        QTest::newRow("blank off when shown")
            << int(RemoteAction::Blank) << 0 << 0 << false << QList<int>{};
        // One arrow key per semitone, with the sign choosing the side: 2 gives Right twice, -1
        // gives Left once.
        QTest::newRow("transpose up 2")
            << int(RemoteAction::Transpose) << 2 << 0 << false << QList<int>{Right, Right};
        QTest::newRow("transpose down 1")
            << int(RemoteAction::Transpose) << -1 << 0 << false << QList<int>{Left};
    }
    void commandKeys()
    {
        QFETCH(int, action);
        QFETCH(int, value);
        QFETCH(int, song);
        QFETCH(bool, blank);
        QFETCH(QList<int>, keys);
        RemoteState state;
        state.running = true;
        // Only the number of songs matters here: it is the limit for GotoItem and the place the
        // end steps back to.
        state.songs = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("d")};
        state.current.song = song;
        state.blank = blank;
        QCOMPARE(RemoteCommandKeys(RemoteCommand{RemoteAction(action), value}, state), keys);
    }

    // Each screen of the starter show as the pages are told it: title,
    // place, words with their chords.
    void screensOfTheStarterShow()
    {
        TestLibrary lib{TestLibrary::Content::Starter};
        std::unique_ptr<CVesperonDoc> doc = lib.openDocument();
        DocumentTestAccess::selection(*doc).currentScheduleID = 1;
        // The list is built straight from the selected schedule; no window or running show is
        // needed.
        doc->BuildScreenList();
        const ScreenList &list = doc->screens();
        // FirstScreenOfSong counts songs from 1, StageScreen's song from 0, so song 5 here is 4
        // below.
        const int vision = list.FirstScreenOfSong(5);
        const StageScreen screen = StageScreenOf(list, vision);
        QCOMPARE(screen.title, QStringLiteral("Be Thou My Vision"));
        QCOMPARE(screen.song, 4);
        QCOMPARE(screen.screen, 1);
        QCOMPARE(screen.semitones, 2); // the schedule's transposition
        QCOMPARE(screen.heading, QStringLiteral("Be Thou My Vision Irish, tr. Mary Byrne"));
        QCOMPARE(screen.lines.size(), 4);
        // The chords stay as written, in D, with the 2 semitones given beside them. The page
        // messages carry them already transposed, as the E in commandsDriveTheShow shows.
        QVERIFY(screen.lines.first().startsWith(QStringLiteral("{D}Be thou my {G}vi{D}sion")));

        // A screen with a heading alone has no lines, so a reader must not take the first line for
        // granted.
        const StageScreen welcome = StageScreenOf(list, 0);
        QCOMPARE(welcome.heading, QStringLiteral("Welcome to our service"));
        QVERIFY(welcome.lines.isEmpty());
        QVERIFY(StageScreenOf(list, list.FirstScreenOfSong(2)).picture);
        const StageScreen call = StageScreenOf(list, list.FirstScreenOfSong(3));
        QCOMPARE(call.lines.first(), QStringLiteral("O come, let us sing unto the LORD:"));
        QCOMPARE(call.screens, 3);
        // The list closes with an end screen that belongs to no song: its song is -1, the value
        // the "from the end" rows above use.
        const StageScreen end = StageScreenOf(list, list.lastScreen - 1);
        QVERIFY(end.end);
        QCOMPARE(end.song, -1);
        QVERIFY(end.title.isEmpty());
    }

    // The remote's commands reach the real show through its keys.
    void commandsDriveTheShow()
    {
        LinkedShow s;
        // nextScreen runs one ahead of the display, so 1 means that screen 0 is on view.
        QTRY_COMPARE(s.view().navigator().nextScreen, 1);
        WsClient client(s.server().port());
        QVERIFY(client.waitConnected());
        client.send({{QStringLiteral("type"), QStringLiteral("hello")},
                     {QStringLiteral("token"), s.token}});
        // The hello is answered with a state. Waiting for it makes sure the client is known before
        // commands are sent.
        QVERIFY(!client.waitForType(QStringLiteral("state")).isEmpty());

        client.send(RemoteMessage(QStringLiteral("next"), s.token, 1));
        QTRY_COMPARE(s.view().composedIndex(), 1);
        // The view moving and the message arriving are separate events, so each is waited for.
        // Items in messages count from 1, so the second screen is item 2.
        QJsonObject state = client.waitFor([](const QJsonObject &m) {
            return m.value(QLatin1String("type")) == QLatin1String("state") &&
                   m.value(QLatin1String("current")).toObject().value(QLatin1String("item")) == 2;
        });
        QCOMPARE(state.value(QLatin1String("current")).toObject().value(QLatin1String("title")),
                 QStringLiteral("Sunrise"));

        client.send(
            RemoteMessage(QStringLiteral("goto"), s.token, 2, {{QStringLiteral("item"), 5}}));
        const int vision = s.doc->screens().FirstScreenOfSong(5);
        QTRY_COMPARE(s.view().composedIndex(), vision);
        state = client.waitFor([](const QJsonObject &m) {
            return m.value(QLatin1String("current")).toObject().value(QLatin1String("item")) == 5;
        });
        // A line travels as an array of pieces, each with its chord in "c" and the words under it
        // in "w".
        const QJsonArray firstLine = state.value(QLatin1String("current"))
                                         .toObject()
                                         .value(QLatin1String("lines"))
                                         .toArray()
                                         .first()
                                         .toArray();
        // D up two semitones (the schedule's) is E.
        QCOMPARE(firstLine.first().toObject().value(QLatin1String("c")).toString(),
                 QStringLiteral("E"));
        QCOMPARE(firstLine.first().toObject().value(QLatin1String("w")).toString(),
                 QStringLiteral("Be thou my "));

        client.send(
            RemoteMessage(QStringLiteral("transpose"), s.token, 3, {{QStringLiteral("steps"), 1}}));
        // The schedule's 2 semitones and the remote's 1 add up to 3.
        QTRY_COMPARE(s.doc->screens().TransposeAt(vision), 3);
        QTRY_COMPARE(s.view().composedIndex(), vision); // drawn again where it was

        client.send(
            RemoteMessage(QStringLiteral("blank"), s.token, 4, {{QStringLiteral("on"), true}}));
        QTRY_VERIFY(s.view().composedBlackout());
        state = client.waitFor(
            [](const QJsonObject &m) { return m.value(QLatin1String("blank")).toBool(); });
        // While the screen is blank no lower third text is given out.
        QCOMPARE(state.value(QLatin1String("lowerThird")).toString(), QString());
        client.send(
            RemoteMessage(QStringLiteral("blank"), s.token, 5, {{QStringLiteral("on"), false}}));
        QTRY_VERIFY(!s.view().composedBlackout());

        client.send(
            RemoteMessage(QStringLiteral("goto"), s.token, 6, {{QStringLiteral("item"), 99}}));
        // A refusal carries the id of its command, which tells this reply from the states pushed
        // in between.
        QCOMPARE(
            client.waitFor([](const QJsonObject &m) { return m.value(QLatin1String("id")) == 6; })
                .value(QLatin1String("error"))
                .toString(),
            QStringLiteral("no-such-item"));

        // Stopping the show is pushed too.
        s.frame.OnCommand(Cmd::Stop);
        // The type has to be tested too: a message without "running" also reads as false and would
        // match.
        state = client.waitFor([](const QJsonObject &m) {
            return m.value(QLatin1String("type")) == QLatin1String("state") &&
                   !m.value(QLatin1String("running")).toBool();
        });
        QVERIFY(!state.isEmpty());
        client.send(RemoteMessage(QStringLiteral("next"), s.token, 7));
        QCOMPARE(
            client.waitFor([](const QJsonObject &m) { return m.value(QLatin1String("id")) == 7; })
                .value(QLatin1String("error"))
                .toString(),
            QStringLiteral("no-show"));
    }

    // Keys from the remote and the keyboard run in the order they came.
    void remoteAndKeyboardInterleave()
    {
        LinkedShow s;
        QTRY_COMPARE(s.view().navigator().nextScreen, 1);
        WsClient client(s.server().port());
        QVERIFY(client.waitConnected());
        // Waiting for the reply to each remote command before posting the keyboard's key fixes the
        // order in which the two arrive. Id 0 is fine to wait for, since a missing id is undefined
        // and does not equal 0.
        for (int i = 0; i < 3; ++i) {
            client.send(RemoteMessage(QStringLiteral("next"), s.token, i));
            QVERIFY(!client
                         .waitFor([i](const QJsonObject &m) {
                             return m.value(QLatin1String("id")) == i;
                         })
                         .isEmpty());
            s.view().postKey(ShowKey::Down);
        }
        // Starting from 1, three remote and three keyboard advances give 7; a lost or doubled key
        // would give another number.
        QTRY_COMPARE(s.view().navigator().nextScreen, 7);
    }
};

// The moc output has to be included after this, because the Q_OBJECT class is declared in a source
// file and not in a header.
VESPERON_TEST(TestRemoteLink);
#include "tst_remotelink.moc"
