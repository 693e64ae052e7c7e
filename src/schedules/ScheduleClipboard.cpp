/*
 * Joins a schedule's entries into one plain text, with or without the item texts, and can encode
 * it as bytes.
 */
#include "schedules/ScheduleClipboard.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "text/Windows1252.h"

QString ScheduleClipboardText(CVesperonDoc &doc, const QStringList &entries, bool namesOnly)
{
    const QString lineBreak = QStringLiteral("\n\r");
    QString text;
    for (const QString &entry : entries) {
        text += TitleOfContentEntry(entry);
        if (!namesOnly) {
            // The item's text follows its title directly.
            text += doc.ItemTexts(ItemIdOfContentEntry(entry));
            text += lineBreak + lineBreak + QString(57, QLatin1Char('='));
        }
        // The last entry gets this ending too: the names A and B give A, LF CR LF CR, B, LF CR LF
        // CR.
        text += lineBreak + lineBreak;
    }
    return text;
}

QByteArray ScheduleClipboardBytes(CVesperonDoc &doc, const QStringList &entries, bool namesOnly)
{
    return Windows1252::encode(ScheduleClipboardText(doc, entries, namesOnly));
}
