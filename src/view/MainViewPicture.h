#pragma once

class QPainter;
class CVesperonDoc;

// The picture the main view shows between shows, chosen from the document's
// flags: search results, a song sheet, the statistics table, or the current
// schedule's list; nothing while an item is previewed or no schedule is
// chosen. The caller has filled the view white and handles scrolling.
void DrawMainViewPicture(QPainter &painter, CVesperonDoc &doc);
