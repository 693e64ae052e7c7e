/*
 * Runs the dialog in which an operator assembles a schedule from library items. Choosing a
 * schedule loads its entries into the content list, edits change just that list, and
 * ScheduleContent::Write or Create carries it back to the database. The shown schedule's ID and
 * the entries last loaded or saved form the baseline that tells whether leaving would lose work.
 * The transposition edit is a buffer for one content row, so its value has to be taken before the
 * list is read for saving or the edit is linked to another row. Selections made by code run with
 * signals blocked, as the selection handlers would otherwise load or ask again.
 */
#include "schedules/ScheduleManagerDlg.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "prompter/ChangedMeanwhileText.h"
#include "prompter/Prompter.h"
#include "schedules/CopyScheduleDlg.h"
#include "schedules/EntryListUi.h"
#include "schedules/ScheduleContent.h"
#include "schedules/ScheduleNameDlg.h"
#include "store/ItemCodes.h"
#include "store/ScheduleItemSet.h"
#include "store/VPDSet.h"
#include "text/IntegerEntry.h"
#include "widgets/DialogControlsUi.h"
#include "widgets/ItemListUi.h"
#include "widgets/ListFilterUi.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Schedule rows keep their database ID here, one role above EntryRole, so the two kinds of row
// data cannot collide.
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kMinTranspose = -12;
// The "none" value is itself the upper bound, so the range check in takeEditValue lets it through.
constexpr int kMaxTranspose = kNoTranspose;

} // namespace

CScheduleManagerDlg::CScheduleManagerDlg(CVesperonDoc &doc, QWidget *parent)
    : QDialog(parent), m_doc(doc)
{
    setWindowTitle(tr("Schedule Manager"));
    setObjectName(QStringLiteral("CScheduleManagerDlg"));
    // Modal to the main window only: a running show keeps its keys.
    if (parent) {
        setWindowModality(Qt::WindowModal);
    }

    // The schedule list is prepared like the entry lists too: single selection is what lets the
    // handlers take selected.first() as the whole choice.
    auto list = [this](Control id) {
        auto *l = MakeControl<QListWidget>(id, this);
        PrepareEntryList(*l);
        l->setMinimumSize(240, 320);
        return l;
    };
    m_schedules = list(Control::ScheduleList);
    m_content = list(Control::ContentList);
    m_library = list(Control::LibraryList);
    auto button = [this](const char *text, Control id) {
        auto *b = MakeControl<QPushButton>(id, CScheduleManagerDlg::tr(text), this);
        // QDialog presses an auto-default button when Return is hit in a line edit. Without this,
        // Return in the filter line would also click a button besides adding the item.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *add = button(QT_TR_NOOP("Add"), Control::Add);
    QPushButton *remove = button(QT_TR_NOOP("Remove"), Control::Remove);
    QPushButton *up = button(QT_TR_NOOP("Move up"), Control::MoveUp);
    QPushButton *down = button(QT_TR_NOOP("Move down"), Control::MoveDown);
    QPushButton *done = button(QT_TR_NOOP("Done"), Control::Done);
    m_save = button(QT_TR_NOOP("Save"), Control::Save);
    QPushButton *create = button(QT_TR_NOOP("New"), Control::New);
    QPushButton *clear = button(QT_TR_NOOP("Clear"), Control::Clear);
    QPushButton *rename = button(QT_TR_NOOP("Rename"), Control::Rename);
    QPushButton *del = button(QT_TR_NOOP("Delete"), Control::Delete);
    QPushButton *copy = button(QT_TR_NOOP("Copy"), Control::Copy);
    m_transpose = MakeControl<QLineEdit>(Control::TransposeEdit, this);
    m_transpose->setMaximumWidth(80);
    m_vpds = MakeControl<QComboBox>(Control::VpdCombo, this);
    m_libraryFilter = NameControl(MakeListFilter(*m_library, this), Control::LibraryFilter);

    auto *scheduleColumn = new QVBoxLayout;
    scheduleColumn->addWidget(new QLabel(tr("Schedules"), this));
    scheduleColumn->addWidget(m_schedules, 1);
    for (QPushButton *b : {m_save, create, clear, rename, del, copy, done}) {
        scheduleColumn->addWidget(b);
    }
    auto *contentColumn = new QVBoxLayout;
    contentColumn->addWidget(new QLabel(tr("Content"), this));
    contentColumn->addWidget(m_content, 1);
    auto *transposeRow = new QHBoxLayout;
    transposeRow->addWidget(new QLabel(tr("Transpose (999=none)"), this));
    transposeRow->addWidget(m_transpose);
    transposeRow->addStretch();
    contentColumn->addLayout(transposeRow);
    auto *moveColumn = new QVBoxLayout;
    moveColumn->addStretch();
    for (QPushButton *b : {add, remove, up, down}) {
        moveColumn->addWidget(b);
    }
    moveColumn->addStretch();
    auto *libraryColumn = new QVBoxLayout;
    auto *vpdRow = new QHBoxLayout;
    vpdRow->addWidget(new QLabel(QStringLiteral("VPD"), this));
    vpdRow->addWidget(m_vpds, 1);
    libraryColumn->addLayout(vpdRow);
    libraryColumn->addWidget(m_libraryFilter);
    libraryColumn->addWidget(m_library, 1);
    auto *kindColumn = new QVBoxLayout;
    m_kinds = AddKindRadios(this, kindColumn);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(scheduleColumn);
    layout->addLayout(contentColumn, 1);
    layout->addLayout(moveColumn);
    layout->addLayout(libraryColumn, 1);
    layout->addLayout(kindColumn);

    connect(m_schedules, &QListWidget::itemSelectionChanged, this,
            &CScheduleManagerDlg::OnScheduleSelected);
    connect(m_content, &QListWidget::itemSelectionChanged, this,
            &CScheduleManagerDlg::OnContentSelected);
    connect(m_library, &QListWidget::itemDoubleClicked, this, &CScheduleManagerDlg::OnAdd);
    // idClicked comes from the operator's clicks and not from setChecked, so OnKind may check a
    // radio itself without being called again.
    connect(m_kinds, &QButtonGroup::idClicked, this, &CScheduleManagerDlg::OnKind);
    // activated, unlike currentIndexChanged, stays quiet when code sets the index. Preselecting
    // the VPD below therefore does not call OnVpdChanged, and m_libraryVpd is set by hand.
    connect(m_vpds, &QComboBox::activated, this, &CScheduleManagerDlg::OnVpdChanged);
    connect(m_libraryFilter, &QLineEdit::textEdited, this, [this] {
        // A title typed before any kind was chosen is looked for among all.
        if (m_kind < 0) {
            OnKind(0);
        }
    });
    connect(m_libraryFilter, &QLineEdit::returnPressed, this, &CScheduleManagerDlg::OnFilterReturn);
    // Text set by code counts as well: linking the edit to an entry with another transposition
    // enables Save, even before anything is typed.
    connect(m_transpose, &QLineEdit::textChanged, this, [this] { m_save->setEnabled(true); });
    connect(add, &QPushButton::clicked, this, &CScheduleManagerDlg::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CScheduleManagerDlg::OnRemove);
    connect(up, &QPushButton::clicked, this, &CScheduleManagerDlg::OnMoveUp);
    connect(down, &QPushButton::clicked, this, &CScheduleManagerDlg::OnMoveDown);
    connect(clear, &QPushButton::clicked, this, &CScheduleManagerDlg::OnClear);
    connect(m_save, &QPushButton::clicked, this, &CScheduleManagerDlg::OnSave);
    connect(create, &QPushButton::clicked, this, &CScheduleManagerDlg::OnNew);
    connect(rename, &QPushButton::clicked, this, &CScheduleManagerDlg::OnRename);
    connect(del, &QPushButton::clicked, this, &CScheduleManagerDlg::OnDelete);
    connect(copy, &QPushButton::clicked, this, &CScheduleManagerDlg::OnCopy);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    runGuarded([&] {
        fillSchedules();
        CVPDSet &vpds = m_doc.vpdSet();
        vpds.Query(QString(), QStringLiteral("Name"));
        for (; !vpds.IsEOF(); vpds.MoveNext()) {
            m_vpds->addItem(vpds.m_Name, vpds.m_ID);
        }
        // findData gives -1 when the current VPD is not listed, which leaves the combo box without
        // a choice.
        m_vpds->setCurrentIndex(m_vpds->findData(m_doc.selection().currentVPD));
    });
    m_libraryVpd = m_doc.selection().currentVPD;
    m_transpose->setText(QString::number(kNoTranspose)); // counts as a change: Save starts enabled
    unlinkEdit();
}

// Reads the whole entries kept under EntryRole, not the visible row texts, so item IDs and
// transpositions survive. A value still standing in the edit is missing until takeEditValue has
// put it into its row.
QStringList CScheduleManagerDlg::contentEntries() const
{
    QStringList entries;
    for (int i = 0; i < m_content->count(); ++i) {
        entries << EntryText(*m_content->item(i));
    }
    return entries;
}

// Asks for the selection and not the current row, because a list can keep a current row after its
// selection was cleared.
int CScheduleManagerDlg::selectedScheduleRow() const
{
    const QList<QListWidgetItem *> selected = m_schedules->selectedItems();
    return selected.isEmpty() ? -1 : m_schedules->row(selected.first());
}

// The row must exist: item() returns null for -1 or a row past the end, and that is not checked
// here.
int CScheduleManagerDlg::scheduleIdAt(int row) const
{
    return m_schedules->item(row)->data(kIdRole).toInt();
}

int CScheduleManagerDlg::rowOfSchedule(int scheduleId) const
{
    for (int row = 0; row < m_schedules->count(); ++row) {
        // An ID of 0 stands for no schedule, so m_shownSchedule can be passed as it is and gives
        // -1 when the list came from none.
        if (scheduleId > 0 && scheduleIdAt(row) == scheduleId) {
            return row;
        }
    }
    return -1;
}

// The blocker holds back itemSelectionChanged, which would run OnScheduleSelected and replace the
// content list. A row of -1, as rowOfSchedule returns it, removes the highlight.
void CScheduleManagerDlg::selectScheduleRow(int row)
{
    const QSignalBlocker blocker(m_schedules);
    if (row < 0) {
        m_schedules->clearSelection();
    } else {
        m_schedules->setCurrentRow(row);
    }
}

// Rebuilds the rows from the database and leaves none selected; a caller that wants one
// highlighted selects it afterwards by ID, since row numbers may have shifted.
void CScheduleManagerDlg::fillSchedules()
{
    const QSignalBlocker blocker(m_schedules);
    m_schedules->clear();
    for (const ScheduleContent::ScheduleRow &row :
         ScheduleContent::SchedulesOf(m_doc, m_doc.selection().currentVPD)) {
        // Passing the list to the constructor appends the item and hands its ownership to the
        // list.
        auto *item = new QListWidgetItem(row.name, m_schedules);
        item->setData(kIdRole, row.id);
    }
}

void CScheduleManagerDlg::fillLibrary()
{
    m_library->clear();
    AddEntries(*m_library, ScheduleContent::LibraryEntries(m_doc, m_kind, m_libraryVpd));
    // Fresh rows know nothing of the filter line, so its text is applied again after each fill.
    ApplyListFilter(*m_library, m_libraryFilter->text());
}

void CScheduleManagerDlg::OnKind(int filterNumber)
{
    // When the call comes from typing in the filter line, no radio was clicked yet; checking it
    // here keeps the buttons in step with m_kind.
    if (QAbstractButton *radio = m_kinds->button(filterNumber); radio && !radio->isChecked()) {
        radio->setChecked(true);
    }
    m_kind = filterNumber;
    runGuarded([&] { fillLibrary(); });
}

void CScheduleManagerDlg::OnVpdChanged(int index)
{
    if (index < 0) {
        return;
    }
    m_libraryVpd = m_vpds->itemData(index).toInt();
    // Before a kind is chosen the VPD is just remembered, and the first OnKind fills the library
    // from it.
    if (m_kind >= 0) {
        runGuarded([&] { fillLibrary(); });
    }
}

// Typing into an edit that belongs to no entry would go nowhere: it takes
// nothing until an entry is chosen.
void CScheduleManagerDlg::unlinkEdit()
{
    // With -1 here takeEditValue has nothing to take and succeeds, so the text left in the
    // disabled edit reaches no entry.
    m_editRow = -1;
    m_transpose->setEnabled(false);
}

// Overwrites the edit's text, so a value typed for the previous row must have been taken before.
// An entry ending in " : 42:-3" puts -3 into the edit.
void CScheduleManagerDlg::linkEdit(int row)
{
    m_editRow = row;
    m_transpose->setEnabled(true);
    m_transpose->setText(
        QString::number(ScheduleContent::TransposeOf(EntryText(*m_content->item(row)))));
}

void CScheduleManagerDlg::loadContent(int scheduleId)
{
    // Loaded before anything is cleared: if the database throws, the old list and its baseline are
    // still there and still belong together.
    const QStringList entries = ScheduleContent::Load(m_doc, scheduleId);
    const QSignalBlocker blocker(m_content);
    clearContent();
    AddEntries(*m_content, entries);
    m_shownSchedule = scheduleId;
    m_savedEntries = entries;
}

void CScheduleManagerDlg::clearContent()
{
    // May run inside a caller's blocker: QSignalBlocker restores the state it found, so leaving
    // this method does not unblock the list too early.
    const QSignalBlocker blocker(m_content);
    m_content->clear();
    unlinkEdit();
}

// When this runs, the highlight has already moved to the new schedule while m_shownSchedule and
// the content list still belong to the old one. A refusal therefore has to move the highlight
// back.
void CScheduleManagerDlg::OnScheduleSelected()
{
    const int row = selectedScheduleRow();
    if (row < 0) {
        return;
    }
    // The ID is kept rather than the row, because confirmLeaving can end in saveAsNew, which
    // rebuilds the list and may shift the rows.
    const int chosen = scheduleIdAt(row);
    if (!confirmLeaving()) {
        selectScheduleRow(rowOfSchedule(m_shownSchedule));
        return;
    }
    // Saving may have refilled the list: the chosen schedule is found again.
    const int chosenRow = rowOfSchedule(chosen);
    selectScheduleRow(chosenRow);
    if (chosenRow >= 0) {
        runGuarded([&] { loadContent(chosen); });
    }
}

bool CScheduleManagerDlg::confirmLeaving()
{
    // Comes before the comparison, so that a transposition typed but not yet taken counts as a
    // change.
    if (!takeEditValue()) {
        return false;
    }
    // Compares whole entries and their order. Changing a transposition from 2 to 4 and back to 2,
    // or adding an entry and removing it again, asks nothing.
    if (contentEntries() == m_savedEntries) {
        return true;
    }
    // Gives -1 both for a list that came from no schedule and for one whose schedule is no longer
    // listed; either way saving means a new schedule.
    const int row = rowOfSchedule(m_shownSchedule);
    if (row < 0 && m_content->count() == 0) {
        return true; // nothing that a new schedule would hold
    }
    const QString question = row >= 0
                                 ? tr("Save the changes to %1?").arg(m_schedules->item(row)->text())
                                 : tr("Save the changes to a new schedule?");
    switch (prompter().questionWithCancel(question, Prompter::Answer::Yes)) {
    case Prompter::Answer::Yes:
        return row >= 0 ? writeInto(row) : saveAsNew(QString());
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

// Repeats the write until it succeeds, fails or the operator gives up. The entries are read once
// before the loop, so a second attempt writes the same list that the question was about.
bool CScheduleManagerDlg::writeInto(int row)
{
    using ScheduleContent::WriteOutcome;
    const int id = scheduleIdAt(row);
    const QStringList entries = contentEntries();
    // Only the content that was loaded from this schedule is compared with
    // what it holds now: a list written into another schedule replaces it.
    const QStringList *loaded = id == m_shownSchedule ? &m_savedEntries : nullptr;
    for (;;) {
        WriteOutcome outcome = WriteOutcome::Gone;
        QStringList changed;
        if (!runGuarded(
                [&] { outcome = ScheduleContent::Write(m_doc, id, entries, loaded, &changed); })) {
            return false;
        }
        switch (outcome) {
        case WriteOutcome::Written:
            // The schedule written to becomes the one shown, with these entries as the new
            // baseline, so leaving right afterwards asks nothing.
            m_shownSchedule = id;
            m_savedEntries = entries;
            return true;
        case WriteOutcome::Gone:
            return scheduleGone(row, m_schedules->item(row)->text(), Prompter::Answer::Yes);
        case WriteOutcome::ChangedMeanwhile:
            break;
        }
        const QString what = tr("the schedule \"%1\"").arg(m_schedules->item(row)->text());
        QStringList titles;
        for (const QString &entry : entries) {
            titles << VisibleTextOfEntry(entry).trimmed();
        }
        switch (askChangedMeanwhile(what, changed, titles.join(QLatin1Char('\n')))) {
        case Prompter::Conflict::Cancel:
            return false;
        case Prompter::Conflict::ShowTheirs:
            // The operator's list is replaced by the stored one, yet the result is false: nothing
            // was written, and a pending close or change of schedule stops so that the loaded
            // content can be looked at.
            runGuarded([&] { loadContent(id); });
            return false;
        case Prompter::Conflict::KeepMine:
            // Without loaded entries Write compares nothing, so the next pass overwrites the
            // stored content and cannot report the same conflict again.
            loaded = nullptr;
            break;
        }
    }
}

bool CScheduleManagerDlg::saveAsNew(const QString &name)
{
    CScheduleNameDlg nameDlg(this);
    nameDlg.setName(name);
    if (prompter().exec(nameDlg) != QDialog::Accepted) {
        return false;
    }
    const QStringList entries = contentEntries();
    int id = 0;
    // Creating and refilling share one guarded step, as the new row has to be in the list before
    // it can be selected by ID.
    if (!runGuarded([&] {
            id = ScheduleContent::Create(m_doc, nameDlg.name(), entries);
            fillSchedules();
        })) {
        return false;
    }
    // The baseline stays untouched here, so the list still counts as unsaved and leaving the
    // dialog asks again.
    if (id == 0) {
        prompter().message(tr("Error - could not re-find schedule"));
        return false;
    }
    selectScheduleRow(rowOfSchedule(id));
    m_shownSchedule = id;
    m_savedEntries = entries;
    return true;
}

bool CScheduleManagerDlg::scheduleGone(int row, const QString &newName,
                                       Prompter::Answer offerDefault)
{
    // Copied now, because the row that holds the name is deleted below.
    const QString name = m_schedules->item(row)->text();
    prompter().message(
        tr("The schedule \"%1\" no longer exists: it was deleted elsewhere.").arg(name),
        Prompter::Icon::Warning);
    {
        const QSignalBlocker blocker(m_schedules);
        // takeItem hands the item to the caller, hence the delete. Qt may then make a neighbour
        // current, so the selection is cleared lest a later Save go to that schedule.
        delete m_schedules->takeItem(row);
        m_schedules->clearSelection();
    }
    // From here the list belongs to no schedule, and a later save on leaving goes to a new one.
    m_shownSchedule = 0;
    // Declining the question and cancelling the name dialog end alike: both fall through to the
    // new baseline below.
    if (prompter().question(tr("Save the list as a new schedule?"), offerDefault) ==
            Prompter::Answer::Yes &&
        saveAsNew(newName)) {
        return true;
    }
    // Declined: the operator has seen the list go unsaved once, and leaving
    // does not ask again unless it changes.
    m_savedEntries = contentEntries();
    return false;
}

// Works on m_editRow, not on the selection: when OnContentSelected calls this, the selection is
// already on the next row while the typed value belongs to the previous one. With no linked row it
// returns true, so callers need not check first.
bool CScheduleManagerDlg::takeEditValue()
{
    if (m_editRow < 0 || m_editRow >= m_content->count()) {
        return true;
    }
    int value = 0;
    const QString refusal =
        CheckDialogInteger(m_transpose->text(), kMinTranspose, kMaxTranspose, &value);
    if (!refusal.isEmpty()) {
        prompter().message(refusal);
        return false;
    }
    QListWidgetItem &item = *m_content->item(m_editRow);
    const QString entry = EntryText(item);
    // An unchanged number leaves the entry's text as it is, so confirmLeaving sees no difference.
    // With 5 in the edit, " : 42:0" becomes " : 42:5" and the item ID stays.
    if (value != ScheduleContent::TransposeOf(entry)) {
        SetEntry(item, ScheduleContent::WithTranspose(entry, value));
    }
    return true;
}

void CScheduleManagerDlg::OnContentSelected()
{
    takeEditValue(); // a refused value leaves its entry as it was
    const QList<QListWidgetItem *> selected = m_content->selectedItems();
    if (selected.isEmpty()) {
        unlinkEdit();
        return;
    }
    // Linked after the old value was taken, since linking overwrites both the edit's text and
    // m_editRow.
    linkEdit(m_content->row(selected.first()));
}

// Appends the library entry with the item's own transposition. The content is not searched for it,
// so an item can stand in a schedule several times, each use with its own transposition.
void CScheduleManagerDlg::OnAdd()
{
    const QString entry = SelectedEntryText(*m_library);
    if (entry.isEmpty()) {
        return;
    }
    takeEditValue();
    {
        // Signals are blocked while the new row is selected, and the edit is linked by hand below;
        // OnContentSelected would otherwise do the same work in between.
        const QSignalBlocker blocker(m_content);
        AddEntries(*m_content, {entry});
        m_content->setCurrentRow(m_content->count() - 1);
    }
    linkEdit(m_content->count() - 1);
    m_save->setEnabled(true);
}

void CScheduleManagerDlg::OnFilterReturn()
{
    QListWidgetItem *chosen = ListFilterChoice(*m_library);
    if (!chosen) {
        return;
    }
    // OnAdd reads the selected row, and the chosen one may so far be just the single row shown, so
    // it is selected first.
    m_library->setCurrentItem(chosen);
    OnAdd();
    // What is typed next replaces this title: six items are six names and
    // six Returns.
    m_libraryFilter->selectAll();
    m_libraryFilter->setFocus();
}

void CScheduleManagerDlg::OnRemove()
{
    const int row = m_content->currentRow();
    // After a removal a neighbour can be current without being highlighted. Testing isSelected
    // keeps a second click from deleting a row the operator did not choose.
    if (row < 0 || !m_content->currentItem()->isSelected()) {
        return;
    }
    // Unlinked without taking the value, which would belong to the entry that goes. Left linked,
    // the same row number would afterwards point at the following entry.
    unlinkEdit();
    {
        const QSignalBlocker blocker(m_content);
        delete m_content->takeItem(row);
        m_content->clearSelection();
    }
    m_save->setEnabled(true);
    // The edit is unlinked by now, so this resets what it displays and changes no entry.
    m_transpose->setText(QString::number(kNoTranspose));
}

// The moved entry stays highlighted and keeps the edit, so what is typed
// next is its transposition; what was typed before the move goes with it.
void CScheduleManagerDlg::moveContent(int from, int to)
{
    // Must come before the rows move: m_editRow is a position, and after the move it could name a
    // different entry.
    takeEditValue();
    {
        const QSignalBlocker blocker(m_content);
        QListWidgetItem *item = m_content->takeItem(from);
        // The target is counted with the item already taken out. Moving B down in A B C D takes it
        // from row 1, leaving A C D, and inserting at row 2 gives A C B D.
        m_content->insertItem(to, item);
        m_content->setCurrentRow(to);
    }
    linkEdit(to);
    m_save->setEnabled(true);
}

void CScheduleManagerDlg::OnMoveUp()
{
    const int row = m_content->currentRow();
    if (row > 0 && m_content->currentItem()->isSelected()) {
        moveContent(row, row - 1);
    }
}

void CScheduleManagerDlg::OnMoveDown()
{
    const int row = m_content->currentRow();
    // The last row has nowhere to go: with three entries, row 2 fails because 3 is not less than
    // 3.
    if (row >= 0 && row + 1 < m_content->count() && m_content->currentItem()->isSelected()) {
        moveContent(row, row + 1);
    }
}

// Empties the list but keeps the shown schedule and its baseline. If that schedule held entries,
// leaving now still asks, and Yes writes the empty list into it.
void CScheduleManagerDlg::OnClear()
{
    clearContent();
    // Comes after the clearing and holds until an entry is added or the edit's text changes.
    m_save->setEnabled(false);
}

void CScheduleManagerDlg::OnSave()
{
    const int row = selectedScheduleRow();
    if (row < 0) {
        return;
    }
    // What was typed last counts, checked as a change of selection would.
    if (!takeEditValue()) {
        return;
    }
    const QString name = m_schedules->item(row)->text();
    if (prompter().question(tr("Save current settings as %1?").arg(name), Prompter::Answer::Yes) !=
        Prompter::Answer::Yes) {
        return;
    }
    // The list stays: it is what the schedule now holds.
    writeInto(row);
}

void CScheduleManagerDlg::OnNew()
{
    if (!takeEditValue()) {
        return;
    }
    if (prompter().question(tr("Save current settings as new schedule?"), Prompter::Answer::Yes) !=
        Prompter::Answer::Yes) {
        return;
    }
    CScheduleNameDlg nameDlg(this);
    nameDlg.setName(QString());
    const bool named = prompter().exec(nameDlg) == QDialog::Accepted;
    runGuarded([&] {
        // Stays -1 when no schedule was to be created; 0 means that Create could not find its new
        // row, and just that case brings the message.
        int id = -1;
        if (named) {
            // If this throws, the steps after it are skipped, so the content list and its baseline
            // survive a failed creation.
            id = ScheduleContent::Create(m_doc, nameDlg.name(), contentEntries());
        }
        fillSchedules();
        if (id == 0) {
            prompter().message(tr("Error - could not re-find schedule"));
        }
        clearContent();
        m_shownSchedule = 0;
        m_savedEntries.clear();
    });
}

void CScheduleManagerDlg::OnRename()
{
    const int row = selectedScheduleRow();
    if (row < 0) {
        return;
    }
    QListWidgetItem *item = m_schedules->item(row);
    CScheduleNameDlg nameDlg(this);
    nameDlg.setName(item->text());
    if (prompter().exec(nameDlg) != QDialog::Accepted) {
        return;
    }
    const QString name = nameDlg.name();
    bool renamed = false;
    if (!runGuarded([&] { renamed = ScheduleContent::Rename(m_doc, scheduleIdAt(row), name); })) {
        return;
    }
    if (!renamed) {
        // The new name just typed is offered as the preset for saving the list as a new schedule.
        scheduleGone(row, name, Prompter::Answer::Yes);
        return;
    }
    // The row keeps its place even if the new name sorts elsewhere; the next fillSchedules puts it
    // in name order.
    item->setText(name);
    // Highlighting the row again must not load its content, which would drop unsaved changes to
    // the list.
    const QSignalBlocker blocker(m_schedules);
    m_schedules->setCurrentItem(item);
}

void CScheduleManagerDlg::OnDelete()
{
    const int row = selectedScheduleRow();
    if (row < 0) {
        return;
    }
    if (prompter().question(tr("Delete - are you sure?"), Prompter::Answer::No) !=
        Prompter::Answer::Yes) {
        return;
    }
    bool removed = false;
    if (!runGuarded([&] { removed = ScheduleContent::Remove(m_doc, scheduleIdAt(row)); })) {
        return;
    }
    if (!removed) {
        // Already gone; the operator meant it to go, so keeping the list
        // is offered but not pressed.
        scheduleGone(row, m_schedules->item(row)->text(), Prompter::Answer::No);
        return;
    }
    runGuarded([&] {
        {
            // Blocked so that the jump to a neighbour does not run OnScheduleSelected, which could
            // ask to save the list of the schedule just deleted.
            const QSignalBlocker blocker(m_schedules);
            delete m_schedules->takeItem(row);
            if (m_schedules->count() > 0) {
                // The following schedule moves up into the same row number. Deleting row 2 of
                // three leaves two, and qMin(2, 1) picks row 1, the new last one.
                m_schedules->setCurrentRow(qMin(row, m_schedules->count() - 1));
            }
        }
        if (m_schedules->count() > 0) {
            loadContent(scheduleIdAt(m_schedules->currentRow()));
        } else {
            clearContent();
            m_shownSchedule = 0;
            m_savedEntries.clear();
        }
    });
}

// QDialog sends accept, reject and, through reject, the window's close to this method, so the one
// check here covers these ways out.
void CScheduleManagerDlg::done(int result)
{
    if (confirmLeaving()) {
        QDialog::done(result);
    }
}

void CScheduleManagerDlg::OnCopy()
{
    // Copies the list as it stands on screen, changes not yet saved included, and not what the
    // database holds.
    CopyScheduleToClipboard(m_doc, contentEntries(), this);
}

void RunScheduleManager(CVesperonDoc &doc, QWidget *parent)
{
    runGuarded([&] {
        doc.showList();
        {
            // The inner block destroys the dialog before the document reads its schedule entries
            // again.
            CScheduleManagerDlg dlg(doc, parent);
            prompter().exec(dlg);
        }
        doc.rereadScheduleEntries();
    });
    // The current schedule may have been changed: the list shows it again.
    doc.refreshViews();
}
