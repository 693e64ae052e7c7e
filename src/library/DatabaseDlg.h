#pragma once

#include "library/ItemEditing.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class CVesperonDoc;
class QButtonGroup;
class QCloseEvent;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// What the item editor asks of the rest of the program.
struct ItemEditorHooks
{
    // Starts the show (the view's Go) on the previewed item.
    std::function<void()> showGo;
    // After the editor closed with Printable: asks for the printing
    // transposition and shows the song sheet.
    std::function<void()> printable;
    // Writes item itemId out as a song file (the Export button).
    std::function<void(int itemId, QWidget *owner)> exportItem;
    // Whether a show runs: Preview waits until it has stopped, and an item
    // the show holds is not deleted meanwhile.
    std::function<bool()> showRunning;
    // Calls changed whenever the show starts or stops, for as long as
    // receiver (the editor) lives.
    std::function<void(QObject *receiver, std::function<void()> changed)> followShow;
    // Item itemId was saved (Save, Properties): a running show that holds it
    // shows the new texts.
    std::function<void(int itemId)> itemSaved;
};

// "Database": the item editor. Lists the current VPD's items of one kind,
// shows the chosen item's texts by its layout, and saves, creates, deletes,
// previews and reports on items. The list holds titles only; the document's
// items record set stands on the item being edited.
class CDatabaseDlg : public QDialog
{
    Q_OBJECT
public:
    // The controls' numbers, which name them ("list1006", "button2").
    enum class Control
    {
        Done = 1,
        Save = 2,
        New = 3,
        Delete = 7,
        Symbols = 8,
        Insert = 9,
        RemoveSymbol = 10,
        ShowSequence = 11,
        ItemList = 1006,
        Field1Edit = 1007,
        Heading1Edit = 1008,
        Heading2Edit = 1010,
        Field2Edit = 1011,
        Properties = 1016,
        Preview = 1017,
        Printable = 1018,
        SymbolEdit = 1041,
        FileNameEdit = 1046,
        Flag1Check = 1054, // the four flags follow on
        Flag2Check = 1055,
        Flag3Check = 1056,
        Flag4Check = 1057,
        PlaceChords = 1061,
        Export = 1062,
    };

    CDatabaseDlg(CVesperonDoc &doc, ItemEditorHooks hooks, QWidget *parent = nullptr);

    int filterNumber() const { return m_filter; }

    // The buttons, as the operator presses them.
    void OnFilter(int filterNumber);
    void OnSelectionChanged();
    void OnSave();
    void OnNew();
    void OnDelete();
    void OnShowSeq();
    void OnProperties();
    void OnPreview();
    void OnPrintable();
    void OnSymbols();
    void OnInsert();
    void OnRemoveSym();
    void OnPlaceChords();
    void OnExport();

    // Done: asks about typed changes first (see settleChanges).
    void OnDone();

    // Escape saves (the Save button carries the cancel role) when Save is
    // enabled and does nothing otherwise.
    void reject() override;

protected:
    // The title bar's close button closes the editor, asking first about
    // typed changes.
    void closeEvent(QCloseEvent *event) override;

private:
    // Typed changes to the loaded item that Save has not written.
    bool hasUnsavedChanges() const;
    // Before typed changes would be dropped: "Save the changes to <title>?"
    // Yes saves, No drops them; both return true. Cancel, or a save that did
    // not happen, returns false and leaves everything as it was.
    bool settleChanges();
    // Writes the edits into the loaded item (Save without its question).
    // Returns whether the typed work is now stored.
    bool saveLoaded();
    // The loaded item is gone from the library (another program deleted
    // it): says so and offers to store the typed text as a new item with the
    // gone item's kind, layout and look. Returns whether it was stored.
    bool offerSaveAsNew();
    // Puts the list selection back on the loaded item, without loading it.
    void reselectLoaded();
    // Someone else changed the loaded item (columns) since it was loaded:
    // Show theirs, Keep mine or Cancel. Returns whether the typed work is
    // now stored.
    bool settleConflict(const QStringList &columns);
    // Reads the listed items again and stands the items record set on the
    // loaded item, which becomes what later saves compare with. False when
    // it is no longer listed here.
    bool rereadLoaded();
    // The loaded item as it is stored now, in the edits.
    void showStored();
    ItemEditing::EditedTexts editedTexts() const;

    void fillList();
    void load(int position);
    void clearEdits();
    void setItemButtons(bool enabled);
    void enableSave() { setSaveEnabled(true); }
    void setSaveEnabled(bool enabled);
    bool showRuns() const { return m_hooks.showRunning && m_hooks.showRunning(); }
    // Preview: with an item loaded, and no show running.
    void updatePreview();
    void tellSaved(int itemId);

    CVesperonDoc &m_doc;
    ItemEditorHooks m_hooks;
    int m_filter = -1;
    int m_loadedId = 0;                         // the item last loaded into the edits; 0: none
    QString m_loadedTitle;                      // its title when loaded
    ItemEditing::ItemSnapshot m_loaded;         // its row when loaded: saves compare with it
    ItemEditing::LayoutColumns m_loadedColumns; // the texts its layout showed
    int m_flagValues[4] = {0, 0, 0, 0};         // what the flag boxes show after a refill

    QButtonGroup *m_filters;
    QListWidget *m_list;
    QLineEdit *m_heading1;
    QPlainTextEdit *m_field1;
    QLineEdit *m_heading2;
    QPlainTextEdit *m_field2;
    QLineEdit *m_fileName;
    QCheckBox *m_flag[4];
    QLineEdit *m_symbol;
    QPushButton *m_done, *m_save, *m_new, *m_properties, *m_preview, *m_printable, *m_delete,
        *m_showSeq, *m_removeSym, *m_symbols, *m_insert, *m_placeChords, *m_export;

    QStringList m_symbolList;
    int m_symbolPos = -1; // the entry Insert takes next; -1: none
};

// The Database command: runs the item editor and afterwards puts the
// current schedule back into the schedule items record set.
void RunItemEditor(CVesperonDoc &doc, QWidget *parent, ItemEditorHooks hooks);
