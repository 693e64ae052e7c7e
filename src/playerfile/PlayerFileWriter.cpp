#include "playerfile/PlayerFileWriter.h"

#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileFormat.h"
#include "prompter/Prompter.h"
#include "store/ItemCodes.h"
#include "store/ItemsSet.h"
#include "store/RegularFile.h"
#include "store/ScheduleItemSet.h"
#include "text/Windows1252.h"

#include <QCoreApplication>
#include <QDir>

using namespace PlayerFileFormat;

namespace {

// Marker lines begin with a backspace, which no text can show; taken out of
// every field, no text can end a song early or make up one of its own.
QString field(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('\b'));
    return s;
}

// The title is exactly one line: line breaks in it would push the attribute
// line down.
QString titleLine(const QString &title)
{
    QString s = field(title);
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

} // namespace

QString PlayerFileText(CVesperonDoc &doc)
{
    const QChar lf = QLatin1Char('\n');
    QString out = kHeader + lf;
    CScheduleItemSet &entries = doc.scheduleItemSet();
    CItemsSet &item = doc.itemsSet();
    entries.Query(QStringLiteral("Schedule_ID=%1").arg(doc.selection().currentScheduleID),
                  QStringLiteral("Item_Order"));
    for (; !entries.IsEOF(); entries.MoveNext()) {
        out += kNewSong + lf;
        out += titleLine(doc.ItemTitle(entries.m_Item_ID)) + lf;
        item.Query(QStringLiteral("ID=%1").arg(entries.m_Item_ID), item.m_strSort);
        if (item.IsEOF()) {
            // Stays on the line of the end-of-song marker: readers take it
            // for an attribute line without keys.
            out += kNotFound;
        } else {
            const int transpose =
                entries.m_Transpose == kNoTranspose ? item.m_Transpose : entries.m_Transpose;
            out += QStringLiteral("TYPE: %1 TRANSPOSE: %2 FOREGROUND: %3 FORE2GROUND: %4 "
                                  "BACKGROUND: %5 PREFER: %6\n")
                       .arg(item.m_Type)
                       .arg(transpose)
                       .arg(item.m_Foreground)
                       .arg(item.m_Foreground2)
                       .arg(item.m_Background)
                       .arg(item.m_PreferFlats ? QLatin1Char('Y') : QLatin1Char('N'));
            out += kHeading1 + lf + field(item.m_Heading1) + lf;
            out += kHeading2 + lf +
                   field(doc.show().useAltHeading2 ? item.m_Heading2_alt : item.m_Heading2) + lf;
            out += kField1 + lf + field(item.m_Field1) + lf;
            out += kField2 + lf + field(item.m_Field2) + lf;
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
    QString why;
    if (!RegularFile::replaceWith(path, bytes, &why)) {
        prompter().message(
            QCoreApplication::translate("PlayerFileWriter",
                                        "The player file \"%1\" could not be written:\n%2")
                .arg(QDir::toNativeSeparators(path), why),
            Prompter::Icon::Error);
        return false;
    }
    return true;
}
