/*
 * Builds a small fixed box from labels and one button, giving each widget a parent so that Qt
 * frees them together with the dialog.
 */
#include "app/AboutDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("About Vesperon"));
    auto *icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    auto *text = new QLabel(tr("Vesperon Version %1").arg(QStringLiteral(VESPERON_VERSION)), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto *layout = new QVBoxLayout(this);
    // The row was created without a parent; adding it here hands it to the outer layout.
    layout->addLayout(row);
    layout->addWidget(buttons);
}
