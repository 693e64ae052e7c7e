/*
 * Writes a screen list as plain text for debugging: the records field by field, then the
 * per-screen and per-item byte arrays, then the schedule titles. The text is built in memory from
 * a separately built list, encoded as Windows-1252 and put in the file in one step. The user gets
 * a message whether that succeeds or not.
 */
#include "show/ScreenListDump.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "store/RegularFile.h"
#include "text/Windows1252.h"

#include <QCoreApplication>
#include <utility>

QString screenListDumpText(const ScreenList &list)
{
    QString out;
    out += QString::number(list.items.size()) + QStringLiteral(" items\n\n");
    for (int i = 0; i < list.items.size(); ++i) {
        const ScreenRecords::Fields f = ScreenRecords::split(list.items.at(i));
        out += QStringLiteral("============================\nItem ") + QString::number(i) +
               QLatin1Char('\n');
        out += QStringLiteral("nType ") + f.typeText + QLatin1Char('\n');
        out += QStringLiteral("sH1 ") + f.sH1 + QLatin1Char('\n');
        out += QStringLiteral("sH2 ") + f.sH2 + QLatin1Char('\n');
        out += QStringLiteral("sF1 ") + f.sF1 + QLatin1Char('\n');
        out += QStringLiteral("sF2 ") + f.sF2 + QLatin1Char('\n');
    }
    // Label and array side by side; the labels go into the dump as they stand. Pointers avoid
    // copying the arrays, and a further byte array needs only one more row here.
    const std::pair<const char *, const std::vector<std::uint8_t> *> arrays[] = {
        {"scheduleflags", &list.scheduleflags},
        {"schedulecount", &list.schedulecount},
        {"schedulecountof", &list.schedulecountof},
        {"FRcol", &list.FRcol},
        {"FGcol", &list.FGcol},
        {"FBcol", &list.FBcol},
        {"F2Rcol", &list.F2Rcol},
        {"F2Gcol", &list.F2Gcol},
        {"F2Bcol", &list.F2Bcol},
        {"BRcol", &list.BRcol},
        {"BGcol", &list.BGcol},
        {"BBcol", &list.BBcol},
        {"Transpose", &list.Transpose},
        {"PreferFlats", &list.PreferFlats},
    };
    for (const auto &[name, array] : arrays) {
        // Each array is listed with its own length, so arrays of unequal length show up in the
        // dump. A Transpose array holding 0 and 2 gives "2 Transpose", an empty line, then "Flag 0
        // 0" and "Flag 1 2".
        out += QLatin1Char('\n') + QString::number(array->size()) + QLatin1Char(' ') +
               QLatin1String(name) + QStringLiteral("\n\n");
        for (size_t i = 0; i < array->size(); ++i) {
            // The cast makes the byte a plain number from 0 to 255.
            out += QStringLiteral("Flag ") + QString::number(i) + QLatin1Char(' ') +
                   QString::number(unsigned((*array)[i])) + QLatin1Char('\n');
        }
    }
    out += QLatin1Char('\n') + QString::number(list.scheduleitemnames.size()) +
           QStringLiteral(" scheduleitemnames\n\n");
    for (int i = 0; i < list.scheduleitemnames.size(); ++i) {
        out += QStringLiteral("Title ") + QString::number(i) + QLatin1Char(' ') +
               list.scheduleitemnames.at(i) + QLatin1Char('\n');
    }
    return out;
}

bool WriteDebugShowGo(CVesperonDoc &doc, const QString &path)
{
    // A list of its own: the show's list, its transpositions and the place
    // of a running show stay as they are.
    const QByteArray bytes =
        Windows1252::encodeTextMode(screenListDumpText(doc.BuildSourceScreens()));
    // why is filled by the failed write and lives only within this if, so the message has to be
    // shown here.
    if (QString why; !RegularFile::replaceWith(path, bytes, &why)) {
        // Report the failure instead of claiming the dump was written.
        prompter().message(QCoreApplication::translate("ScreenListDump",
                                                       "DebugShowGo.txt could not be written: %1")
                               .arg(why),
                           Prompter::Icon::Error);
        return false;
    }
    prompter().message(QCoreApplication::translate("ScreenListDump", "DebugShowGo.txt written"));
    return true;
}

// The name has no folder, so the file lands in the process's current directory.
bool OnDebugShowGo(CVesperonDoc &doc)
{
    return WriteDebugShowGo(doc, QStringLiteral("DebugShowGo.txt"));
}
