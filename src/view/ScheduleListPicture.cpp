#include "view/ScheduleListPicture.h"

#include "app/VesperonDoc.h"
#include "schedules/ScheduleEntries.h"
#include "show/ShowSurface.h"
#include "store/ConfigSet.h"
#include "store/ScheduleItemSet.h"

#include <QPainter>
#include <algorithm>

namespace {

QString leftText(CVesperonDoc &doc, int itemId)
{
    return doc.displayFile ? TrimTrailingBlanks(doc.ItemFileName(itemId))
                           : doc.ItemHeading2(itemId);
}

} // namespace

void DrawScheduleList(QPainter &painter, CVesperonDoc &doc)
{
    const CConfigSet &config = doc.configSet();
    ShowSurface surface(painter, MarkupPalette());
    surface.selectFont(config.m_Print_Font);
    surface.setTextColour(Qt::black);
    surface.setOpaqueBackground(true, Qt::white);
    const int x = config.m_Margin;

    CScheduleItemSet &entries = doc.scheduleItemSet();
    entries.Query(QStringLiteral("Schedule_ID=%1").arg(doc.currentScheduleID),
                  QStringLiteral("Item_Order"));

    int w = 0;
    for (; !entries.IsEOF(); entries.MoveNext()) {
        w = std::max(w, surface.textExtent(leftText(doc, entries.m_Item_ID)).width());
    }
    if (w > 0) {
        w += 20;
    }

    int y = 0;
    if (entries.GetRecordCount() > 0) {
        entries.MoveFirst();
    }
    for (; !entries.IsEOF(); entries.MoveNext()) {
        if (w > 0) {
            surface.drawText(x, y, leftText(doc, entries.m_Item_ID));
        }
        const QString title = doc.ItemTitle(entries.m_Item_ID);
        surface.drawText(x + w, y, title);
        y += surface.textExtent(title).height();
    }
}
