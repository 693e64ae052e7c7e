#include "playerfile/PlayerFileImport.h"

#include "app/Prompter.h"
#include "app/VesperonDoc.h"
#include "playerfile/PlayerFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ImportPlayerFile(CVesperonDoc &doc, const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (QFileInfo(path).isDir() || !file->open(QIODevice::ReadOnly)) {
        const QString reason =
            QFileInfo(path).isDir() ? QStringLiteral("It is a folder.") : file->errorString();
        prompter().message(QStringLiteral("The player file \"%1\" could not be opened:\n%2")
                               .arg(QDir::toNativeSeparators(path), reason),
                           Prompter::Icon::Error);
        return false;
    }
    auto reader = std::make_unique<CPlayerFileReader>(std::move(file));
    if (!reader->hasValidHeader()) {
        // The file shown so far, if any, stays the document's player file.
        prompter().message(QStringLiteral("Not a valid VXP file"), Prompter::Icon::Error);
        return false;
    }
    doc.setPlayerFileSource(std::move(reader));
    doc.playerFileMode = true;
    doc.currentScheduleID = -1;
    doc.currentScheduleName = QFileInfo(path).fileName();
    doc.setTitle(doc.currentScheduleName);
    doc.pendingText.clear();
    return true;
}
