/*
 * Runs the remote's HTTP and WebSocket server and stands between its clients and the show.
 * GuardedTcpServer bounds each TCP connection, and RemoteHttpFront passes its requests to
 * handleHttp(), which serves a page, pairs a device or lets the socket become a WebSocket that
 * acceptWebSockets() adds to m_clients. onMessage() then answers requests and runs commands, while
 * showChanged() and push() send new states to subscribed clients. m_http is non-null while the
 * server runs. Dropping a client changes m_clients, so loops that drop several collect their
 * sockets first.
 */
#include "remote/server/RemoteServer.h"

#include "remote/server/RemoteAddresses.h"
#include "remote/server/RemotePages.h"
#include "remote/server/RemoteProtocol.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace {

using Status = QHttpServerResponder::StatusCode;

// Accepts the TCP connections for the HTTP front, with bounds Qt's server
// does not set: how many connections, how many bytes one request may take
// and how long a plain HTTP connection may stay.
class GuardedTcpServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

    // The request on this socket is complete: its byte count starts again.
    void requestDone(QTcpSocket *socket) { m_bytes.remove(socket); }
    // The socket became a WebSocket: no longer counted or timed here.
    void upgraded(QTcpSocket *socket)
    {
        forget(socket);
        // WebSocket traffic never calls requestDone(), so with this reader left on, a long session
        // would reach kMaxRequestBytes and be aborted. The property below tells the timer from
        // incomingConnection() to leave the socket alone.
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        socket->setProperty("vesperonUpgraded", true);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        const QString address = socket->peerAddress().toString();
        // value() gives 0 for an address not seen yet and adds no entry for it. The second limit
        // keeps one address from taking up all the places.
        if (m_http.size() >= RemoteServer::kMaxHttpConnections ||
            m_perAddress.value(address) >= RemoteServer::kMaxHttpConnectionsPerAddress) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        m_http.insert(socket);
        ++m_perAddress[address];
        socket->setProperty("vesperonAddress", address);
        // Connected before the HTTP server's own reader, so this one sees
        // the bytes first.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // operator[] starts a count at 0 after requestDone() has removed the last one, so the
            // limit holds for one request and not for a kept-alive connection as a whole.
            qint64 &count = m_bytes[socket];
            count += socket->bytesAvailable();
            if (count > RemoteServer::kMaxRequestBytes) {
                // The HTTP server's reader goes too: nothing reads the
                // closed socket after this.
                QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
                socket->abort();
            }
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        connect(socket, &QObject::destroyed, this, [this, socket] { forget(socket); });
        // Runs once from the moment of connecting, whatever the number of requests, so it ends a
        // kept-alive connection too. With the socket as its context the timer does nothing if the
        // socket is destroyed first.
        QTimer::singleShot(RemoteServer::kHttpConnectionMs, socket, [socket] {
            if (!socket->property("vesperonUpgraded").toBool()) {
                socket->abort();
            }
        });
        // An override of incomingConnection() has to queue the socket itself, or the HTTP server
        // would never receive it.
        addPendingConnection(socket);
    }

private:
    // The socket no longer counts as an HTTP connection (closed, gone, or a
    // WebSocket now); its address is read from the socket's own note, as a
    // destroyed socket has none.
    void forget(QTcpSocket *socket)
    {
        m_bytes.remove(socket);
        // The disconnected and destroyed signals and upgraded() can all lead here for one socket;
        // only the call that still finds it in m_http lowers the count for its address.
        if (m_http.remove(socket)) {
            const QString address = socket->property("vesperonAddress").toString();
            // Entries that reach 0 are removed, so the hash does not grow with every address that
            // ever connected.
            if (--m_perAddress[address] <= 0) {
                m_perAddress.remove(address);
            }
        }
    }

    QHash<QTcpSocket *, qint64> m_bytes;
    QSet<QTcpSocket *> m_http;
    QHash<QString, int> m_perAddress;
};

QByteArray jsonBody(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool isWebSocketUpgrade(const QHttpServerRequest &request)
{
    return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

} // namespace

// Qt's HTTP server with the program's own handling of every request.
class RemoteHttpFront : public QAbstractHttpServer
{
public:
    explicit RemoteHttpFront(RemoteServer &owner) : m_owner(owner) {}
    // A child of this object, set by start() once it listens. handleHttp() tells it of completed
    // requests and upgrades.
    GuardedTcpServer *tcp = nullptr;

    // makeResponder() is protected in Qt's class; this opens it to RemoteServer.
    static QHttpServerResponder responderFor(const QHttpServerRequest &request, QTcpSocket *socket)
    {
        return makeResponder(request, socket);
    }

protected:
    // True tells Qt that the request is dealt with; after false Qt calls missingHandler().
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        return m_owner.handleHttp(request, socket);
    }
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        // handleHttp() also returns false after sending a refusal of its own. The mark set there
        // prevents a second response to the same request.
        if (!socket->property("vesperonAnswered").toBool()) {
            m_owner.refuseHttp(request, socket, 404, "Not found\n");
        }
    }

private:
    RemoteServer &m_owner;
};

RemoteServer::RemoteServer(RemoteShow &show, QObject *parent) : QObject(parent), m_show(show)
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    // Milliseconds from a monotonic timer, so a change of the system time does not disturb the
    // timeouts. Copies of the function share the one timer and agree with each other.
    m_clock = [timer] { return timer->elapsed(); };
}

RemoteServer::~RemoteServer()
{
    stop();
}

qint64 RemoteServer::now() const
{
    return m_clock();
}

// The clock also drives the message window and the silence check through now(). start() passes it
// to the Pairing it creates, so it is to be set before that.
void RemoteServer::setPairingClock(Pairing::Clock clock)
{
    m_clock = std::move(clock);
}

bool RemoteServer::isRunning() const
{
    return m_http != nullptr;
}

QString RemoteServer::pin() const
{
    return m_pairing ? m_pairing->pin() : QString();
}

bool RemoteServer::start(const Options &options, QString *error)
{
    // A running server is taken down first, so its clients and its Pairing are gone even if
    // listening then fails.
    stop();
    auto http = std::make_unique<RemoteHttpFront>(*this);
    auto *tcp = new GuardedTcpServer(http.get());
    tcp->setMaxPendingConnections(kMaxHttpConnections);
    // Any takes connections on all interfaces, over IPv4 and IPv6; LocalHost takes them from this
    // computer alone.
    const QHostAddress address = options.network ? QHostAddress::Any : QHostAddress::LocalHost;
    if (!tcp->listen(address, options.port)) {
        if (error) {
            *error = tr("The remote could not listen on port %1: %2")
                         .arg(options.port)
                         .arg(tcp->errorString());
        }
        // The local pointer still owns the front and, through it, the TCP server, so both are
        // deleted here. m_http stays null and isRunning() stays false.
        return false;
    }
    http->tcp = tcp;
    http->bind(tcp);
    connect(http.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &RemoteServer::acceptWebSockets);
    m_options = options;
    // Asked from the server, as port 0 in the options lets the system choose one. hostAllowed()
    // compares against this value.
    m_port = tcp->serverPort();
    m_http = std::move(http);
    m_pairing = std::make_unique<Pairing>(m_clock);
    m_pingTimer = new QTimer(this);
    // Three checks fit into the time a client may be silent, so it gets more than one ping before
    // it is dropped.
    m_pingTimer->setInterval(kSilentClientMs / 3);
    connect(m_pingTimer, &QTimer::timeout, this, &RemoteServer::checkClients);
    m_pingTimer->start();
    m_lastState.clear();
    emit devicesChanged();
    return true;
}

void RemoteServer::stop()
{
    if (!m_http) {
        return;
    }
    // The WebSockets first: their TCP sockets came from the HTTP front.
    const QList<Client> clients = m_clients;
    // The list is emptied first and each socket disconnected from this object, so that no handler
    // runs for a client while it is being deleted.
    m_clients.clear();
    for (const Client &client : clients) {
        client.socket->disconnect(this);
        client.socket->abort();
        delete client.socket;
    }
    delete m_pingTimer;
    m_pingTimer = nullptr;
    m_http.reset();
    m_pairing.reset();
    m_port = 0;
    m_pushPending = false;
    m_lastState.clear();
    emit devicesChanged();
}

void RemoteServer::setOpenStage(bool open)
{
    m_options.openStage = open;
    if (open) {
        return;
    }
    // Subscribers without a token are those the open stage let in; paired clients stay connected.
    QList<QWebSocket *> watching;
    for (const Client &client : m_clients) {
        if (client.subscribed && client.token.isEmpty()) {
            watching.append(client.socket);
        }
    }
    for (QWebSocket *socket : watching) {
        dropClient(socket, 4001, QStringLiteral("The stage view needs a PIN now"));
    }
}

QStringList RemoteServer::addresses() const
{
    return RemoteAddresses(m_options.network, m_port);
}

QList<RemoteServer::DeviceInfo> RemoteServer::devices() const
{
    QList<DeviceInfo> list;
    if (!m_pairing) {
        return list;
    }
    for (const Pairing::Device &device : m_pairing->devices()) {
        DeviceInfo info{device.id, device.name, device.address, 0};
        for (const Client &client : m_clients) {
            // A connection stores its token with a hello or state message, so only sockets that
            // sent one are counted. A paired device without any is listed with 0.
            if (client.token == device.token) {
                ++info.connections;
            }
        }
        list.append(info);
    }
    return list;
}

void RemoteServer::dropDevice(const QString &id)
{
    if (!m_pairing) {
        return;
    }
    // Read before drop() removes the device, as the token is what links it to its sockets.
    QString token;
    for (const Pairing::Device &device : m_pairing->devices()) {
        if (device.id == id) {
            token = device.token;
        }
    }
    if (!m_pairing->drop(id)) {
        return;
    }
    QList<QWebSocket *> gone;
    for (const Client &client : m_clients) {
        if (client.token == token) {
            gone.append(client.socket);
        }
    }
    for (QWebSocket *socket : gone) {
        dropClient(socket, 4001, QStringLiteral("Dropped by the operator"));
    }
    // dropClient() has signalled for each socket already, but a device without a connection is
    // announced only here.
    emit devicesChanged();
}

bool RemoteServer::hostAllowed(const QByteArray &host) const
{
    // Read as the authority of a URL, so that QUrl separates host and port, IPv6 brackets
    // included. Anything landing in the user or path part means that the header held more than
    // those two.
    const QUrl url(QStringLiteral("http://") + QString::fromLatin1(host));
    if (!url.isValid() || !url.userInfo().isEmpty() || !url.path().isEmpty()) {
        return false;
    }
    // A header without a port counts as 80: with the server on 8080, "localhost:8080" passes this
    // test and "localhost" does not.
    if (url.port(80) != m_port) {
        return false;
    }
    return RemoteHostIsOwn(url.host(), m_options.network);
}

bool RemoteServer::originAllowed(const QByteArray &origin) const
{
    if (origin.isEmpty()) {
        return true; // not a browser: a companion program, which needs its token
    }
    if (!origin.startsWith("http://")) {
        return false;
    }
    return hostAllowed(origin.mid(7));
}

void RemoteServer::refuseHttp(const QHttpServerRequest &request, QTcpSocket *socket, int status,
                              const QByteArray &body)
{
    socket->setProperty("vesperonAnswered", true);
    QHttpServerResponder responder = RemoteHttpFront::responderFor(request, socket);
    responder.write(body,
                    {{"Content-Type", "text/plain; charset=utf-8"},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Connection", "close"}},
                    Status(status));
    // The response already written still goes out before the connection closes, which abort()
    // would not ensure.
    socket->disconnectFromHost();
}

bool RemoteServer::handleHttp(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (m_http && m_http->tcp) {
        // Done ahead of any answer, so that the next request on this connection starts its byte
        // count at 0.
        m_http->tcp->requestDone(socket);
    }
    // A foreign name that resolves to this computer still arrives in the Host header and stops
    // here, ahead of the pages, the pairing and the WebSocket.
    if (!hostAllowed(request.value("host"))) {
        refuseHttp(request, socket, 421, "This server answers to its own address only.\n");
        return false;
    }
    if (!originAllowed(request.value("origin"))) {
        refuseHttp(request, socket, 403, "Requests from other web pages are refused.\n");
        return false;
    }
    const QString path = request.url().path();
    if (isWebSocketUpgrade(request)) {
        if (path != QLatin1String("/ws") || request.method() != QHttpServerRequest::Method::Get) {
            refuseHttp(request, socket, 404, "Not found\n");
            return false;
        }
        // Asked while a refusal can still be an HTTP response. acceptWebSockets() asks again, as
        // other clients may have joined by then.
        if (!makeRoom()) {
            refuseHttp(request, socket, 503, "Too many clients are connected.\n");
            return false;
        }
        if (m_http && m_http->tcp) {
            m_http->tcp->upgraded(socket);
        }
        return true; // Qt hands the socket to its WebSocket server
    }
    if (path == QLatin1String("/pair")) {
        if (request.method() != QHttpServerRequest::Method::Post) {
            refuseHttp(request, socket, 405, "Pairing takes a POST.\n");
            return true;
        }
        servePairing(request, socket);
        return true;
    }
    if (request.method() != QHttpServerRequest::Method::Get) {
        refuseHttp(request, socket, 405, "Only GET is served here.\n");
        return true;
    }
    const std::optional<RemotePage> page = RemotePageAt(path);
    if (!page) {
        refuseHttp(request, socket, 404, "Not found\n");
        return true;
    }
    socket->setProperty("vesperonAnswered", true);
    QHttpServerResponder responder = RemoteHttpFront::responderFor(request, socket);
    responder.write(page->content, {{"Content-Type", page->mimeType},
                                    {"Content-Security-Policy", RemotePageSecurityPolicy()},
                                    {"Cache-Control", "no-store"},
                                    {"X-Content-Type-Options", "nosniff"},
                                    {"Referrer-Policy", "no-referrer"},
                                    {"X-Frame-Options", "DENY"}});
    return true;
}

void RemoteServer::servePairing(const QHttpServerRequest &request, QTcpSocket *socket)
{
    auto answer = [&](int status, const QJsonObject &object) {
        socket->setProperty("vesperonAnswered", true);
        QHttpServerResponder responder = RemoteHttpFront::responderFor(request, socket);
        responder.write(jsonBody(object),
                        {{"Content-Type", "application/json"},
                         {"Cache-Control", "no-store"},
                         {"X-Content-Type-Options", "nosniff"}},
                        Status(status));
    };
    const QByteArray body = request.body();
    if (body.size() > kMaxPairingBody) {
        answer(413, {{QStringLiteral("error"), QStringLiteral("too-large")}});
        return;
    }
    // A prefix match, so that "application/json; charset=utf-8" passes too.
    if (!request.value("content-type").startsWith("application/json")) {
        answer(415, {{QStringLiteral("error"), QStringLiteral("not-json")}});
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.object();
    const QJsonValue pin = object.value(QLatin1String("pin"));
    const QJsonValue device = object.value(QLatin1String("device"));
    // The device name may be missing but not of another type. A missing or empty one is replaced
    // below by a name made from the address.
    if (!document.isObject() || !pin.isString() || !(device.isString() || device.isUndefined()) ||
        object.size() > 2) {
        answer(400, {{QStringLiteral("error"), QStringLiteral("invalid")}});
        return;
    }
    const QString address = request.remoteAddress().toString();
    const Pairing::Outcome outcome =
        m_pairing->pair(address, pin.toString(),
                        device.toString().isEmpty() ? QStringLiteral("Device at %1").arg(address)
                                                    : device.toString());
    switch (outcome.kind) {
    case Pairing::Outcome::Paired:
        answer(200, {{QStringLiteral("token"), outcome.token}});
        emit devicesChanged();
        return;
    case Pairing::Outcome::WrongPin:
        answer(403, {{QStringLiteral("error"), QStringLiteral("wrong-pin")}});
        return;
    case Pairing::Outcome::LockedOut:
        answer(429, {{QStringLiteral("error"), QStringLiteral("locked-out")},
                     {QStringLiteral("retryAfter"), outcome.retryAfterSeconds}});
        return;
    case Pairing::Outcome::TooManyDevices:
        answer(503, {{QStringLiteral("error"), QStringLiteral("too-many-devices")}});
        return;
    }
}

bool RemoteServer::makeRoom()
{
    if (m_clients.size() < kMaxClients) {
        return true;
    }
    // Connections that never said hello hold no place against those that
    // did: the oldest of them makes room, so that idle sockets from the
    // network cannot keep the paired phones out.
    for (const Client &client : m_clients) {
        // New clients are appended, so the first one without a subscription is the oldest. The
        // loop has to end right after dropClient(), which changes the list it walks.
        if (!client.subscribed) {
            dropClient(client.socket, QWebSocketProtocol::CloseCodePolicyViolated,
                       QStringLiteral("Room for another client"));
            return true;
        }
    }
    return false;
}

// The pointer leads into m_clients and holds only until the list changes. Look the client up again
// after anything that may drop one.
RemoteServer::Client *RemoteServer::clientOf(QWebSocket *socket)
{
    for (Client &client : m_clients) {
        if (client.socket == socket) {
            return &client;
        }
    }
    return nullptr;
}

void RemoteServer::acceptWebSockets()
{
    if (!m_http) {
        return;
    }
    while (m_http->hasPendingWebSocketConnections()) {
        // release() takes the socket out of Qt's unique_ptr; from here this object owns it as its
        // parent, and it goes by deleteLater() or in stop().
        QWebSocket *socket = m_http->nextPendingWebSocketConnection().release();
        if (!socket) {
            continue;
        }
        socket->setParent(this);
        if (!makeRoom() || !originAllowed(socket->origin().toLatin1())) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Refused"));
            socket->deleteLater();
            continue;
        }
        // Qt itself closes a connection that sends more than this, so such a message does not
        // reach onMessage().
        socket->setMaxAllowedIncomingMessageSize(RemoteProtocol::kMaxMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(RemoteProtocol::kMaxMessageBytes);
        Client client;
        client.socket = socket;
        client.lastHeard = now();
        client.windowStart = client.lastHeard;
        m_clients.append(client);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &message) { onMessage(socket, message); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] {
            if (Client *c = clientOf(socket)) {
                send(*c, RemoteProtocol::refused(QStringLiteral("not-json"),
                                                 QStringLiteral("Messages are JSON text.")));
            }
        });
        connect(socket, &QWebSocket::pong, this, [this, socket] {
            if (Client *c = clientOf(socket)) {
                c->lastHeard = now();
            }
        });
        connect(socket, &QWebSocket::bytesWritten, this, [this, socket](qint64 bytes) {
            if (Client *c = clientOf(socket)) {
                // Held at 0 or above, since bytes that send() did not count may be reported here
                // as well.
                c->queued = qMax<qint64>(0, c->queued - bytes);
            }
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            // Read before the removal, after which clientOf() finds nothing.
            const bool hadToken = clientOf(socket) && !clientOf(socket)->token.isEmpty();
            m_clients.removeIf([socket](const Client &c) { return c.socket == socket; });
            socket->deleteLater();
            if (hadToken) {
                emit devicesChanged();
            }
        });
    }
}

void RemoteServer::dropClient(QWebSocket *socket, int closeCode, const QString &reason)
{
    const bool hadToken = clientOf(socket) && !clientOf(socket)->token.isEmpty();
    m_clients.removeIf([socket](const Client &c) { return c.socket == socket; });
    // Without this the disconnected handler would run as well for the socket closed below,
    // although the client is already out of the list and its signal follows at the end.
    socket->disconnect(this);
    socket->close(QWebSocketProtocol::CloseCode(closeCode), reason);
    // close() is given the code and reason; abort() then ends the connection without waiting for
    // the other side's answer.
    socket->abort();
    socket->deleteLater();
    if (hadToken) {
        emit devicesChanged();
    }
}

// queued estimates the bytes not yet written out: a 200-byte message adds 204, and the
// bytesWritten handler takes them off again. push() and checkClients() drop a client whose count
// passes kMaxQueuedBytes.
void RemoteServer::send(Client &client, const QByteArray &message)
{
    // A frame's header is 2 bytes, 4 from 126 bytes, 10 from 64 KiB.
    const qint64 size = message.size();
    const qint64 header = size < 126 ? 2 : size < 65536 ? 4 : 10;
    client.queued += size + header;
    client.socket->sendTextMessage(QString::fromUtf8(message));
}

void RemoteServer::onMessage(QWebSocket *socket, const QString &text)
{
    Client *client = clientOf(socket);
    if (!client) {
        return;
    }
    const qint64 time = now();
    client->lastHeard = time;
    // A fixed window: the first message 1000 ms or more after its start opens a new one and resets
    // the count.
    if (time - client->windowStart >= 1000) {
        client->windowStart = time;
        client->messagesInWindow = 0;
    }
    if (++client->messagesInWindow > kMaxMessagesPerSecond) {
        dropClient(socket, QWebSocketProtocol::CloseCodePolicyViolated,
                   QStringLiteral("Too many messages"));
        return;
    }

    const RemoteProtocol::Parsed parsed = RemoteProtocol::parse(text.toUtf8());
    if (!parsed.request) {
        send(*client, RemoteProtocol::refused(parsed.error, parsed.detail, parsed.id));
        return;
    }
    const RemoteProtocol::Request &request = *parsed.request;
    // A token in the message wins over the one stored for the connection, so a command can bring
    // its own without a hello before it.
    const QString token = request.token.isEmpty() ? client->token : request.token;
    // Looked up for each message, so a device that was dropped cannot go on using its token.
    const bool paired = !token.isEmpty() && m_pairing->deviceOf(token) != nullptr;
    // A token that is given has to be valid, even where the open stage would admit the client
    // without one.
    if (!request.token.isEmpty() && !paired) {
        send(*client, RemoteProtocol::refused(QStringLiteral("not-paired"),
                                              QStringLiteral("The token is not (or no longer) "
                                                             "valid: pair again with the PIN."),
                                              request.id));
        return;
    }

    switch (request.kind) {
    case RemoteProtocol::Kind::Hello:
    case RemoteProtocol::Kind::State: {
        if (!paired && !m_options.openStage) {
            send(*client,
                 RemoteProtocol::refused(QStringLiteral("not-paired"),
                                         QStringLiteral("Pair with the PIN first."), request.id));
            return;
        }
        // Compared before the token is stored; a repeated hello with the same token does not
        // signal a change of devices.
        const bool newDevice = paired && client->token != token;
        if (paired) {
            client->token = token;
        }
        client->subscribed = true;
        if (request.kind == RemoteProtocol::Kind::Hello) {
            send(*client, RemoteProtocol::welcome(paired));
        }
        // Empty only until the first state since start() is built. The newcomer gets the bytes the
        // other subscribers already have, and a change still waiting reaches them all with the
        // next push().
        if (m_lastState.isEmpty()) {
            m_lastState = RemoteProtocol::stateMessage(m_show.state());
        }
        send(*client, m_lastState);
        if (newDevice) {
            emit devicesChanged();
        }
        return;
    }
    case RemoteProtocol::Kind::Command:
        break;
    }
    if (!paired) {
        send(*client, RemoteProtocol::refused(QStringLiteral("not-paired"),
                                              QStringLiteral("Pair with the PIN to control "
                                                             "the show."),
                                              request.id));
        return;
    }
    if (!m_pairing->allowCommand(token)) {
        send(*client,
             RemoteProtocol::refused(
                 QStringLiteral("rate-limited"),
                 QStringLiteral("At most %1 commands a second.").arg(Pairing::kCommandsPerSecond),
                 request.id));
        return;
    }
    const RemoteShow::Outcome outcome = m_show.run(request.command);
    if (!outcome.error.isEmpty()) {
        if (Client *still = clientOf(socket)) {
            send(*still, RemoteProtocol::refused(outcome.error, outcome.detail, request.id));
        }
        return;
    }
    // The client may be gone if running the command dropped it.
    if (Client *still = clientOf(socket)) {
        send(*still, RemoteProtocol::accepted(request.id));
    }
}

void RemoteServer::showChanged()
{
    if (!m_http || m_pushPending) {
        return;
    }
    m_pushPending = true;
    // Queued, so that several changes in one turn of the event loop become a single push and
    // push() does not run inside the caller.
    QMetaObject::invokeMethod(this, &RemoteServer::push, Qt::QueuedConnection);
}

void RemoteServer::push()
{
    m_pushPending = false;
    // A push queued before stop() can still arrive after it.
    if (!m_http) {
        return;
    }
    const QByteArray message = RemoteProtocol::stateMessage(m_show.state());
    if (message == m_lastState) {
        return;
    }
    m_lastState = message;
    QList<QWebSocket *> stalled;
    for (Client &client : m_clients) {
        if (!client.subscribed) {
            continue;
        }
        // Tested before sending, so a client over the limit gets nothing more and is dropped once
        // the loop is done.
        if (client.queued > kMaxQueuedBytes) {
            stalled.append(client.socket);
            continue;
        }
        send(client, message);
    }
    for (QWebSocket *socket : stalled) {
        dropClient(socket, QWebSocketProtocol::CloseCodeGoingAway,
                   QStringLiteral("Too slow to keep up"));
    }
}

void RemoteServer::checkClients()
{
    const qint64 time = now();
    QList<QWebSocket *> silent;
    for (Client &client : m_clients) {
        // Pongs and text messages renew lastHeard. The queue is tested here too, because push()
        // looks at it only when the state has changed.
        if (time - client.lastHeard > kSilentClientMs || client.queued > kMaxQueuedBytes) {
            silent.append(client.socket);
        } else {
            client.socket->ping();
        }
    }
    for (QWebSocket *socket : silent) {
        dropClient(socket, QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("Silent"));
    }
}
