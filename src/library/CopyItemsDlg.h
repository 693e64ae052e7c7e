#pragma once

#include <QDialog>

class CVesperonDoc;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Copy": copies an item of the current VPD, under a new title, into any
// VPD. Each press of Copy inserts one new row; Done closes the dialog.
class CCopyItemsDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("list1006", "button4").
    enum class Control
    {
        Done = 1,
        Copy = 4,
        ItemList = 1006,
        VpdList = 1008,
        TitleEdit = 1025,
    };

    explicit CCopyItemsDlg(CVesperonDoc &doc, QWidget *parent = nullptr);

private:
    void fillVPDList();
    void chooseKind(int filterNumber);
    void fillItemList();
    void itemSelected();
    void copyItem();
    // The VPD ID kept with the selected "To VPD" entry; 0 when none.
    int targetVPD() const;

    CVesperonDoc &m_doc;
    int m_filter; // never read but to refill the list after a copy
    QButtonGroup *m_kinds;
    QListWidget *m_items;
    QListWidget *m_vpds;
    QLineEdit *m_title;
    QPushButton *m_done;
    QPushButton *m_copy;
};

// The Copy command: runs the dialog on the document.
void RunCopyItems(CVesperonDoc &doc, QWidget *parent);
