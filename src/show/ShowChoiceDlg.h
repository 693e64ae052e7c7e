#pragma once

#include <QDialog>

class QPushButton;

// A pop-up of the show made of buttons, each of which records its choice and
// closes the dialog with OK; the choice is 0 until one is pressed.
//
// A presenter remote sends arrows, page keys, Space and Enter, often held
// down or repeated: in these pop-ups all of them mean the default choice and
// never walk the focus to another button. The other choices are taken by a
// click or by their access key (with or without Alt).
class CShowChoiceDlg : public QDialog
{
    Q_OBJECT
public:
    int choice() const { return m_choice; }

protected:
    explicit CShowChoiceDlg(QWidget *parent);
    QPushButton *addChoice(const QString &text, const QString &name, int choice);
    // The choice that remote keys take; its button is the default button.
    void setDefaultChoice(QPushButton *button);
    // A plain button (Cancel) that takes no focus either.
    QPushButton *addButton(const QString &text, const QString &name);

    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    int m_choice = 0;
    QPushButton *m_default = nullptr;
};
