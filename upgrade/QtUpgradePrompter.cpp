/*
 * Shows messages and dialogs modally: a call returns only once the operator has answered.
 */
#include "QtUpgradePrompter.h"

#include <QDialog>
#include <QMessageBox>

void CQtUpgradePrompter::message(const QString &text)
{
    QMessageBox::information(m_parent, QStringLiteral("VXupgrade"), text);
}

int CQtUpgradePrompter::exec(QDialog &dialog)
{
    return dialog.exec();
}
