#include "show/GotoItemDlg.h"

#include "document/VesperonDoc.h"
#include "show/ShowMenuChoices.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

CGotoItemDlg::CGotoItemDlg(CVesperonDoc &doc, int currentSong, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(tr("Goto Item"));
    // The show waits for this choice: nothing else takes keys or clicks meanwhile.
    setWindowModality(Qt::ApplicationModal);
    m_list->setObjectName(QStringLiteral("items"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSortingEnabled(false);
    m_list->addItems(doc.screens().songTitles);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    // The arrow keys move through the titles at once, from the selected
    // line. The frame and the selection are one line: a list given the
    // focus with no current line would frame its first line unselected.
    m_list->setFocus();
    if (m_list->count() > 0) {
        m_list->setCurrentRow(std::clamp(currentSong, 0, m_list->count() - 1));
    }
}

int CGotoItemDlg::itemNumber() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return GotoItemNumber(selected.isEmpty() ? -1 : m_list->row(selected.first()));
}
