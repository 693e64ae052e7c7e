/*
 * Lists the VPD names and makes the one picked the document's current VPD. The list is filled
 * once, in the constructor; after OK, RunSelectVPD takes the selected name and gives it to
 * SelectVPDByName. Only the name passes between the two steps, not the ID.
 */
#include "configuration/SelectVPDDlg.h"

#include "configuration/VPDChoice.h"
#include "prompter/Prompter.h"
#include "widgets/DialogControlsUi.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CSelectVPDDlg::CSelectVPDDlg(CVesperonDoc &doc, QWidget *parent)
    : QDialog(parent), m_list(MakeControl<QListWidget>(Control::VpdList, this))
{
    setWindowTitle(tr("Select Virtual Private Database"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = NameControl(buttons->button(QDialogButtonBox::Ok), Control::Ok);
    ok->setDefault(true);
    NameControl(buttons->button(QDialogButtonBox::Cancel), Control::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click on an entry does the same as selecting it and pressing OK.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    for (const VPDEntry &e : AlphabeticalVPDs(doc)) {
        m_list->addItem(e.name);
    }
    m_list->setFocus();
}

QString CSelectVPDDlg::selectedName() const
{
    // OK can be pressed with nothing selected, so the selection may be empty here.
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void RunSelectVPD(CVesperonDoc &doc, QWidget *parent)
{
    CSelectVPDDlg dlg(doc, parent);
    // Cancel skips the lookup and leaves the current VPD as it is.
    if (prompter().exec(dlg) == QDialog::Accepted) {
        // Found again by name in the table as it is now.
        SelectVPDByName(doc, dlg.selectedName());
    }
}
