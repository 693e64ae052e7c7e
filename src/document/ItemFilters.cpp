#include "document/ItemFilters.h"

#include "document/VesperonDoc.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/ItemsSet.h"

#include <array>

namespace ItemFilters {

namespace {

const std::array<Filter, kCount> kFilters = {{
    {0, 1002, "All", "item"},
    {1, 1003, "Titles", "title"},
    {2, 1004, "Songs", "song"},
    {3, 1005, "Liturgy", "liturgy"},
    {4, 1009, "Chords", "chords"},
    {5, 1012, "Pictures", "picture"},
}};

} // namespace

const Filter &filter(int number)
{
    return kFilters.at(size_t(number));
}

QString recordFilter(const CVesperonDoc &doc, int number)
{
    if (number <= kAll) {
        return QStringLiteral("VPD=%1").arg(doc.selection().currentVPD);
    }
    return QStringLiteral("Subtype=%1").arg(number - 1) + doc.VPDClause();
}

QString newItemWord(int number)
{
    if (number < 0 || number >= kCount) {
        return QStringLiteral("thingy");
    }
    return QString::fromLatin1(kFilters.at(size_t(number)).word);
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

QString titleSort(const CDatabase &db)
{
    // Case does not part titles that a reader sees as neighbours.
    return SqlDialect::caseInsensitiveOrder(db.kind(), QStringLiteral("Title"));
}

bool moveToListedItem(CItemsSet &items, int position, int itemId)
{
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
