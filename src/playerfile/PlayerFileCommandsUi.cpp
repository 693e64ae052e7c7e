/*
 * Asks for a player file's name and passes it to the export or the import. Both commands build
 * their dialog from the same kind of request and propose the current schedule's name, and the file
 * itself is left to the functions they call.
 */
#include "playerfile/PlayerFileCommandsUi.h"

#include "document/VesperonDoc.h"
#include "playerfile/PlayerFileFormat.h"
#include "playerfile/PlayerFileImport.h"
#include "playerfile/PlayerFileWriter.h"
#include "prompter/Prompter.h"
#include "widgets/FileDialogUi.h"
#include <QCoreApplication>

using namespace PlayerFileFormat;

namespace {
FileDialogRequest playerFileRequest(bool save, const QString &proposed)
{
    FileDialogRequest r;
    r.title = save ? QCoreApplication::translate("PlayerFileCommands", "Export for player")
                   : QCoreApplication::translate("PlayerFileCommands", "Import player");
    r.save = save;
    r.filter = kFilter;
    r.suffix = kExtension;
    r.proposed = proposed;
    return r;
}
} // namespace

void OnExportPlayer(CVesperonDoc &doc, QWidget *parent)
{
    const QString path =
        AskForFile(parent, playerFileRequest(true, doc.selection().currentScheduleName.trimmed()));
    if (path.isEmpty()) {
        return;
    }
    ExportPlayerFile(doc, path);
}

void OnImportPlayer(CVesperonDoc &doc, QWidget *parent)
{
    // The view is drawn again whatever happens: a failed import may have
    // left player-file mode.
    struct Refresh
    {
        CVesperonDoc &doc;
        // Runs when the function is left, so a cancelled dialog gets the redraw as well.
        ~Refresh() { doc.refreshViews(); }
    } refresh{doc};
    const QString path =
        AskForFile(parent, playerFileRequest(false, doc.selection().currentScheduleName.trimmed()));
    if (!path.isEmpty()) {
        // The result is not needed here, because ImportPlayerFile has already shown its own
        // message when it returns false.
        ImportPlayerFile(doc, path);
    }
}
