/*
 * Builds the filter buttons and the item list they control. A button's group id is the filter
 * number that FillItemList takes, and each entry it adds carries its item ID for ItemIdOf to read
 * back.
 */
#include "widgets/ItemListUi.h"

#include "document/ItemFilters.h"
#include "document/VesperonDoc.h"
#include "store/ItemsSet.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {
constexpr int kItemIdRole = Qt::UserRole + 1;
}

QButtonGroup *AddKindRadios(QWidget *owner, QBoxLayout *column)
{
    auto *group = new QButtonGroup(owner);
    column->addWidget(new QLabel(QCoreApplication::translate("ItemList", "Filter:"), owner));
    // n serves both as the index of the filter and as the button's group id; the object name uses
    // the filter's radioId instead.
    for (int n = 0; n < ItemFilters::kCount; ++n) {
        const ItemFilters::Filter &f = ItemFilters::filter(n);
        auto *radio = new QRadioButton(QCoreApplication::translate("ItemFilters", f.label), owner);
        radio->setObjectName(QStringLiteral("filter%1").arg(f.radioId));
        group->addButton(radio, n);
        column->addWidget(radio);
    }
    column->addStretch();
    return group;
}

void FillItemList(CVesperonDoc &doc, QListWidget &list, int filterNumber)
{
    CItemsSet &items = doc.itemsSet();
    list.clear();
    items.Query(ItemFilters::recordFilter(doc, filterNumber),
                ItemFilters::titleSort(doc.database()));
    doc.leaveSearchResults();
    for (; !items.IsEOF(); items.MoveNext()) {
        // Constructing the entry with the list as parent appends it, so the record set's order is
        // kept.
        auto *entry = new QListWidgetItem(items.m_Title, &list);
        entry->setData(kItemIdRole, items.m_ID);
    }
}

int ItemIdOf(const QListWidgetItem *entry)
{
    // Gives 0 for a null entry, such as when no row is current.
    return entry ? entry->data(kItemIdRole).toInt() : 0;
}
