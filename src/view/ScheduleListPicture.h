#pragma once

class QPainter;
class CVesperonDoc;

// The main view's list of the current schedule: per entry its second heading
// (or, with the display-file switch, its file name) in a left column, then
// its title, one line each, in the configured print font from the configured
// margin. The left column is left out when every left text is empty. Moves the
// document's schedule-items record set.
void DrawScheduleList(QPainter &painter, CVesperonDoc &doc);

// The height the list takes in the fonts of the painter's device; draws
// nothing. Moves the schedule-items record set like the drawing.
int ScheduleListHeight(QPainter &painter, CVesperonDoc &doc);
