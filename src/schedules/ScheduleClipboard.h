#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class CVesperonDoc;

// The text a schedule's content list is copied to the clipboard as: per
// entry its title, then (unless namesOnly) the item's four text parts each
// followed by LF, or "**unknown**", then LF CR LF CR and a rule of 57 '=';
// then LF CR LF CR. Clipboard texts break lines with LF CR, in that order.
// Items are looked up in the document's lookup items set.
QString ScheduleClipboardText(CVesperonDoc &doc, const QStringList &entries, bool namesOnly);

// The same text as the 8-bit bytes put on the clipboard (Windows-1252).
QByteArray ScheduleClipboardBytes(CVesperonDoc &doc, const QStringList &entries, bool namesOnly);
