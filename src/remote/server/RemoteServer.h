#pragma once

#include "remote/RemoteShow.h"
#include "remote/server/Pairing.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QHttpServerRequest;
class QTcpSocket;
class QTimer;
class QWebSocket;

// The remote and stage view server: the pages from the program's resources,
// the pairing POST and the WebSocket of the control API. It runs in the
// program's own thread and exists only while switched on: off, no port is
// open and nothing of it runs.
class RemoteServer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 4316;
    static constexpr int kMaxClients = 32;
    // A client whose unsent pushes pass this is dropped.
    static constexpr qint64 kMaxQueuedBytes = 256 * 1024;
    // One HTTP request, headers and body, at most; the pairing body less.
    static constexpr qint64 kMaxRequestBytes = 16 * 1024;
    static constexpr qint64 kMaxPairingBody = 1024;
    static constexpr int kMaxHttpConnections = 64;
    static constexpr int kMaxHttpConnectionsPerAddress = 16;
    // An HTTP connection (not a WebSocket) is closed after this long.
    static constexpr int kHttpConnectionMs = 20'000;
    // A WebSocket silent this long (no message, no answer to the pings) goes.
    static constexpr int kSilentClientMs = 45'000;
    // Any messages beyond this per second and connection close it.
    static constexpr int kMaxMessagesPerSecond = 50;

    struct Options
    {
        quint16 port = kDefaultPort;
        bool network = false;   // the local network; else this PC only
        bool openStage = false; // the stage view without a PIN (read only)
    };

    explicit RemoteServer(RemoteShow &show, QObject *parent = nullptr);
    ~RemoteServer() override;

    // Listens with a new PIN. False with the reason when the port cannot be
    // had; nothing stays open then.
    bool start(const Options &options, QString *error = nullptr);
    // Closes every connection and the port; tokens and the PIN are gone.
    void stop();
    bool isRunning() const;
    quint16 port() const { return m_port; }
    Options options() const { return m_options; }
    QString pin() const;
    // Lets the stage view in without a PIN, or no longer: the connections
    // watching without a token are closed then.
    void setOpenStage(bool open);
    // The addresses to type into a phone, this PC's own first.
    QStringList addresses() const;

    struct DeviceInfo
    {
        QString id;
        QString name;
        QString address;
        int connections = 0;
    };
    QList<DeviceInfo> devices() const;
    // Forgets the device and closes its connections.
    void dropDevice(const QString &id);
    int clientCount() const { return int(m_clients.size()); }

    // The show changed: every subscribed client gets the new state at once
    // after the current event.
    void showChanged();

    // For tests: the clock of the pairing and the silence checks; before start().
    void setPairingClock(Pairing::Clock clock);

signals:
    void devicesChanged();

private:
    friend class RemoteHttpFront;
    struct Client
    {
        QWebSocket *socket = nullptr;
        QString token; // the device's, after a hello with it
        bool subscribed = false;
        qint64 queued = 0; // bytes handed to the socket, not yet written
        qint64 lastHeard = 0;
        qint64 windowStart = 0;
        int messagesInWindow = 0;
    };

    bool handleHttp(const QHttpServerRequest &request, QTcpSocket *socket);
    void refuseHttp(const QHttpServerRequest &request, QTcpSocket *socket, int status,
                    const QByteArray &body);
    bool hostAllowed(const QByteArray &host) const;
    bool originAllowed(const QByteArray &origin) const;
    void servePairing(const QHttpServerRequest &request, QTcpSocket *socket);
    void acceptWebSockets();
    void onMessage(QWebSocket *socket, const QString &message);
    void send(Client &client, const QByteArray &message);
    void dropClient(QWebSocket *socket, int closeCode, const QString &reason);
    void push();
    void checkClients();
    Client *clientOf(QWebSocket *socket);
    // Whether one more WebSocket may come in; at the limit, the oldest
    // connection that has not said hello is closed for it.
    bool makeRoom();
    qint64 now() const;

    RemoteShow &m_show;
    Options m_options;
    quint16 m_port = 0;
    std::unique_ptr<class RemoteHttpFront> m_http;
    std::unique_ptr<Pairing> m_pairing;
    Pairing::Clock m_clock;
    QList<Client> m_clients;
    QTimer *m_pingTimer = nullptr;
    bool m_pushPending = false;
    QByteArray m_lastState;
};
