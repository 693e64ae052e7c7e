/*
 * Turns a filter number into what the item lists and New need: a record-set condition, a word, a
 * layout code and a kind. One table, indexed by filter number, supplies the words, and an item's
 * kind is its filter number minus one throughout. Moving to a listed item relies on the list and
 * the record set sharing one order.
 */
#include "document/ItemFilters.h"

#include "document/VesperonDoc.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/ItemsSet.h"

#include <QCoreApplication>
#include <array>

namespace ItemFilters {

namespace {

// An entry's place must equal its number, since lookups index by it. The texts are only marked for
// translation here: newItemWord translates the word, while filter hands out both texts
// untranslated.
const std::array<Filter, kCount> kFilters = {{
    {0, 1002, QT_TRANSLATE_NOOP("ItemFilters", "All"), QT_TRANSLATE_NOOP("ItemFilters", "item")},
    {1, 1003, QT_TRANSLATE_NOOP("ItemFilters", "Titles"),
     QT_TRANSLATE_NOOP("ItemFilters", "title")},
    {2, 1004, QT_TRANSLATE_NOOP("ItemFilters", "Songs"), QT_TRANSLATE_NOOP("ItemFilters", "song")},
    {3, 1005, QT_TRANSLATE_NOOP("ItemFilters", "Liturgy"),
     QT_TRANSLATE_NOOP("ItemFilters", "liturgy")},
    {4, 1009, QT_TRANSLATE_NOOP("ItemFilters", "Chords"),
     QT_TRANSLATE_NOOP("ItemFilters", "chords")},
    {5, 1012, QT_TRANSLATE_NOOP("ItemFilters", "Pictures"),
     QT_TRANSLATE_NOOP("ItemFilters", "picture")},
}};

} // namespace

// number must be 0 to 5; kUnset turns into a huge index, for which at throws std::out_of_range.
const Filter &filter(int number)
{
    return kFilters.at(size_t(number));
}

QString recordFilter(const CVesperonDoc &doc, int number)
{
    if (number <= kAll) {
        return QStringLiteral("VPD=%1").arg(doc.selection().currentVPD);
    }
    // Filter 2 gives Subtype=1 followed by the document's VPD clause.
    return QStringLiteral("Subtype=%1").arg(number - 1) + doc.VPDClause();
}

QString newItemWord(int number)
{
    if (number < 0 || number >= kCount) {
        return QCoreApplication::translate("ItemFilters", "thingy");
    }
    return QCoreApplication::translate("ItemFilters", kFilters.at(size_t(number)).word);
}

int newItemLayout(const CConfigSet &config, int number)
{
    switch (number) {
    case 1:
        return config.m_Screen1_default;
    case 2:
        return config.m_Screen2_default;
    case 3:
        return config.m_Screen3_default;
    case 4:
        return config.m_Screen4_default;
    case 5:
        return config.m_Screen5_default;
    default:
        return 0;
    }
}

int newItemKind(int number)
{
    return number <= kAll ? -1 : number - 1;
}

// Kind 4 becomes filter 5, "picture"; kind 5 would be filter 6, outside the table, and so reads
// "item".
QString kindWord(int subtype)
{
    return newItemWord(subtype >= 0 && subtype + 1 < kCount ? subtype + 1 : kAll);
}

QString titleSort(const CDatabase &db)
{
    // Case does not part titles that a reader sees as neighbours.
    return SqlDialect::caseInsensitiveOrder(db.kind(), QStringLiteral("Title"));
}

bool moveToListedItem(CItemsSet &items, int position, int itemId)
{
    // List positions count from 0, the record set's from 1.
    items.SetAbsolutePosition(position + 1);
    if (!items.IsEOF() && items.m_ID == itemId) {
        return true;
    }
    for (items.MoveFirst(); !items.IsEOF(); items.MoveNext()) {
        if (items.m_ID == itemId) {
            return true;
        }
    }
    return false;
}

} // namespace ItemFilters
