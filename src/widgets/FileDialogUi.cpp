/*
 * Sets up one file dialog from the request and runs it until it yields a usable path or is
 * cancelled. The same dialog object is run again after a refused replacement, so it keeps its
 * settings between rounds.
 */
#include "widgets/FileDialogUi.h"

#include "prompter/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString AskForFile(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.filter.isEmpty()) {
        dialog.setNameFilter(request.filter);
    }
    if (!request.suffix.isEmpty()) {
        dialog.setDefaultSuffix(request.suffix);
    }
    // Replacing a file is asked below, through the prompter.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.proposed.isEmpty()) {
        dialog.selectFile(request.proposed);
    }
    // Declining to replace a file goes back to the dialog for another name.
    for (;;) {
        if (prompter().exec(dialog) != QDialog::Accepted) {
            return QString();
        }
        QString path = dialog.selectedFiles().value(0);
        // A folder, or no selection at all, ends the call like Cancel.
        if (path.isEmpty() || QFileInfo(path).isDir()) {
            return QString();
        }
        // Done before the check for an existing file, so that the question is about the file
        // really meant: "song" with suffix "vxp" is looked up as "song.vxp".
        if (request.save && !request.suffix.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            path += QLatin1Char('.') + request.suffix;
        }
        // Opening a file, or saving under a new name, returns here without a question.
        if (!request.save || !QFileInfo::exists(path) ||
            prompter().question(QCoreApplication::translate(
                                    "FileDialog", "%1 already exists.\nDo you want to replace it?")
                                    .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())),
                                Prompter::Answer::No) == Prompter::Answer::Yes) {
            return path;
        }
    }
}
