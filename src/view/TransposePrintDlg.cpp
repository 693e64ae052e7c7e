/*
 * Asks how the song sheet is to be transposed and coloured, and hands the answer to the document
 * in a loop. Both buttons first pass the typed text through one check, which stores the values in
 * the dialog, and only then end the run with a result code. The loop reads the stored values after
 * each run, writes them to the document and starts the same dialog again as long as the code is
 * that of Preview.
 */
#include "view/TransposePrintDlg.h"

#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "show/ShowPlacement.h"
#include "widgets/DialogControlsUi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTransposePrintDlg::CTransposePrintDlg(const TransposePrintValues &values, QWidget *parent)
    : QDialog(parent), m_values(values),
      m_transpose(MakeControl<QLineEdit>(Control::TransposeEdit, this)),
      m_preferFlats(
          MakeControl<QCheckBox>(Control::PreferFlatsCheck, tr("Prefer flats to sharps"), this)),
      m_blackAndWhite(MakeControl<QCheckBox>(Control::BlackAndWhiteCheck,
                                             tr("Print B&&W instead of colour"), this))
{
    setWindowTitle(tr("Transpose for Printing"));

    auto *preview = MakeControl<QPushButton>(Control::Preview, tr("Preview"), this);
    // Enter in the edit field therefore previews and does not end the loop.
    preview->setDefault(true);
    auto *goOn = MakeControl<QPushButton>(Control::Continue, tr("Continue"), this);
    connect(preview, &QPushButton::clicked, this, &CTransposePrintDlg::OnPreview);
    connect(goOn, &QPushButton::clicked, this, &CTransposePrintDlg::OnContinue);

    auto *label = new QLabel(tr("Transpose"), this);
    label->setBuddy(m_transpose);
    auto *grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_transpose, 0, 1);
    grid->addWidget(new QLabel(tr("(Default is value in database)"), this), 0, 2);
    grid->addWidget(m_preferFlats, 1, 0, 1, 3);
    grid->addWidget(m_blackAndWhite, 2, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(preview);
    buttons->addWidget(goOn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    setValues(values);
}

void CTransposePrintDlg::setValues(const TransposePrintValues &values)
{
    m_values = values;
    m_transpose->setText(QString::number(values.transpose));
    m_preferFlats->setChecked(values.preferFlats);
    m_blackAndWhite->setChecked(values.blackAndWhite);
}

// The three values are stored together, after the check: a refused 13 leaves m_values as it was,
// the check boxes' state included.
bool CTransposePrintDlg::takeValues()
{
    int transpose = 0;
    const QString refusal =
        CheckDialogInteger(m_transpose->text(), kMinTranspose, kMaxTranspose, &transpose);
    if (!refusal.isEmpty()) {
        prompter().message(refusal, Prompter::Icon::Warning);
        // Focus and selection go back to the field, so that typing replaces the refused text.
        m_transpose->setFocus();
        m_transpose->selectAll();
        return false;
    }
    m_values.transpose = transpose;
    m_values.preferFlats = m_preferFlats->isChecked();
    m_values.blackAndWhite = m_blackAndWhite->isChecked();
    return true;
}

void CTransposePrintDlg::OnPreview()
{
    if (takeValues()) {
        accept();
    }
}

// What was typed is what the operator means to print, previewed or not.
void CTransposePrintDlg::OnContinue()
{
    if (takeValues()) {
        // kContinued is 2, apart from QDialog's Rejected (0) and Accepted (1), so the caller does
        // not take it for a preview.
        done(kContinued);
    }
}

void RunTransposeForPrinting(CVesperonDoc &doc, QWidget *parent)
{
    // Black and white starts off each time; the values are written after
    // every run of the dialog.
    CTransposePrintDlg dlg(
        TransposePrintValues{doc.print().printTranspose, doc.print().printPreferFlats, false},
        parent);
    for (;;) {
        const bool previewed = prompter().exec(dlg) == QDialog::Accepted;
        const TransposePrintValues values = dlg.values();
        // Also reached after Escape, when the dialog still holds the last values taken: preview 5,
        // type 7, press Escape, and 5 is written again.
        doc.setPrintValues({values.transpose, values.preferFlats, values.blackAndWhite});
        // Whatever is not Accepted ends the loop, closing the dialog as well as Continue.
        if (!previewed) {
            return;
        }
        dlg.setValues(values); // the next run shows what was just applied
    }
}
