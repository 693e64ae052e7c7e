#include "playerfile/PlayerFileWriter.h"

#include "app/Prompter.h"
#include "app/VesperonDoc.h"
#include "app/Windows1252.h"
#include "playerfile/PlayerFileFormat.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"

#include <QDir>
#include <QSaveFile>

using namespace PlayerFileFormat;

QString PlayerFileText(CVesperonDoc &doc)
{
    const QChar lf = QLatin1Char('\n');
    QString out = kHeader + lf;
    CScheduleItemSet &entries = doc.scheduleItemSet();
    CItemsSet &item = doc.itemsSet();
    entries.Query(QStringLiteral("Schedule_ID=%1").arg(doc.currentScheduleID),
                  QStringLiteral("Item_Order"));
    for (; !entries.IsEOF(); entries.MoveNext()) {
        out += kNewSong + lf;
        out += doc.ItemTitle(entries.m_Item_ID) + lf;
        item.Query(QStringLiteral("ID=%1").arg(entries.m_Item_ID), item.m_strSort);
        if (item.IsEOF()) {
            // Stays on the line of the end-of-song marker: readers take it
            // for an attribute line without keys.
            out += kNotFound;
        } else {
            const int transpose =
                entries.m_Transpose == 999 ? item.m_Transpose : entries.m_Transpose;
            out += QStringLiteral("TYPE: %1 TRANSPOSE: %2 FOREGROUND: %3 FORE2GROUND: %4 "
                                  "BACKGROUND: %5 PREFER: %6\n")
                       .arg(item.m_Type)
                       .arg(transpose)
                       .arg(item.m_Foreground)
                       .arg(item.m_Foreground2)
                       .arg(item.m_Background)
                       .arg(item.m_PreferFlats ? QLatin1Char('Y') : QLatin1Char('N'));
            out += kHeading1 + lf + item.m_Heading1 + lf;
            out +=
                kHeading2 + lf + (doc.useAltHeading2 ? item.m_Heading2_alt : item.m_Heading2) + lf;
            out += kField1 + lf + item.m_Field1 + lf;
            out += kField2 + lf + item.m_Field2 + lf;
        }
        out += kEndOfSong + lf;
    }
    out += kEndOfFile + lf;
    return out;
}

bool ExportPlayerFile(CVesperonDoc &doc, const QString &path)
{
    // Read everything first: a database failure then leaves no file behind.
    const QByteArray bytes = Windows1252::encodeTextMode(PlayerFileText(doc));
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        prompter().message(QStringLiteral("The player file \"%1\" could not be created:\n%2")
                               .arg(shown, file.errorString()),
                           Prompter::Icon::Error);
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        prompter().message(
            QStringLiteral("The player file \"%1\" could not be written:\n%2").arg(shown, reason),
            Prompter::Icon::Error);
        return false;
    }
    return true;
}
