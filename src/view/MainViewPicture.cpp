#include "view/MainViewPicture.h"

#include "app/VesperonDoc.h"
#include "view/ScheduleListPicture.h"

void DrawMainViewPicture(QPainter &painter, CVesperonDoc &doc)
{
    if (doc.searchResults) {
        return; // search-results picture: not drawn yet
    }
    if (doc.printableItem) {
        return; // song-sheet picture: not drawn yet
    }
    if (doc.statistics) {
        return; // statistics table: not drawn yet
    }
    if (!doc.previewItem && doc.currentScheduleID > 0) {
        DrawScheduleList(painter, doc);
    }
}
