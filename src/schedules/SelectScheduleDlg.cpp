/*
 * Lets the operator pick a schedule from a list that two radio buttons reorder. A click on either
 * one reads the entries from the document again through fill, and OK or a double-click accepts.
 * RunSelectSchedule ties it together: it runs the dialog, then hands the answer and the selected
 * text to ApplyScheduleSelection.
 */
#include "schedules/SelectScheduleDlg.h"

#include "prompter/Prompter.h"
#include "schedules/EntryListUi.h"
#include "schedules/ScheduleSelection.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CSelectScheduleDlg::CSelectScheduleDlg(CVesperonDoc &doc, ScheduleOrder order, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_order(order), m_list(new QListWidget(this)),
      m_alphabetic(new QRadioButton(tr("Alphabetic"), this)),
      m_recent(new QRadioButton(tr("Recent Add'n"), this))
{
    setWindowTitle(tr("Select Schedule"));
    m_list->setObjectName(QStringLiteral("schedules"));
    PrepareEntryList(*m_list);
    m_alphabetic->setObjectName(QStringLiteral("alphabetic"));
    m_recent->setObjectName(QStringLiteral("recentAddition"));
    (order == ScheduleOrder::Alphabetic ? m_alphabetic : m_recent)->setChecked(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // clicked comes from the user, not from setChecked, so checking the initial button above fills
    // nothing; the fill at the end of the constructor does that once.
    connect(m_alphabetic, &QRadioButton::clicked, this,
            [this] { fill(ScheduleOrder::Alphabetic); });
    connect(m_recent, &QRadioButton::clicked, this,
            [this] { fill(ScheduleOrder::RecentAddition); });

    auto *orders = new QHBoxLayout;
    orders->addWidget(m_alphabetic);
    orders->addWidget(m_recent);
    orders->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(orders);
    layout->addWidget(buttons);
    m_list->setFocus();

    fill(order);
}

void CSelectScheduleDlg::fill(ScheduleOrder order)
{
    m_order = order;
    // Cleared before the read: if ScheduleEntries throws, AddEntries is not reached and the list
    // stays empty instead of showing entries in the other order.
    m_list->clear();
    runGuarded([&] { AddEntries(*m_list, ScheduleEntries(m_doc, order)); });
}

QString CSelectScheduleDlg::selectedText() const
{
    return SelectedEntryText(*m_list);
}

void RunSelectSchedule(CVesperonDoc &doc, QWidget *parent)
{
    CSelectScheduleDlg dlg(doc, ScheduleOrder::RecentAddition, parent);
    const bool accepted = prompter().exec(dlg) == QDialog::Accepted;
    // The text is read after Cancel too, but ApplyScheduleSelection uses it only when accepted is
    // true.
    ApplyScheduleSelection(doc, accepted, dlg.selectedText());
}
