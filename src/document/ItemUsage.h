#pragma once

#include <QString>

class CVesperonDoc;

// "Total usage:" then one line per VPD, in name order, with the VPD's name,
// " : " and how many entries of that VPD's schedules hold item itemId (0 for
// none). Reads through record sets of its own: the document's stay where
// they are. May throw DatabaseError.
QString TotalUsageText(CVesperonDoc &doc, int itemId);
