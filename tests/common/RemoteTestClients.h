#pragma once

#include "remote/RemoteShow.h"
#include "remote/server/RemoteServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QTcpSocket>
#include <QWebSocket>
#include <functional>
#include <memory>

// The remote server's module linked into the test program instead of loaded
// (the tests reach into the server): called by main().
void LinkRemoteServerIn();

// A show that records what the remote asked of it.
class FakeShow : public RemoteShow
{
public:
    RemoteState current;
    QList<RemoteCommand> ran;
    RemoteState state() const override { return current; }
    Outcome run(const RemoteCommand &command) override
    {
        if (!current.running) {
            return {QStringLiteral("no-show"), QStringLiteral("No show is running.")};
        }
        ran.append(command);
        return {};
    }
};

// A show of `songs` songs, running, on the first screen.
RemoteState RunningState(int songs = 3);

// An HTTP exchange over a raw socket: the status code of the answer (0 when
// the server closed without one) and its headers and body.
struct RawAnswer
{
    int status = 0;
    QByteArray head;
    QByteArray body;
};
RawAnswer RawHttp(quint16 port, const QByteArray &request, int timeoutMs = 5000);

// POST /pair through QNetworkAccessManager: the HTTP status and the JSON.
struct PairAnswer
{
    int status = 0;
    QJsonObject json;
};
PairAnswer Pair(quint16 port, const QString &pin, const QString &device = QStringLiteral("test"));

// A WebSocket client that keeps every message it receives.
class WsClient
{
public:
    explicit WsClient(quint16 port, const QByteArray &origin = {});
    ~WsClient();
    // Waits until connected; false when it was refused or timed out.
    bool waitConnected(int timeoutMs = 5000);
    bool waitClosed(int timeoutMs = 5000);
    void send(const QJsonObject &message);
    void sendRaw(const QString &text);
    // Waits for a message the predicate accepts; returns it (empty: none).
    QJsonObject waitFor(const std::function<bool(const QJsonObject &)> &accept,
                        int timeoutMs = 5000);
    QJsonObject waitForType(const QString &type, int timeoutMs = 5000);
    QList<QJsonObject> messages;
    QWebSocket socket;
    bool closed = false;
};

// A client over a raw TCP socket that does the WebSocket handshake and says
// hello with the token, then never reads again.
class StalledClient
{
public:
    StalledClient(quint16 port, const QString &token);
    bool handshakeDone(int timeoutMs = 5000);
    QTcpSocket socket;
};

// A message of the control API: type, token and id, and any further members.
QJsonObject RemoteMessage(const QString &type, const QString &token, int id,
                          const QJsonObject &extra = {});

// A masked text frame as a client sends it.
QByteArray ClientTextFrame(const QByteArray &payload);
