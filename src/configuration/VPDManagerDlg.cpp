/*
 * Lets the operator add, rename and delete VPDs from one list and one name edit. A highlighted
 * entry is not always a chosen one: m_chosenId is set only in OnSelectionChanged, and Edit and
 * Delete act on it, not on the highlight. m_chosenName keeps the name as it was when chosen, for
 * the conflict check in rename, and m_unsaved marks a typed change that is not yet written. After
 * each successful change fill rebuilds the list and drops the choice.
 */
#include "configuration/VPDManagerDlg.h"

#include "configuration/VPDChoice.h"
#include "configuration/VPDManagement.h"
#include "prompter/Prompter.h"
#include "widgets/DialogControlsUi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// tr gets a variable here, which the translation tools cannot read, so callers must mark the text
// with QT_TR_NOOP.
QPushButton *makeButton(QWidget *owner, const char *text, CVPDManagerDlg::Control id)
{
    auto *button = MakeControl<QPushButton>(id, CVPDManagerDlg::tr(text), owner);
    // Enter does nothing here: no button is pressed by it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CVPDManagerDlg::CVPDManagerDlg(CVesperonDoc &doc, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_list(MakeControl<QListWidget>(Control::VpdList, this)),
      m_name(MakeControl<QLineEdit>(Control::NameEdit, this)),
      m_add(makeButton(this, QT_TR_NOOP("Add"), Control::Add)),
      m_edit(makeButton(this, QT_TR_NOOP("Edit"), Control::Edit)),
      m_delete(makeButton(this, QT_TR_NOOP("Delete"), Control::Delete))
{
    setWindowTitle(tr("VPD Manager"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_name->setMaxLength(VPDManagement::kMaxName);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CVPDManagerDlg::OnSelectionChanged);
    // After Add or Edit an entry is highlighted but not chosen; a click on
    // it chooses it.
    connect(m_list, &QListWidget::itemClicked, this, [this] {
        // When a click changes the selection, itemSelectionChanged has already chosen the entry;
        // the test keeps the handler from running a second time.
        if (!m_chosenId) {
            OnSelectionChanged();
        }
    });
    // textEdited reports typing only, not setText, so showing a chosen VPD's name does not count
    // as an unsaved change.
    connect(m_name, &QLineEdit::textEdited, this, &CVPDManagerDlg::OnNameEdited);
    connect(m_add, &QPushButton::clicked, this, &CVPDManagerDlg::OnAdd);
    connect(m_edit, &QPushButton::clicked, this, &CVPDManagerDlg::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CVPDManagerDlg::OnDelete);

    auto *nameLabel = new QLabel(tr("Name"), this);
    nameLabel->setBuddy(m_name);
    auto *side = new QVBoxLayout;
    side->addWidget(nameLabel);
    side->addWidget(m_name);
    side->addWidget(m_add);
    side->addWidget(m_edit);
    side->addWidget(m_delete);
    side->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);

    fill();
    m_list->setFocus();
}

// Asks for the selection, not the current row, since a list can have a current row with nothing
// selected. Gives -1 when there is none.
int CVPDManagerDlg::selectedRow() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

void CVPDManagerDlg::setSelectedRow(int row)
{
    // With the list's signals held back OnSelectionChanged does not run, so this moves the
    // highlight without choosing a VPD or asking about unsaved changes.
    const QSignalBlocker quiet(m_list);
    if (row < 0) {
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
    } else {
        m_list->setCurrentRow(row);
    }
}

// Drops only the choice. The name edit, m_chosenName and m_unsaved keep what they hold, and
// callers deal with them.
void CVPDManagerDlg::noneChosen()
{
    m_chosenId.reset();
    m_edit->setEnabled(false);
    m_delete->setEnabled(false);
}

void CVPDManagerDlg::fill()
{
    {
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (const VPDEntry &e : AlphabeticalVPDs(m_doc)) {
            auto *entry = new QListWidgetItem(e.name, m_list);
            // The ID travels with its entry, so an entry can be found again after the rows have
            // moved or the name has changed.
            entry->setData(Qt::UserRole, e.id);
        }
    }
    noneChosen();
}

// Highlights the first entry that matches regardless of case, without choosing it: Edit and Delete
// stay disabled until it is clicked. With no match the list stays as it is.
void CVPDManagerDlg::highlight(const QString &name)
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->text().compare(name, Qt::CaseInsensitive) == 0) {
            setSelectedRow(row);
            return;
        }
    }
}

void CVPDManagerDlg::restoreSelection()
{
    int row = -1;
    // With no VPD chosen the loop does not run, row stays -1 and the highlight is cleared.
    for (int r = 0; m_chosenId && r < m_list->count(); ++r) {
        if (m_list->item(r)->data(Qt::UserRole).toInt() == *m_chosenId) {
            row = r;
            break;
        }
    }
    setSelectedRow(row);
}

void CVPDManagerDlg::OnSelectionChanged()
{
    const int row = selectedRow();
    // An emptied selection does not undo the choice: the chosen VPD and the typed name stay.
    if (row < 0) {
        return;
    }
    if (m_unsaved &&
        prompter().question(tr("Changes not saved - are you sure you want to change VPD?"),
                            Prompter::Answer::No) == Prompter::Answer::No) {
        // The list has already moved to the new entry when this signal arrives, so a No has to put
        // the highlight back on the chosen VPD.
        restoreSelection();
        return;
    }
    m_unsaved = false;
    const QListWidgetItem *entry = m_list->item(row);
    m_chosenId = entry->data(Qt::UserRole).toInt();
    m_chosenName = entry->text();
    m_name->setText(entry->text());
    // Edit stays off until the name is typed over; Delete needs only a chosen VPD.
    m_edit->setEnabled(false);
    m_delete->setEnabled(true);
}

void CVPDManagerDlg::OnNameEdited()
{
    // A name typed with no VPD chosen can only be added: nothing is lost
    // by leaving it.
    if (!m_chosenId) {
        return;
    }
    m_edit->setEnabled(true);
    m_unsaved = true;
}

void CVPDManagerDlg::OnAdd()
{
    const QString name = m_name->text();
    runGuarded([&] {
        // When add refuses the name, the list and the typed text stay for another try.
        if (VPDManagement::add(m_doc, name)) {
            fill();
            highlight(name);
            m_unsaved = false;
        }
    });
}

void CVPDManagerDlg::OnEdit()
{
    if (!m_chosenId) {
        return;
    }
    const QString name = m_name->text();
    runGuarded([&] {
        using VPDManagement::RenameOutcome;
        // Copied because fill resets m_chosenId, and the ID is still needed afterwards to find the
        // entry in the new list.
        const int id = *m_chosenId;
        switch (VPDManagement::rename(m_doc, id, name, m_chosenName)) {
        case RenameOutcome::NotRenamed:
            return; // the typed name stays
        case RenameOutcome::Renamed:
            fill();
            highlight(name);
            m_unsaved = false;
            return;
        case RenameOutcome::ShowTheirs:
            break;
        }
        // The list as stored now, with the VPD chosen under its new name.
        m_unsaved = false;
        // m_unsaved must be false before the row is set below: setCurrentRow is called here with
        // signals on, so OnSelectionChanged runs and would otherwise ask about unsaved changes.
        fill();
        for (int row = 0; row < m_list->count(); ++row) {
            if (m_list->item(row)->data(Qt::UserRole).toInt() == id) {
                m_list->setCurrentRow(row); // chooses it: its name into the edit
                return;
            }
        }
        // Reached when the VPD is no longer in the list: nothing is chosen, so its old name is
        // cleared from the edit.
        m_name->clear();
    });
}

void CVPDManagerDlg::OnDelete()
{
    if (!m_chosenId) {
        return;
    }
    runGuarded([&] {
        // False means the VPD was in use, already gone or not confirmed; list, choice and name
        // then stay as they are.
        if (VPDManagement::remove(m_doc, *m_chosenId)) {
            fill();
            setSelectedRow(-1);
            m_name->clear();
        }
    });
}

// Escape and the window's close button both end here, so this one question covers leaving by
// either.
void CVPDManagerDlg::reject()
{
    if (m_unsaved &&
        prompter().question(tr("Changes not saved - are you sure you want to exit VPD manager?"),
                            Prompter::Answer::No) == Prompter::Answer::No) {
        return;
    }
    QDialog::reject();
}

void RunVPDManager(CVesperonDoc &doc, QWidget *parent)
{
    CVPDManagerDlg dlg(doc, parent);
    // The result is not needed: additions, renames and deletions are written when their button is
    // pressed, not when the dialog closes.
    prompter().exec(dlg);
}
