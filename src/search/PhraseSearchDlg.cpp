/*
 * Asks the operator what to search for and hands the answer to the phrase search, showing a wait
 * cursor and rebuild progress meanwhile. The dialog only turns a PhraseSearchRequest into widget
 * states and back; it touches no database itself. RunPhraseSearchCommand drives it: read-only
 * state first, then the preset, then the modal run, and only an accepted dialog is read back and
 * searched.
 */
#include "search/PhraseSearchDlg.h"

#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

CPhraseSearchDlg::CPhraseSearchDlg(QWidget *parent)
    : QDialog(parent), m_phrase(new QLineEdit(this)),
      m_onlyCurrentVPD(new QCheckBox(tr("Search only in current VPD"), this)),
      m_allWords(new QRadioButton(
          tr("Every item with words (titles, songs, liturgy, chord sheets)"), this)),
      m_songs(new QRadioButton(tr("Songs"), this)),
      m_useTempTable(new QRadioButton(tr("Chord sheets (Use temporary search database)"), this)),
      m_rebuildTempTable(new QCheckBox(tr("Create new temporary search database"), this))
{
    setWindowTitle(tr("Phrase Search"));
    m_phrase->setObjectName(QStringLiteral("phrase"));
    m_onlyCurrentVPD->setObjectName(QStringLiteral("onlyCurrentVPD"));
    m_allWords->setObjectName(QStringLiteral("allWords"));
    m_songs->setObjectName(QStringLiteral("songs"));
    m_useTempTable->setObjectName(QStringLiteral("useTempTable"));
    m_rebuildTempTable->setObjectName(QStringLiteral("rebuildTempTable"));
    auto *label = new QLabel(tr("Phrase to search songs for"), this);
    label->setBuddy(m_phrase);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The group keeps the three scopes exclusive, so setRequest need only check one of them. None
    // is checked here; until setRequest runs, request() reads that as AllWords.
    auto *scopes = new QButtonGroup(this);
    auto *scopeBox = new QGroupBox(tr("Search in"), this);
    auto *scopeColumn = new QVBoxLayout(scopeBox);
    for (QRadioButton *radio : {m_allWords, m_songs, m_useTempTable}) {
        scopes->addButton(radio);
        scopeColumn->addWidget(radio);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_phrase);
    layout->addWidget(scopeBox);
    layout->addWidget(m_onlyCurrentVPD);
    layout->addWidget(m_rebuildTempTable);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

// Call setReadOnly first: a wish to rebuild is kept only while its box is enabled.
void CPhraseSearchDlg::setRequest(const PhraseSearchRequest &request)
{
    m_phrase->setText(request.phrase);
    // With the old phrase selected, typing replaces it at once.
    m_phrase->selectAll();
    m_onlyCurrentVPD->setChecked(request.onlyCurrentVPD);
    switch (request.scope) {
    case SearchScope::AllWords:
        m_allWords->setChecked(true);
        break;
    case SearchScope::Songs:
        m_songs->setChecked(true);
        break;
    case SearchScope::ChordSheets:
        m_useTempTable->setChecked(true);
        break;
    }
    m_rebuildTempTable->setChecked(request.rebuildTempTable && m_rebuildTempTable->isEnabled());
}

void CPhraseSearchDlg::setReadOnly(bool readOnly)
{
    m_rebuildTempTable->setEnabled(!readOnly);
    // Disabling a box leaves its tick in place, and request() reads the tick alone, so it is
    // cleared here too.
    if (readOnly) {
        m_rebuildTempTable->setChecked(false);
    }
    m_rebuildTempTable->setToolTip(
        readOnly ? tr("The library is open for reading only: the chord sheets are searched as "
                      "they stand, without writing the temporary search database.")
                 : QString());
}

PhraseSearchRequest CPhraseSearchDlg::request() const
{
    PhraseSearchRequest r;
    r.phrase = m_phrase->text();
    r.onlyCurrentVPD = m_onlyCurrentVPD->isChecked();
    r.scope = m_songs->isChecked()          ? SearchScope::Songs
              : m_useTempTable->isChecked() ? SearchScope::ChordSheets
                                            : SearchScope::AllWords;
    r.rebuildTempTable = m_rebuildTempTable->isChecked();
    return r;
}

namespace {
// A rebuild shorter than this shows no progress dialog.
constexpr int kProgressAfterMs = 500;

// The wait cursor for as long as it lives.
struct WaitCursor
{
    // Qt stacks override cursors, so each set needs exactly one restore; a copy would restore
    // twice, hence no copying.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
} // namespace

void RunPhraseSearchCommand(CVesperonDoc &doc, QWidget *parent)
{
    CPhraseSearchDlg dlg(parent);
    dlg.setReadOnly(doc.isReadOnly());
    PhraseSearchRequest preset;
    // Only the phrase carries over from the last search; scope, VPD limit and rebuild start at the
    // request's defaults.
    preset.phrase = doc.search().lastSearchPhrase;
    dlg.setRequest(preset);
    if (prompter().exec(dlg) != QDialog::Accepted) {
        return;
    }
    const PhraseSearchRequest request = dlg.request();
    // Left empty for an empty phrase, since RunPhraseSearch then only shows a message, which needs
    // no wait cursor. Otherwise the cursor is restored on every way out, an exception included.
    std::optional<WaitCursor> wait;
    if (!request.phrase.isEmpty()) {
        wait.emplace();
    }
    // The temporary table may be built first; a large library shows how far
    // that has got, a small one is done before the dialog would appear.
    std::unique_ptr<QProgressDialog> progress;
    // Called only when the table is rebuilt, first with 0 done, which creates the dialog, then
    // after every 50 sheets and at the last: 120 sheets give 0, 50, 100, 120. It runs inside the
    // rebuild's transaction, so an exception thrown here would roll the table back.
    RunPhraseSearch(doc, request, [&](int done, int total) {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(
                CPhraseSearchDlg::tr("Preparing the search database..."), QString(), 0, total,
                parent);
            // The callback returns nothing to the rebuild, so a cancel button could not stop it.
            progress->setCancelButton(nullptr);
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(kProgressAfterMs);
        }
        // For a modal progress dialog setValue also processes events, which lets it paint while
        // the rebuild holds this thread. At the total it resets and hides itself, before the
        // search proper runs.
        progress->setValue(done);
    });
}
