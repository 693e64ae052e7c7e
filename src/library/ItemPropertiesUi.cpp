/*
 * Runs the item dialogs through the prompter and turns their outcome into a return value for the
 * caller. Saving properties is a loop: the row is snapshotted, the dialog collects values, and
 * they are written only while the row still matches that snapshot. On a conflict the operator's
 * choice decides what the next round starts from, both the values shown and the snapshot compared
 * with. The title dialog is a single pass without database access.
 */
#include "library/ItemPropertiesUi.h"
#include "library/ItemProperties.h"

#include "document/VesperonDoc.h"
#include "library/ItemEditing.h"
#include "library/ItemTitleDlg.h"
#include "library/PropertiesDlg.h"
#include "prompter/ChangedMeanwhileText.h"
#include "prompter/Prompter.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"

#include <QCoreApplication>
#include <optional>

bool RunItemProperties(CVesperonDoc &doc, QWidget *parent)
{
    CItemsSet &items = doc.itemsSet();
    if (items.IsEOF()) {
        return false;
    }
    const int itemId = items.m_ID;
    // What the dialog shows: a save compares with it, not with the row as
    // the shared record set may have read it again since.
    ItemEditing::ItemSnapshot loaded = ItemEditing::snapshotOf(items);
    // Empty means the dialog shows the row itself; set, it carries the operator's input into the
    // next round.
    std::optional<ItemProperties::Values> typed;
    bool saved = false;
    for (;;) {
        std::optional<ItemProperties::Values> chosen;
        QString title;
        QStringList changed;
        const bool ran = runGuarded([&] {
            CPropertiesDlg dlg(doc, parent);
            if (typed) {
                dlg.setValues(*typed);
            }
            if (prompter().exec(dlg) != QDialog::Accepted) {
                return;
            }
            // Set before the write, so a write that throws still makes the function return true.
            saved = true;
            chosen = dlg.values();
            title = items.m_Title;
            try {
                changed = ItemEditing::differingColumns(loaded, ItemEditing::snapshotOf(items));
                if (changed.isEmpty()) {
                    ItemProperties::write(doc, *chosen);
                    // Emptied once written: a value left in chosen after the guarded block means a
                    // conflict to settle.
                    chosen.reset();
                }
            } catch (const ChangedMeanwhile &e) {
                if (e.deleted()) {
                    throw; // said so; the editor offers to keep its text as a new item
                }
                // The write itself can still report a change that the comparison above did not
                // see.
                changed = e.columns();
            }
        });
        if (!ran || !chosen) {
            return saved;
        }
        const QString what =
            QCoreApplication::translate("ItemProperties", "the item \"%1\"").arg(title);
        const Prompter::Conflict choice =
            askChangedMeanwhile(what, ItemEditing::fieldWords(changed), chosen->title);
        if (choice == Prompter::Conflict::Cancel) {
            typed = chosen; // shown again as typed, still against the old row
            saved = false;
            continue;
        }
        bool found = false;
        if (!runGuarded([&] { found = ItemEditing::readAgain(items, itemId); })) {
            return false;
        }
        if (!found) {
            prompter().message(
                QCoreApplication::translate("ItemProperties", "\"%1\" is no longer in this list.")
                    .arg(title));
            return true;
        }
        // Both remaining choices build on the row just read; with the old snapshot, the next Save
        // would report the same conflict again.
        loaded = ItemEditing::snapshotOf(items);
        if (choice == Prompter::Conflict::ShowTheirs) {
            typed.reset(); // the dialog opens again on what is stored now
            saved = false;
            continue;
        }
        bool written = false;
        runGuarded([&] {
            ItemProperties::write(doc, *chosen);
            written = true;
        });
        if (written) {
            return true;
        }
        // The overwrite failed: the input is offered again, and Cancel then returns false.
        typed = chosen;
        saved = false;
    }
}

QString ItemTitleFromDialog(QWidget *parent, bool *ok, const QString &initial)
{
    CItemTitleDlg dlg(parent);
    dlg.setTitle(initial);
    const bool accepted = prompter().exec(dlg) == QDialog::Accepted;
    if (ok) {
        *ok = accepted;
    }
    // Cancel and an accepted empty title look alike here; only ok separates them.
    return accepted ? dlg.title() : QString();
}
