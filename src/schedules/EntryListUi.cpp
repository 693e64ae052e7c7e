/*
 * Fills list widgets with schedule or item entries, showing the visible part and storing the whole
 * entry in the row's data. Rows are written through SetEntry() and read back through EntryText(),
 * so the shown text is never parsed for the numbers.
 */
#include "schedules/EntryListUi.h"

#include "document/ScheduleEntries.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

class NoFocusFrameUnlessSelected : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Must follow the base call, which fills in the state; only the painting changes, the row
        // keeps its focus.
        if (!(option->state & QStyle::State_Selected)) {
            option->state &= ~QStyle::State_HasFocus;
        }
    }
};

} // namespace

void PrepareEntryList(QListWidget &list)
{
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSortingEnabled(false);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    list.setItemDelegate(new NoFocusFrameUnlessSelected(&list));
}

void AddEntries(QListWidget &list, const QStringList &entries)
{
    for (const QString &entry : entries) {
        auto *item = new QListWidgetItem;
        SetEntry(*item, entry);
        list.addItem(item);
    }
}

void SetEntry(QListWidgetItem &item, const QString &entry)
{
    item.setText(VisibleTextOfEntry(entry));
    item.setData(EntryRole, entry);
}

QString EntryText(const QListWidgetItem &item)
{
    return item.data(EntryRole).toString();
}

QString SelectedEntryText(const QListWidget &list)
{
    const QList<QListWidgetItem *> selected = list.selectedItems();
    // Single selection leaves at most one row here, so the first is the only one.
    return selected.isEmpty() ? QString() : EntryText(*selected.first());
}
