#pragma once

#include <QString>

class CConfigSet;
class CDatabase;
class CItemsSet;
class CVesperonDoc;

// The kinds by which the item editor and the copy dialog list the items of
// the current VPD. The filter number is the radio button's; the kind
// (items column Subtype) of an item made under it is the number minus one.
namespace ItemFilters {

constexpr int kUnset = -1;
constexpr int kAll = 0;
constexpr int kCount = 6;

struct Filter
{
    int number;
    int radioId;       // the dialogs' control id
    const char *label; // the radio button's text
    const char *word;  // what New calls an item of this kind
};

// All, Titles, Songs, Liturgy, Chords, Pictures, in filter-number order.
const Filter &filter(int number);

// The record-set filter: "VPD=%d" for All, else "Subtype=%d and VPD=%d".
QString recordFilter(const CVesperonDoc &doc, int number);
// The word of New's question; "thingy" while no filter is chosen.
QString newItemWord(int number);
// The layout code of a new item: 0 for All and while unset, else the
// configured default of that kind (Screen1_default ... Screen5_default).
int newItemLayout(const CConfigSet &config, int number);
// The kind (Subtype) of a new item: number - 1; kind -1 also while unset.
int newItemKind(int number);
// The word for an item of kind subtype: "title", "song", "liturgy",
// "chords", "picture"; "item" for a kind the program does not know.
QString kindWord(int subtype);

// The order in which item lists show titles. A list shows its rows in
// exactly the order of the query (it never sorts on its own), so a list
// position always names the row it shows; ID orders equal titles.
QString titleSort(const CDatabase &db);

// Moves items to the row that list position 'position' shows and checks it
// is the item 'itemId'. When the rows have moved since the list was filled
// (another writer), the row with that ID is looked up instead. Returns
// false, standing past the end, when no row has that ID.
bool moveToListedItem(CItemsSet &items, int position, int itemId);

} // namespace ItemFilters
