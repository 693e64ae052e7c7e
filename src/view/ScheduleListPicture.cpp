#include "view/ScheduleListPicture.h"

#include "document/VesperonDoc.h"
#include "document/ScheduleEntries.h"
#include "show/ShowSurface.h"
#include "store/ConfigSet.h"
#include "store/ScheduleItemSet.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

QString leftText(CVesperonDoc &doc, int itemId)
{
    return doc.modes.displayFile ? TrimTrailingBlanks(doc.ItemFileName(itemId))
                           : doc.ItemHeading2(itemId);
}

struct ListLine
{
    QString left;
    QString title;
    int y = 0;
    int height = 0;
    int itemId = 0;
};

// Where every line of the list goes, measured in the surface's print font.
struct ListLayout
{
    int x = 0;
    int w = 0; // width of the left column, gap included; 0 without one
    std::vector<ListLine> lines;
    int height = 0;
};

ListLayout layOut(ShowSurface &surface, CVesperonDoc &doc)
{
    const CConfigSet &config = doc.configSet();
    surface.selectFont(config.m_Print_Font);
    ListLayout layout;
    layout.x = config.m_Margin;

    CScheduleItemSet &entries = doc.scheduleItemSet();
    QueryScheduleEntries(entries, doc.selection.currentScheduleID);
    for (; !entries.IsEOF(); entries.MoveNext()) {
        ListLine line;
        line.left = leftText(doc, entries.m_Item_ID);
        line.title = doc.ItemTitle(entries.m_Item_ID);
        line.itemId = entries.m_Item_ID;
        line.y = layout.height;
        line.height = surface.textExtent(line.title).height();
        layout.w = std::max(layout.w, surface.textExtent(line.left).width());
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
    }
    if (layout.w > 0) {
        layout.w += 20;
    }
    return layout;
}

} // namespace

void DrawScheduleList(QPainter &painter, CVesperonDoc &doc, int liveEntry)
{
    ShowSurface surface(painter, MarkupPalette());
    const ListLayout layout = layOut(surface, doc);
    surface.setTextColour(Qt::black);
    const QColor live(255, 214, 102); // a light amber, readable under black text
    for (int i = 0; i < int(layout.lines.size()); ++i) {
        const ListLine &line = layout.lines[size_t(i)];
        if (i == liveEntry) {
            const QRect band(0, line.y, painter.device()->width(), line.height);
            painter.fillRect(band, live);
            surface.setOpaqueBackground(true, live);
        } else {
            surface.setOpaqueBackground(true, Qt::white);
        }
        if (layout.w > 0) {
            surface.drawText(layout.x, line.y, line.left);
        }
        surface.drawText(layout.x + layout.w, line.y, line.title);
    }
}

int ScheduleListHeight(QPainter &painter, CVesperonDoc &doc)
{
    ShowSurface surface(painter, MarkupPalette());
    return layOut(surface, doc).height;
}

std::vector<ScheduleListRow> ScheduleListRows(QPainter &painter, CVesperonDoc &doc)
{
    ShowSurface surface(painter, MarkupPalette());
    std::vector<ScheduleListRow> rows;
    for (const ListLine &line : layOut(surface, doc).lines) {
        rows.push_back({line.y, line.height, line.itemId});
    }
    return rows;
}

int ScheduleListRowAt(const std::vector<ScheduleListRow> &rows, int y)
{
    for (int i = 0; i < int(rows.size()); ++i) {
        if (y >= rows[size_t(i)].top && y < rows[size_t(i)].top + rows[size_t(i)].height) {
            return i;
        }
    }
    return -1;
}
