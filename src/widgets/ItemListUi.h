#pragma once

#include <QButtonGroup>

class CVesperonDoc;
class QBoxLayout;
class QListWidget;
class QListWidgetItem;

// The "Filter:" column of the item editor and the copy dialog: six radio
// buttons (All ... Pictures), none checked at first; the group's id of a
// button is its filter number.
QButtonGroup *AddKindRadios(QWidget *owner, QBoxLayout *column);

// Lists the current VPD's items of the filter's kind: sets the items record
// set's filter and title sort, requeries it, switches the search-results
// picture off, and adds each row's title, first to last, keeping the row's
// ID with its entry (ItemIdOf). The list never sorts on its own.
void FillItemList(CVesperonDoc &doc, QListWidget &list, int filterNumber);

// The item ID kept with an entry of a list filled by FillItemList.
int ItemIdOf(const QListWidgetItem *entry);
