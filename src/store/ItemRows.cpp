/*
 * Answers questions about items and deletes them with SQL sent through the caller's CDatabase.
 * Each read function runs one query and gathers its result in memory, and a failed statement
 * reaches the caller as the DatabaseError that query() throws. Deleting is the one write, and it
 * joins a direct statement with the record set's own Delete() in a single transaction.
 */
#include "store/ItemRows.h"

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"

#include <QSqlQuery>

namespace ItemRows {

namespace {

QSqlQuery prepared(CDatabase &db, const QString &sql, int itemId)
{
    return db.query(sql, {itemId});
}

} // namespace

QSet<QString> titlesInVpd(CDatabase &db, int vpdId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT [Title] FROM [items] WHERE [VPD]=?"), {vpdId});
    QSet<QString> titles;
    while (q.next()) {
        titles.insert(q.value(0).toString());
    }
    return titles;
}

QStringList titlesStartingWith(CDatabase &db, int vpdId, const QString &prefix)
{
    QString pattern = prefix;
    // The escape character is doubled first; done last, it would also double the ! put before %
    // and _. The prefix 50%_a! becomes 50!%!_a!!, so the % appended below is the only wildcard.
    pattern.replace(QLatin1Char('!'), QLatin1String("!!"))
        .replace(QLatin1Char('%'), QLatin1String("!%"))
        .replace(QLatin1Char('_'), QLatin1String("!_"));
    QSqlQuery q = db.query(QStringLiteral("SELECT [Title] FROM [items] WHERE [VPD]=? AND "
                                          "[Title] LIKE ? ESCAPE '!'"),
                           {vpdId, pattern + QLatin1Char('%')});
    QStringList titles;
    while (q.next()) {
        titles << q.value(0).toString();
    }
    return titles;
}

bool exists(CDatabase &db, int itemId)
{
    QSqlQuery q = prepared(db, QStringLiteral("SELECT COUNT(*) FROM [items] WHERE [ID]=?"), itemId);
    return q.next() && q.value(0).toInt() > 0;
}

Use schedulesUsing(CDatabase &db, int itemId, int maxNames)
{
    // Entries whose schedule is gone name no schedule: they are not counted.
    QSqlQuery q = prepared(db,
                           QStringLiteral("SELECT [Name] FROM [Schedules] WHERE [ID] IN "
                                          "(SELECT [Schedule_ID] FROM [schedule items] "
                                          "WHERE [Item ID]=?) ORDER BY [Name], [ID]"),
                           itemId);
    Use use;
    while (q.next()) {
        // The count rises for each schedule while the names stop at maxNames: five schedules with
        // maxNames 3 give scheduleCount 5 and three names.
        if (use.scheduleCount++ < maxNames) {
            use.names << q.value(0).toString().trimmed();
        }
    }
    return use;
}

void deleteWithEntries(CDatabase &db, CItemsSet &items)
{
    if (items.IsEOF()) {
        throw DatabaseError(QStringLiteral("No current record."));
    }
    db.beginTransaction();
    try {
        prepared(db, QStringLiteral("DELETE FROM [schedule items] WHERE [Item ID]=?"), items.m_ID);
        items.Delete(); // last: the record set drops the row only once the database has
        db.commit();
    } catch (...) {
        // Brings the entries back too when Delete() or the commit fails.
        db.rollback();
        throw;
    }
}

} // namespace ItemRows
