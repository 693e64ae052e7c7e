#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class CDatabase;
class CItemsSet;

// Questions and writes about one item that reach past its own row: whether
// another program has deleted it, which schedules hold it, and deleting it
// together with its schedule entries.
namespace ItemRows {

// Whether the items table still holds a row with this ID. Throws DatabaseError.
bool exists(CDatabase &db, int itemId);

// The schedules (of every VPD) that hold the item at least once.
struct Use
{
    int scheduleCount = 0;
    QStringList names; // the first maxNames of them, by name
};
Use schedulesUsing(CDatabase &db, int itemId, int maxNames);

// Deletes the items record set's current row and every schedule entry of
// that item in one transaction, so no schedule is left naming an item that
// is gone. Throws DatabaseError with nothing deleted.
void deleteWithEntries(CDatabase &db, CItemsSet &items);

// The titles of a VPD's items. Throws DatabaseError.
QSet<QString> titlesInVpd(CDatabase &db, int vpdId);

// The titles of a VPD's items that begin with prefix: a title and its
// numbered copies ("title (2)", ...) among them. Throws DatabaseError.
QStringList titlesStartingWith(CDatabase &db, int vpdId, const QString &prefix);

} // namespace ItemRows
