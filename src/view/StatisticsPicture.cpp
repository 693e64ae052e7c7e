/*
 * Reads the titles of the document's statistics rows in one step and paints the table in another,
 * so the painting works from a ready list. Both steps walk the rows by the same index, so the
 * titles must be read again whenever the table changes, before it is drawn.
 */
#include "view/StatisticsPicture.h"

#include "document/VesperonDoc.h"
#include "search/UsageStatistics.h"
#include "show/ShowSurface.h"
#include "store/ConfigSet.h"

#include <QPainter>
#include <algorithm>

StatisticsTitles ReadStatisticsTitles(CVesperonDoc &doc)
{
    StatisticsTitles read;
    const StatisticsTable &table = doc.stats();
    for (int row = 0; row < table.statRows; ++row) {
        read.titles << StatisticsItemTitle(doc, table.statItemIds[size_t(row)]);
    }
    return read;
}

void DrawStatistics(QPainter &painter, const CVesperonDoc &doc, const StatisticsTitles &read)
{
    ShowSurface surface(painter, MarkupPalette());
    surface.selectDefaultFont();
    surface.setTextColour(Qt::black);
    surface.setOpaqueBackground(true, Qt::white);
    const StatisticsTable &table = doc.stats();
    const int x = doc.configSet().m_Margin;

    const QStringList &titles = read.titles;
    int w = 0;
    for (int row = 0; row < table.statRows; ++row) {
        // The widest title sets the column for all rows: at 130 wide, w ends as 150, and with a
        // margin of 10 the counts start at 160 and the schedules at 200.
        w = std::max(w, surface.textExtent(titles.at(row)).width());
    }
    w += 20;

    int y = 0;
    surface.drawText(x, y, QStringLiteral("Item"));
    surface.drawText(x + w, y, QStringLiteral("Used"));
    surface.drawText(x + w + 40, y, QStringLiteral("Schedule"));
    y += surface.fontHeight();
    for (int row = 0; row < table.statRows; ++row) {
        surface.drawText(x, y, titles.at(row));
        surface.drawText(x + w, y, QString::number(table.statCounts[size_t(row)]));
        surface.drawText(x + w + 40, y, table.statScheduleNames.at(row));
        // The step down is the title's own height, measured row by row.
        y += surface.textExtent(titles.at(row)).height();
    }
}
