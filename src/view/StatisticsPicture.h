#pragma once

#include <QStringList>

class QPainter;
class CVesperonDoc;

// The titles of the statistics table's rows, read from the library before
// the table is drawn.
struct StatisticsTitles
{
    QStringList titles;
};
StatisticsTitles ReadStatisticsTitles(CVesperonDoc &doc);

// The main view's statistics table in the device's default font, from the
// configured margin: the headings "Item", "Used" and "Schedule", then one
// line per row of the document's table in its order. The "Used" column
// stands right of the widest title.
void DrawStatistics(QPainter &painter, const CVesperonDoc &doc, const StatisticsTitles &read);
