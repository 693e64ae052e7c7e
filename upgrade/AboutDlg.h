#pragma once

#include <QDialog>

// "About VXupgrade": the program icon, the version text and OK.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget *parent = nullptr);

    static QString versionText() { return QStringLiteral("VXupgrade Version 1.0 to 2.0"); }
};
