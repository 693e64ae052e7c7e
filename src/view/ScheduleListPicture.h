#pragma once

#include <vector>

class QPainter;
class CVesperonDoc;

// The main view's list of the current schedule: per entry its second heading
// (or, with the display-file switch, its file name) in a left column, then
// its title, one line each, in the configured print font from the configured
// margin. The left column is left out when every left text is empty. Moves the
// document's schedule-items record set.
// liveEntry (counted from 0), when there is one, stands on a highlight: the
// entry on the display during a show.
void DrawScheduleList(QPainter &painter, CVesperonDoc &doc, int liveEntry = -1);

// The height the list takes in the fonts of the painter's device; draws
// nothing. Moves the schedule-items record set like the drawing.
int ScheduleListHeight(QPainter &painter, CVesperonDoc &doc);

// Where each entry's line stands: its top and height, and the entry's
// item, one per entry in order. Moves the schedule-items record set like the
// drawing.
struct ScheduleListRow
{
    int top = 0;
    int height = 0;
    int itemId = 0;
};
std::vector<ScheduleListRow> ScheduleListRows(QPainter &painter, CVesperonDoc &doc);
// The entry whose line holds y, or -1.
int ScheduleListRowAt(const std::vector<ScheduleListRow> &rows, int y);
