#pragma once

class QPainter;
class CVesperonDoc;

// The main view's statistics table in the device's default font, from the
// configured margin: the headings "Item", "Used" and "Schedule", then one
// line per row of the document's table in its order. The "Used" column
// stands right of the widest title.
void DrawStatistics(QPainter &painter, CVesperonDoc &doc);
