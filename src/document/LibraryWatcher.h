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
class LibraryWatcher : public QObject
{
    Q_OBJECT
public:
    // How long a burst may pause before it counts as over.
    static constexpr int kSettleMs = 300;
    // How often a held refresh asks again whether it may run.
    static constexpr int kHeldRetryMs = 500;

    // Listens on db's change channel; db must outlive the watcher.
    explicit LibraryWatcher(CDatabase &db, QObject *parent = nullptr);

    void setHold(std::function<bool()> hold) { m_hold = std::move(hold); }
    // Whether a change waits to be told.
    bool pending() const { return m_pending; }

signals:
    // Another connection changed the library.
    void changedElsewhere();

private:
    void heard(const QString &name, QSqlDriver::NotificationSource source);
    void settle();

    std::function<bool()> m_hold;
    QTimer m_timer;
    bool m_pending = false;
};
