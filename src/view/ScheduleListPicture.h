#pragma once

#include <QString>
#include <vector>

class QPainter;
class CVesperonDoc;

// The main view's list of the current schedule: per entry its second heading
// (or, with the display-file switch, its file name) in a left column, then
// its title, one line each, in the configured print font from the configured
// margin. The left column is left out when every left text is empty.

// The list read from the library and measured in the fonts of a painter's
// device: drawn as often as needed without reading the library again.
struct ScheduleListLine
{
    QString left;
    QString title;
    int top = 0;
    int height = 0;
    int itemId = 0;
};
struct ScheduleListLayout
{
    int font = 0; // the print font, tenths of a point
    int x = 0;
    int leftWidth = 0; // width of the left column, gap included; 0 without one
    std::vector<ScheduleListLine> lines;
    int height = 0;
};
// Moves the document's schedule-items record set.
ScheduleListLayout LayOutScheduleList(QPainter &painter, CVesperonDoc &doc);

// liveEntry (counted from 0), when there is one, stands on a highlight: the
// entry on the display during a show.
void DrawScheduleList(QPainter &painter, const ScheduleListLayout &list, int liveEntry = -1);

// The entry whose line holds y, or -1.
int ScheduleListRowAt(const ScheduleListLayout &list, int y);
