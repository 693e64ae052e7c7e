/*
 * Sorts the paths it is given and sends each kind its own way: unknown files into one warning, the
 * player file to its import, song files to the import dialog. The order is fixed, so a mixed
 * selection first reports what it cannot take and then still opens the rest.
 */
#include "app/OpenFilesUi.h"

#include "app/GivenFiles.h"
#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileImport.h"
#include "prompter/Prompter.h"
#include "songfiles/ImportSongsDlg.h"

#include <QCoreApplication>
#include <QDir>

void OpenGivenFiles(CVesperonDoc &doc, QWidget *parent, const QStringList &paths,
                    const std::function<bool()> &showRunning)
{
    if (paths.isEmpty()) {
        return;
    }
    // An empty showRunning counts as no show running. This test comes before the sorting, so a
    // refused call touches neither the document nor the files; the message names just the first
    // path.
    if (showRunning && showRunning()) {
        prompter().message(QCoreApplication::translate("OpenFiles", "Stop the show to open %1.")
                               .arg(QDir::toNativeSeparators(paths.first())));
        return;
    }
    const GivenFiles files = SortGivenFiles(paths);
    if (!files.unknown.isEmpty()) {
        QStringList names;
        for (const QString &path : files.unknown) {
            names << QDir::toNativeSeparators(path);
        }
        prompter().message(QCoreApplication::translate(
                               "OpenFiles", "Vesperon opens player files (*.vxp) and song files "
                                            "(ChordPro, OpenLyrics, plain text), not:\n%1")
                               .arg(names.join(QLatin1Char('\n'))),
                           Prompter::Icon::Warning);
    }
    if (!files.playerFile.isEmpty()) {
        runGuarded([&] { ImportPlayerFile(doc, files.playerFile); });
        doc.refreshViews();
    }
    if (!files.songFiles.isEmpty()) {
        RunImportSongs(doc, parent, files.songFiles);
    }
}
