#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CVesperonDoc;

// What the schedule manager reads and writes: the schedules of a VPD, the
// library entries of a kind, a schedule's content entries
// ("<title><filler> : <itemId>:<transpose>"), and the writing of a content
// list into a schedule.
namespace ScheduleContent {

struct ScheduleRow
{
    int id = 0;
    QString name;
};

// The schedules of a VPD in name order (case ignored, then by ID). Moves the
// document's schedule record set.
std::vector<ScheduleRow> SchedulesOf(CVesperonDoc &doc, int vpdId);

// The library entries of a kind filter (0 All ... 5 Pictures) in a VPD, in
// title order, each with the item's own transposition. Sets the main items
// record set's filter and switches the search-results picture off.
QStringList LibraryEntries(CVesperonDoc &doc, int filterNumber, int vpdId);

// A schedule's content entries in order, each with the use's transposition.
// An entry whose item is gone keeps its number, titled "**unknown**".
QStringList Load(CVesperonDoc &doc, int scheduleId);

// The transposition of an entry: the number after its last ':'.
int TransposeOf(const QString &entry);
// The entry with its transposition replaced by value.
QString WithTranspose(const QString &entry, int value);

enum class WriteOutcome
{
    Written,
    Gone,            // the schedule no longer exists (another program deleted it)
    ChangedMeanwhile // its stored content is no longer what was loaded
};

// Replaces the content of schedule scheduleId by entries, numbered 0, 1, 2
// ... in order, all or nothing: on a database error nothing has changed and
// DatabaseError is thrown. The schedule's row is locked first, so that two
// saves of one schedule never mix their entries. With loaded (the entries
// as the operator loaded them), the stored content must still hold the same
// items with the same transpositions in the same order, else nothing is
// written and changed (when given) says in words what differs ("the
// items", "their order", "their transpositions"); without loaded, entries
// are written over whatever is stored.
WriteOutcome Write(CVesperonDoc &doc, int scheduleId, const QStringList &entries,
                   const QStringList *loaded = nullptr, QStringList *changed = nullptr);

// Adds a schedule named name to the document's current VPD and writes
// entries into it, all or nothing. The new row is found again by its exact
// name (the last of the VPD's schedules in name order that bears it); when
// none is found the row stays without content and 0 is returned. Throws
// DatabaseError, having changed nothing.
int Create(CVesperonDoc &doc, const QString &name, const QStringList &entries);

// Gives schedule scheduleId a new name. False, having changed nothing, when
// the schedule no longer exists.
bool Rename(CVesperonDoc &doc, int scheduleId, const QString &name);
// Deletes schedule scheduleId and its content rows in one transaction. False,
// having deleted nothing, when the schedule no longer exists: content rows
// whose schedule is already gone are left as they are.
bool Remove(CVesperonDoc &doc, int scheduleId);

} // namespace ScheduleContent
