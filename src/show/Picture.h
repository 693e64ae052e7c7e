#pragma once

#include <QRect>
#include <QString>

class CVesperonDoc;
class ShowSurface;

// Loads the image file at path into the document's single picture slot,
// replacing the picture held before. Any format the image readers know is
// accepted. Returns false when the file cannot be opened (the slot is then
// left as it was) or is no picture it can read (the slot is then empty).
bool LoadPicture(CVesperonDoc &doc, const QString &path);

// A picture screen: the picture at path, loaded afresh, scaled to fill the
// area in one direction with its proportions kept and its top-left corner
// at the area's; when it cannot be loaded, the path in small black-on-white
// text there instead.
void DrawPicture(ShowSurface &surface, CVesperonDoc &doc, const QString &path, const QRect &area);
