#pragma once

#include <QDialog>

class QPushButton;

// "RClick": the pop-up menu of a running show in tablet mode. Each button but
// Cancel records its choice (ShowMenuChoice) and closes the dialog with OK.
class CShowMenuDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CShowMenuDlg(QWidget *parent = nullptr);

    int choice() const { return m_choice; }

private:
    QPushButton *addChoice(const QString &text, const QString &name, int choice);

    int m_choice;
};
