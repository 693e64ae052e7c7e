#pragma once

#include <QString>

class CVesperonDoc;

// The four statistics of the Stats menu over the schedules of the current
// VPD, each at most 50 items.
enum class Statistic
{
    MostRecentlyUsed,  // each item once, by its newest use, with that schedule
    MostUsed,          // by number of uses, most first
    LeastRecentlyUsed, // by the newest schedule using it, oldest first, with that schedule
    LeastUsed,         // by number of uses, fewest first
};

// Fills the document's statistics table. A failure leaves the table as it was.
void FillStatistics(CVesperonDoc &doc, Statistic which);

// A Stats command: fills the table and shows it in the main view in place of
// search results or a song sheet.
void ShowStatistics(CVesperonDoc &doc, Statistic which);

// What Copy puts on the clipboard in statistics mode: per row the item's
// title, " : ", the count, " : ", the schedule name, LF CR LF CR.
QString StatisticsClipboardText(CVesperonDoc &doc);

// The same rows as printed by --statistics: one line each, ended by LF.
QString StatisticsLines(CVesperonDoc &doc);

// The usage of one item, as the main view's right click on a search result
// tells it: the schedules of its last 5 uses, its total per VPD, and the
// chord sheets scheduled with it in its last 10 uses, most often first.
QString ItemUsageText(CVesperonDoc &doc, int itemId);

// The statistics table's title of item itemId: "**unknown**" for a missing item.
QString StatisticsItemTitle(CVesperonDoc &doc, int itemId);
