#include "search/UsageStatistics.h"

#include "document/ItemUsage.h"
#include "document/VesperonDoc.h"
#include "store/CountOccurrenceSet.h"
#include "store/Database.h"
#include "store/ItemCodes.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

constexpr int kMaxRows = StatisticsTable::kMaxStatistics;

// The grouped count over the uses of items in schedules, per item and VPD.
void setUsageJoin(CCountOccurrenceSet &count, const QString &countExpression, const QString &having,
                  const QString &direction)
{
    count.m_ListColumn = QStringLiteral("[Item ID]");
    count.m_CountExpression = countExpression;
    count.m_From = QStringLiteral(
        "Schedules INNER JOIN [schedule items] ON Schedules.ID = [schedule items].Schedule_ID");
    count.m_GroupBy = QStringLiteral("[schedule items].[Item ID], Schedules.VPD");
    count.m_Having = having;
    count.m_Direction = direction;
}

struct Rows
{
    std::vector<int> ids;
    std::vector<int> counts;
    QStringList names;

    int size() const { return int(ids.size()); }
    void append(int id, int count, const QString &name)
    {
        ids.push_back(id);
        counts.push_back(count);
        names << name;
    }
};

// Each item once, in the order of its newest use, with the newest schedule
// holding it; its count is its uses in the schedules read until the fiftieth
// item was added.
Rows mostRecentlyUsed(CVesperonDoc &doc)
{
    Rows rows;
    QSqlQuery q = doc.database().query(
        QStringLiteral(
            "SELECT Schedules.[Name], [schedule items].[Item ID] FROM Schedules INNER JOIN "
            "[schedule items] ON Schedules.ID = [schedule items].Schedule_ID WHERE "
            "Schedules.VPD=? ORDER BY Schedules.ID DESC, [schedule items].Item_Order, "
            "[schedule items].ID"),
        {doc.selection().currentVPD});
    while (rows.size() < kMaxRows && q.next()) {
        const int itemId = q.value(1).toInt();
        const auto at = std::find(rows.ids.begin(), rows.ids.end(), itemId);
        if (at != rows.ids.end()) {
            ++rows.counts[size_t(at - rows.ids.begin())];
        } else {
            rows.append(itemId, 1, q.value(0).toString());
        }
    }
    throwIfFailed(q.lastError().type() == QSqlError::NoError, q);
    return rows;
}

Rows counted(CVesperonDoc &doc, Statistic which)
{
    CCountOccurrenceSet count(&doc.database());
    const QString having = QStringLiteral("Schedules.VPD=%1").arg(doc.selection().currentVPD);
    switch (which) {
    case Statistic::MostUsed:
        setUsageJoin(count, QStringLiteral("COUNT(*)"), having, QStringLiteral("DESC"));
        break;
    case Statistic::LeastUsed:
        setUsageJoin(count, QStringLiteral("COUNT(*)"), having, QStringLiteral("ASC"));
        break;
    default:
        // The highest schedule ID using the item: its latest use. The item
        // whose latest use is oldest comes first; one in last Sunday's
        // schedule is not least recently used however early it began.
        setUsageJoin(count, QStringLiteral("max(schedules.ID)"), having, QStringLiteral("ASC"));
        break;
    }
    count.Open();
    Rows rows;
    std::vector<int> lastSchedules;
    for (; !count.IsEOF() && rows.size() < kMaxRows; count.MoveNext()) {
        if (which == Statistic::LeastRecentlyUsed) {
            rows.append(count.m_LISTNUM, 0, QString());
            lastSchedules.push_back(count.m_TOTAL);
        } else {
            rows.append(count.m_LISTNUM, count.m_TOTAL, QString());
        }
    }
    count.Close();
    for (size_t i = 0; i < lastSchedules.size(); ++i) {
        rows.names[int(i)] = doc.ScheduleName(lastSchedules[i]);
    }
    return rows;
}

} // namespace

void FillStatistics(CVesperonDoc &doc, Statistic which)
{
    Rows rows = which == Statistic::MostRecentlyUsed ? mostRecentlyUsed(doc) : counted(doc, which);
    StatisticsTable table;
    table.statRows = rows.size();
    table.statItemIds = std::move(rows.ids);
    table.statCounts = std::move(rows.counts);
    table.statScheduleNames = std::move(rows.names);
    doc.setStatistics(std::move(table));
}

void ShowStatistics(CVesperonDoc &doc, Statistic which)
{
    FillStatistics(doc, which);
    doc.showStatistics();
}

QString StatisticsItemTitle(CVesperonDoc &doc, int itemId)
{
    return doc.ItemTitle(itemId);
}

namespace {

QString statisticsText(CVesperonDoc &doc, const QString &rowEnd)
{
    const StatisticsTable &table = doc.stats();
    QString text;
    for (int row = 0; row < table.statRows; ++row) {
        text += StatisticsItemTitle(doc, table.statItemIds[size_t(row)]) + QStringLiteral(" : ") +
                QString::number(table.statCounts[size_t(row)]) + QStringLiteral(" : ") +
                table.statScheduleNames.at(row) + rowEnd;
    }
    return text;
}

} // namespace

QString StatisticsClipboardText(CVesperonDoc &doc)
{
    return statisticsText(doc, QStringLiteral("\n\r\n\r"));
}

QString StatisticsLines(CVesperonDoc &doc)
{
    return statisticsText(doc, QStringLiteral("\n"));
}

namespace {

struct Companion
{
    QString title;
    int times = 0;
};

// The chord sheets scheduled beside item itemId in the given schedules (a
// schedule named twice counts twice), each title once with how often it
// came, most often first; equal counts keep the order they were first met.
std::vector<Companion> companions(CVesperonDoc &doc, int itemId, const std::vector<int> &schedules)
{
    std::vector<Companion> list;
    CScheduleItemSet entries(&doc.database());
    CItemsSet &items = doc.lookupItemsSet();
    for (int scheduleId : schedules) {
        entries.Query(QStringLiteral("[Schedule_ID]=%1").arg(scheduleId),
                      QStringLiteral("ID DESC"));
        for (; !entries.IsEOF(); entries.MoveNext()) {
            if (entries.m_Item_ID == itemId) {
                continue;
            }
            items.Query(QStringLiteral("[ID]=%1").arg(entries.m_Item_ID), items.m_strSort);
            if (items.IsEOF() || items.m_Subtype != ItemKind::ChordSheet) {
                continue;
            }
            const QString &title = items.m_Title;
            auto at = std::find_if(list.begin(), list.end(),
                                   [&](const Companion &c) { return c.title == title; });
            if (at == list.end()) {
                list.push_back(Companion{title, 1});
            } else {
                ++at->times;
            }
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Companion &a, const Companion &b) { return a.times > b.times; });
    return list;
}

} // namespace

QString ItemUsageText(CVesperonDoc &doc, int itemId)
{
    QString text = StatisticsItemTitle(doc, itemId) + QStringLiteral(" last 5 uses in:");

    // The most recently added uses first. An entry whose schedule is gone
    // is no use: it would show as an unknown schedule and bring companions
    // from nowhere.
    CScheduleItemSet uses(&doc.database());
    uses.Query(QStringLiteral("[Item ID]=%1 AND [Schedule_ID] IN (SELECT [ID] FROM [Schedules])")
                   .arg(itemId),
               QStringLiteral("ID DESC"));
    std::vector<int> lastSchedules;
    for (; !uses.IsEOF() && lastSchedules.size() < 10; uses.MoveNext()) {
        if (lastSchedules.size() < 5) {
            text += QLatin1Char('\n') + doc.ScheduleName(uses.m_Schedule_ID);
        }
        lastSchedules.push_back(uses.m_Schedule_ID);
    }

    text += QStringLiteral("\n\n") + TotalUsageText(doc, itemId);

    text += QStringLiteral("\n\nLast 10 uses included (times):\n");
    for (const Companion &c : companions(doc, itemId, lastSchedules)) {
        text += QStringLiteral("%1 (%2)\n")
                    .arg(c.title, QStringLiteral("%1").arg(c.times, 2, 10, QLatin1Char('0')));
    }
    return text;
}
