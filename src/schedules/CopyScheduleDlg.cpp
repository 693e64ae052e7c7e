/*
 * Asks whether to copy a schedule with item names only, then puts its text on the clipboard and
 * reports the outcome. The dialog only holds the choice; CopyScheduleToClipboard() shows it, reads
 * the check box after OK and builds the text from the entries.
 */
#include "schedules/CopyScheduleDlg.h"

#include "prompter/Prompter.h"
#include "schedules/ScheduleClipboard.h"
#include "widgets/ClipboardTextUi.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The check box is made before the body runs because the body names it and lays it out; as a child
// of the dialog it is deleted with it.
CCopyScheduleDlg::CCopyScheduleDlg(QWidget *parent)
    : QDialog(parent), m_check(new QCheckBox(tr("Item names only"), this))
{
    setWindowTitle(tr("Copy Shedule"));
    m_check->setObjectName(QStringLiteral("namesOnly"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("About to copy schedule to clipboard"), this));
    layout->addWidget(m_check);
    layout->addWidget(buttons);
}

void CCopyScheduleDlg::setNamesOnly(bool namesOnly)
{
    m_check->setChecked(namesOnly);
}

bool CCopyScheduleDlg::namesOnly() const
{
    return m_check->isChecked();
}

void CopyScheduleToClipboard(CVesperonDoc &doc, const QStringList &entries, QWidget *owner)
{
    runGuarded([&] {
        CCopyScheduleDlg dlg(owner);
        dlg.setNamesOnly(true);
        // Cancel ends here, before any item is looked up, and shows no message.
        if (prompter().exec(dlg) != QDialog::Accepted) {
            return;
        }
        // Built before the clipboard is touched: a failed lookup leaves it as it was.
        const QString text = ScheduleClipboardText(doc, entries, dlg.namesOnly());
        // The return keeps the success message from following the failure message.
        if (!PutTextOnClipboard(text)) {
            prompter().message(CCopyScheduleDlg::tr("failed to open clipboard"));
            return;
        }
        prompter().message(CCopyScheduleDlg::tr("Schedule list copied to clipboard"));
    });
}
