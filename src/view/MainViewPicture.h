#pragma once

#include <QSize>
#include <QString>

class QPainter;
class CVesperonDoc;

// The main view's picture is 1000 units wide. A page of it is 1500 units
// high: the search results are drawn a page at a time; the schedule list is
// as long as the schedule and makes the picture taller when it needs to.
inline constexpr int kMainViewWidth = 1000;
inline constexpr int kMainViewPageHeight = 1500;

// The picture the main view shows between shows, chosen from the document's
// flags: search results, a song sheet, the statistics table, or the current
// schedule's list; nothing while an item is previewed or no schedule is
// chosen. The caller has filled the view white and handles scrolling.
void DrawMainViewPicture(QPainter &painter, CVesperonDoc &doc);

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
