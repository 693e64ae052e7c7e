/*
 * Builds the window that shows the text of an import report; the text goes into a read-only view,
 * and the copy button takes it from m_report, not from the view.
 */
#include "songfiles/ImportReportDlg.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CImportReportDlg::CImportReportDlg(const QString &report, QWidget *parent)
    : QDialog(parent), m_report(report)
{
    setWindowTitle(tr("Import Songs"));
    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("report"));
    text->setReadOnly(true);
    // Long lines scroll sideways instead of folding.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText(report);
    text->setMinimumSize(560, 320);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto *copy = buttons->addButton(tr("&Copy report"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyReport"));
    // Copying must not close the report.
    copy->setAutoDefault(false);
    // A button with ActionRole emits neither accepted nor rejected, so it needs its own
    // connection. The lambda reads the member because the reference passed in may be gone by then.
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_report); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);
}
