#include "view/StatisticsPicture.h"

#include "document/VesperonDoc.h"
#include "search/UsageStatistics.h"
#include "show/ShowSurface.h"
#include "store/ConfigSet.h"

#include <QPainter>
#include <algorithm>

void DrawStatistics(QPainter &painter, CVesperonDoc &doc)
{
    ShowSurface surface(painter, MarkupPalette());
    surface.selectDefaultFont();
    surface.setTextColour(Qt::black);
    surface.setOpaqueBackground(true, Qt::white);
    const StatisticsTable &table = doc.stats;
    const int x = doc.configSet().m_Margin;

    QStringList titles;
    int w = 0;
    for (int row = 0; row < table.statRows; ++row) {
        titles << StatisticsItemTitle(doc, table.statItemIds[size_t(row)]);
        w = std::max(w, surface.textExtent(titles.last()).width());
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
        y += surface.textExtent(titles.at(row)).height();
    }
}
