/*
 * Stores a looked-up passage as a row of [items] and, when a schedule is named, an entry in
 * [schedule items] that points to it. addToLibrary turns down an unusable passage, then checks the
 * schedule, and only then opens the transaction in which the item is reused or inserted and the
 * entry appended. The helpers leave the transaction to addToLibrary, which rolls back when they
 * throw and hands a DatabaseError on as the result's error text. Titles, checks and inserts all
 * use the VPD current in the document's selection, so that must stay the same during a call.
 */
#include "scripture/ScriptureLibrary.h"

#include "document/VesperonDoc.h"
#include "scripture/ScriptureScreens.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemCodes.h"
#include "store/ItemRows.h"
#include "store/ItemsSet.h"
#include "text/FieldText.h"
#include "text/TitleNumbering.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace Scripture {

namespace {

constexpr int kMaxTitle = 255;

QSqlQuery run(CVesperonDoc &doc, const QString &sql, const QVariantList &values)
{
    return doc.database().query(sql, values);
}

// Needs the caller's open transaction: when the lookup at the end throws, Update has written the
// row already and only a rollback takes it out again.
int insertItem(CVesperonDoc &doc, const Passage &passage, const QStringList &screens,
               const QString &title)
{
    const CConfigSet &config = doc.configSet();
    CItemsSet &items = doc.itemsSet();
    try {
        items.AddNew();
        items.m_Title = title;
        items.m_Heading1 = FitToField(passage.heading(), kMaxTitle);
        items.m_Heading2.clear();
        items.m_Heading2_alt.clear();
        items.m_Field1 = joinScreens(screens);
        // Where song import keeps a song's copyright, for print and the
        // player file; the last screen shows it as well.
        items.m_Field2 = copyrightLine(passage.bible);
        items.m_FileName.clear();
        items.m_Subtype = ItemKind::Liturgy;
        items.m_Type = LayoutCode(Layout::SingleScreenTitle);
        items.m_Foreground = config.m_Foreground_Default;
        items.m_Foreground2 = config.m_Foreground2_Default;
        items.m_Background = config.m_Background_Default;
        items.m_VPD = doc.selection().currentVPD;
        items.m_Transpose = 0;
        items.m_PreferFlats = 0;
        items.m_Flag1 = items.m_Flag2 = items.m_Flag3 = items.m_Flag4 = 0;
        items.m_BPM = 0;
        items.Update();
    } catch (...) {
        // Ends the pending AddNew, so that the set, which belongs to the document, is not left in
        // the middle of a new record.
        items.CancelUpdate();
        throw;
    }
    // The title is the VPD's only one of its kind now.
    QSqlQuery q =
        run(doc, QStringLiteral("SELECT MAX([ID]) FROM [items] WHERE [VPD]=? AND [Title]=?"),
            {doc.selection().currentVPD, title});
    // MAX over no rows still gives one row, holding NULL, which toInt turns into 0; hence the test
    // of the value besides next().
    if (!q.next() || q.value(0).toInt() <= 0) {
        throw DatabaseError(
            QCoreApplication::translate("ScriptureLibrary", "The new item cannot be found again."));
    }
    return q.value(0).toInt();
}

void appendToSchedule(CVesperonDoc &doc, int scheduleId, int itemId)
{
    QSqlQuery q = run(doc,
                      QStringLiteral("SELECT MAX([Item_Order]), COUNT(*) FROM [schedule items] "
                                     "WHERE [Schedule_ID]=?"),
                      {scheduleId});
    // The count tells an empty schedule from one whose highest order is 0, as a NULL maximum would
    // read as 0 too. An empty schedule starts at 0, orders 0, 1, 2 are followed by 3, and gaps
    // stay: after 0 and 5 comes 6.
    const int order = q.next() && q.value(1).toInt() > 0 ? q.value(0).toInt() + 1 : 0;
    // The item's own transposition, as the schedule manager adds entries.
    run(doc,
        QStringLiteral("INSERT INTO [schedule items] ([Schedule_ID], [Item ID], [Item_Order], "
                       "[Transpose]) VALUES (?, ?, ?, ?)"),
        {scheduleId, itemId, order, kNoTranspose});
}

} // namespace

AddResult addToLibrary(CVesperonDoc &doc, const Passage &passage, const QStringList &screens,
                       int scheduleId, int madeBefore)
{
    AddResult r;
    if (!passage.ok() || passage.verses.empty() || screens.isEmpty()) {
        r.error = passage.ok() ? QCoreApplication::translate("ScriptureLibrary",
                                                             "The passage has no verses.")
                               : passage.error;
        return r;
    }
    CDatabase &db = doc.database();
    try {
        // Checked ahead of beginTransaction, so that this return has nothing to roll back.
        if (scheduleId != 0) {
            QSqlQuery q = run(doc, QStringLiteral("SELECT [VPD] FROM [Schedules] WHERE [ID]=?"),
                              {scheduleId});
            if (!q.next() || q.value(0).toInt() != doc.selection().currentVPD) {
                r.error = QCoreApplication::translate(
                              "ScriptureLibrary", "There is no schedule with ID %1 in this VPD.")
                              .arg(scheduleId);
                return r;
            }
        }
        // Stands outside the inner try: if the transaction cannot be opened, no rollback is
        // attempted.
        db.beginTransaction();
        try {
            if (madeBefore != 0) {
                QSqlQuery q =
                    run(doc, QStringLiteral("SELECT [Title] FROM [items] WHERE [ID]=? AND [VPD]=?"),
                        {madeBefore, doc.selection().currentVPD});
                // With no row, because the item is gone or sits in another VPD, itemId stays 0 and
                // a new item is made below.
                if (q.next()) {
                    r.itemId = madeBefore;
                    r.title = q.value(0).toString();
                }
            }
            if (r.itemId == 0) {
                // Never made, or deleted since (on another PC, say).
                r.title = TitleNumbering(
                              ItemRows::titlesInVpd(doc.database(), doc.selection().currentVPD))
                              .numbered(passage.heading(), kMaxTitle);
                r.itemId = insertItem(doc, passage, screens, r.title);
                r.newItem = true;
            }
            if (scheduleId != 0) {
                appendToSchedule(doc, scheduleId, r.itemId);
            }
            db.commit();
        } catch (...) {
            db.rollback();
            throw;
        }
    } catch (const DatabaseError &e) {
        // The rollback has undone the item, so an ID, title or newItem flag set before the failure
        // must not reach the caller.
        r = AddResult();
        r.error = e.text();
    }
    return r;
}

} // namespace Scripture
