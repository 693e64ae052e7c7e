#pragma once

#include <QDialog>

class CVesperonDoc;
class QListWidget;

// "Select Virtual Private Database": every VPD by name. On OK the caller
// reads the selected name.
class CSelectVPDDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("list1006", "button1").
    enum class Control
    {
        Ok = 1,
        Cancel = 2,
        VpdList = 1006,
    };

    // Fills the list from doc's VPD record set. May throw DatabaseError.
    explicit CSelectVPDDlg(CVesperonDoc &doc, QWidget *parent = nullptr);

    // The selected entry's name; empty when none is selected.
    QString selectedName() const;

private:
    QListWidget *m_list;
};

// The VPD Select command: runs the dialog and makes the chosen VPD current.
void RunSelectVPD(CVesperonDoc &doc, QWidget *parent);
