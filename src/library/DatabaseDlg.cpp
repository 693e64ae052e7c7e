/*
 * Runs the item editor: a list of items filtered by kind, edits for the chosen item's texts, and
 * buttons that save, create, delete, preview, print or export it. Choosing an entry moves the
 * document's shared items record set to that row, and load copies the row into the edits with a
 * snapshot that later saves are compared with. The Save button's enabled state doubles as the mark
 * for unsaved changes, so code that fills the edits must switch it off afterwards. Leaving an item
 * goes through settleChanges, which may save, drop or keep the typed text. RunItemEditor opens the
 * dialog and brings the document's views up to date when it closes.
 */
#include "library/DatabaseDlg.h"

#include "document/ItemFilters.h"
#include "document/VesperonDoc.h"
#include "library/ItemEditing.h"
#include "library/ItemProperties.h"
#include "library/ItemPropertiesUi.h"
#include "prompter/ChangedMeanwhileText.h"
#include "prompter/Prompter.h"
#include "store/ConfigSet.h"
#include "store/DatabaseError.h"
#include "store/ItemRows.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"
#include "text/ChordText.h"
#include "widgets/DialogControlsUi.h"
#include "widgets/ItemListUi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// Limits for typing only; setLimitedText raises them for a stored text that is already longer.
constexpr int kHeadingLimit = 50;
constexpr int kFileNameLimit = 100;

// Shown when the shared record set no longer stands on the expected item, so that nothing is
// written to another row.
QString couldNotFindRecord()
{
    return CDatabaseDlg::tr(
        "Sorry - I could not find the correct record to save into. Please re-load the items");
}

// How many schedules the Delete question names before "and n more".
constexpr int kNamedSchedules = 5;
// New under "All" (or before a kind is chosen) makes a song: an item of no
// kind and no layout would project a blank screen.
constexpr int kSongsFilter = 2;

// Replaces an edit's whole text as one step of its own undo (setPlainText
// and setText would empty the undo history).
void replaceText(QPlainTextEdit *edit, const QString &text)
{
    QTextCursor cursor(edit->document());
    // Without the edit block, removing the old text and inserting the new one could be undone
    // separately, leaving an empty edit in between.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}

void replaceText(QLineEdit *edit, const QString &text)
{
    // insert() replaces the selection, and unlike setText it keeps the undo history.
    edit->selectAll();
    edit->insert(text);
}

// The Delete question, with the schedules that would lose the item.
QString deleteQuestion(const QString &title, const ItemRows::Use &use)
{
    QString text = CDatabaseDlg::tr("Delete - are you sure?");
    if (use.scheduleCount == 0) {
        return text;
    }
    const bool one = use.scheduleCount == 1;
    // Two whole sentences, so that a translation can say its own plural.
    text += (one ? CDatabaseDlg::tr("\n\n\"%1\" is used in %2 schedule:")
                 : CDatabaseDlg::tr("\n\n\"%1\" is used in %2 schedules:"))
                .arg(title)
                .arg(use.scheduleCount);
    for (const QString &name : use.names) {
        text += QLatin1Char('\n') + name;
    }
    // names may hold fewer entries than the count: with 8 schedules and 5 names the text ends with
    // "and 3 more".
    if (use.scheduleCount > use.names.size()) {
        text += CDatabaseDlg::tr("\nand %1 more").arg(use.scheduleCount - use.names.size());
    }
    text += one ? CDatabaseDlg::tr("\nDeleting it also removes it from that schedule.")
                : CDatabaseDlg::tr("\nDeleting it also removes it from those schedules.");
    return text;
}

// A one-line edit never cuts a stored text that is longer than what may be
// typed: the limit grows to hold it.
void setLimitedText(QLineEdit *edit, int limit, const QString &text)
{
    // The limit must be set before the text, as setText cuts to the limit in force. A stored
    // heading of 63 characters raises a limit of 50 to 63; the next item, with 20, brings it back
    // to 50.
    edit->setMaxLength(qMax(limit, int(text.size())));
    edit->setText(text);
}

} // namespace

// Builds the controls first, disables those that need an item, and connects the signals last, so
// that the set-up itself runs no handler. The list stays empty until a kind is chosen through
// OnFilter.
CDatabaseDlg::CDatabaseDlg(CVesperonDoc &doc, ItemEditorHooks hooks, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_doc(doc),
      m_hooks(std::move(hooks))
{
    setWindowTitle(tr("Database"));
    setObjectName(QStringLiteral("CDatabaseDlg"));
    // Modal to the main window only: a preview's show window keeps taking
    // the operator's keys and clicks.
    if (parent) {
        setWindowModality(Qt::WindowModal);
    }

    auto *filterColumn = new QVBoxLayout;
    m_filters = AddKindRadios(this, filterColumn);

    m_list = MakeControl<QListWidget>(Control::ItemList, this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumWidth(220);

    m_heading1 = MakeControl<QLineEdit>(Control::Heading1Edit, this);
    m_heading1->setMaxLength(kHeadingLimit);
    m_field1 = MakeControl<QPlainTextEdit>(Control::Field1Edit, this);
    m_heading2 = MakeControl<QLineEdit>(Control::Heading2Edit, this);
    m_heading2->setMaxLength(kHeadingLimit);
    m_field2 = MakeControl<QPlainTextEdit>(Control::Field2Edit, this);
    // Chord lines line up with word lines only in a fixed-pitch font.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QPlainTextEdit *e : {m_field1, m_field2}) {
        e->setFont(fixed);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setTabChangesFocus(true);
        e->setMinimumSize(360, 320);
    }
    auto *edits = new QGridLayout;
    edits->addWidget(m_heading1, 0, 0);
    edits->addWidget(m_field1, 1, 0);
    edits->addWidget(m_heading2, 0, 1);
    edits->addWidget(m_field2, 1, 1);

    auto button = [this](const char *text, Control id) {
        auto *b = MakeControl<QPushButton>(id, CDatabaseDlg::tr(text), this);
        // Otherwise the focused button would become the one that Enter presses. Done alone is the
        // default, and it settles unsaved changes before it closes.
        b->setAutoDefault(false);
        return b;
    };
    // QT_TR_NOOP only marks the text for the translators; the lambda's tr() looks up the
    // translation at run time.
    m_done = button(QT_TR_NOOP("Done"), Control::Done);
    m_done->setDefault(true);
    m_save = button(QT_TR_NOOP("Save"), Control::Save);
    m_new = button(QT_TR_NOOP("New"), Control::New);
    m_properties = button(QT_TR_NOOP("Properties"), Control::Properties);
    m_preview = button(QT_TR_NOOP("Preview"), Control::Preview);
    m_printable = button(QT_TR_NOOP("Printable"), Control::Printable);
    m_delete = button(QT_TR_NOOP("Delete"), Control::Delete);
    m_showSeq = button(QT_TR_NOOP("Show Seq"), Control::ShowSequence);
    m_removeSym = button(QT_TR_NOOP("Remove Sym"), Control::RemoveSymbol);
    m_symbols = button(QT_TR_NOOP("Symbols"), Control::Symbols);
    m_insert = button(QT_TR_NOOP("Insert"), Control::Insert);
    m_symbol = MakeControl<QLineEdit>(Control::SymbolEdit, this);
    m_symbol->setEnabled(false);
    m_symbol->setMaximumWidth(120);
    m_placeChords = button(QT_TR_NOOP("Place Chords"), Control::PlaceChords);
    m_export = button(QT_TR_NOOP("Export..."), Control::Export);
    // With no export hook there is nothing the button could call, so it is hidden, not just
    // disabled.
    m_export->setVisible(bool(m_hooks.exportItem));
    auto *buttons = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_done, m_save, m_new, m_properties, m_preview, m_printable, m_delete, m_showSeq,
             m_removeSym, m_symbols, m_insert, m_symbol, m_placeChords, m_export}) {
        buttons->addWidget(w);
    }

    const CConfigSet &config = m_doc.configSet();
    const QString flagNames[4] = {config.m_Flag1, config.m_Flag2, config.m_Flag3, config.m_Flag4};
    auto *bottom = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // The four check boxes are reached by counting up from Flag1Check, so their control
        // numbers must stay consecutive.
        const auto flag = Control(int(Control::Flag1Check) + i);
        m_flag[i] = MakeControl<QCheckBox>(flag, flagNames[i], this);
        bottom->addWidget(m_flag[i]);
        // clicked comes from the operator only, so the setChecked calls in load and fillList do
        // not mark the item as changed.
        connect(m_flag[i], &QCheckBox::clicked, this, &CDatabaseDlg::enableSave);
    }
    bottom->addStretch();
    bottom->addWidget(new QLabel(tr("File"), this));
    m_fileName = MakeControl<QLineEdit>(Control::FileNameEdit, this);
    m_fileName->setMaxLength(kFileNameLimit);
    m_fileName->setMinimumWidth(240);
    bottom->addWidget(m_fileName);

    auto *top = new QHBoxLayout;
    top->addLayout(filterColumn);
    top->addWidget(m_list);
    top->addLayout(edits, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    layout->addLayout(bottom);

    for (QWidget *w : std::initializer_list<QWidget *>{
             m_heading1, m_field1, m_heading2, m_field2, m_fileName, m_save, m_properties,
             m_preview, m_printable, m_delete, m_showSeq, m_export}) {
        w->setEnabled(false);
    }

    // textChanged also fires when code sets a text. That is why load and fillList disable Save
    // only after they have filled or cleared the edits.
    connect(m_heading1, &QLineEdit::textChanged, this, &CDatabaseDlg::enableSave);
    connect(m_heading2, &QLineEdit::textChanged, this, &CDatabaseDlg::enableSave);
    connect(m_fileName, &QLineEdit::textChanged, this, &CDatabaseDlg::enableSave);
    connect(m_field1, &QPlainTextEdit::textChanged, this, &CDatabaseDlg::enableSave);
    connect(m_field2, &QPlainTextEdit::textChanged, this, &CDatabaseDlg::enableSave);
    // idClicked is not emitted by setChecked, so OnFilter can set a radio button itself without
    // being called again.
    connect(m_filters, &QButtonGroup::idClicked, this, &CDatabaseDlg::OnFilter);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CDatabaseDlg::OnSelectionChanged);
    connect(m_done, &QPushButton::clicked, this, &CDatabaseDlg::OnDone);
    connect(m_save, &QPushButton::clicked, this, &CDatabaseDlg::OnSave);
    connect(m_new, &QPushButton::clicked, this, &CDatabaseDlg::OnNew);
    connect(m_properties, &QPushButton::clicked, this, &CDatabaseDlg::OnProperties);
    connect(m_preview, &QPushButton::clicked, this, &CDatabaseDlg::OnPreview);
    connect(m_printable, &QPushButton::clicked, this, &CDatabaseDlg::OnPrintable);
    connect(m_delete, &QPushButton::clicked, this, &CDatabaseDlg::OnDelete);
    connect(m_showSeq, &QPushButton::clicked, this, &CDatabaseDlg::OnShowSeq);
    connect(m_removeSym, &QPushButton::clicked, this, &CDatabaseDlg::OnRemoveSym);
    connect(m_symbols, &QPushButton::clicked, this, &CDatabaseDlg::OnSymbols);
    connect(m_insert, &QPushButton::clicked, this, &CDatabaseDlg::OnInsert);
    connect(m_placeChords, &QPushButton::clicked, this, &CDatabaseDlg::OnPlaceChords);
    connect(m_export, &QPushButton::clicked, this, &CDatabaseDlg::OnExport);
    if (m_hooks.followShow) {
        m_hooks.followShow(this, [this] { updatePreview(); });
    }
}

void CDatabaseDlg::updatePreview()
{
    // Properties goes with a loaded item; Preview with one too, but it would
    // take the display from the show that runs.
    const bool running = showRuns();
    // The Properties button stands for "an item is loaded" here, so callers must set its state
    // before they call this.
    m_preview->setEnabled(m_properties->isEnabled() && !running);
    m_preview->setToolTip(running ? tr("Preview waits until the show has stopped") : QString());
}

void CDatabaseDlg::tellSaved(int itemId)
{
    if (itemId != 0 && m_hooks.itemSaved) {
        m_hooks.itemSaved(itemId);
    }
}

void CDatabaseDlg::setSaveEnabled(bool enabled)
{
    m_save->setEnabled(enabled);
}

// Escape never closes this dialog: it offers to save when something was changed and otherwise does
// nothing.
void CDatabaseDlg::reject()
{
    if (m_save->isEnabled()) {
        OnSave();
    }
}

void CDatabaseDlg::OnDone()
{
    if (settleChanges()) {
        accept();
    }
}

void CDatabaseDlg::closeEvent(QCloseEvent *event)
{
    // Not QDialog's way (it calls reject(), which is Escape's Save here, so
    // the button did nothing with no change typed).
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    accept();
}

bool CDatabaseDlg::hasUnsavedChanges() const
{
    // Save can also be enabled by text typed with no item loaded; such text has no row to go to,
    // so it does not count as a change to settle.
    return m_loadedId != 0 && m_save->isEnabled();
}

// True means the caller may go on and replace the edits or close: nothing was changed, the changes
// were saved, or the operator chose No. False means the typed text must stay where it is, after
// Cancel or a save that did not go through.
bool CDatabaseDlg::settleChanges()
{
    if (!hasUnsavedChanges()) {
        return true;
    }
    switch (prompter().questionWithCancel(tr("Save the changes to %1?").arg(m_loadedTitle),
                                          Prompter::Answer::Yes)) {
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Yes: {
        // Starts false, so a save cut short by an exception counts as not settled and the caller
        // stops.
        bool saved = false;
        runGuarded([&] { saved = saveLoaded(); });
        return saved;
    }
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

// Puts the highlight back on the item whose text is in the edits. Signals are blocked because a
// selection change would load the row again and overwrite what was typed.
void CDatabaseDlg::reselectLoaded()
{
    const QSignalBlocker blocker(m_list);
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_loadedId != 0 && ItemIdOf(m_list->item(row)) == m_loadedId) {
            m_list->setCurrentRow(row);
            return;
        }
    }
    m_list->clearSelection();
}

void CDatabaseDlg::OnFilter(int filterNumber)
{
    // An ID outside the known kinds is ignored before m_filter or the radio buttons are touched.
    if (filterNumber < 0 || filterNumber >= ItemFilters::kCount) {
        return;
    }
    // A click has already checked the button; this is for a call that did not come from one.
    if (QAbstractButton *radio = m_filters->button(filterNumber); radio && !radio->isChecked()) {
        radio->setChecked(true);
    }
    if (!settleChanges()) {
        if (QAbstractButton *radio = m_filters->button(m_filter)) {
            radio->setChecked(true); // Cancel: the kind stays as it was
        }
        return;
    }
    runGuarded([&] {
        // Changed only after settleChanges, because a save in there may refill the list and must
        // still do so for the old kind.
        m_filter = filterNumber;
        fillList();
    });
}

void CDatabaseDlg::fillList()
{
    {
        // Clearing and filling the list may change the selection, and OnSelectionChanged must not
        // load rows from a half-filled list.
        const QSignalBlocker blocker(m_list);
        if (m_filter >= 0) {
            FillItemList(m_doc, *m_list, m_filter);
        } else {
            m_list->clear(); // no kind chosen yet: nothing is listed
        }
    }
    clearEdits();
    for (int i = 0; i < 4; ++i) {
        // The ticks go back to m_flagValues, set by the last load, save or New, and not to
        // unticked.
        m_flag[i]->setChecked(m_flagValues[i] != 0);
    }
    // Must come after clearEdits, whose text changes switch Save on.
    for (QPushButton *b : {m_save, m_properties, m_preview, m_printable}) {
        b->setEnabled(false);
    }
    updatePreview();
}

// Uses setText and setPlainText on purpose: they empty the undo history, so undo cannot bring one
// item's text into the next.
void CDatabaseDlg::clearEdits()
{
    m_heading1->setText(QString());
    m_field1->setPlainText(QString());
    m_heading2->setText(QString());
    m_field2->setPlainText(QString());
    m_fileName->setText(QString());
}

void CDatabaseDlg::OnSelectionChanged()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    // Choosing the loaded item again asks nothing. For another item the changes are settled first,
    // and on Cancel the highlight returns to the loaded one.
    if (ItemIdOf(selected.first()) != m_loadedId && !settleChanges()) {
        reselectLoaded();
        return;
    }
    // Saving as a new item refills the list: then nothing is selected.
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    // The row is looked up only now, since settling the changes may have altered the list.
    const int position = m_list->row(chosen.first());
    runGuarded([&] { load(position); });
}

// Moves the shared record set to the entry at position, checked by its ID, and fills the edits
// from that row. The record set must stay on this row while the item is edited: saving, printing
// and previewing work from it.
void CDatabaseDlg::load(int position)
{
    CItemsSet &items = m_doc.itemsSet();
    clearEdits();
    if (!ItemFilters::moveToListedItem(items, position, ItemIdOf(m_list->item(position)))) {
        // Gone since the list was filled: nothing to edit.
        m_loadedId = 0;
        setItemButtons(false);
        return;
    }
    m_loadedId = items.m_ID;
    m_loadedTitle = items.m_Title;
    // The state the operator starts from; saveLoaded compares the record with it to notice changes
    // made elsewhere.
    m_loaded = ItemEditing::snapshotOf(items);
    // The item's layout decides which texts it uses. The others are shown empty and disabled, and
    // the same set of columns is kept for the save.
    const ItemEditing::LayoutColumns columns = ItemEditing::columnsOf(items.m_Type);
    m_loadedColumns = columns;
    using ItemEditing::editText;
    setLimitedText(m_heading1, kHeadingLimit, columns.heading1 ? editText(items.m_Heading1) : "");
    m_field1->setPlainText(columns.field1 ? editText(items.m_Field1) : QString());
    setLimitedText(m_heading2, kHeadingLimit, columns.heading2 ? editText(items.m_Heading2) : "");
    m_field2->setPlainText(columns.field2 ? editText(items.m_Field2) : QString());
    setLimitedText(m_fileName, kFileNameLimit, items.m_FileName);
    const int flags[4] = {items.m_Flag1, items.m_Flag2, items.m_Flag3, items.m_Flag4};
    for (int i = 0; i < 4; ++i) {
        m_flagValues[i] = flags[i];
        m_flag[i]->setChecked(flags[i] != 0);
    }

    m_heading1->setEnabled(columns.heading1);
    m_field1->setEnabled(columns.field1);
    m_heading2->setEnabled(columns.heading2);
    m_field2->setEnabled(columns.field2);
    m_fileName->setEnabled(true);
    setItemButtons(true);
    // Must follow setItemButtons, which enables Printable for any item; the layout has the last
    // word.
    m_printable->setEnabled(columns.printable);
    // Last, because filling the edits above has switched Save on through textChanged.
    setSaveEnabled(false);
}

void CDatabaseDlg::setItemButtons(bool enabled)
{
    for (QPushButton *b : {m_properties, m_preview, m_delete, m_showSeq, m_printable, m_export}) {
        b->setEnabled(enabled);
    }
    // Only the disabling reaches the edits. Enabling them is left to load, which knows which ones
    // the layout uses.
    if (!enabled) {
        setSaveEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{m_heading1, m_field1, m_heading2,
                                                           m_field2, m_fileName}) {
            w->setEnabled(false);
        }
    }
    updatePreview();
}

void CDatabaseDlg::OnSave()
{
    runGuarded([&] {
        const CItemsSet &items = m_doc.itemsSet();
        if (prompter().question(tr("Save edited item as %1?").arg(items.m_Title),
                                Prompter::Answer::Yes) != Prompter::Answer::Yes) {
            return;
        }
        saveLoaded();
    });
}

// Writes the edits to the loaded item and returns true once the text is stored, be it in the old
// row or as a new item. A row that was deleted leads to offerSaveAsNew, one that was changed
// elsewhere to settleConflict.
bool CDatabaseDlg::saveLoaded()
{
    CItemsSet &items = m_doc.itemsSet();
    // Other code moves the same record set; if it now stands on another item, writing would put
    // this text into the wrong row.
    if (m_loadedId == 0 || items.IsEOF() || items.m_ID != m_loadedId) {
        prompter().message(couldNotFindRecord());
        return false;
    }
    if (!ItemRows::exists(m_doc.database(), m_loadedId)) {
        return offerSaveAsNew();
    }
    QStringList changed;
    try {
        // The shared record set may have been read again since the item was
        // loaded: then it already holds someone else's change, and saving
        // over it would pass the check unseen.
        changed = ItemEditing::differingColumns(m_loaded, ItemEditing::snapshotOf(items));
        // Say the item was loaded with heading "A" and the record set, read again, now holds "B".
        // The snapshot shows the difference here, while a check of the database against the record
        // set would find "B" in both.
        if (changed.isEmpty()) {
            ItemEditing::writeEdits(items, editedTexts(), m_loadedColumns);
            // The stored state becomes the new starting point; with the old snapshot the next save
            // would take the operator's own changes for someone else's.
            m_loaded = ItemEditing::snapshotOf(items);
            const int flags[4] = {items.m_Flag1, items.m_Flag2, items.m_Flag3, items.m_Flag4};
            std::copy(std::begin(flags), std::end(flags), m_flagValues);
            setSaveEnabled(false);
            tellSaved(m_loadedId);
            return true;
        }
    } catch (const ChangedMeanwhile &e) {
        if (e.deleted()) {
            return offerSaveAsNew();
        }
        changed = e.columns();
    }
    return settleConflict(changed);
}

// Lets the operator choose between the typed text and the stored one. Only a completed write
// returns true; after ShowTheirs the typed text is gone, but the caller still stops so that the
// stored text can be read.
bool CDatabaseDlg::settleConflict(const QStringList &columns)
{
    const QString what = tr("the item \"%1\"").arg(m_loadedTitle);
    switch (askChangedMeanwhile(what, ItemEditing::fieldWords(columns),
                                ItemEditing::typedText(editedTexts()))) {
    case Prompter::Conflict::Cancel:
        return false;
    case Prompter::Conflict::ShowTheirs:
        showStored();
        return false;
    case Prompter::Conflict::KeepMine:
        break;
    }
    try {
        ItemEditing::writeEditsOver(m_doc.database(), m_loadedId, editedTexts(), m_loadedColumns);
    } catch (const ChangedMeanwhile &e) {
        // Changed once more, or deleted, while the operator was choosing.
        return e.deleted() ? offerSaveAsNew() : settleConflict(e.columns());
    }
    // Kept because showStored sets m_loadedId to 0 when the item cannot be read again.
    const int saved = m_loadedId;
    showStored();
    tellSaved(saved);
    return true;
}

bool CDatabaseDlg::rereadLoaded()
{
    return ItemEditing::readAgain(m_doc.itemsSet(), m_loadedId);
}

void CDatabaseDlg::showStored()
{
    if (!rereadLoaded()) {
        // Moved to another VPD or kind meanwhile: no longer edited here.
        m_loadedId = 0;
        fillList();
        return;
    }
    const CItemsSet &items = m_doc.itemsSet();
    for (int row = 0; row < m_list->count(); ++row) {
        if (ItemIdOf(m_list->item(row)) == m_loadedId) {
            // The title may have been changed elsewhere too, and the list would otherwise still
            // show the old one.
            m_list->item(row)->setText(items.m_Title);
            // Selecting the row sends no signal here, so load is called directly, without a
            // question about the text being replaced.
            reselectLoaded();
            load(row);
            return;
        }
    }
}

// Collects what stands in the edits and check boxes without touching the record set, so it can be
// handed to a save, a copy or the conflict question alike.
ItemEditing::EditedTexts CDatabaseDlg::editedTexts() const
{
    ItemEditing::EditedTexts edited{m_heading1->text(), m_field1->toPlainText(),
                                    m_heading2->text(), m_field2->toPlainText(),
                                    m_fileName->text(), {}};
    for (int i = 0; i < 4; ++i) {
        edited.flags[i] = m_flag[i]->isChecked();
    }
    return edited;
}

// Rescues the typed text when the item's row is gone, as a new item in the current VPD. True means
// it was stored, so callers treat the changes as settled.
bool CDatabaseDlg::offerSaveAsNew()
{
    if (prompter().question(tr("\"%1\" no longer exists: it has been deleted, perhaps "
                               "by another copy of the program. Nothing was "
                               "saved.\n\nSave your text as a new item?")
                                .arg(m_loadedTitle),
                            Prompter::Answer::Yes) != Prompter::Answer::Yes) {
        return false;
    }
    CItemsSet &items = m_doc.itemsSet();
    // The row is gone from the database, but the record set must still hold its values, because
    // insertCopy works from them together with the edited texts.
    if (items.IsEOF() || items.m_ID != m_loadedId) {
        prompter().message(couldNotFindRecord());
        return false;
    }
    bool ok = false;
    const QString title = ItemTitleFromDialog(this, &ok, m_loadedTitle);
    if (!ok) {
        return false;
    }
    ItemEditing::insertCopy(items, editedTexts(), title, m_doc.selection().currentVPD);
    // The deleted item is no longer the one being edited; fillList then clears the edits and
    // leaves the new item unselected.
    m_loadedId = 0;
    fillList();
    return true;
}

// Makes a new item from whatever stands in the edits. A loaded item keeps its stored row, and its
// unsaved changes are not asked about. All questions come before AddNew, so that a refusal leaves
// the record set as it was.
void CDatabaseDlg::OnNew()
{
    runGuarded([&] {
        for (int i = 0; i < 4; ++i) {
            // fillList below sets the ticks from m_flagValues, so the present ones are kept there
            // first.
            m_flagValues[i] = m_flag[i]->isChecked() ? 1 : 0;
        }
        const CConfigSet &config = m_doc.configSet();
        const int filter = m_filter > ItemFilters::kAll ? m_filter : kSongsFilter;
        const int layout = ItemFilters::newItemLayout(config, filter);
        if (prompter().question(
                tr("Save current settings as new %1?").arg(ItemFilters::newItemWord(filter)),
                Prompter::Answer::Yes) != Prompter::Answer::Yes) {
            return;
        }
        bool ok = false;
        const QString title = ItemTitleFromDialog(this, &ok);
        if (!ok) {
            return;
        }
        CItemsSet &items = m_doc.itemsSet();
        if (!items.IsOpen()) {
            items.Open();
        }
        // The record set is about to leave the rows that the search results in the main view were
        // read with.
        m_doc.leaveSearchResults();
        using ItemEditing::storedText;
        try {
            items.AddNew();
            items.m_Field1 = storedText(m_field1->toPlainText(), QString());
            items.m_Field2 = storedText(m_field2->toPlainText(), QString());
            items.m_Heading1 = storedText(m_heading1->text(), QString());
            items.m_Heading2 = storedText(m_heading2->text(), QString());
            items.m_FileName = storedText(m_fileName->text(), QString());
            items.m_Subtype = ItemFilters::newItemKind(filter);
            items.m_Title = title;
            items.m_Type = layout;
            items.m_Foreground = config.m_Foreground_Default;
            items.m_Foreground2 = config.m_Foreground2_Default;
            items.m_Background = config.m_Background_Default;
            items.m_VPD = m_doc.selection().currentVPD;
            items.m_BPM = 0;
            items.Update();
        } catch (...) {
            // Takes the shared record set out of its adding state before the error goes on, as the
            // rest of the program keeps using it.
            items.CancelUpdate();
            throw;
        }
        fillList();
    });
}

void CDatabaseDlg::OnDelete()
{
    const int position = m_list->currentRow();
    const QListWidgetItem *entry = m_list->currentItem();
    // A list can have a current entry that is not selected, for instance after reselectLoaded has
    // cleared the selection; such an entry must not be deleted.
    if (position < 0 || position >= m_list->count() || !entry || !entry->isSelected()) {
        return;
    }
    if (showRuns() && m_doc.screens().holdsItem(ItemIdOf(entry))) {
        prompter().message(tr("\"%1\" is on the screens of the show that is running, so it "
                              "cannot be deleted now.\n\nStop the show first, then delete it.")
                               .arg(entry->text()));
        return;
    }
    runGuarded([&] {
        // The schedules are looked up first so that the question can name them. Its default answer
        // is No, unlike the save questions.
        const ItemRows::Use use =
            ItemRows::schedulesUsing(m_doc.database(), ItemIdOf(entry), kNamedSchedules);
        if (prompter().question(deleteQuestion(entry->text(), use), Prompter::Answer::No) !=
            Prompter::Answer::Yes) {
            return;
        }
        CItemsSet &items = m_doc.itemsSet();
        // Position and ID are both given, so a list that no longer matches the rows ends in a
        // message and not in deleting another item.
        if (!ItemFilters::moveToListedItem(items, position, ItemIdOf(entry))) {
            prompter().message(couldNotFindRecord());
            return;
        }
        ItemRows::deleteWithEntries(m_doc.database(), items);
        // Steps off the deleted row, whose values must not be taken for a current item.
        items.MoveNext();
        {
            // With signals on, the new selection would run OnSelectionChanged, which could ask to
            // save changes to the item just deleted.
            const QSignalBlocker blocker(m_list);
            // takeItem hands the entry over to the caller, so it is deleted here; the pointer
            // entry must not be used after this line.
            delete m_list->takeItem(position);
            if (m_list->count() > 0) {
                // The entry that moved up takes the place, or the new last one: of 5 entries,
                // deleting row 1 selects row 1, and deleting row 4 selects row 3.
                m_list->setCurrentRow(qMin(position, m_list->count() - 1));
            }
        }
        if (m_list->count() > 0) {
            load(m_list->currentRow());
        } else {
            // Nothing left to edit.
            m_loadedId = 0;
            clearEdits();
            setItemButtons(false);
        }
    });
}

void CDatabaseDlg::OnShowSeq()
{
    runGuarded([&] {
        CItemsSet &items = m_doc.itemsSet();
        if (!items.IsOpen() || items.IsEOF()) {
            return; // no item stands current (the list was refilled)
        }
        prompter().message(ItemEditing::usageReport(m_doc, items.m_ID));
    });
}

void CDatabaseDlg::OnProperties()
{
    runGuarded([&] {
        // Deleted by another program: writing would change nothing, silently.
        auto gone = [&] {
            return m_loadedId != 0 && !ItemRows::exists(m_doc.database(), m_loadedId);
        };
        // Asked before and after the properties dialog, as the item can also be deleted elsewhere
        // while that dialog is open.
        if (gone()) {
            offerSaveAsNew();
            return;
        }
        const CItemsSet &items = m_doc.itemsSet();
        // Taken before the dialog and the refill, so that tellSaved does not depend on where the
        // record set stands afterwards. With no current row it is 0, and tellSaved then tells
        // nobody.
        const int edited = items.IsOpen() && !items.IsEOF() ? items.m_ID : 0;
        const bool saved = RunItemProperties(m_doc, this);
        if (gone()) {
            offerSaveAsNew();
        } else if (saved) {
            fillList();
            tellSaved(edited);
        }
    });
}

void CDatabaseDlg::OnPreview()
{
    // Checked again although the button is disabled during a show, since its state is only as
    // fresh as the last updatePreview.
    if (showRuns()) {
        return; // the display is the running show's
    }
    // Set before showGo, so that the screen list holds this item alone. The screens come from the
    // record set's row, so unsaved text is not in them.
    m_doc.setPreviewItem(true);
    if (m_hooks.showGo) {
        m_hooks.showGo();
    }
    updatePreview();
}

void CDatabaseDlg::OnPrintable()
{
    // The song sheet is made from the stored row, so typed changes must be saved or given up
    // first.
    if (!settleChanges()) {
        return;
    }
    const CItemsSet &items = m_doc.itemsSet();
    PrintValues values;
    values.printTranspose = items.m_Transpose;
    values.printPreferFlats = items.m_PreferFlats != 0;
    values.blackAndWhite = false; // in colour until the print dialog asks
    // accept() only ends the dialog's loop; the object lives on in RunItemEditor, which finds the
    // song sheet's mode set once this function has returned.
    accept();
    m_doc.showPrintableItem(values);
}

// Reads the symbols of the first field for OnInsert to step through. m_symbolPos is the index of
// the symbol to show after the next insertion, and -1 stands for going back to the first.
void CDatabaseDlg::OnSymbols()
{
    m_symbolList = ChordText::scanSymbols(m_field1->toPlainText());
    m_symbolPos = -1;
    if (!m_symbolList.isEmpty()) {
        m_symbol->setText(m_symbolList.first());
        m_symbolPos = m_symbolList.size() > 1 ? 1 : -1;
    }
}

// Inserts the shown symbol at the cursor and shows the next one, going round. With {G}, {C}, {D}
// and {G} shown, the position is 1; two presses insert {G} and {C}, show {D} and leave -1. The
// third turns -1 into 0, inserts {D} and shows {G} again.
void CDatabaseDlg::OnInsert()
{
    if (m_symbolPos < 0) {
        m_symbolPos = m_symbolList.isEmpty() ? -1 : 0;
    }
    if (m_symbolPos < 0) {
        prompter().message(tr("No symbols to insert"));
        return;
    }
    const QString symbol = m_symbol->text();
    if (QClipboard *clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr) {
        clipboard->setText(symbol);
    }
    QTextCursor cursor = m_field1->textCursor();
    cursor.beginEditBlock(); // one step of the edit's undo
    cursor.insertText(symbol);
    cursor.endEditBlock();
    // textCursor() returned a copy, so the edit's own cursor is moved behind the inserted symbol
    // here.
    m_field1->setTextCursor(cursor);
    m_symbol->setText(m_symbolList.at(m_symbolPos));
    m_symbolPos = m_symbolPos + 1 < m_symbolList.size() ? m_symbolPos + 1 : -1;
    m_field1->setFocus();
}

void CDatabaseDlg::OnRemoveSym()
{
    for (QLineEdit *e : {m_heading1, m_heading2}) {
        const QString stripped = ChordText::stripSymbols(e->text());
        // An edit without symbols is left alone, so it gains no undo step and Save is not switched
        // on for nothing.
        if (stripped != e->text()) {
            replaceText(e, stripped);
        }
    }
    for (QPlainTextEdit *e : {m_field1, m_field2}) {
        const QString stripped = ChordText::stripSymbols(e->toPlainText());
        if (stripped != e->toPlainText()) {
            replaceText(e, stripped);
        }
    }
}

void CDatabaseDlg::OnPlaceChords()
{
    QString text = m_field1->toPlainText();
    // The edit gives lines ending in LF alone while placeChords expects CR LF, so "G\nAmazing"
    // goes in as "G\r\nAmazing". editText then prepares the result for the edit, as load does.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    replaceText(m_field1, ItemEditing::editText(ChordText::placeChords(text)));
    enableSave();
}

void CDatabaseDlg::OnExport()
{
    // The hook is given the ID and not the typed text, so unsaved changes are not part of the
    // call.
    if (m_loadedId != 0 && m_hooks.exportItem) {
        m_hooks.exportItem(m_loadedId, this);
    }
}

void RunItemEditor(CVesperonDoc &doc, QWidget *parent, ItemEditorHooks hooks)
{
    runGuarded([&] {
        // Leaves any song sheet shown before, so that printableItem() further down is true only if
        // Printable was pressed in this run.
        doc.showList();
        {
            // The inner block destroys the dialog before the schedule is read again and the
            // printing hook runs.
            CDatabaseDlg dlg(doc, hooks, parent);
            prompter().exec(dlg);
        }
        // Deleting an item also removes its schedule entries, so the entries held by the document
        // may be out of date.
        doc.rereadScheduleEntries();
        if (doc.modes().printableItem() && hooks.printable) {
            hooks.printable();
        }
    });
    // Stands outside the guarded part, so the views are also redrawn when an error handled there
    // cut the work short.
    doc.refreshViews();
}
