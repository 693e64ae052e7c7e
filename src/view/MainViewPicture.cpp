/*
 * Chooses what the main view shows and splits showing it into a read and a draw. The choice comes
 * from chosenPicture alone, so reading, measuring, the queries and the welcome line agree as long
 * as the document does not change in between. DrawMainViewPicture does not choose again but
 * follows whichever member of MainViewRead is filled, so the read must come first.
 */
#include "view/MainViewPicture.h"

#include "document/VesperonDoc.h"

#include <QCoreApplication>
#include <QPainter>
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

// The order of the tests matters when several modes hold at once: search results win over the song
// sheet, and that over the statistics.
Picture chosenPicture(const CVesperonDoc &doc)
{
    if (doc.modes().searchResults()) {
        return Picture::SearchResults;
    }
    if (doc.modes().printableItem()) {
        return Picture::SongSheet;
    }
    if (doc.modes().statistics()) {
        return Picture::Statistics;
    }
    if (!doc.show().previewItem && doc.selection().currentScheduleID > 0) {
        return Picture::ScheduleList;
    }
    return Picture::None;
}

} // namespace

// Fills at most one member; with Picture::None all stay empty and drawing paints nothing.
MainViewRead ReadMainViewPicture(QPainter &painter, CVesperonDoc &doc)
{
    MainViewRead read;
    switch (chosenPicture(doc)) {
    case Picture::SearchResults:
        read.results = ReadSearchResults(doc, *painter.device());
        break;
    case Picture::Statistics:
        read.statistics = ReadStatisticsTitles(doc);
        break;
    case Picture::SongSheet:
        read.songSheet = PrintableSongSheet(doc);
        break;
    case Picture::None:
        break;
    case Picture::ScheduleList:
        read.scheduleList = LayOutScheduleList(painter, doc);
        break;
    }
    return read;
}

void DrawMainViewPicture(QPainter &painter, const CVesperonDoc &doc, const MainViewRead &read)
{
    if (read.results) {
        DrawSearchResults(painter, doc, *read.results);
    } else if (read.statistics) {
        DrawStatistics(painter, doc, *read.statistics);
    } else if (read.songSheet) {
        DrawSongSheet(painter, *read.songSheet);
    } else if (read.scheduleList) {
        DrawScheduleList(painter, *read.scheduleList);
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
    // Picture::None alone does not tell a missing schedule from one hidden by a previewed item, so
    // both are tested here.
    if (chosenPicture(doc) != Picture::None || doc.show().previewItem ||
        doc.selection().currentScheduleID != 0) {
        return QString();
    }
    return QCoreApplication::translate(
        "MainViewPicture", "No schedule is selected. Choose one with Show > Select Schedule.");
}

QSize MainViewPictureSize(QPainter &painter, CVesperonDoc &doc)
{
    int height = kMainViewPageHeight;
    switch (chosenPicture(doc)) {
    case Picture::ScheduleList:
        // The list is laid out just to be measured: a height of 1800 gives 1800, one of 900 gives
        // the page height of 1500.
        height = std::max(height, LayOutScheduleList(painter, doc).height);
        break;
    case Picture::SongSheet:
        height = std::max(height, SongSheetHeight(painter, PrintableSongSheet(doc)));
        break;
    default:
        break;
    }
    return QSize(kMainViewWidth, height);
}
