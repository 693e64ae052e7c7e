#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

class CDatabase;
class CItemsSet;
class CVesperonDoc;

// What the item editor needs besides its widgets: which text columns a
// layout uses, how stored texts become edit texts and back, and the usage
// report of an item.
namespace ItemEditing {

// The text columns a layout code uses: they are loaded, enabled and saved.
struct LayoutColumns
{
    bool heading1 = false;
    bool field1 = false;
    bool heading2 = false;
    bool field2 = false;
    bool printable = false; // a chord sheet can be printed as a song sheet
};
LayoutColumns columnsOf(int layoutCode);

// Stored texts end their lines with CR LF; an edit shows plain lines.
QString editText(const QString &stored);
// What is written back for an edit's text: the stored text itself when the
// edit still shows exactly it (so a Save without typing changes no byte),
// else the edit's lines ended with CR LF.
QString storedText(const QString &edited, const QString &stored);
// A flag as stored: the stored value itself when the box still shows it
// (stores may keep true as -1), else 0 or 1.
int storedFlag(bool checked, int stored);

// What the editor's edits and flag boxes hold.
struct EditedTexts
{
    QString heading1, field1, heading2, field2, fileName;
    bool flags[4];
};
// The typed texts as one text to paste back: the headings, words and file
// name that hold anything, a blank line apart.
QString typedText(const EditedTexts &edited);

// Every column of the items record set's current row, as the editor loaded
// it: a save compares the row as it is read then with this, because the
// shared record set may have been read again since.
using ItemSnapshot = std::vector<std::pair<QString, QVariant>>;
ItemSnapshot snapshotOf(const CItemsSet &items);
// The columns whose values differ between two snapshots of one row.
QStringList differingColumns(const ItemSnapshot &a, const ItemSnapshot &b);
// The columns of an item in the operator's words ("the title"), once each.
QStringList fieldWords(const QStringList &columns);

// Reads the record set's rows again and stands it on item itemId; false
// when that item is no longer among them.
bool readAgain(CItemsSet &items, int itemId);

// Writes the edited texts (those columns shows) and flags into the items
// record set's current row, compared with the row as that set read it.
// Throws ChangedMeanwhile when someone else changed or deleted it since,
// DatabaseError otherwise; the set then stays as it was.
void writeEdits(CItemsSet &items, const EditedTexts &edited, const LayoutColumns &columns);
// The same over the row of itemId as it is stored now: the operator chose
// to keep their version over someone else's.
void writeEditsOver(CDatabase &db, int itemId, const EditedTexts &edited,
                    const LayoutColumns &columns);

// Inserts a new item titled title, in VPD vpd, from the items record set's
// current row as last read (kind, layout, colours, transposition, tempo and
// the texts its layout does not show) with the edited texts and flags over
// it, as Save would have written them. Used when that row has been deleted
// by another program, so the typed work is not lost. Throws DatabaseError.
void insertCopy(CItemsSet &items, const EditedTexts &edited, const QString &title, int vpd);

// "Item used in:" with the schedules that use item itemId, newest entry
// first, then "Total usage:" with one count per VPD in name order. Moves the
// schedule items record set (its sort is emptied after).
QString usageReport(CVesperonDoc &doc, int itemId);

} // namespace ItemEditing
