#pragma once

#include "show/ShowPlacement.h"

#include <QDialog>
#include <QPointer>

class CFullScreenWnd;
class CVesperonDoc;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Dialog 136 "Display Screen Position" of the Screen command (32781): the
// displays to pick from, full screen or a custom rectangle, blank rest of
// screen, and a test window that shows where the custom rectangle lies.
class CScreenPositionDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CScreenPositionDlg(QWidget *parent = nullptr);
    ~CScreenPositionDlg() override;

    // Fills the controls; "Full Screen" disables the rectangle's controls.
    void setValues(const ScreenPositionValues &values);
    // The displays to pick from (DescribeDisplay), with the one the show
    // goes to now selected (-1: none). Picking one puts the rectangle there:
    // the whole display for Full Screen, the custom rectangle moved onto it.
    void setDisplays(const QList<ShowDisplay> &displays, int current);
    // The operator picked a display or changed the values given: OK keeps
    // the choice.
    bool displayChosen() const;
    // The values the controls last gave (OK, Start Test).
    const ScreenPositionValues &values() const { return m_values; }
    // The name of the display the rectangle of values() stands on: the one
    // picked when it holds the rectangle's corner, else the first that
    // does; empty when none does.
    const QString &valuesDisplay() const { return m_valuesDisplay; }

    // Reads and checks the controls into values(), as the dialog framework
    // exchanges them. A number out of 0..5000 is refused with the
    // framework's message and the focus goes to its edit; false then.
    bool takeValues();

    void OnStartTest();
    void OnEndTest();

    bool isTesting() const { return m_testing; }
    CFullScreenWnd *testWindow() const { return m_testWnd; }

    QListWidget *displayList() const { return m_displayList; }
    QRadioButton *fullScreenButton() const { return m_fullScreen; }
    QRadioButton *customPositionButton() const { return m_customPosition; }
    QLineEdit *topEdit() const { return m_top; }
    QLineEdit *leftEdit() const { return m_left; }
    QLineEdit *bottomEdit() const { return m_bottom; }
    QLineEdit *rightEdit() const { return m_right; }
    QCheckBox *blankScreenCheck() const { return m_blankScreen; }
    QPushButton *startTestButton() const { return m_startTest; }
    QPushButton *endTestButton() const { return m_endTest; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    static constexpr int kMin = 0;
    static constexpr int kMax = 5000;

public slots:
    void accept() override;
    void done(int result) override;

private:
    void updateEnabling();
    void pickDisplay(int row);
    QRect editedRect(bool *ok = nullptr) const;
    void showRect(const QRect &rect);

    QListWidget *m_displayList;
    QRadioButton *m_fullScreen;
    QRadioButton *m_customPosition;
    QButtonGroup *m_position;
    QLineEdit *m_top;
    QLineEdit *m_left;
    QLineEdit *m_bottom;
    QLineEdit *m_right;
    QCheckBox *m_blankScreen;
    QPushButton *m_startTest;
    QPushButton *m_endTest;
    QPushButton *m_ok;
    QPushButton *m_cancel;

    ScreenPositionValues m_values;
    QString m_valuesDisplay;
    ScreenPositionValues m_given; // as setValues filled the controls
    QList<ShowDisplay> m_displays;
    bool m_filling = false; // the controls are being filled, not changed by the operator
    bool m_picked = false;  // the operator picked a display
    QPointer<CFullScreenWnd> m_testWnd;
    bool m_testing = false;
};

// The Screen command (32781): the dialog filled from the configuration and
// the displays, run through the prompter; OK writes the configuration row,
// and this PC's choice of display (ShowDisplayChoice) when the operator
// made one; Cancel nothing. A database failure throws DatabaseError (the
// command guard shows it).
void RunScreenCommand(CVesperonDoc &doc, QWidget *parent);
