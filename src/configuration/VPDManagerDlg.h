#pragma once

#include <QDialog>
#include <optional>

class CVesperonDoc;
class QLineEdit;
class QListWidget;
class QPushButton;

// "VPD Manager": adds, renames and deletes VPDs. Each list entry keeps its
// VPD's ID, so the entry the operator picks names its row whatever order
// the names sort in. Edit and Delete act on the chosen VPD; they are
// disabled while none is chosen (on opening, and after Add, Edit or Delete
// have filled the list again). The dialog has no OK or Cancel: it is
// closed with the close box or Escape.
class CVPDManagerDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("list1006", "button1011").
    enum class Control
    {
        VpdList = 1006,
        Add = 1011,
        NameEdit = 1021,
        Edit = 1055,
        Delete = 1056,
    };

    // May throw DatabaseError.
    explicit CVPDManagerDlg(CVesperonDoc &doc, QWidget *parent = nullptr);

    // The chosen VPD's ID; none while no VPD is chosen.
    std::optional<int> chosenVPD() const { return m_chosenId; }
    bool hasUnsavedChange() const { return m_unsaved; }

    void OnSelectionChanged();
    void OnNameEdited();
    void OnAdd();
    void OnEdit();
    void OnDelete();

public slots:
    // Closing asks first while a changed name is not saved.
    void reject() override;

private:
    void fill();
    // Selects, without choosing it, the first entry named name (ignoring case).
    void highlight(const QString &name);
    // Selects the chosen VPD's entry again, or none.
    void restoreSelection();
    void setSelectedRow(int row);
    int selectedRow() const;
    void noneChosen();

    CVesperonDoc &m_doc;
    std::optional<int> m_chosenId;
    QString m_chosenName; // its name as listed when chosen: a rename compares with it
    bool m_unsaved = false;

    QListWidget *m_list;
    QLineEdit *m_name;
    QPushButton *m_add;
    QPushButton *m_edit;
    QPushButton *m_delete;
};

// The VPD Manager command.
void RunVPDManager(CVesperonDoc &doc, QWidget *parent);
