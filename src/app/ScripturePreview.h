#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class CVesperonDoc;

// Screen index of the item a passage would make (heading on every screen,
// screens as cut), drawn by the show's own composition on a screen of the
// show's size and scaled down to size. The document's screen list is left
// as it was.
QImage DrawScripturePreview(CVesperonDoc &doc, const QString &heading, const QStringList &screens,
                            int index, const QSize &size, const QSize &screen = QSize(1920, 1080));
