/*
 * Turns a typed reference into a passage, cuts it into screens, previews them and adds them to the
 * library or a schedule. State flows one way: lookUp() fills m_passage, recut() derives m_screens
 * from it and the options, and updatePreview() and updateButtons() show the result. A search fills
 * m_hitVerses row for row with the list, and a double-clicked hit goes back in through
 * setReference(). m_added remembers the last item made, so that the same screens can go into a
 * schedule without a second item.
 */
#include "scripture/ScriptureDlg.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "scripture/ScriptureLibrary.h"
#include "store/AppSettings.h"
#include "widgets/DialogControlsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Keeps the module name, which is the box's item data, not the text the box shows.
const QString kBibleKey = QStringLiteral("Scripture/Bible");
const QSize kPreviewSize(384, 216);
// Typing pauses this long before the passage is looked up.
constexpr int kTypingPauseMs = 300;

} // namespace

// Widgets are made first, then the two boxes filled, then the signals connected, so the starting
// values neither save a setting nor run a lookup. As no signal has run by the end, the preview and
// the buttons are brought up to date by hand.
CScriptureDlg::CScriptureDlg(CVesperonDoc &doc, const ScriptureDlgHooks &hooks, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_hooks(hooks)
{
    setWindowTitle(tr("Scripture"));

    m_bible = new QComboBox(this);
    m_reference = new QLineEdit(this);
    m_reference->setPlaceholderText(QStringLiteral("John 3:16-18, Psalm 23, Romans 8:28, 31-39"));
    m_numbers = new QCheckBox(tr("&Verse numbers"), this);
    m_numbers->setChecked(true);
    m_perScreen = new QComboBox(this);
    // The row number carries the meaning: recut() and setOneVersePerScreen() take row 1 as one
    // verse a screen, so these two must keep their order.
    m_perScreen->addItem(tr("As many verses as fit a screen"));
    m_perScreen->addItem(tr("One verse a screen"));
    m_heading = new QLabel(this);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines keeps the layout still when a short message gives way to a slightly
    // longer one.
    m_status->setMinimumHeight(m_status->fontMetrics().lineSpacing() * 3);
    m_preview = new QLabel(this);
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet(QStringLiteral("background: black"));
    m_previous = new QPushButton(QStringLiteral("<"), this);
    m_previous->setToolTip(tr("Previous screen"));
    m_next = new QPushButton(QStringLiteral(">"), this);
    m_next->setToolTip(tr("Next screen"));
    m_screenCount = new QLabel(this);
    m_schedule = MakeControl<QComboBox>(Control::Schedule, this);
    m_newSchedule = MakeControl<QPushButton>(Control::NewSchedule, tr("Ne&w schedule..."), this);
    m_addLibrary = MakeControl<QPushButton>(Control::AddToLibrary, tr("Add to &library"), this);
    m_addSchedule = MakeControl<QPushButton>(Control::AddToSchedule, tr("Add to &schedule"), this);
    m_words = new QLineEdit(this);
    m_words->setPlaceholderText(tr("Words to find"));
    m_phrase = new QCheckBox(tr("As a &phrase"), this);
    auto *searchButton = new QPushButton(tr("S&earch"), this);
    m_hits = new QListWidget(this);
    m_hits->setMinimumWidth(360);
    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(kTypingPauseMs);

    auto *form = new QFormLayout;
    form->addRow(tr("&Translation:"), m_bible);
    form->addRow(tr("&Reference:"), m_reference);
    auto *options = new QHBoxLayout;
    options->addWidget(m_numbers);
    options->addWidget(m_perScreen);
    options->addStretch();
    form->addRow(options);

    auto *stepper = new QHBoxLayout;
    stepper->addWidget(m_previous);
    stepper->addWidget(m_screenCount, 1, Qt::AlignCenter);
    stepper->addWidget(m_next);

    auto *scheduleRow = new QHBoxLayout;
    scheduleRow->addWidget(new QLabel(tr("Sc&hedule:"), this));
    scheduleRow->addWidget(m_schedule, 1);
    scheduleRow->addWidget(m_newSchedule);
    // The label was made in place, so it is fetched back as item 0 of the row; it has to stay the
    // first widget there. The buddy lets the label's shortcut key reach the box.
    qobject_cast<QLabel *>(scheduleRow->itemAt(0)->widget())->setBuddy(m_schedule);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_heading);
    left->addWidget(m_preview, 0, Qt::AlignHCenter);
    left->addLayout(stepper);
    left->addWidget(m_status);
    left->addStretch();
    left->addLayout(scheduleRow);

    auto *search = new QGroupBox(tr("Search the translation"), this);
    auto *searchLayout = new QVBoxLayout(search);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_words, 1);
    searchRow->addWidget(m_phrase);
    searchRow->addWidget(searchButton);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(m_hits);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(search, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_addLibrary, QDialogButtonBox::ActionRole);
    buttons->addButton(m_addSchedule, QDialogButtonBox::ActionRole);

    auto *top = new QVBoxLayout(this);
    // Grows with a long message instead of squeezing the preview.
    top->setSizeConstraint(QLayout::SetMinimumSize);
    top->addLayout(columns);
    top->addWidget(buttons);

    fillBibles();
    fillSchedules();

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_bible, &QComboBox::currentIndexChanged, this, [this] {
        AppSettings().setValue(kBibleKey, bible());
        lookUp();
    });
    // textEdited comes from typing only, not from setText(), so setReference() does not start the
    // timer. Each key starts the pause anew: keys at 0, 100 and 200 ms give one lookup, at about
    // 500 ms.
    connect(m_reference, &QLineEdit::textEdited, m_typing, qOverload<>(&QTimer::start));
    connect(m_reference, &QLineEdit::returnPressed, this, [this] {
        // Without the stop, the pending timeout would look the same text up a second time.
        m_typing->stop();
        lookUp();
    });
    connect(m_typing, &QTimer::timeout, this, &CScriptureDlg::lookUp);
    connect(m_numbers, &QCheckBox::toggled, this, &CScriptureDlg::recut);
    connect(m_perScreen, &QComboBox::currentIndexChanged, this, &CScriptureDlg::recut);
    connect(m_previous, &QPushButton::clicked, this, [this] { showScreen(m_shown - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showScreen(m_shown + 1); });
    connect(m_addLibrary, &QPushButton::clicked, this, [this] { addToLibrary(false); });
    connect(m_addSchedule, &QPushButton::clicked, this, [this] { addToLibrary(true); });
    connect(m_newSchedule, &QPushButton::clicked, this, &CScriptureDlg::newSchedule);
    connect(m_schedule, &QComboBox::currentIndexChanged, this, &CScriptureDlg::updateButtons);
    const auto runSearch = [this] { searchWords(m_words->text(), m_phrase->isChecked()); };
    connect(searchButton, &QPushButton::clicked, this, runSearch);
    connect(m_words, &QLineEdit::returnPressed, this, runSearch);
    connect(m_hits, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { useHit(m_hits->row(item)); });

    // Return in a line edit runs that line's job, not a button.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
    }
    updatePreview();
    updateButtons();
}

void CScriptureDlg::fillBibles()
{
    // Filling the box is not a choice by the operator: taken as one, it would overwrite the saved
    // translation with the first one added.
    const QSignalBlocker block(m_bible);
    QList<Scripture::Bible> bibles = Scripture::installedBibles();
    if (bibles.isEmpty()) {
        // One may have been installed since the program looked.
        Scripture::lookForBibles();
        bibles = Scripture::installedBibles();
    }
    for (const Scripture::Bible &b : std::as_const(bibles)) {
        m_bible->addItem(QStringLiteral("%1 (%2)").arg(b.description, b.abbreviation), b.name);
    }
    // Gives -1 when nothing was saved or the saved translation is gone; the first one is chosen
    // then. With no translation at all the box stays without a choice and bible() is empty.
    const int last = m_bible->findData(AppSettings().value(kBibleKey).toString());
    m_bible->setCurrentIndex(last >= 0 ? last : 0);
    if (m_bible->count() == 0) {
        // An empty reason means that the module loaded but found no text, so the message names the
        // packages to install instead.
        const QString why = Scripture::unavailable();
        m_status->setText(why.isEmpty() ? Scripture::noBibleInstalled() : why);
    }
}

void CScriptureDlg::fillSchedules()
{
    // newSchedule() fills the box again while updateButtons() is connected. Blocking keeps that
    // from running on a half-filled box, and leaves it to the caller to run it afterwards.
    const QSignalBlocker block(m_schedule);
    m_schedule->clear();
    QStringList entries;
    runGuarded([&] { entries = ScheduleEntries(m_doc, ScheduleOrder::Alphabetic); });
    for (const QString &entry : entries) {
        // The ID travels as item data, so schedule() does not depend on the trimmed text shown.
        m_schedule->addItem(TrimTrailingBlanks(VisibleTextOfEntry(entry)), IdAfterLastColon(entry));
    }
    // The document's current schedule is preferred, then the first in the list. An empty box keeps
    // no choice, and schedule() gives 0.
    const int selected = m_schedule->findData(m_doc.selection().currentScheduleID);
    m_schedule->setCurrentIndex(selected >= 0 ? selected : 0);
}

// A name that is not in the box leaves the choice as it is. A real change runs the connected
// handler, which saves the translation and looks the reference up again.
void CScriptureDlg::setBible(const QString &name)
{
    const int i = m_bible->findData(name);
    if (i >= 0) {
        m_bible->setCurrentIndex(i);
    }
}

QString CScriptureDlg::bible() const
{
    return m_bible->currentData().toString();
}

void CScriptureDlg::setReference(const QString &reference)
{
    m_reference->setText(reference);
    // Drops a lookup still waiting from earlier typing; it would repeat this one and jump back to
    // the first screen.
    m_typing->stop();
    lookUp();
}

void CScriptureDlg::setVerseNumbers(bool on)
{
    // The new cut comes from the toggled signal, so setting the value it already has keeps the
    // screens and the one shown.
    m_numbers->setChecked(on);
}

void CScriptureDlg::setOneVersePerScreen(bool on)
{
    m_perScreen->setCurrentIndex(on ? 1 : 0);
}

void CScriptureDlg::setSchedule(int scheduleId)
{
    // An unknown ID gives -1, which clears the choice: schedule() then returns 0 and "Add to
    // schedule" is switched off.
    m_schedule->setCurrentIndex(m_schedule->findData(scheduleId));
}

int CScriptureDlg::schedule() const
{
    return m_schedule->currentIndex() >= 0 ? m_schedule->currentData().toInt() : 0;
}

bool CScriptureDlg::lookUp()
{
    // The old passage and screens go first, so a failed lookup leaves nothing that could still be
    // added. A fresh Passage has no error and counts as ok(), which is why the other methods also
    // check m_screens or the verses.
    m_passage = Scripture::Passage();
    m_screens.clear();
    if (m_reference->text().trimmed().isEmpty()) {
        m_heading->clear();
        m_status->clear();
        updatePreview();
        updateButtons();
        return false;
    }
    m_passage = Scripture::lookUp(bible(), m_reference->text());
    recut();
    return m_passage.ok();
}

// Works from the verses already held, so a changed option needs no new lookup.
void CScriptureDlg::recut()
{
    m_screens.clear();
    if (m_passage.ok() && !m_passage.verses.empty()) {
        Scripture::ScreenOptions options;
        options.verseNumbers = m_numbers->isChecked();
        options.versesPerScreen = m_perScreen->currentIndex() == 1 ? 1 : 0;
        const Scripture::ScreenMeasure measure =
            m_hooks.measure ? m_hooks.measure() : Scripture::ScreenMeasure();
        // Without the hook the cutter gets a null pointer, so it can tell "not measured" from a
        // default-made measure.
        m_screens =
            Scripture::cutIntoScreens(m_passage, options, m_hooks.measure ? &measure : nullptr);
    }
    m_heading->setText(m_passage.ok() ? m_passage.heading() : QString());
    m_status->setText(statusText());
    // The old index may lie beyond the end of the new cut.
    m_shown = 0;
    updatePreview();
    updateButtons();
}

// Gives the error, nothing when there are no verses, or the counts. Three verses on one screen
// read "3 verses on 1 screen."; if the KJV has no John 3:17, " KJV lacks John 3:17; left out."
// follows.
QString CScriptureDlg::statusText() const
{
    if (!m_passage.ok()) {
        return m_passage.error;
    }
    if (m_passage.verses.empty()) {
        return QString();
    }
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
    };
    QString text = tr("%1 on %2.")
                       .arg(count(qsizetype(m_passage.verses.size()), "verse", "verses"),
                            count(m_screens.size(), "screen", "screens"));
    if (!m_passage.missing.isEmpty()) {
        text +=
            tr(" %1 lacks %2; left out.")
                .arg(m_passage.bible.abbreviation, m_passage.missing.join(QStringLiteral(", ")));
    }
    return text;
}

void CScriptureDlg::showScreen(int index)
{
    // Handled apart because the upper bound below would be -1, under the lower one.
    if (m_screens.isEmpty()) {
        m_shown = 0;
    } else {
        // The buttons can pass m_shown plus or minus one unchecked: with four screens, 4 becomes 3
        // and -1 becomes 0.
        m_shown = qBound(0, index, int(m_screens.size()) - 1);
    }
    updatePreview();
    updateButtons();
}

void CScriptureDlg::updatePreview()
{
    if (m_screens.isEmpty() || !m_hooks.preview) {
        m_preview->clear();
        m_screenCount->clear();
        return;
    }
    QImage image;
    runGuarded(
        [&] { image = m_hooks.preview(m_passage.heading(), m_screens, m_shown, kPreviewSize); });
    // A null image gives a null pixmap, so the preview goes blank while the count is still shown.
    m_preview->setPixmap(QPixmap::fromImage(image));
    m_screenCount->setText(tr("Screen %1 of %2").arg(m_shown + 1).arg(m_screens.size()));
}

// Compares what the item was made of, not how it was asked for. Other verse numbers or another cut
// that changes the screens make it a new passage, and going back to the old options matches again.
// The translation counts through the abbreviation in the heading. Only the last item is
// remembered; an ID of 0 means none yet.
bool CScriptureDlg::isAdded() const
{
    return m_added.itemId != 0 && m_added.heading == m_passage.heading() &&
           m_added.screens == m_screens;
}

void CScriptureDlg::updateButtons()
{
    const bool passage = m_passage.ok() && !m_screens.isEmpty();
    const bool writable = !m_doc.isReadOnly();
    const QString readOnly =
        tr("The library is open for reading only: nothing can be added to it.");
    m_addLibrary->setEnabled(writable && passage && !isAdded());
    m_addLibrary->setToolTip(!writable ? readOnly
                             : isAdded()
                                 ? tr("\"%1\" is in the library: \"Add to schedule\" adds it "
                                      "to the schedule chosen.")
                                       .arg(m_added.title)
                                 : tr("Makes the passage an item of the library."));
    // isAdded() does not switch this one off: an item already made can still be put into a
    // schedule, or into several in turn.
    m_addSchedule->setEnabled(writable && passage && m_schedule->currentIndex() >= 0);
    m_addSchedule->setToolTip(
        !writable ? readOnly
                  : tr("Puts the passage at the end of the schedule chosen, as an item of the "
                       "library made once."));
    m_newSchedule->setEnabled(writable && bool(m_hooks.newSchedule));
    m_newSchedule->setToolTip(writable ? tr("Makes a schedule to add the passage to.") : readOnly);
    m_previous->setEnabled(passage && m_shown > 0);
    // Indexes count from 0, so with three screens this goes off at index 2.
    m_next->setEnabled(passage && m_shown + 1 < m_screens.size());
}

// The checks run before anything is written: a passage with screens, a schedule if one is asked
// for, then whether the item exists already. That last case is no failure and returns the known
// ID.
int CScriptureDlg::addToLibrary(bool toSchedule)
{
    if (!m_passage.ok() || m_screens.isEmpty()) {
        prompter().message(m_passage.ok() ? tr("Look up a passage first.") : m_passage.error,
                           Prompter::Icon::Warning);
        return 0;
    }
    const int scheduleId = toSchedule ? schedule() : 0;
    if (toSchedule && scheduleId == 0) {
        prompter().message(tr("Choose the schedule to add the passage to."),
                           Prompter::Icon::Warning);
        return 0;
    }
    if (!toSchedule && isAdded()) {
        m_status->setText(tr("\"%1\" is in the library already.").arg(m_added.title));
        return m_added.itemId;
    }
    // A schedule ID of 0 adds to the library alone. The last item's ID is passed when the passage
    // is unchanged, so that item is used again; 0 asks for a new one.
    const Scripture::AddResult added = Scripture::addToLibrary(
        m_doc, m_passage, m_screens, scheduleId, isAdded() ? m_added.itemId : 0);
    if (!added.ok()) {
        prompter().message(added.error, Prompter::Icon::Error);
        // A refused write leaves the library open for reading only.
        updateButtons();
        return 0;
    }
    // Stores the very values isAdded() compares, and does so before updateButtons(), which then
    // switches "Add to library" off.
    m_added = {added.itemId, added.title, m_passage.heading(), m_screens};
    if (!toSchedule) {
        m_status->setText(tr("\"%1\" added to the library.").arg(added.title));
    } else if (added.newItem) {
        m_status->setText(tr("\"%1\" added to the library and to %2.")
                              .arg(added.title, m_schedule->currentText()));
    } else {
        m_status->setText(tr("\"%1\" added to %2.").arg(added.title, m_schedule->currentText()));
    }
    updateButtons();
    m_doc.refreshViews();
    return added.itemId;
}

int CScriptureDlg::newSchedule()
{
    if (!m_hooks.newSchedule || m_doc.isReadOnly()) {
        return 0;
    }
    const int id = m_hooks.newSchedule(this);
    if (id == 0) {
        return 0;
    }
    // The box has to be filled again before setSchedule() can find the new ID in it.
    fillSchedules();
    setSchedule(id);
    // Needed by hand: filling blocks the signals, and setSchedule() sends none when the new
    // schedule is already the chosen one.
    updateButtons();
    m_doc.refreshViews();
    return id;
}

void CScriptureDlg::searchWords(const QString &words, bool phrase)
{
    // The arguments go into the controls, so a search started from code looks the same as one
    // typed in.
    m_words->setText(words);
    m_phrase->setChecked(phrase);
    // List and verses are cleared together, before any early return, because useHit() takes a row
    // number as an index into m_hitVerses.
    m_hits->clear();
    m_hitVerses.clear();
    if (words.trimmed().isEmpty()) {
        m_status->setText(tr("Type the words to search for."));
        return;
    }
    // Comes before the search, so that an index made now already serves this one.
    offerSearchIndex();
    const Scripture::SearchResult r = Scripture::search(
        bible(), words, phrase ? Scripture::SearchKind::Phrase : Scripture::SearchKind::Words);
    if (!r.ok()) {
        m_status->setText(r.error);
        return;
    }
    m_hitVerses = r.verses;
    for (const Scripture::Verse &v : m_hitVerses) {
        auto *item = new QListWidgetItem(QStringLiteral("%1  %2").arg(v.reference(), v.text));
        // The paragraph tag makes Qt show rich text, which wraps a long verse in the tooltip.
        // Escaping keeps a "<" or "&" in the verse as plain text.
        item->setToolTip(QStringLiteral("<p>%1</p>").arg(v.text.toHtmlEscaped()));
        m_hits->addItem(item);
    }
    m_status->setText(m_hitVerses.size() == 1 ? tr("1 verse found.")
                                              : tr("%1 verses found.").arg(m_hitVerses.size()));
}

// Asks nothing when no translation is chosen, when the offer was declined in this dialog or when
// the index exists. Whatever the outcome, searchWords() goes on to search.
void CScriptureDlg::offerSearchIndex()
{
    const QString name = bible();
    if (name.isEmpty() || m_indexDeclined.contains(name) || Scripture::hasSearchIndex(name)) {
        return;
    }
    if (prompter().question(tr("Searching %1 takes seconds without its search index, and a few "
                               "milliseconds with it. Making the index takes about half a minute, "
                               "once.\n\nMake it now?")
                                .arg(m_bible->currentText()),
                            Prompter::Answer::Yes) != Prompter::Answer::Yes) {
        // Not asked again in this dialog; the slow search still works.
        m_indexDeclined << name;
        return;
    }
    // The default-made button text leaves out the Cancel button; the progress callback returns
    // nothing and so has no way to stop the build.
    QProgressDialog progress(tr("Making the search index of %1...").arg(m_bible->currentText()),
                             QString(), 0, 100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QString error;
    const bool made = Scripture::buildSearchIndex(name, error, [&progress](int percent) {
        progress.setValue(percent);
        // The build holds up this function until it ends, so events are handled here to keep the
        // bar painted. Leaving out user input keeps clicks and keys from starting another action
        // in the middle of it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    progress.reset();
    if (!made) {
        // Treated like a refusal, so a build that fails is not offered again at each search.
        m_indexDeclined << name;
        prompter().message(error, Prompter::Icon::Warning);
    }
}

QStringList CScriptureDlg::hits() const
{
    QStringList lines;
    for (int i = 0; i < m_hits->count(); ++i) {
        lines << m_hits->item(i)->text();
    }
    return lines;
}

void CScriptureDlg::useHit(int row)
{
    // Covers row -1, which the list gives for an item it does not hold, and calls from code with a
    // row past the end.
    if (row < 0 || row >= int(m_hitVerses.size())) {
        return;
    }
    // The hit takes the same path as a typed reference, such as "John 3:16", so the current
    // options apply to its screens.
    setReference(m_hitVerses[size_t(row)].reference());
}

void RunScripture(CVesperonDoc &doc, QWidget *parent, const ScriptureDlgHooks &hooks)
{
    // The hooks are copied into the dialog. The last item added and the declined indexes live in
    // it too, so both are forgotten when it closes.
    CScriptureDlg dlg(doc, hooks, parent);
    prompter().exec(dlg);
}
