/*
 * Asks for one line of text in a small dialog and leaves reading it to the caller. OK and Cancel
 * only set the dialog's result, so the text is still there after either, and the caller must check
 * which of them closed it.
 */
#include "library/ItemTitleDlg.h"

#include "library/ItemProperties.h"
#include "widgets/DialogControlsUi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CItemTitleDlg::CItemTitleDlg(QWidget *parent)
    : QDialog(parent), m_edit(MakeControl<QLineEdit>(Control::TitleEdit, this))
{
    setWindowTitle(tr("Title for Item"));
    // The limit holds for text given to setTitle as well as for typing, since QLineEdit cuts both.
    m_edit->setMaxLength(ItemProperties::kMaxTitle);

    auto *ok = MakeControl<QPushButton>(Control::Ok, QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto *cancel = MakeControl<QPushButton>(Control::Cancel, tr("Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    m_edit->setFocus();
}

void CItemTitleDlg::setTitle(const QString &title)
{
    m_edit->setText(title);
    m_edit->selectAll();
}

QString CItemTitleDlg::title() const
{
    return m_edit->text();
}
