#pragma once

#include <QObject>
#include <QSqlDriver>
#include <QTimer>
#include <functional>

class CDatabase;

// Hears what other PCs change in a library shared on a server and says so
// once a burst of changes has settled (an import of a thousand songs is one
// refresh, not a thousand). While the hold says no (a show runs from what it
// read at Go, a dialog works on the record sets), the news waits and is
// given when the hold lets go.
//
// A standby server (a second site reading a replica) passes on no
// notification: there the watcher reads the library's change counter every
// few seconds instead, only while nothing holds it, so that a show never
// waits for the server.
class LibraryWatcher : public QObject
{
    Q_OBJECT
public:
    // How long a burst may pause before it counts as over.
    static constexpr int kSettleMs = 300;
    // How often a held refresh asks again whether it may run.
    static constexpr int kHeldRetryMs = 500;
    // How often the change counter is read where nothing is heard.
    static constexpr int kPollMs = 3000;

    enum class Mode
    {
        Listen, // the server's notifications
        Poll    // the change counter
    };

    // Listens on db's change channel, or polls on a standby; db must
    // outlive the watcher.
    explicit LibraryWatcher(CDatabase &db, QObject *parent = nullptr);
    LibraryWatcher(CDatabase &db, Mode mode, int pollMs = kPollMs, QObject *parent = nullptr);

    void setHold(std::function<bool()> hold) { m_hold = std::move(hold); }
    // Whether a change waits to be told.
    bool pending() const { return m_pending; }
    Mode mode() const { return m_mode; }
    // Polling only: whether the library has a counter to read (one made by
    // an older program has none until its owner's PC has opened it).
    bool polling() const { return m_pollTimer.isActive(); }

signals:
    // Another connection changed the library.
    void changedElsewhere();

private:
    void heard(const QString &name, QSqlDriver::NotificationSource source);
    void poll();
    bool readCount(qint64 &count);
    void settle();

    CDatabase &m_db;
    Mode m_mode;
    std::function<bool()> m_hold;
    QTimer m_timer;
    QTimer m_pollTimer;
    qint64 m_count = -1; // the counter as last read; -1: not read yet
    bool m_pending = false;
};
