#pragma once

#include <QDialog>

class QPushButton;

// A pop-up of the show made of buttons, each of which records its choice and
// closes the dialog with OK; the choice is 0 until one is pressed.
class CShowChoiceDlg : public QDialog
{
    Q_OBJECT
public:
    int choice() const { return m_choice; }

protected:
    explicit CShowChoiceDlg(QWidget *parent);
    QPushButton *addChoice(const QString &text, const QString &name, int choice);

private:
    int m_choice = 0;
};
