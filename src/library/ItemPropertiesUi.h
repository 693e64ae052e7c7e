#pragma once

#include <QString>

class CVesperonDoc;
class QWidget;

// The item editor's Properties: runs the properties dialog on the items
// record set's current row and, on Save, writes it back (ItemProperties::write).
// Returns true when the dialog was closed with Save, even when the write
// failed (its error has then been shown), so that the caller refills its
// list; false for Cancel or when there is no current row. When someone else
// changed the item since the dialog opened, asks Show theirs (the dialog
// opens again on what is stored), Keep mine (written over it) or Cancel (the
// dialog opens again as typed).
bool RunItemProperties(CVesperonDoc &doc, QWidget *parent);

// The item editor's New asks for the new item's title with this: runs the
// "Title for Item" dialog (starting with 'initial', empty for New) and
// returns the title exactly as typed, an empty one included. *ok tells
// whether OK closed it; on Cancel the result is empty.
QString ItemTitleFromDialog(QWidget *parent, bool *ok, const QString &initial = QString());
