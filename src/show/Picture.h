#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class CVesperonDoc;
class ShowSurface;

// Loads the image file at path into the document's single picture slot,
// replacing the picture held before. Any format the image readers know is
// accepted. Returns false when the file cannot be opened (the slot is then
// left as it was) or is no picture it can read (the slot is then empty).
// Only regular files of a bounded size and pictures of a bounded number of
// pixels are read.
bool LoadPicture(CVesperonDoc &doc, const QString &path);

// The picture in the file at path, read with LoadPicture's limits; a null
// image when there is none. Leaves the document's slot alone.
QImage ReadPicture(const QString &path);

// A picture screen: the picture that the slot holds for path (loaded by the
// code that moves the show, before drawing), scaled to fill the area in one
// direction with its proportions kept and its top-left corner at the
// area's; when the slot holds no picture of path, the picture that
// otherSource gives for it (when there is one), else the path in small
// black-on-white text there instead. Changes nothing.
void DrawPicture(ShowSurface &surface, const CVesperonDoc &doc, const QString &path,
                 const QRect &area, const std::function<QImage(const QString &)> &otherSource = {});
