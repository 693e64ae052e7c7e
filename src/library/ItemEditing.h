#pragma once

#include <QString>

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
