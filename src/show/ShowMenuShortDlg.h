#pragma once

#include <QDialog>

class QPushButton;

// "RClick": the menu shown with the show's menu screen. Each button records
// its choice (ShortMenuChoice) and closes the dialog with OK; closing it any
// other way chooses nothing.
class CShowMenuShortDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CShowMenuShortDlg(QWidget *parent = nullptr);

    int choice() const { return m_choice; }

private:
    QPushButton *addChoice(const QString &text, const QString &name, int choice);

    int m_choice;
};
