#include "document/LibraryWatcher.h"

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/Schema.h"

#include <QSqlQuery>

LibraryWatcher::LibraryWatcher(CDatabase &db, QObject *parent)
    : LibraryWatcher(db, db.isStandby() ? Mode::Poll : Mode::Listen, kPollMs, parent)
{}

LibraryWatcher::LibraryWatcher(CDatabase &db, Mode mode, int pollMs, QObject *parent)
    : QObject(parent), m_db(db), m_mode(mode)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LibraryWatcher::settle);
    if (mode == Mode::Poll) {
        // What was there at start has been read with the library.
        if (readCount(m_count)) {
            connect(&m_pollTimer, &QTimer::timeout, this, &LibraryWatcher::poll);
            m_pollTimer.start(pollMs);
        }
        return;
    }
    db.subscribe(QLatin1String(Schema::kChangeChannel));
    // The driver object stays the same when the connection is opened again,
    // and the subscription is renewed then.
    connect(db.db().driver(), &QSqlDriver::notification, this,
            [this](const QString &name, QSqlDriver::NotificationSource source, const QVariant &) {
                heard(name, source);
            });
}

void LibraryWatcher::heard(const QString &name, QSqlDriver::NotificationSource source)
{
    // What this program wrote itself it has already shown.
    if (name != QLatin1String(Schema::kChangeChannel) ||
        source != QSqlDriver::NotificationSource::OtherSource) {
        return;
    }
    m_pending = true;
    m_timer.start(kSettleMs);
}

void LibraryWatcher::poll()
{
    // Only while idle: a show or a dialog goes on without a word to the
    // server, and a server that went away is reached again by the next
    // command, not by a timer that would hold up the window meanwhile.
    if ((m_hold && m_hold()) || m_db.needsReconnecting()) {
        return;
    }
    qint64 count = -1;
    if (!readCount(count)) {
        if (!m_db.needsReconnecting()) {
            m_pollTimer.stop(); // no counter to read: asking again changes nothing
        }
        return;
    }
    if (count != m_count) {
        m_count = count;
        m_pending = true;
        m_timer.start(kSettleMs);
    }
}

bool LibraryWatcher::readCount(qint64 &count)
{
    try {
        QSqlQuery q = m_db.query(QLatin1String(Schema::kChangeCountQuery));
        if (!q.next()) {
            return false;
        }
        count = q.value(0).toLongLong();
        return true;
    } catch (const DatabaseError &) {
        return false;
    }
}

void LibraryWatcher::settle()
{
    if (!m_pending) {
        return;
    }
    if (m_hold && m_hold()) {
        m_timer.start(kHeldRetryMs);
        return;
    }
    m_pending = false;
    emit changedElsewhere();
}
