/*
 * Turns the current schedule into a list of measured lines, paints that list and finds the entry
 * at a given height. The library is read once, during layout; drawing and hit testing use only the
 * stored tops and heights, so a position maps to the right entry as long as both are given the
 * same layout.
 */
#include "view/ScheduleListPicture.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "show/ShowSurface.h"
#include "store/ConfigSet.h"
#include "store/ScheduleItemSet.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

QString leftText(CVesperonDoc &doc, int itemId)
{
    return doc.modes().displayFile ? TrimTrailingBlanks(doc.ItemFileName(itemId))
                                   : doc.ItemHeading2(itemId);
}

ScheduleListLayout layOut(ShowSurface &surface, CVesperonDoc &doc)
{
    const CConfigSet &config = doc.configSet();
    ScheduleListLayout layout;
    layout.font = config.m_Print_Font;
    layout.x = config.m_Margin;
    // The font has to be selected before the loop, since textExtent measures with the surface's
    // current font.
    surface.selectFont(layout.font);

    CScheduleItemSet &entries = doc.scheduleItemSet();
    QueryScheduleEntries(entries, doc.selection().currentScheduleID);
    for (; !entries.IsEOF(); entries.MoveNext()) {
        ScheduleListLine line;
        line.left = leftText(doc, entries.m_Item_ID);
        line.title = doc.ItemTitle(entries.m_Item_ID);
        line.itemId = entries.m_Item_ID;
        line.top = layout.height;
        line.height = surface.textExtent(line.title).height();
        layout.leftWidth = std::max(layout.leftWidth, surface.textExtent(line.left).width());
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
    }
    // The gap is added only to a column that has text. A width of 0 stays 0, which tells
    // DrawScheduleList to leave the column out.
    if (layout.leftWidth > 0) {
        layout.leftWidth += 20;
    }
    return layout;
}

} // namespace

ScheduleListLayout LayOutScheduleList(QPainter &painter, CVesperonDoc &doc)
{
    ShowSurface surface(painter, MarkupPalette());
    return layOut(surface, doc);
}

void DrawScheduleList(QPainter &painter, const ScheduleListLayout &list, int liveEntry)
{
    ShowSurface surface(painter, MarkupPalette());
    surface.selectFont(list.font);
    surface.setTextColour(Qt::black);
    const QColor live(255, 214, 102); // a light amber, readable under black text
    for (int i = 0; i < int(list.lines.size()); ++i) {
        const ScheduleListLine &line = list.lines[size_t(i)];
        if (i == liveEntry) {
            const QRect band(0, line.top, painter.device()->width(), line.height);
            painter.fillRect(band, live);
            surface.setOpaqueBackground(true, live);
        } else {
            // The background stays set on the surface from row to row, so without this the rows
            // after the live one would keep its amber.
            surface.setOpaqueBackground(true, Qt::white);
        }
        if (list.leftWidth > 0) {
            surface.drawText(list.x, line.top, line.left);
        }
        surface.drawText(list.x + list.leftWidth, line.top, line.title);
    }
}

int ScheduleListRowAt(const ScheduleListLayout &list, int y)
{
    for (int i = 0; i < int(list.lines.size()); ++i) {
        const ScheduleListLine &line = list.lines[size_t(i)];
        if (y >= line.top && y < line.top + line.height) {
            return i;
        }
    }
    return -1;
}
