#pragma once

#include "view/ScheduleListPicture.h"
#include "view/SearchResultsPicture.h"
#include "view/SongSheet.h"
#include "view/StatisticsPicture.h"

#include <QSize>
#include <QString>
#include <optional>

class QPainter;
class CVesperonDoc;

// The main view's picture is 1000 units wide. A page of it is 1500 units
// high: the search results are drawn a page at a time; the schedule list is
// as long as the schedule and makes the picture taller when it needs to.
inline constexpr int kMainViewWidth = 1000;
inline constexpr int kMainViewPageHeight = 1500;

// The picture the main view shows between shows, chosen from the document's
// mode: search results, a song sheet, the statistics table, or the current
// schedule's list; nothing while an item is previewed or no schedule is
// chosen. What it shows is read from the library first, in the fonts of the
// painter's device (moving the document's record sets), and then drawn from
// what was read, so that drawing changes nothing.
struct MainViewRead
{
    std::optional<SearchResultsRead> results;
    std::optional<StatisticsTitles> statistics;
    std::optional<SongSheet> songSheet;
    std::optional<ScheduleListLayout> scheduleList;
};
MainViewRead ReadMainViewPicture(QPainter &painter, CVesperonDoc &doc);
// The caller has filled the view white and handles scrolling.
void DrawMainViewPicture(QPainter &painter, const CVesperonDoc &doc, const MainViewRead &read);

// Whether that picture is the current schedule's list, or the song sheet.
bool MainViewShowsScheduleList(const CVesperonDoc &doc);
bool MainViewShowsSongSheet(const CVesperonDoc &doc);

// The line the view shows on its own when no schedule is chosen and it has
// nothing else to show: how to choose one. Empty otherwise. Not part of the
// picture (nor of its printout).
QString MainViewWelcomeLine(const CVesperonDoc &doc);

// The size of that picture in the fonts of the painter's device: the width,
// and the page height or, when that is more, the height of the schedule list
// or of the song sheet.
// Draws nothing.
QSize MainViewPictureSize(QPainter &painter, CVesperonDoc &doc);
