/*
 * Lists the items of a chosen kind beside the VPDs and inserts a copy of the selected item into
 * the selected VPD. Choosing a kind fills the item list, selecting an entry offers its title for
 * editing and enables Copy, and copyItem() looks up both rows again before it inserts. The
 * document's record sets are shared, so list entries carry row IDs and the sets are positioned
 * anew before a row is read. After a copy the list is filled again, which puts the dialog back to
 * waiting for a selection.
 */
#include "library/CopyItemsDlg.h"

#include "document/ItemFilters.h"
#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "store/ItemsSet.h"
#include "store/VPDSet.h"
#include "widgets/DialogControlsUi.h"
#include "widgets/ItemListUi.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kVPDIdRole = Qt::UserRole + 1;

// Moves the VPD record set to the row with this ID, reading the table
// afresh: another program may have deleted the VPD since the list was filled.
bool findVPD(CVPDSet &vpds, int vpdId)
{
    // Ordered by name as in fillVPDList(), but matched by ID alone, so a VPD that was renamed
    // since is still found. On success the set is left standing on that row, otherwise at its end.
    vpds.Query(QString(), QStringLiteral("Name"));
    for (; !vpds.IsEOF(); vpds.MoveNext()) {
        if (vpds.m_ID == vpdId) {
            return true;
        }
    }
    return false;
}

} // namespace

CCopyItemsDlg::CCopyItemsDlg(CVesperonDoc &doc, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_filter(ItemFilters::kUnset), m_kinds(nullptr),
      m_items(MakeControl<QListWidget>(Control::ItemList, this)),
      m_vpds(MakeControl<QListWidget>(Control::VpdList, this)),
      m_title(MakeControl<QLineEdit>(Control::TitleEdit, this)),
      m_done(MakeControl<QPushButton>(Control::Done, tr("Done"), this)),
      m_copy(MakeControl<QPushButton>(Control::Copy, tr("Copy"), this))
{
    setWindowTitle(tr("Copy"));

    // Neither list sorts itself: an entry's position is its row's position
    // in the record set, and each entry keeps its row's ID besides.
    m_items->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vpds->setSelectionMode(QAbstractItemView::SingleSelection);
    // Enter in the title edit therefore closes the dialog; a copy takes a deliberate press of
    // Copy.
    m_done->setDefault(true);
    // Copy stays off until itemSelected() has found the row behind a selected entry.
    m_copy->setEnabled(false);

    auto *filters = new QVBoxLayout;
    m_kinds = AddKindRadios(this, filters);

    auto *target = new QVBoxLayout;
    target->addWidget(new QLabel(tr("To VPD"), this));
    target->addWidget(m_vpds, 1);
    target->addWidget(new QLabel(tr("As"), this));
    target->addWidget(m_title);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_done);
    target->addLayout(buttons);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_items, 2);
    layout->addLayout(target, 1);

    connect(m_kinds, &QButtonGroup::idClicked, this, &CCopyItemsDlg::chooseKind);
    connect(m_items, &QListWidget::itemSelectionChanged, this, &CCopyItemsDlg::itemSelected);
    connect(m_copy, &QPushButton::clicked, this, &CCopyItemsDlg::copyItem);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);

    fillVPDList();
}

void CCopyItemsDlg::fillVPDList()
{
    m_vpds->clear();
    runGuarded([&] {
        CVPDSet &vpds = m_doc.vpdSet();
        vpds.Query(QString(), QStringLiteral("Name"));
        int current = 0;
        for (int position = 0; !vpds.IsEOF(); vpds.MoveNext(), ++position) {
            auto *entry = new QListWidgetItem(vpds.m_Name, m_vpds);
            entry->setData(kVPDIdRole, vpds.m_ID);
            // The position of the document's own VPD, for example 2 if it is the third row. It
            // stays 0, the first entry, when that VPD is not in the table.
            if (vpds.m_ID == m_doc.selection().currentVPD) {
                current = position;
            }
        }
        m_vpds->setCurrentRow(current);
    });
}

void CCopyItemsDlg::chooseKind(int filterNumber)
{
    m_filter = filterNumber;
    fillItemList();
}

void CCopyItemsDlg::fillItemList()
{
    // A failed query leaves an empty list; the title and Copy follow it.
    runGuarded([&] { FillItemList(m_doc, *m_items, m_filter); });
    m_title->clear();
    m_copy->setEnabled(false);
}

void CCopyItemsDlg::itemSelected()
{
    const QList<QListWidgetItem *> selected = m_items->selectedItems();
    if (selected.isEmpty()) {
        m_copy->setEnabled(false);
        return;
    }
    QListWidgetItem *entry = selected.first();
    CItemsSet &items = m_doc.itemsSet();
    // The title is read from the shared record set, so the set is moved to the entry's row first.
    // If the row cannot be found there is nothing to copy, and Copy goes off.
    if (!ItemFilters::moveToListedItem(items, m_items->row(entry), ItemIdOf(entry))) {
        m_title->clear();
        m_copy->setEnabled(false);
        return;
    }
    m_title->setText(items.m_Title);
    m_copy->setEnabled(true);
}

// Takes the ID from the list entry and not from the VPD record set, which other code can move.
// copyItem() refuses an empty selection before it calls this, so the 0 does not end up in a new
// row.
int CCopyItemsDlg::targetVPD() const
{
    const QList<QListWidgetItem *> selected = m_vpds->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(kVPDIdRole).toInt();
}

void CCopyItemsDlg::copyItem()
{
    const QList<QListWidgetItem *> selectedItems = m_items->selectedItems();
    const QList<QListWidgetItem *> selectedVPDs = m_vpds->selectedItems();
    if (selectedItems.isEmpty()) {
        return;
    }
    if (selectedVPDs.isEmpty()) {
        prompter().message(tr("Please choose the VPD to copy to."));
        return;
    }
    const QString newTitle = m_title->text();
    const QString vpdName = selectedVPDs.first()->text();
    const int vpdId = targetVPD();
    QListWidgetItem *entry = selectedItems.first();

    // Set only once Update() has returned. The early returns and an exception leave it false, and
    // then the list and the typed title stay as they are for another try.
    bool copied = false;
    runGuarded([&] {
        // Checked before anything is added, since a row whose m_VPD names a deleted VPD would
        // belong to none.
        if (!findVPD(m_doc.vpdSet(), vpdId)) {
            prompter().message(
                tr("The VPD \"%1\" no longer exists. Nothing was copied.").arg(vpdName),
                Prompter::Icon::Warning);
            return;
        }
        CItemsSet &items = m_doc.itemsSet();
        // Stand on the listed item again, by its ID, before reading it.
        if (!ItemFilters::moveToListedItem(items, m_items->row(entry), ItemIdOf(entry))) {
            prompter().message(tr("The item to copy is no longer listed."));
            return;
        }
        // Taken into locals before AddNew(), because the new row is written through the same
        // members of the same record set. The old title and m_VPD are not kept: the copy gets its
        // own.
        const QString heading1 = items.m_Heading1;
        const QString heading2 = items.m_Heading2;
        const QString heading2Alt = items.m_Heading2_alt;
        const QString field1 = items.m_Field1;
        const QString field2 = items.m_Field2;
        const QString fileName = items.m_FileName;
        const int type = items.m_Type;
        const int subtype = items.m_Subtype;
        const int background = items.m_Background;
        const int foreground = items.m_Foreground;
        const int foreground2 = items.m_Foreground2;
        const int preferFlats = items.m_PreferFlats;
        const int transpose = items.m_Transpose;
        const int flag1 = items.m_Flag1;
        const int flag2 = items.m_Flag2;
        const int flag3 = items.m_Flag3;
        const int flag4 = items.m_Flag4;
        const int bpm = items.m_BPM;

        items.AddNew();
        try {
            items.m_Title = newTitle;
            items.m_Heading1 = heading1;
            items.m_Heading2 = heading2;
            items.m_Heading2_alt = heading2Alt;
            items.m_Field1 = field1;
            items.m_Field2 = field2;
            items.m_FileName = fileName;
            items.m_Type = type;
            items.m_Subtype = subtype;
            items.m_Background = background;
            items.m_Foreground = foreground;
            items.m_Foreground2 = foreground2;
            items.m_PreferFlats = preferFlats;
            items.m_Transpose = transpose;
            items.m_VPD = vpdId;
            // The copy is the whole item: a musician's tempo and the
            // operator's flags are as much the song as its words.
            items.m_Flag1 = flag1;
            items.m_Flag2 = flag2;
            items.m_Flag3 = flag3;
            items.m_Flag4 = flag4;
            items.m_BPM = bpm;
            items.Update();
        } catch (...) {
            // Back on the selected item, so that Copy can be pressed again.
            items.CancelUpdate();
            throw;
        }
        copied = true;
    });
    if (copied) {
        // Filling again clears the title and disables Copy, so a second press cannot repeat the
        // insert until an item is selected again.
        fillItemList();
    }
}

void RunCopyItems(CVesperonDoc &doc, QWidget *parent)
{
    CCopyItemsDlg dlg(doc, parent);
    prompter().exec(dlg);
}
