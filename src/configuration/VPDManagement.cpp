/*
 * Counts what a VPD owns and adds, renames or deletes its row through the document's VPD record
 * set. Renaming and deleting first stand that set on the row by ID, since the table may have
 * changed after the operator's choice. Refusals are told to the operator here and returned as
 * false or NotRenamed; database errors go up to the caller as exceptions.
 */
#include "configuration/VPDManagement.h"

#include "document/VesperonDoc.h"
#include "prompter/ChangedMeanwhileText.h"
#include "prompter/Prompter.h"
#include "store/DatabaseError.h"
#include "store/SQLCountSet.h"
#include "store/VPDSet.h"
#include <QCoreApplication>

namespace VPDManagement {

namespace {

// True means refused with the message already shown, so callers return at once and add no message
// of their own.
bool refuseEmpty(const QString &name)
{
    if (!name.isEmpty()) {
        return false;
    }
    prompter().message(
        QCoreApplication::translate("VPDManagement", "Cannot save a VPD without a name"),
        Prompter::Icon::Warning);
    return true;
}

// Puts the VPD record set (all rows, name order) on the row of vpdId; tells
// the operator when that VPD is gone.
bool moveTo(CVPDSet &vpds, int vpdId)
{
    vpds.Query(QString(), QStringLiteral("[Name]"));
    while (!vpds.IsEOF() && vpds.m_ID != vpdId) {
        vpds.MoveNext();
    }
    if (vpds.IsEOF()) {
        prompter().message(
            QCoreApplication::translate("VPDManagement", "Error - failed to re-find VPD name"),
            Prompter::Icon::Error);
        return false;
    }
    return true;
}

// Writes name into the row AddNew or Edit began; a failed write leaves the
// table and the record set as they were.
void writeName(CVPDSet &vpds, const QString &name)
{
    vpds.m_Name = name;
    try {
        vpds.Update();
    } catch (...) {
        // Ends the AddNew or Edit before the error travels on; otherwise the shared record set
        // would stay in the middle of it for its next user.
        vpds.CancelUpdate();
        throw;
    }
}

int count(CDatabase &db, const QString &table, int vpdId)
{
    SQLCountSet counter(&db);
    counter.m_Table = table;
    counter.m_Where = QStringLiteral("[VPD]=%1").arg(vpdId);
    counter.Open();
    const int total = counter.m_TOTAL;
    counter.Close();
    return total;
}

} // namespace

Usage usage(CDatabase &db, int vpdId)
{
    Usage u;
    u.items = count(db, QStringLiteral("[items]"), vpdId);
    u.schedules = count(db, QStringLiteral("[Schedules]"), vpdId);
    return u;
}

bool add(CVesperonDoc &doc, const QString &name)
{
    if (refuseEmpty(name)) {
        return false;
    }
    CVPDSet &vpds = doc.vpdSet();
    vpds.AddNew();
    writeName(vpds, name);
    return true;
}

RenameOutcome rename(CVesperonDoc &doc, int vpdId, const QString &name, const QString &shownName)
{
    if (refuseEmpty(name)) {
        return RenameOutcome::NotRenamed;
    }
    CVPDSet &vpds = doc.vpdSet();
    if (!moveTo(vpds, vpdId)) {
        return RenameOutcome::NotRenamed;
    }
    // moveTo has just read the table again: the name the operator saw is
    // what counts, not the one read now.
    if (vpds.m_Name == shownName) {
        // Another writer can still get in after moveTo's read. A changed row then leads to the
        // same question as a name that already differed; a deleted one goes to the caller, as
        // there is no name left to show.
        try {
            vpds.Edit();
            writeName(vpds, name);
            return RenameOutcome::Renamed;
        } catch (const ChangedMeanwhile &e) {
            if (e.deleted()) {
                throw;
            }
        }
    }
    const QString what =
        QCoreApplication::translate("VPDManagement", "the VPD \"%1\"").arg(shownName);
    switch (askChangedMeanwhile(what, {QCoreApplication::translate("VPDManagement", "the name")},
                                name)) {
    case Prompter::Conflict::Cancel:
        return RenameOutcome::NotRenamed;
    case Prompter::Conflict::ShowTheirs:
        return RenameOutcome::ShowTheirs;
    case Prompter::Conflict::KeepMine:
        break;
    }
    // The question may have stood open for long, so the row is found and read again. A
    // ChangedMeanwhile from here on is not caught and reaches the caller.
    if (!moveTo(vpds, vpdId)) {
        return RenameOutcome::NotRenamed;
    }
    vpds.Edit();
    writeName(vpds, name);
    return RenameOutcome::Renamed;
}

bool remove(CVesperonDoc &doc, int vpdId)
{
    // Counted before the question, so that the operator is not asked about a VPD that cannot go.
    const Usage u = usage(doc.database(), vpdId);
    if (u.items > 0 || u.schedules > 0) {
        prompter().message(
            QCoreApplication::translate(
                "VPDManagement",
                "Error - this VPD contains %1 items and %2 schedules and cannot be deleted")
                .arg(u.items)
                .arg(u.schedules),
            Prompter::Icon::Error);
        return false;
    }
    if (prompter().question(QCoreApplication::translate(
                                "VPDManagement", "Are you sure you want to delete this VPD?"),
                            Prompter::Answer::No) != Prompter::Answer::Yes) {
        return false;
    }
    CVPDSet &vpds = doc.vpdSet();
    // Delete acts on the row the set stands on. A VPD that went while the question was open counts
    // as not deleted.
    if (!moveTo(vpds, vpdId)) {
        return false;
    }
    vpds.Delete();
    return true;
}

} // namespace VPDManagement
