#include "playerfile/PlayerFileCommandsUi.h"

#include "app/Prompter.h"
#include "app/VesperonDoc.h"
#include "playerfile/PlayerFileFormat.h"
#include "playerfile/PlayerFileImport.h"
#include "playerfile/PlayerFileWriter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace PlayerFileFormat;

namespace {

// Runs a file dialog through the prompter; an empty result is Cancel.
QString askForFile(QWidget *parent, QFileDialog::AcceptMode mode, const QString &proposed)
{
    QFileDialog dialog(parent, mode == QFileDialog::AcceptSave ? QStringLiteral("Export for player")
                                                               : QStringLiteral("Import player"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(kFilter);
    dialog.setDefaultSuffix(kExtension);
    // Replacing a file is asked below, through the prompter.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!proposed.isEmpty()) {
        dialog.selectFile(proposed);
    }
    if (prompter().exec(dialog) != QDialog::Accepted) {
        return QString();
    }
    QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        return QString();
    }
    if (mode == QFileDialog::AcceptSave && QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + kExtension;
    }
    return path;
}

} // namespace

void OnExportPlayer(CVesperonDoc &doc, QWidget *parent)
{
    runGuarded([&] {
        const QString path =
            askForFile(parent, QFileDialog::AcceptSave, doc.currentScheduleName.trimmed());
        if (path.isEmpty()) {
            return;
        }
        if (QFileInfo::exists(path) &&
            prompter().question(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                    .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())),
                                Prompter::Answer::No) != Prompter::Answer::Yes) {
            return;
        }
        ExportPlayerFile(doc, path);
    });
}

void OnImportPlayer(CVesperonDoc &doc, QWidget *parent)
{
    runGuarded([&] {
        const QString path =
            askForFile(parent, QFileDialog::AcceptOpen, doc.currentScheduleName.trimmed());
        if (!path.isEmpty()) {
            ImportPlayerFile(doc, path);
        }
        emit doc.viewsNeedUpdate();
    });
}
