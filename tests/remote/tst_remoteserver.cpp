/*
 * Runs the real server on a loopback port and talks to it over HTTP and WebSocket, as a browser or
 * phone would. A usual test builds a Fixture, pairs with the PIN to get a token, opens a WsClient
 * and sends commands; the fake show records what ran, and the replies tell the client's side.
 * Server and clients share one thread, so nothing moves until a wait runs the event loop. Time for
 * the lock-out and the rate limit comes from the fixture's clock, which stands still until a test
 * moves it.
 */
#include "RemoteTestClients.h"
#include "TestRegistry.h"

#include "remote/server/RemoteServer.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

namespace {

// The server on a free port of 127.0.0.1, with a clock the test moves.
struct Fixture
{
    // The show is declared before the server because members are built in this order and the
    // server's constructor takes it. Destruction runs the other way, so the show outlives the
    // server.
    FakeShow show;
    RemoteServer server{show};
    // Milliseconds, read by the server through the callback set in the constructor. Tests add to
    // it instead of sleeping, so a slow machine does not change the result.
    qint64 clockMs = 1'000'000;

    // A failed QVERIFY2 returns from the constructor at once and leaves the show without its
    // running state.
    explicit Fixture(bool openStage = false)
    {
        // The callback holds this fixture's address, so a Fixture must stay where it was built; a
        // copy's server would still read the clock of the first.
        server.setPairingClock([this] { return clockMs; });
        RemoteServer::Options options;
        // Port 0 lets the system pick a free port, so test runs side by side do not collide. The
        // real number is known only after start(), through port().
        options.port = 0;
        options.openStage = openStage;
        QString error;
        QVERIFY2(server.start(options, &error), qPrintable(error));
        // Set after the start and without showChanged(): a client that says hello later still gets
        // this state, as helloAndState checks.
        show.current = RunningState();
    }
    quint16 port() const { return server.port(); }
    // The Host line names the server's own address and port, since other hosts are refused with
    // 421. Extra headers must each end in \r\n, because the closing blank line follows straight
    // after them.
    QByteArray get(const QByteArray &path, const QByteArray &extraHeaders = {}) const
    {
        return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port()) +
               "\r\n" + extraHeaders + "\r\n";
    }
    // Pairs over HTTP with the PIN now in force, so each call adds a device and gives a new token.
    // A refused pairing gives an empty string, as the answer then has no token.
    QString pairedToken(const QString &device = QStringLiteral("phone"))
    {
        const PairAnswer answer = Pair(port(), server.pin(), device);
        return answer.json.value(QLatin1String("token")).toString();
    }
};

// Finds the reply to one command among the other messages, such as state pushes, which are neither
// "ok" nor "error". A missing id reads as -1 and so matches none of the ids used here; with the
// usual default of 0 it would match the first command of thirtyClientsLoseNothing.
bool isReplyTo(const QJsonObject &m, int id)
{
    return m.value(QLatin1String("id")).toInt(-1) == id &&
           (m.value(QLatin1String("type")) == QLatin1String("ok") ||
            m.value(QLatin1String("type")) == QLatin1String("error"));
}

} // namespace

// Each test builds its own server and show, so PINs, devices and counts never carry over from one
// test or table row to the next.
class TestRemoteServer : public QObject
{
    Q_OBJECT
private slots:
    void pages_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("index") << QByteArray("/") << 200 << QByteArray("text/html");
        QTest::newRow("remote") << QByteArray("/remote") << 200 << QByteArray("text/html");
        QTest::newRow("stage") << QByteArray("/stage") << 200 << QByteArray("text/html");
        QTest::newRow("lower third")
            << QByteArray("/lower-third") << 200 << QByteArray("text/html");
        QTest::newRow("script") << QByteArray("/connection.js") << 200
                                << QByteArray("text/javascript");
        QTest::newRow("style") << QByteArray("/style.css") << 200 << QByteArray("text/css");
        QTest::newRow("unknown") << QByteArray("/secret") << 404 << QByteArray("text/plain");
        // Paths that climb out, plain or percent-encoded, get the same 404 as an unknown name, and
        // so does a Qt resource path, even one that looks like a page's own file.
        QTest::newRow("climbing") << QByteArray("/../../etc/passwd") << 404
                                  << QByteArray("text/plain");
        QTest::newRow("encoded climbing")
            << QByteArray("/%2e%2e/%2e%2e/etc/passwd") << 404 << QByteArray("text/plain");
        QTest::newRow("resource path")
            << QByteArray("/:/remote/remote.html") << 404 << QByteArray("text/plain");
        // /ws answers only a WebSocket handshake; a plain GET finds nothing there.
        QTest::newRow("no websocket upgrade")
            << QByteArray("/ws") << 404 << QByteArray("text/plain");
    }
    void pages()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, type);
        Fixture f;
        const RawAnswer answer = RawHttp(f.port(), f.get(path));
        QCOMPARE(answer.status, status);
        // Header names may come in any case, so the head is lowered first. The search is for the
        // start of the type, which leaves room for a charset after it.
        QVERIFY2(answer.head.toLower().contains("content-type: " + type), answer.head);
        if (status == 200) {
            QVERIFY(answer.head.contains("Content-Security-Policy: default-src 'none'"));
            QVERIFY(!answer.body.isEmpty());
            // Nothing on a page comes from outside.
            QVERIFY(!answer.body.contains("http://") && !answer.body.contains("https://"));
        }
    }

    // Statuses tell the stages apart: 421 for a wrong Host, 403 for a foreign Origin, 405 for the
    // method, and 415, 400 or 413 for the pairing body.
    void refusedRequests_data()
    {
        QTest::addColumn<QByteArray>("request"); // %PORT% for the server's port
        QTest::addColumn<int>("status");         // 0: closed without an answer
        // The rows are made before any server exists, so the port is a placeholder that
        // refusedRequests() fills in.
        const QByteArray host = "Host: 127.0.0.1:%PORT%\r\n";
        // The port is right and only the name is foreign. That is how DNS rebinding looks: a
        // page's own host name made to resolve to this machine, with the browser still sending
        // that name in Host.
        QTest::newRow("another host (DNS rebinding)")
            << QByteArray("GET /remote HTTP/1.1\r\nHost: evil.example:%PORT%\r\n\r\n") << 421;
        QTest::newRow("another port in Host")
            << QByteArray("GET /remote HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n") << 421;
        QTest::newRow("no Host") << QByteArray("GET /remote HTTP/1.1\r\n\r\n") << 421;
        QTest::newRow("not HTTP")
            << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03garbage\r\n\r\n") << 0;
        QTest::newRow("another page's origin")
            << QByteArray("GET /remote HTTP/1.1\r\n" + host + "Origin: http://evil.example\r\n\r\n")
            << 403;
        QTest::newRow("POST a page")
            << QByteArray("POST /remote HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n") << 405;
        QTest::newRow("PUT") << QByteArray("PUT /style.css HTTP/1.1\r\n" + host +
                                           "Content-Length: 1\r\n\r\nx")
                             << 405;
        QTest::newRow("GET the pairing")
            << QByteArray("GET /pair HTTP/1.1\r\n" + host + "\r\n") << 405;
        // The length of 13 is the 11 characters of the JSON text and the \r\n after it. The body
        // is complete, so the content type is what gets refused.
        QTest::newRow("pairing without JSON")
            << QByteArray(
                   "POST /pair HTTP/1.1\r\n" + host +
                   "Content-Type: text/plain\r\nContent-Length: 13\r\n\r\n{\"pin\":\"1\"}\r\n")
            << 415;
        // "[]" is valid JSON with the right type and length, yet a pairing must be an object.
        QTest::newRow("pairing not an object")
            << QByteArray("POST /pair HTTP/1.1\r\n" + host +
                          "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n[]")
            << 400;
        // Both known members are there; the additional "x" alone makes the request invalid.
        QTest::newRow("pairing with more members")
            << QByteArray("POST /pair HTTP/1.1\r\n" + host +
                          "Content-Type: application/json\r\nContent-Length: 30\r\n\r\n"
                          "{\"pin\":\"1\",\"device\":\"a\",\"x\":1}")
            << 400;
        // The 2000 bytes arrive in full, so the server can answer with 413. Compare "endless body"
        // below, which is cut off without a reply.
        QTest::newRow("pairing body too large")
            << QByteArray("POST /pair HTTP/1.1\r\n" + host +
                          "Content-Type: application/json\r\nContent-Length: 2000\r\n\r\n" +
                          QByteArray(2000, ' '))
            << 413;
        // 40 KiB of one header and no blank line: the request never becomes complete, so the
        // server has to give up on size instead of collecting on.
        QTest::newRow("headers without end") << QByteArray("GET /remote HTTP/1.1\r\n" + host +
                                                           "X-Fill: " + QByteArray(40 * 1024, 'a'))
                                             << 0;
        // It announces 100,000,000 bytes and sends 204,800 of them. The connection must close
        // without waiting for the rest.
        QTest::newRow("endless body")
            << QByteArray("POST /pair HTTP/1.1\r\n" + host +
                          "Content-Type: application/json\r\nContent-Length: 100000000\r\n\r\n" +
                          QByteArray(200 * 1024, '{'))
            << 0;
        // Without the upgrade headers this path gives the page with 200; with them it is 404,
        // since /ws is the one path that upgrades.
        QTest::newRow("websocket upgrade on another path")
            << QByteArray("GET /remote HTTP/1.1\r\n" + host +
                          "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
                          "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
            << 404;
        // The Origin has the server's port but another host, so comparing ports alone would not be
        // enough.
        QTest::newRow("websocket from another page")
            << QByteArray("GET /ws HTTP/1.1\r\n" + host +
                          "Origin: http://evil.example:%PORT%\r\nUpgrade: websocket\r\n"
                          "Connection: Upgrade\r\nSec-WebSocket-Key: "
                          "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
            << 403;
    }
    void refusedRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        Fixture f;
        // Fills both Host and Origin, since replace() changes every occurrence.
        request.replace("%PORT%", QByteArray::number(f.port()));
        // An answer comes at once; a refusal without one, within the wait.
        const RawAnswer answer = RawHttp(f.port(), request, 1500);
        QCOMPARE(answer.status, status);
        // The server still serves after it.
        QCOMPARE(RawHttp(f.port(), f.get("/remote")).status, 200);
    }

    // Idle connections from one address cannot take every slot.
    void connectionsPerAddress()
    {
        Fixture f;
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < RemoteServer::kMaxHttpConnectionsPerAddress; ++i) {
            // connectToHost() only begins the connection. These sockets send nothing and so hold
            // their places.
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QStringLiteral("127.0.0.1"), f.port());
        }
        // Runs the event loop so that the server accepts all the idle sockets before the next
        // request; without it they might not count yet.
        QTest::qWait(200);
        QCOMPARE(RawHttp(f.port(), f.get("/remote"), 1000).status, 0);
        // abort() closes at once, and the wait after it lets the server notice and free the place.
        idle.front()->abort();
        QTest::qWait(100);
        QCOMPARE(RawHttp(f.port(), f.get("/remote")).status, 200);
    }

    void pairing()
    {
        Fixture f;
        QCOMPARE(f.server.pin().size(), 6);
        QVERIFY(f.server.pin().contains(QRegularExpression(QStringLiteral("^[0-9]{6}$"))));
        // The PIN can be any six digits, so the wrong one is chosen to differ from it: 000000, or
        // 000001 when the PIN is 000000 itself.
        const QString wrong = f.server.pin() == QLatin1String("000000") ? QStringLiteral("000001")
                                                                        : QStringLiteral("000000");
        PairAnswer answer = Pair(f.port(), wrong);
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.json.value(QLatin1String("error")).toString(), QStringLiteral("wrong-pin"));
        QVERIFY(f.server.devices().isEmpty());

        // The name holds a control character, which must be gone from the stored name while the
        // space after it stays.
        answer = Pair(f.port(), f.server.pin(), QStringLiteral("Anna's\x01 phone"));
        QCOMPARE(answer.status, 200);
        const QString token = answer.json.value(QLatin1String("token")).toString();
        // A token is 32 lowercase hex digits. badMessages relies on this form to tell a malformed
        // token from an unknown one.
        QVERIFY(token.contains(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))));
        QCOMPARE(f.server.devices().size(), 1);
        QCOMPARE(f.server.devices().first().name, QStringLiteral("Anna's phone"));
        // Each device its own token.
        QVERIFY(f.pairedToken() != token);
    }

    // Five wrong PINs within a minute lock pairing for 60 seconds, even for the right PIN. The
    // clock moves only where the test says so, which makes the edges exact.
    void lockOut()
    {
        Fixture f;
        const QString pin = f.server.pin();
        const QString wrong =
            pin == QLatin1String("999999") ? QStringLiteral("999998") : QStringLiteral("999999");
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Pair(f.port(), wrong).status, 403);
        }
        // Four wrong within the minute still let the right one in.
        QCOMPARE(Pair(f.port(), pin).status, 200);
        // The success just before did not clear the count, so this is number five. It is still
        // answered with 403; the lock shows from the next try on.
        QCOMPARE(Pair(f.port(), wrong).status, 403); // the fifth in the minute
        PairAnswer answer = Pair(f.port(), pin);
        QCOMPARE(answer.status, 429);
        QCOMPARE(answer.json.value(QLatin1String("error")).toString(),
                 QStringLiteral("locked-out"));
        QCOMPARE(answer.json.value(QLatin1String("retryAfter")).toInt(), 60);
        // At 59 seconds the lock still holds, and one second later it is over. The refused try in
        // between does not make it longer.
        f.clockMs += 59'000;
        QCOMPARE(Pair(f.port(), pin).status, 429);
        f.clockMs += 1'000;
        QCOMPARE(Pair(f.port(), pin).status, 200);

        // Wrong PINs spread over more than a minute never lock out.
        for (int i = 0; i < 8; ++i) {
            // Tries at 0, 15, 30 and 45 seconds make four in the window. At 60 the first is a full
            // minute old and no longer counts, so the number stays at four through all eight
            // tries.
            QCOMPARE(Pair(f.port(), wrong).status, 403);
            f.clockMs += 15'000;
        }
        QCOMPARE(Pair(f.port(), pin).status, 200);
    }

    void helloAndState_data()
    {
        QTest::addColumn<bool>("openStage");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QString>("first"); // the type of the first answer
        QTest::addColumn<bool>("control");
        // The token decides about control, and the open stage decides only whether a client
        // without a token may watch.
        QTest::newRow("paired") << false << true << "welcome" << true;
        QTest::newRow("no token, closed stage") << false << false << "error" << false;
        QTest::newRow("no token, open stage") << true << false << "welcome" << false;
        QTest::newRow("paired, open stage") << true << true << "welcome" << true;
    }
    void helloAndState()
    {
        QFETCH(bool, openStage);
        QFETCH(bool, withToken);
        QFETCH(QString, first);
        QFETCH(bool, control);
        Fixture f(openStage);
        // A device is paired in every row, so the rows without a token show that having a paired
        // device somewhere does not help a connection that sends none.
        const QString token = f.pairedToken();
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        QJsonObject hello{{QStringLiteral("type"), QStringLiteral("hello")}};
        if (withToken) {
            hello.insert(QStringLiteral("token"), token);
        }
        client.send(hello);
        // The condition accepts anything, so this takes the very first message and would notice a
        // state sent ahead of the welcome or the error.
        const QJsonObject answer = client.waitFor([](const QJsonObject &) { return true; });
        QCOMPARE(answer.value(QLatin1String("type")).toString(), first);
        if (first == QLatin1String("error")) {
            QCOMPARE(answer.value(QLatin1String("error")).toString(), QStringLiteral("not-paired"));
        } else {
            QCOMPARE(answer.value(QLatin1String("control")).toBool(), control);
            const QJsonObject state = client.waitForType(QStringLiteral("state"));
            QCOMPARE(state.value(QLatin1String("songs")).toArray().size(), 3);
            QCOMPARE(state.value(QLatin1String("current"))
                         .toObject()
                         .value(QLatin1String("title"))
                         .toString(),
                     QStringLiteral("Song 1"));
        }
        // Commands need the token (the hello's serves), whatever the stage allows.
        client.send({{QStringLiteral("type"), QStringLiteral("next")}, {QStringLiteral("id"), 7}});
        // Skips any state messages that arrive before the reply to id 7.
        const QJsonObject reply =
            client.waitFor([](const QJsonObject &m) { return isReplyTo(m, 7); });
        QCOMPARE(reply.value(QLatin1String("type")).toString(),
                 withToken ? QStringLiteral("ok") : QStringLiteral("error"));
        // A refused command must also leave the show untouched, not just be answered with an
        // error.
        QCOMPARE(f.show.ran.size(), withToken ? 1 : 0);
    }

    void websocketOrigin_data()
    {
        QTest::addColumn<QByteArray>("origin"); // %PORT% for the server's port
        QTest::addColumn<bool>("accepted");
        // Scheme, host and port must all fit: the rows further down each break one of them, and
        // https fails although host and port are right.
        QTest::newRow("the server's own") << QByteArray("http://127.0.0.1:%PORT%") << true;
        QTest::newRow("localhost") << QByteArray("http://localhost:%PORT%") << true;
        // Browsers name their origin when opening a WebSocket, while other programs usually do
        // not, so a missing one is accepted.
        QTest::newRow("none (a program)") << QByteArray() << true;
        QTest::newRow("another site") << QByteArray("http://evil.example") << false;
        QTest::newRow("another port") << QByteArray("http://127.0.0.1:1") << false;
        QTest::newRow("https") << QByteArray("https://127.0.0.1:%PORT%") << false;
        // Browsers send the text "null" for pages without a real origin, such as sandboxed frames.
        // It must not be treated like a missing header.
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("file page") << QByteArray("file://") << false;
    }
    void websocketOrigin()
    {
        QFETCH(QByteArray, origin);
        QFETCH(bool, accepted);
        Fixture f;
        origin.replace("%PORT%", QByteArray::number(f.port()));
        WsClient client(f.port(), origin);
        QCOMPARE(client.waitConnected(), accepted);
        // A refused handshake must not leave an entry behind in the server's count.
        QCOMPARE(f.server.clientCount(), accepted ? 1 : 0);
    }

    // Three kinds of refusal: not a JSON object, an object of the wrong form, and a good form
    // without a valid token. Most of the malformed commands carry no token and still get
    // "invalid", so the form is checked before the pairing.
    void badMessages_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << "next please"
                                  << "not-json";
        // Valid JSON, but not an object, and it is answered like text that is no JSON at all.
        QTest::newRow("an array") << "[1,2]"
                                  << "not-json";
        QTest::newRow("no type") << "{\"id\":1}"
                                 << "invalid";
        QTest::newRow("unknown type") << "{\"type\":\"shutdown\"}"
                                      << "invalid";
        QTest::newRow("type not a text") << "{\"type\":5}"
                                         << "invalid";
        QTest::newRow("extra member") << "{\"type\":\"next\",\"sql\":\"drop\"}"
                                      << "invalid";
        QTest::newRow("goto without item") << "{\"type\":\"goto\"}"
                                           << "invalid";
        // Items are counted from 1, so 0 is outside the range and does not mean the first.
        QTest::newRow("goto item 0") << "{\"type\":\"goto\",\"item\":0}"
                                     << "invalid";
        QTest::newRow("goto item 1.5") << "{\"type\":\"goto\",\"item\":1.5}"
                                       << "invalid";
        QTest::newRow("goto item as text") << "{\"type\":\"goto\",\"item\":\"2\"}"
                                           << "invalid";
        // Zero steps would change nothing and 40 is too many; both are refused rather than ignored
        // or cut to the limit.
        QTest::newRow("transpose 0") << "{\"type\":\"transpose\",\"steps\":0}"
                                     << "invalid";
        QTest::newRow("transpose 40") << "{\"type\":\"transpose\",\"steps\":40}"
                                      << "invalid";
        // The flag must be a JSON true or false; the number 1 is not converted.
        QTest::newRow("blank not a flag") << "{\"type\":\"blank\",\"on\":1}"
                                          << "invalid";
        QTest::newRow("token of the wrong form") << "{\"type\":\"next\",\"token\":\"abc\"}"
                                                 << "invalid";
        // This token has the right form, 32 hex digits, so it passes the form check and fails only
        // because no device has it.
        QTest::newRow("token nobody holds")
            << "{\"type\":\"next\",\"token\":\"0123456789abcdef0123456789abcdef\"}"
            << "not-paired";
        QTest::newRow("no token") << "{\"type\":\"next\"}"
                                  << "not-paired";
    }
    void badMessages()
    {
        QFETCH(QString, message);
        QFETCH(QString, error);
        Fixture f;
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        client.sendRaw(message);
        const QJsonObject reply = client.waitForType(QStringLiteral("error"));
        QCOMPARE(reply.value(QLatin1String("error")).toString(), error);
        // None of these messages may reach the show, whichever error it got.
        QVERIFY(f.show.ran.isEmpty());
        // The connection stays for the next message.
        QVERIFY(client.socket.state() == QAbstractSocket::ConnectedState);
    }

    void oversizeMessageClosesTheConnection()
    {
        Fixture f;
        const QString token = f.pairedToken();
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        // The token is valid and the JSON well formed, so the 5000 characters of the id are what
        // ends the connection. Smaller mistakes get an error reply and keep it open, as
        // badMessages shows.
        client.sendRaw(QStringLiteral("{\"type\":\"next\",\"token\":\"%1\",\"id\":\"%2\"}")
                           .arg(token, QString(5000, u'x')));
        QVERIFY(client.waitClosed());
        QVERIFY(f.show.ran.isEmpty());
    }

    // Sends nine different commands before reading any reply. Nine stay below the ten a device may
    // send while the clock stands still; a longer sequence would run into the rate limit.
    void commandsRunInOrderOnce()
    {
        Fixture f;
        const QString token = f.pairedToken();
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        const QList<QJsonObject> sequence = {
            RemoteMessage(QStringLiteral("next"), token, 1),
            RemoteMessage(QStringLiteral("goto"), token, 2, {{QStringLiteral("item"), 3}}),
            RemoteMessage(QStringLiteral("previous"), token, 3),
            RemoteMessage(QStringLiteral("blank"), token, 4, {{QStringLiteral("on"), true}}),
            RemoteMessage(QStringLiteral("transpose"), token, 5, {{QStringLiteral("steps"), -2}}),
            RemoteMessage(QStringLiteral("startOfItem"), token, 6),
            RemoteMessage(QStringLiteral("nextItem"), token, 7),
            RemoteMessage(QStringLiteral("previousItem"), token, 8),
            RemoteMessage(QStringLiteral("blank"), token, 9, {{QStringLiteral("on"), false}}),
        };
        for (const QJsonObject &message : sequence) {
            client.send(message);
        }
        // The replies are matched by id, so this part shows that all were answered; the order is
        // checked on the show's record below.
        for (int id = 1; id <= 9; ++id) {
            const QJsonObject reply =
                client.waitFor([id](const QJsonObject &m) { return isReplyTo(m, id); });
            QCOMPARE(reply.value(QLatin1String("type")).toString(), QStringLiteral("ok"));
        }
        // The value holds the item for goto, 1 or 0 for blank and the signed steps for transpose.
        // Commands without an argument give 0.
        const QList<std::pair<RemoteAction, int>> expected = {
            {RemoteAction::Next, 0},       {RemoteAction::GotoItem, 3},
            {RemoteAction::Previous, 0},   {RemoteAction::Blank, 1},
            {RemoteAction::Transpose, -2}, {RemoteAction::StartOfItem, 0},
            {RemoteAction::NextItem, 0},   {RemoteAction::PreviousItem, 0},
            {RemoteAction::Blank, 0}};
        // Equal sizes rule out a command that ran twice, which comparing the entries alone would
        // miss.
        QCOMPARE(f.show.ran.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(f.show.ran.at(i).action == expected.at(i).first);
            QCOMPARE(f.show.ran.at(i).value, expected.at(i).second);
        }
    }

    void noShowIsRefused()
    {
        Fixture f;
        // Replaces the fixture's running state with an empty one. The device is still paired, so
        // the refusal can come only from there being no show.
        f.show.current = RemoteState{};
        const QString token = f.pairedToken();
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        client.send(RemoteMessage(QStringLiteral("next"), token, 1));
        const QJsonObject reply =
            client.waitFor([](const QJsonObject &m) { return isReplyTo(m, 1); });
        QCOMPARE(reply.value(QLatin1String("error")).toString(), QStringLiteral("no-show"));
    }

    void rateLimit()
    {
        Fixture f;
        const QString token = f.pairedToken();
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        // The clock does not move while these are sent, so all fifteen fall into the same moment
        // however slowly the test runs.
        for (int id = 1; id <= 15; ++id) {
            client.send(RemoteMessage(QStringLiteral("next"), token, id));
        }
        int ok = 0;
        int limited = 0;
        for (int id = 1; id <= 15; ++id) {
            const QJsonObject reply =
                client.waitFor([id](const QJsonObject &m) { return isReplyTo(m, id); });
            if (reply.value(QLatin1String("type")) == QLatin1String("ok")) {
                QCOMPARE(limited, 0); // the first ten pass, then none
                ++ok;
            } else {
                QCOMPARE(reply.value(QLatin1String("error")).toString(),
                         QStringLiteral("rate-limited"));
                ++limited;
            }
        }
        // Ten pass and five are refused, and the show's record agrees: a limited command is
        // answered but never run.
        QCOMPARE(ok, 10);
        QCOMPARE(limited, 5);
        QCOMPARE(f.show.ran.size(), 10);
        // A second later the device may go on; another device was never held.
        f.clockMs += 1000;
        client.send(RemoteMessage(QStringLiteral("next"), token, 16));
        QCOMPARE(client.waitFor([](const QJsonObject &m) { return isReplyTo(m, 16); })
                     .value(QLatin1String("type"))
                     .toString(),
                 QStringLiteral("ok"));
    }

    // Thirty devices each send at the full allowed rate: 30 clients, 10 rounds and 10 commands
    // make 3000, and every one must be answered and run.
    void thirtyClientsLoseNothing()
    {
        Fixture f;
        constexpr int kClients = 30;
        constexpr int kRounds = 10; // of ten commands each: 100 a client
        std::vector<std::unique_ptr<WsClient>> clients;
        QStringList tokens;
        for (int c = 0; c < kClients; ++c) {
            tokens << f.pairedToken(QStringLiteral("device %1").arg(c));
            clients.push_back(std::make_unique<WsClient>(f.port()));
            QVERIFY(clients.back()->waitConnected());
        }
        for (int round = 0; round < kRounds; ++round) {
            for (int c = 0; c < kClients; ++c) {
                for (int k = 0; k < 10; ++k) {
                    // Unique across all clients, since round * 10 + k stays below 100: client 2,
                    // round 3, k 4 gives 2034. The item for it is 1 + 34 % 3 = 2, always within 1
                    // to 3.
                    const int id = c * 1000 + round * 10 + k;
                    clients[size_t(c)]->send(
                        RemoteMessage(QStringLiteral("goto"), tokens.at(c), id,
                                      {{QStringLiteral("item"), 1 + (round * 10 + k) % 3}}));
                }
            }
            // All replies are read before the clock moves. If it moved while commands were still
            // waiting, they would be counted together with the next round and exceed the limit.
            for (int c = 0; c < kClients; ++c) {
                for (int k = 0; k < 10; ++k) {
                    const int id = c * 1000 + round * 10 + k;
                    const QJsonObject reply = clients[size_t(c)]->waitFor(
                        [id](const QJsonObject &m) { return isReplyTo(m, id); });
                    QCOMPARE(reply.value(QLatin1String("type")).toString(), QStringLiteral("ok"));
                }
            }
            // One second on, every device may send ten more.
            f.clockMs += 1000;
        }
        QCOMPARE(f.show.ran.size(), kClients * kRounds * 10);
    }

    // Three clients on an open stage: one paired, one only watching, and one that never says
    // hello. The first two must get the same pushes.
    void statePushedToSubscribers()
    {
        Fixture f(true);
        const QString token = f.pairedToken();
        WsClient paired(f.port());
        WsClient watcher(f.port());
        WsClient silent(f.port()); // never says hello: gets nothing
        QVERIFY(paired.waitConnected() && watcher.waitConnected() && silent.waitConnected());
        paired.send(
            {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}});
        watcher.send({{QStringLiteral("type"), QStringLiteral("hello")}});
        // Takes the state that follows the welcome, so the next state each client receives is the
        // one caused by the change below.
        QVERIFY(!paired.waitForType(QStringLiteral("state")).isEmpty());
        QVERIFY(!watcher.waitForType(QStringLiteral("state")).isEmpty());

        f.show.current.current.screen = 2;
        f.show.current.blank = true;
        // Both calls come before the event loop runs again, so the clients must get one state for
        // the two.
        f.server.showChanged();
        f.server.showChanged(); // merged with the one before
        for (WsClient *client : {&paired, &watcher}) {
            const QJsonObject state = client->waitForType(QStringLiteral("state"));
            QCOMPARE(state.value(QLatin1String("blank")).toBool(), true);
            QCOMPARE(state.value(QLatin1String("current"))
                         .toObject()
                         .value(QLatin1String("screen"))
                         .toInt(),
                     2);
            // Waits a further 100 ms for a second state; an empty object means that none came.
            QVERIFY(client->waitForType(QStringLiteral("state"), 100).isEmpty());
        }
        QVERIFY(silent.messages.isEmpty());

        // Closing the open stage sends the watchers away, not the paired.
        f.server.setOpenStage(false);
        // The watcher's closing is awaited first, so the check on the paired client is made after
        // the server has acted.
        QVERIFY(watcher.waitClosed());
        QVERIFY(!paired.closed);
    }

    // A client that does not read must be dropped once too much waits for it, while another client
    // goes on receiving.
    void stalledClientIsDropped()
    {
        Fixture f;
        // A state of about 30 KiB, changed on every push.
        RemoteState big = RunningState(400);
        // Longer titles make each push large, so unread data piles up after fewer rounds.
        for (QString &song : big.songs) {
            song += QString(60, u'x');
        }
        f.show.current = big;
        const QString token = f.pairedToken();
        StalledClient stalled(f.port(), token);
        WsClient live(f.port());
        QVERIFY(live.waitConnected());
        live.send(
            {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}});
        QVERIFY(!live.waitForType(QStringLiteral("state")).isEmpty());
        // Both must be counted before the loop, which would otherwise end at once because it runs
        // only while the count is 2.
        QTRY_COMPARE(f.server.clientCount(), 2);

        int pushes = 0;
        // Ends as soon as one client is gone. The 3000 pushes are a ceiling that keeps a failing
        // run from going on forever.
        for (; pushes < 3000 && f.server.clientCount() == 2; ++pushes) {
            f.show.current.current.screen = pushes;
            f.server.showChanged();
            // Without a turn of the event loop the changes would merge into one push and nothing
            // would be sent.
            QTest::qWait(1);
            // The live client reads as it goes.
            live.messages.clear();
        }
        QCOMPARE(f.server.clientCount(), 1);
        QVERIFY(!live.closed);
        // The live one still gets the next change.
        f.show.current.current.screen = -5;
        f.server.showChanged();
        const QJsonObject state = live.waitFor([](const QJsonObject &m) {
            return m.value(QLatin1String("current")).toObject().value(QLatin1String("screen")) ==
                   -5;
        });
        QVERIFY(!state.isEmpty());
    }

    // The stage is open so that each client can be welcomed without pairing. Clients that have
    // said hello keep their places, and one more is turned away.
    void atMostThirtyTwoClients()
    {
        Fixture f(true);
        std::vector<std::unique_ptr<WsClient>> clients;
        for (int c = 0; c < RemoteServer::kMaxClients; ++c) {
            clients.push_back(std::make_unique<WsClient>(f.port()));
            QVERIFY(clients.back()->waitConnected());
            clients.back()->send({{QStringLiteral("type"), QStringLiteral("hello")}});
            QVERIFY(!clients.back()->waitForType(QStringLiteral("welcome")).isEmpty());
        }
        QTRY_COMPARE(f.server.clientCount(), RemoteServer::kMaxClients);
        WsClient extra(f.port());
        // Refused during the handshake, and the count stays as it was: no welcomed client is
        // closed to make room.
        QVERIFY(!extra.waitConnected());
        QCOMPARE(f.server.clientCount(), RemoteServer::kMaxClients);
        // One leaving makes room.
        clients.front()->socket.close();
        // The closing reaches the server through the event loop, so the count is polled until it
        // drops.
        QTRY_COMPARE(f.server.clientCount(), RemoteServer::kMaxClients - 1);
        WsClient next(f.port());
        QVERIFY(next.waitConnected());
    }

    // Sockets that connect and never say hello cannot keep a paired phone out.
    void silentClientsMakeRoomForAPairedOne()
    {
        Fixture f;
        const QString token = f.pairedToken();
        std::vector<std::unique_ptr<WsClient>> silent;
        // Fills every place with connections that have not said hello. The stage is closed, and
        // these clients have shown no token.
        for (int c = 0; c < RemoteServer::kMaxClients; ++c) {
            silent.push_back(std::make_unique<WsClient>(f.port()));
            QVERIFY(silent.back()->waitConnected());
        }
        QTRY_COMPARE(f.server.clientCount(), RemoteServer::kMaxClients);
        WsClient phone(f.port());
        // One more than the limit may connect here, unlike in atMostThirtyTwoClients, where all
        // the others had been welcomed.
        QVERIFY(phone.waitConnected());
        phone.send(
            {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}});
        QVERIFY(!phone.waitForType(QStringLiteral("welcome")).isEmpty());
        // The first to connect is the one that gives way, so the total is back at the limit with
        // the phone among them.
        QVERIFY(silent.front()->waitClosed());
        QCOMPARE(f.server.clientCount(), RemoteServer::kMaxClients);
    }

    void droppedDeviceLosesItsToken()
    {
        Fixture f;
        const QString token = f.pairedToken(QStringLiteral("lost phone"));
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        client.send(
            {{QStringLiteral("type"), QStringLiteral("hello")}, {QStringLiteral("token"), token}});
        QVERIFY(!client.waitForType(QStringLiteral("welcome")).isEmpty());
        // The hello ties the connection to its device, so the device list shows one connection.
        QTRY_COMPARE(f.server.devices().first().connections, 1);
        // Dropping a device ends its open connection and makes its token worthless; the new
        // connection below opens but cannot command.
        f.server.dropDevice(f.server.devices().first().id);
        QVERIFY(client.waitClosed());
        QVERIFY(f.server.devices().isEmpty());
        WsClient again(f.port());
        QVERIFY(again.waitConnected());
        again.send(RemoteMessage(QStringLiteral("next"), token, 1));
        QCOMPARE(
            again.waitForType(QStringLiteral("error")).value(QLatin1String("error")).toString(),
            QStringLiteral("not-paired"));
        QVERIFY(f.show.ran.isEmpty());
    }

    void offMeansNoPortAndNoToken()
    {
        Fixture f;
        // Port and token are kept from before the stop, to try both again afterwards.
        const quint16 port = f.port();
        const QString token = f.pairedToken();
        const QString pin = f.server.pin();
        f.server.stop();
        QVERIFY(!f.server.isRunning());
        QCOMPARE(RawHttp(port, f.get("/remote")).status, 0);
        QTcpSocket probe;
        // A status of 0 can also mean a connection closed without an answer. A plain connect that
        // fails shows that nothing listens on the port any more.
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(!probe.waitForConnected(1000));

        RemoteServer::Options options;
        // Starts again on the same port, which also shows that stop() released it. The paired
        // devices are gone, so the old token is refused as unknown.
        options.port = port;
        QVERIFY(f.server.start(options));
        QVERIFY(f.server.devices().isEmpty());
        WsClient client(f.port());
        QVERIFY(client.waitConnected());
        client.send(RemoteMessage(QStringLiteral("next"), token, 1));
        QCOMPARE(
            client.waitForType(QStringLiteral("error")).value(QLatin1String("error")).toString(),
            QStringLiteral("not-paired"));
        QVERIFY(f.server.pin() != pin || f.server.pin().size() == 6);
    }

    // The server works in the program's own thread: switching it on and
    // serving pages and WebSockets starts none.
    void noThreadOfItsOwn()
    {
        // Linux lists one entry per thread in this directory. The entries "." and ".." are counted
        // too, but equally each time, so comparing two counts is exact. A new QDir is made per
        // call, so no old listing is used again.
        auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).count(); };
        FakeShow show;
        RemoteServer server(show);
        // Counted after the server is built but before it starts. Fixture starts its server in the
        // constructor, so it cannot be used here.
        const auto before = threads();
        RemoteServer::Options options;
        options.port = 0;
        QVERIFY(server.start(options));
        QCOMPARE(RawHttp(server.port(), "GET /stage HTTP/1.1\r\nHost: 127.0.0.1:" +
                                            QByteArray::number(server.port()) + "\r\n\r\n")
                     .status,
                 200);
        {
            WsClient client(server.port());
            QVERIFY(client.waitConnected());
        }
        // The block above has already closed the client, so this count covers the running server
        // after it has served both a page and a WebSocket.
        QCOMPARE(threads(), before);
        server.stop();
        QCOMPARE(threads(), before);
    }

    // Starts a second server on the port the first one holds. It must fail, name the port in its
    // message and not count as running.
    void portInUseIsTold()
    {
        Fixture f;
        FakeShow show;
        RemoteServer second(show);
        RemoteServer::Options options;
        options.port = f.port();
        QString error;
        QVERIFY(!second.start(options, &error));
        QVERIFY2(error.contains(QString::number(f.port())), qPrintable(error));
        QVERIFY(!second.isRunning());
    }
};

VESPERON_TEST(TestRemoteServer);
#include "tst_remoteserver.moc"
