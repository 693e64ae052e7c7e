#include "view/MainViewPicture.h"

#include "document/VesperonDoc.h"
#include "view/ScheduleListPicture.h"
#include "view/SearchResultsPicture.h"
#include "view/SongSheet.h"
#include "view/StatisticsPicture.h"

#include <algorithm>

namespace {

enum class Picture
{
    None,
    SearchResults,
    SongSheet,
    Statistics,
    ScheduleList
};

Picture chosenPicture(const CVesperonDoc &doc)
{
    if (doc.modes.searchResults) {
        return Picture::SearchResults;
    }
    if (doc.modes.printableItem) {
        return Picture::SongSheet;
    }
    if (doc.modes.statistics) {
        return Picture::Statistics;
    }
    if (!doc.show.previewItem && doc.selection.currentScheduleID > 0) {
        return Picture::ScheduleList;
    }
    return Picture::None;
}

} // namespace

void DrawMainViewPicture(QPainter &painter, CVesperonDoc &doc)
{
    switch (chosenPicture(doc)) {
    case Picture::SearchResults:
        DrawSearchResults(painter, doc);
        break;
    case Picture::Statistics:
        DrawStatistics(painter, doc);
        break;
    case Picture::SongSheet:
        DrawSongSheet(painter, PrintableSongSheet(doc));
        break;
    case Picture::None:
        break;
    case Picture::ScheduleList:
        DrawScheduleList(painter, doc);
        break;
    }
}

bool MainViewShowsScheduleList(const CVesperonDoc &doc)
{
    return chosenPicture(doc) == Picture::ScheduleList;
}

bool MainViewShowsSongSheet(const CVesperonDoc &doc)
{
    return chosenPicture(doc) == Picture::SongSheet;
}

QString MainViewWelcomeLine(const CVesperonDoc &doc)
{
    if (chosenPicture(doc) != Picture::None || doc.show.previewItem ||
        doc.selection.currentScheduleID != 0) {
        return QString();
    }
    return QStringLiteral("No schedule is selected. Choose one with Show > Select Schedule.");
}

QSize MainViewPictureSize(QPainter &painter, CVesperonDoc &doc)
{
    int height = kMainViewPageHeight;
    switch (chosenPicture(doc)) {
    case Picture::ScheduleList:
        height = std::max(height, ScheduleListHeight(painter, doc));
        break;
    case Picture::SongSheet:
        height = std::max(height, SongSheetHeight(painter, PrintableSongSheet(doc)));
        break;
    default:
        break;
    }
    return QSize(kMainViewWidth, height);
}
