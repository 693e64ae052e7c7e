#pragma once

#include <QString>

class CDatabase;
class CVesperonDoc;

// What the VPD manager does to the VPD table. None of it changes the
// document's current VPD: a renamed or deleted current VPD keeps its ID and
// name there until another is selected.
namespace VPDManagement {

// The longest VPD name the table holds.
constexpr int kMaxName = 50;

// How many items and schedules belong to a VPD.
struct Usage
{
    int items = 0;
    int schedules = 0;
};
Usage usage(CDatabase &db, int vpdId);

// Adds a VPD named name (the database numbers it). An empty name is refused
// with a message. Returns whether it was added. Throws DatabaseError,
// leaving the table as it was.
bool add(CVesperonDoc &doc, const QString &name);

enum class RenameOutcome
{
    Renamed,
    NotRenamed,
    ShowTheirs // renamed by someone else meanwhile: show the name it has now
};

// Renames the VPD vpdId, whose name was shownName when the operator chose
// it. An empty name is refused with a message, and so is a VPD no longer in
// the table. When someone else renamed it since, asks Show theirs / Keep
// mine / Cancel: only Keep mine writes. Throws DatabaseError, leaving the
// row as it was.
RenameOutcome rename(CVesperonDoc &doc, int vpdId, const QString &name, const QString &shownName);

// Deletes the VPD vpdId when it owns no items and no schedules (else says
// how many it owns) and the operator confirms. Returns whether it was
// deleted. Throws DatabaseError, leaving the row as it was.
bool remove(CVesperonDoc &doc, int vpdId);

} // namespace VPDManagement
