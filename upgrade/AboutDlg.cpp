/*
 * Builds the About dialog in its constructor: the icon and version text side by side, with an OK
 * button below that accepts the dialog. The widgets become children of the dialog, which deletes
 * them.
 */
#include "AboutDlg.h"

#include "CommandIds.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setProperty("resourceId", int(IDD_ABOUTBOX));
    setWindowTitle(tr("About VXupgrade"));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    // Without an application icon this is null and would give an empty pixmap, so an icon from the
    // current style takes its place.
    QIcon programIcon = QApplication::windowIcon();
    if (programIcon.isNull()) {
        programIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
    }
    icon->setPixmap(programIcon.pixmap(32, 32));

    auto *text = new QLabel(versionText(), this);
    text->setObjectName(QStringLiteral("versionText"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
