/*
 * Talks to the remote server over loopback, both as a well-behaved client and as an awkward one.
 * Server and clients share one thread, so each wait here keeps the event loop turning; a blocking
 * socket call would stop the server from answering. RawHttp() and StalledClient work on plain TCP
 * sockets, Pair() and WsClient on Qt's network classes. Waits end at a deadline, and callers then
 * see a zero status, false or an empty object.
 */
#include "RemoteTestClients.h"

#include "remote/server/RemoteServiceUi.h"
#include "store/ProgramModules.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

RemoteState RunningState(int songs)
{
    RemoteState state;
    state.running = true;
    for (int i = 0; i < songs; ++i) {
        state.songs << QStringLiteral("Song %1").arg(i + 1);
    }
    // value() gives an empty title when songs is 0, where at() would be out of range.
    state.current.title = state.songs.value(0);
    state.current.song = 0;
    state.current.screen = 1;
    state.current.screens = 2;
    state.current.lines = {QStringLiteral("{G}Amazing {C}grace")};
    // Copied after current is filled in, so next differs from it only in its screen: 2 of 2 of the
    // same song.
    state.next = state.current;
    state.next.screen = 2;
    return state;
}

namespace {

// Waits with the event loop running (the server is in this thread) until
// done() or the deadline.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(2);
    }
    return true;
}

// Whether all holds a whole answer: its head and as much body as it says.
bool wholeAnswer(const QByteArray &all)
{
    const qsizetype end = all.indexOf("\r\n\r\n");
    if (end < 0) {
        return false;
    }
    // Header names ignore case, so the head is lowered before the search.
    const QByteArray head = all.left(end).toLower();
    const qsizetype lengthAt = head.indexOf("content-length:");
    // Without a length the end of the head has to do as the end of the answer.
    if (lengthAt < 0) {
        return true;
    }
    const qsizetype lineEnd = head.indexOf("\r\n", lengthAt);
    // 15 is the length of "content-length:". When it is the last header no line end follows, and
    // -1 takes the rest of the head.
    const int length =
        head.mid(lengthAt + 15, lineEnd < 0 ? -1 : lineEnd - lengthAt - 15).trimmed().toInt();
    // The 4 is the blank line's own bytes: with end at 40 and a length of 10, the answer is whole
    // from 54 bytes on.
    return all.size() >= end + 4 + length;
}

} // namespace

RawAnswer RawHttp(quint16 port, const QByteArray &request, int timeoutMs)
{
    QTcpSocket socket;
    QByteArray all;
    bool closed = false;
    // The handlers gather data and note the end during any of the waits below, so an answer sent
    // before the request is fully written is kept.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { all += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&] { closed = true; });
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    RawAnswer answer;
    if (!waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState || closed; },
                   timeoutMs) ||
        closed) {
        return answer;
    }
    // Written in pieces, as a slow sender would, while the server reads.
    for (qsizetype at = 0; at < request.size() && !closed; at += 16 * 1024) {
        socket.write(request.mid(at, 16 * 1024));
        waitUntil([&] { return socket.bytesToWrite() == 0 || closed; }, 1000);
    }
    // A server that closes early ends the wait too; what has arrived by then is still parsed.
    waitUntil([&] { return closed || wholeAnswer(all); }, timeoutMs);
    const qsizetype end = all.indexOf("\r\n\r\n");
    // "HTTP/1.1 " takes nine characters, so the code sits at 9 to 11: "HTTP/1.1 404 Not Found"
    // gives 404. Anything without a full head leaves the status at 0.
    if (all.startsWith("HTTP/1.1 ") && end > 0) {
        answer.status = all.mid(9, 3).toInt();
        answer.head = all.left(end);
        answer.body = all.mid(end + 4);
    }
    return answer;
}

PairAnswer Pair(quint16 port, const QString &pin, const QString &device)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/pair").arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("pin"), pin}, {QStringLiteral("device"), device}})
            .toJson(QJsonDocument::Compact);
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the loop after five seconds if no reply finishes; the status attribute is then absent
    // and reads as 0.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would sit until the
    // timer.
    if (!reply->isFinished()) {
        loop.exec();
    }
    PairAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.json = QJsonDocument::fromJson(reply->readAll()).object();
    return answer;
}

WsClient::WsClient(quint16 port, const QByteArray &origin)
{
    // Messages are stored as they arrive, whether or not anyone is waiting; text that is not a
    // JSON object is stored as an empty one.
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
        messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    if (!origin.isEmpty()) {
        request.setRawHeader("Origin", origin);
    }
    socket.open(request);
}

WsClient::~WsClient()
{
    // Drops the handlers first, as they write to this object and abort() may signal a disconnect
    // while it is being destroyed.
    socket.disconnect();
    socket.abort();
}

bool WsClient::waitConnected(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // A refused connection sets closed, which ends the wait well before the deadline.
    while (!deadline.hasExpired() && socket.state() != QAbstractSocket::ConnectedState && !closed) {
        QTest::qWait(5);
    }
    return socket.state() == QAbstractSocket::ConnectedState;
}

bool WsClient::waitClosed(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && !closed) {
        QTest::qWait(5);
    }
    return closed;
}

void WsClient::send(const QJsonObject &message)
{
    socket.sendTextMessage(
        QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void WsClient::sendRaw(const QString &text)
{
    socket.sendTextMessage(text);
}

QJsonObject WsClient::waitFor(const std::function<bool(const QJsonObject &)> &accept, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    qsizetype seen = 0;
    for (;;) {
        // seen carries over between rounds, so each message is offered to accept once per call.
        // The accepted one is taken out; those passed over stay in messages for later calls.
        for (; seen < messages.size(); ++seen) {
            if (accept(messages.at(seen))) {
                return messages.takeAt(seen);
            }
        }
        // Checked after the scan, so that a message that came just before the close is still
        // found.
        if (deadline.hasExpired() || closed) {
            return {};
        }
        QTest::qWait(2);
    }
}

QJsonObject WsClient::waitForType(const QString &type, int timeoutMs)
{
    return waitFor(
        [&](const QJsonObject &m) { return m.value(QLatin1String("type")).toString() == type; },
        timeoutMs);
}

QJsonObject RemoteMessage(const QString &type, const QString &token, int id,
                          const QJsonObject &extra)
{
    // The fixed members go in last and so win over any of the same name in extra.
    QJsonObject message = extra;
    message.insert(QStringLiteral("type"), type);
    message.insert(QStringLiteral("token"), token);
    message.insert(QStringLiteral("id"), id);
    return message;
}

QByteArray ClientTextFrame(const QByteArray &payload)
{
    QByteArray frame;
    frame.append(char(0x81)); // FIN, text
    const qsizetype n = payload.size();
    if (n < 126) {
        // The top bit marks the payload as masked. Below 126 the length fits in this byte, so 5
        // bytes give 0x85. Otherwise 126 announces a 16-bit length, high byte first: 200 bytes
        // give 0xFE 0x00 0xC8. The payload must therefore stay within 65535 bytes.
        frame.append(char(0x80 | n));
    } else {
        frame.append(char(0x80 | 126));
        frame.append(char((n >> 8) & 0xFF));
        frame.append(char(n & 0xFF));
    }
    const quint32 mask = QRandomGenerator::global()->generate();
    const char key[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    frame.append(key, 4);
    for (qsizetype i = 0; i < n; ++i) {
        // Each byte is XORed with the key byte at its position modulo 4; the receiver undoes it
        // with the key sent just before.
        frame.append(char(payload.at(i) ^ key[i % 4]));
    }
    return frame;
}

StalledClient::StalledClient(quint16 port, const QString &token)
{
    // A small receive buffer, so that the server's pushes back up soon.
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    // Qt's own buffer is limited as well; unlimited, it would go on draining the socket while the
    // test reads nothing.
    socket.setReadBufferSize(4096);
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    socket.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                 "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                 "Sec-WebSocket-Version: 13\r\n\r\n");
    if (handshakeDone()) {
        socket.write(ClientTextFrame(
            QJsonDocument(QJsonObject{{QStringLiteral("type"), QStringLiteral("hello")},
                                      {QStringLiteral("token"), token}})
                .toJson(QJsonDocument::Compact)));
        waitUntil([&] { return socket.bytesToWrite() == 0; }, 1000);
    }
}

bool StalledClient::handshakeDone(int timeoutMs)
{
    QByteArray head;
    bool done = false;
    // Only the handshake's answer is read, byte by byte up to its end;
    // after it nothing is read again.
    waitUntil(
        [&] {
            // Single bytes, so that nothing beyond the blank line is consumed.
            char c;
            while (!done && socket.getChar(&c)) {
                head.append(c);
                done = head.endsWith("\r\n\r\n");
            }
            return done || socket.state() != QAbstractSocket::ConnectedState;
        },
        timeoutMs);
    // 101 is the switch to WebSocket; any other answer is a refusal.
    return done && head.startsWith("HTTP/1.1 101");
}

void LinkRemoteServerIn()
{
    ProgramModules::registerLinked(kRemoteServiceSymbol,
                                   reinterpret_cast<ProgramModules::Entry>(&vesperonRemoteService));
}
