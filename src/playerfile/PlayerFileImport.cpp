#include "playerfile/PlayerFileImport.h"

#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileReader.h"
#include "prompter/Prompter.h"
#include "store/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ImportPlayerFile(CVesperonDoc &doc, const QString &path)
{
    // A received file may name a pipe (the open would wait for ever), a
    // device that never ends, or something far too large.
    auto file = std::make_unique<QFile>();
    QString reason;
    if (!RegularFile::openForReading(*file, path, &reason)) {
        prompter().message(
            QCoreApplication::translate("PlayerFileImport",
                                        "The player file \"%1\" could not be opened:\n%2")
                .arg(QDir::toNativeSeparators(path), reason),
            Prompter::Icon::Error);
        return false;
    }
    auto reader = std::make_unique<CPlayerFileReader>(std::move(file));
    if (!reader->hasValidHeader()) {
        // The file shown so far, if any, stays the document's player file.
        prompter().message(QCoreApplication::translate("PlayerFileImport", "Not a valid VXP file"),
                           Prompter::Icon::Error);
        return false;
    }
    doc.setPlayerFileSource(std::move(reader));
    doc.ShowPlayerFile(QFileInfo(path).fileName());
    return true;
}
