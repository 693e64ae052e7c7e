/*
 * Lists, loads, saves, creates, renames and deletes schedules and their item rows in the library.
 * Contents travel as entry strings that carry the item ID and the transposition; Load() makes them
 * from the rows and writeEntries() turns them back. Changes run inside a transaction helper, and
 * Write() can first compare the stored rows with what was loaded. The functions share the
 * document's record sets, so each call moves their position and replaces their rows.
 */
#include "schedules/ScheduleContent.h"

#include "document/ItemFilters.h"
#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace ScheduleContent {

namespace {

QString nameSort(const CDatabase &db)
{
    return SqlDialect::caseInsensitiveOrder(db.kind(), QStringLiteral("Name"));
}

// Runs body inside the transaction just begun: committed when it returns,
// rolled back when it throws.
template <class F> auto committed(CDatabase &db, F &&body)
{
    // The commit is inside the try, so a commit that throws is rolled back as well. A body that
    // returns early, even with a refusal, is still committed; only an exception undoes its work.
    try {
        auto result = body();
        db.commit();
        return result;
    } catch (...) {
        db.rollback();
        throw;
    }
}

// Runs body in one transaction.
template <class F> auto inTransaction(CDatabase &db, F &&body)
{
    db.beginTransaction();
    return committed(db, std::forward<F>(body));
}

// Runs body in one transaction that holds the library's write lock from its
// start: what body reads is not changed by another writer before the commit.
template <class F> auto whileWriting(CDatabase &db, F &&body)
{
    // When beginWriting() returns false an ordinary transaction is begun instead, because
    // committed() expects one to be open already.
    if (!db.beginWriting()) {
        db.beginTransaction();
    }
    return committed(db, std::forward<F>(body));
}

// Locks the Schedules row until the commit; false when it no longer exists.
bool lockSchedule(CDatabase &db, int scheduleId)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT [ID] FROM [Schedules] WHERE [ID]=?") +
                               SqlDialect::lockRows(db.kind()),
                           {scheduleId});
    return q.next();
}

// Item and transposition of each entry, in order: what a save compares.
using EntryKeys = std::vector<std::pair<int, int>>;

// Titles are left out, so an item renamed in the library since the load does not count as a
// changed schedule.
EntryKeys keysOf(const QStringList &entries)
{
    EntryKeys keys;
    for (const QString &entry : entries) {
        keys.emplace_back(ItemIdOfContentEntry(entry), TransposeOf(entry));
    }
    return keys;
}

EntryKeys storedKeys(CDatabase &db, int scheduleId)
{
    // Write() compares these keys position by position, so the order has to agree with the one
    // Load() lists the rows in; the ID settles rows with an equal Item_Order.
    QSqlQuery q = db.query(QStringLiteral("SELECT [Item ID], [Transpose] FROM [schedule items] "
                                          "WHERE [Schedule_ID]=? ORDER BY [Item_Order], [ID]"),
                           {scheduleId});
    EntryKeys keys;
    while (q.next()) {
        keys.emplace_back(q.value(0).toInt(), q.value(1).toInt());
    }
    return keys;
}

// What differs between two contents of one schedule, in words.
QStringList differences(EntryKeys loaded, EntryKeys stored)
{
    auto itemsOf = [](const EntryKeys &keys) {
        std::vector<int> ids;
        for (const auto &key : keys) {
            ids.push_back(key.first);
        }
        return ids;
    };
    const std::vector<int> loadedIds = itemsOf(loaded), storedIds = itemsOf(stored);
    // Different lengths also fail this test. Once the items themselves differ, comparing order or
    // transpositions would say little, so only the items are named.
    if (!std::is_permutation(loadedIds.begin(), loadedIds.end(), storedIds.begin(),
                             storedIds.end())) {
        return {QCoreApplication::translate("ScheduleContent", "the items")};
    }
    QStringList parts;
    if (loadedIds != storedIds) {
        parts << QCoreApplication::translate("ScheduleContent", "the order of the items");
    }
    // Sorting takes the order out of the comparison. Loaded (5,0),(7,2) against stored (7,2),(5,0)
    // reports the order alone; against (5,0),(7,3) it reports the transpositions alone. The
    // parameters are copies, so the caller's keys keep their order.
    std::sort(loaded.begin(), loaded.end());
    std::sort(stored.begin(), stored.end());
    if (loaded != stored) {
        parts << QCoreApplication::translate("ScheduleContent", "the transpositions");
    }
    return parts;
}

// Whether the Schedules row still exists: another program on the same
// library may have deleted it while this one still lists it.
bool scheduleExists(CVesperonDoc &doc, int scheduleId)
{
    QSqlQuery q = doc.database().query(
        QStringLiteral("SELECT COUNT(*) FROM [Schedules] WHERE [ID]=?"), {scheduleId});
    return q.next() && q.value(0).toInt() > 0;
}

void execute(CVesperonDoc &doc, const QString &sql, const QVariantList &values)
{
    doc.database().query(sql, values);
}

// Replaces the whole content: the old rows go and each entry is added with its list position, from
// 0, as Item_Order. It opens no transaction itself, so call it inside one, or a failure halfway
// leaves the schedule cut short. An empty list leaves the schedule without items.
void writeEntries(CVesperonDoc &doc, int scheduleId, const QStringList &entries)
{
    execute(doc, QStringLiteral("DELETE FROM [schedule items] WHERE [Schedule_ID]=?"),
            {scheduleId});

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
    // Filters up to kAll take every item of the VPD; a higher number n asks for Subtype n - 1.
    const QString filter =
        filterNumber <= ItemFilters::kAll
            ? QStringLiteral("VPD=%1").arg(vpdId)
            : QStringLiteral("Subtype=%1 and VPD=%2").arg(filterNumber - 1).arg(vpdId);
    items.Query(filter, ItemFilters::titleSort(doc.database()));
    doc.leaveSearchResults();
    QStringList entries;
    for (; !items.IsEOF(); items.MoveNext()) {
        // The item's own transposition is the starting value here, while Load() takes the one
        // stored with the schedule row.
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
        doc.leaveSearchResults();
        // An item no longer in the library still gets an entry: only the title is replaced, while
        // ID and transposition come from the schedule row.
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
    // Keeps everything up to and including the last colon, so colons in the title do no harm: "A:
    // b : 12:0" with 3 becomes "A: b : 12:3". Without a colon only the number would be left.
    return entry.left(entry.lastIndexOf(QLatin1Char(':')) + 1) + QString::number(value);
}

WriteOutcome Write(CVesperonDoc &doc, int scheduleId, const QStringList &entries,
                   const QStringList *loaded, QStringList *changed)
{
    CDatabase &db = doc.database();
    // The lock, the comparison and the writing share one transaction, so the rows compared are the
    // rows replaced. Gone and ChangedMeanwhile return before anything is written.
    return whileWriting(db, [&] {
        if (!lockSchedule(db, scheduleId)) {
            return WriteOutcome::Gone;
        }
        // A null loaded skips the comparison and overwrites whatever is stored.
        if (loaded) {
            const EntryKeys stored = storedKeys(db, scheduleId), expected = keysOf(*loaded);
            if (stored != expected) {
                if (changed) {
                    *changed = differences(expected, stored);
                }
                return WriteOutcome::ChangedMeanwhile;
            }
        }
        writeEntries(doc, scheduleId, entries);
        return WriteOutcome::Written;
    });
}

int Create(CVesperonDoc &doc, const QString &name, const QStringList &entries)
{
    return inTransaction(doc.database(), [&] {
        CScheduleSet &schedules = doc.scheduleSet();
        schedules.AddNew();
        schedules.m_Name = name;
        schedules.m_VPD = doc.selection().currentVPD;
        schedules.Update();
        int id = 0;
        // The new row's ID is found by reading the schedules back by name, which requeries the
        // same record set the row was added through. If no name matches, the ID stays 0, no
        // entries are written and the caller gets 0.
        for (const ScheduleRow &row : SchedulesOf(doc, doc.selection().currentVPD)) {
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

bool Rename(CVesperonDoc &doc, int scheduleId, const QString &name)
{
    return inTransaction(doc.database(), [&] {
        // An UPDATE that matches no row is no error in SQL, so the check is what lets the caller
        // learn that the schedule is gone.
        if (!scheduleExists(doc, scheduleId)) {
            return false;
        }
        execute(doc, QStringLiteral("UPDATE [Schedules] SET [Name]=? WHERE [ID]=?"),
                {name, scheduleId});
        return true;
    });
}

bool Remove(CVesperonDoc &doc, int scheduleId)
{
    // Entries left without their schedule would still count in the usage
    // figures: they go with it, all or nothing.
    return inTransaction(doc.database(), [&] {
        // False means the schedule was already gone; nothing is deleted then, not even entries
        // still carrying its ID.
        if (!scheduleExists(doc, scheduleId)) {
            return false;
        }
        execute(doc, QStringLiteral("DELETE FROM [schedule items] WHERE [Schedule_ID]=?"),
                {scheduleId});
        execute(doc, QStringLiteral("DELETE FROM [Schedules] WHERE [ID]=?"), {scheduleId});
        return true;
    });
}

} // namespace ScheduleContent
