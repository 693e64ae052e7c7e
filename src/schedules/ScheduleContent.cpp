#include "schedules/ScheduleContent.h"

#include "document/ItemFilters.h"
#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"

#include <QSqlQuery>

namespace ScheduleContent {

namespace {

QString nameSort(const CDatabase &db)
{
    return db.isSqlite() ? QStringLiteral("Name COLLATE NOCASE, Name, ID")
                         : QStringLiteral("Name, ID");
}

// Runs body in one transaction: committed when it returns, rolled back when
// it throws.
template <class F> auto inTransaction(CDatabase &db, F &&body)
{
    db.beginTransaction();
    try {
        auto result = body();
        db.commit();
        return result;
    } catch (...) {
        db.rollback();
        throw;
    }
}

void writeEntries(CVesperonDoc &doc, int scheduleId, const QStringList &entries)
{
    QSqlQuery remove(doc.database().db());
    throwIfFailed(remove.prepare(QStringLiteral("DELETE FROM [schedule items] WHERE [Schedule_ID]=?")),
                  remove);
    remove.addBindValue(scheduleId);
    throwIfFailed(remove.exec(), remove);

    CScheduleItemSet &rows = doc.scheduleItemSet();
    for (int p = 0; p < entries.size(); ++p) {
        rows.AddNew();
        rows.m_Schedule_ID = scheduleId;
        rows.m_Item_ID = ItemIdOfContentEntry(entries[p]);
        rows.m_Item_Order = p;
        rows.m_Transpose = TransposeOf(entries[p]);
        rows.Update();
    }
}

} // namespace

std::vector<ScheduleRow> SchedulesOf(CVesperonDoc &doc, int vpdId)
{
    CScheduleSet &schedules = doc.scheduleSet();
    schedules.Query(QStringLiteral("VPD=%1").arg(vpdId), nameSort(doc.database()));
    std::vector<ScheduleRow> rows;
    for (; !schedules.IsEOF(); schedules.MoveNext()) {
        rows.push_back({schedules.m_ID, schedules.m_Name});
    }
    return rows;
}

QStringList LibraryEntries(CVesperonDoc &doc, int filterNumber, int vpdId)
{
    CItemsSet &items = doc.itemsSet();
    const QString filter = filterNumber <= ItemFilters::kAll
                               ? QStringLiteral("VPD=%1").arg(vpdId)
                               : QStringLiteral("Subtype=%1 and VPD=%2").arg(filterNumber - 1).arg(vpdId);
    items.Query(filter, ItemFilters::titleSort(doc.database()));
    doc.modes.searchResults = false;
    QStringList entries;
    for (; !items.IsEOF(); items.MoveNext()) {
        entries << ContentEntry(items.m_Title, items.m_ID, items.m_Transpose);
    }
    return entries;
}

QStringList Load(CVesperonDoc &doc, int scheduleId)
{
    CScheduleItemSet &rows = doc.scheduleItemSet();
    QueryScheduleEntries(rows, scheduleId);
    CItemsSet &items = doc.itemsSet();
    QStringList entries;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        items.Query(QStringLiteral("ID=%1").arg(rows.m_Item_ID), items.m_strSort);
        doc.modes.searchResults = false;
        const QString title = items.IsEOF() ? CVesperonDoc::kUnknownName : items.m_Title;
        entries << ContentEntry(title, rows.m_Item_ID, rows.m_Transpose);
    }
    return entries;
}

int TransposeOf(const QString &entry)
{
    return IdAfterLastColon(entry);
}

QString WithTranspose(const QString &entry, int value)
{
    return entry.left(entry.lastIndexOf(QLatin1Char(':')) + 1) + QString::number(value);
}

void Write(CVesperonDoc &doc, int scheduleId, const QStringList &entries)
{
    inTransaction(doc.database(), [&] {
        writeEntries(doc, scheduleId, entries);
        return 0;
    });
}

int Create(CVesperonDoc &doc, const QString &name, const QStringList &entries)
{
    return inTransaction(doc.database(), [&] {
        CScheduleSet &schedules = doc.scheduleSet();
        schedules.AddNew();
        schedules.m_Name = name;
        schedules.m_VPD = doc.selection.currentVPD;
        schedules.Update();
        int id = 0;
        for (const ScheduleRow &row : SchedulesOf(doc, doc.selection.currentVPD)) {
            if (row.name == name) {
                id = row.id;
            }
        }
        if (id != 0) {
            writeEntries(doc, id, entries);
        }
        return id;
    });
}

void Rename(CVesperonDoc &doc, int scheduleId, const QString &name)
{
    QSqlQuery q(doc.database().db());
    throwIfFailed(q.prepare(QStringLiteral("UPDATE [Schedules] SET [Name]=? WHERE [ID]=?")), q);
    q.addBindValue(name);
    q.addBindValue(scheduleId);
    throwIfFailed(q.exec(), q);
}

void Remove(CVesperonDoc &doc, int scheduleId)
{
    QSqlQuery q(doc.database().db());
    throwIfFailed(q.prepare(QStringLiteral("DELETE FROM [Schedules] WHERE [ID]=?")), q);
    q.addBindValue(scheduleId);
    throwIfFailed(q.exec(), q);
}

} // namespace ScheduleContent
