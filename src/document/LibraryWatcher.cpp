#include "document/LibraryWatcher.h"

#include "store/Database.h"
#include "store/Schema.h"

LibraryWatcher::LibraryWatcher(CDatabase &db, QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LibraryWatcher::settle);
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
