/*
 * Asks for a schedule's name in a single line edit; setName fills the edit before the dialog runs,
 * and name returns whatever it holds, with no trimming and no check for an empty text.
 */
#include "schedules/ScheduleNameDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CScheduleNameDlg::CScheduleNameDlg(QWidget *parent) : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(tr("Schedule Name"));
    m_edit->setObjectName(QStringLiteral("name"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

void CScheduleNameDlg::setName(const QString &name)
{
    m_edit->setText(name);
    // With the whole preset selected, the first key typed replaces it.
    m_edit->selectAll();
}

QString CScheduleNameDlg::name() const
{
    return m_edit->text();
}
