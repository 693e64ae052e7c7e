#pragma once

#include "prompter/Prompter.h"

#include <QDialog>
#include <QStringList>

class CVesperonDoc;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Schedule Manager": builds, reorders, renames, deletes and copies the
// schedules of the current VPD from the items of any VPD. The content list
// is written into a schedule only by Save or New.
class CScheduleManagerDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("list1015", "button3").
    enum class Control
    {
        Done = 2,
        Save = 3,
        New = 4,
        Clear = 5,
        Rename = 6,
        Delete = 7,
        LibraryList = 1009,
        ContentList = 1010,
        Add = 1011,
        Remove = 1012,
        MoveUp = 1013,
        MoveDown = 1014,
        ScheduleList = 1015,
        TransposeEdit = 1026,
        VpdCombo = 1031,
        Copy = 1044,
        LibraryFilter = 1045,
    };

    explicit CScheduleManagerDlg(CVesperonDoc &doc, QWidget *parent = nullptr);

    // The content list's entries, in order.
    QStringList contentEntries() const;

    void OnKind(int filterNumber);
    void OnVpdChanged(int index);
    void OnScheduleSelected();
    void OnContentSelected();
    void OnAdd();
    // Return in the library's filter line: adds the row it chooses (the
    // selected one, or the only one shown) and keeps the line for the next.
    void OnFilterReturn();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnClear();
    void OnSave();
    void OnNew();
    void OnRename();
    void OnDelete();
    void OnCopy();

    // Done, Escape and closing the window: a changed list is offered for
    // saving first, and Cancel keeps the dialog open as it was.
    void done(int result) override;

private:
    void fillSchedules();
    void fillLibrary();
    void loadContent(int scheduleId);
    // Empties the content list; the edit then belongs to no entry.
    void clearContent();
    void unlinkEdit();
    void linkEdit(int row);
    // Takes the edit's value into the entry it belongs to. False (after
    // saying why) when the value is refused.
    bool takeEditValue();
    void moveContent(int from, int to);
    int selectedScheduleRow() const;
    int scheduleIdAt(int row) const;
    int rowOfSchedule(int scheduleId) const; // -1: not listed
    void selectScheduleRow(int row);         // without loading its content

    // Before the list is left (closing, another schedule): when it differs
    // from what its schedule holds, asks "Save the changes to ...?". False
    // when the operator stays: Cancel, a refused transposition or a failed
    // write.
    bool confirmLeaving();
    // Writes the content into the schedule of row; false when not written.
    bool writeInto(int row);
    // Offers the list for a new schedule, named in the name dialog (preset
    // with name); true when it was written. The new schedule is selected.
    bool saveAsNew(const QString &name);
    // The schedule of row was deleted by another program: says so, takes it
    // off the list, keeps the content and offers to save it anew. True when
    // it was saved.
    bool scheduleGone(int row, const QString &newName, Prompter::Answer offerDefault);

    CVesperonDoc &m_doc;
    int m_kind = -1; // the library's kind filter; -1: none chosen
    int m_libraryVpd = 0;
    int m_editRow = -1; // the content entry the edit belongs to; -1: none
    // The schedule whose content the list started from (0: none) and that
    // content as last loaded or saved: leaving a list that differs asks.
    int m_shownSchedule = 0;
    QStringList m_savedEntries;

    QListWidget *m_schedules;
    QListWidget *m_content;
    QListWidget *m_library;
    QLineEdit *m_libraryFilter;
    QButtonGroup *m_kinds;
    QComboBox *m_vpds;
    QLineEdit *m_transpose;
    QPushButton *m_save;
};

// The Schedule command: switches the other pictures off, runs the schedule
// manager and afterwards reads the current schedule's entries again.
void RunScheduleManager(CVesperonDoc &doc, QWidget *parent);
