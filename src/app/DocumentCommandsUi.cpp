/*
 * Fills a command target with the document's commands, pairing handlers with rules that say when
 * they may run. Both are lambdas called later, so they hold copies of the context's callbacks but
 * plain pointers to the document and the parent window, which must stay alive as long as the
 * commands can run. The schedule, search, Bible and config commands join the same target through
 * their own builders. showRunning is called without a test and has to be set; addRecentFile may be
 * empty.
 */
#include "app/DocumentCommandsUi.h"

#include "app/ConfigCommandsUi.h"
#include "app/ScheduleCommandsUi.h"
#include "app/ScriptureCommandsUi.h"
#include "app/SearchCommandsUi.h"

#include "commands/CommandIds.h"
#include "document/VesperonDoc.h"
#include "library/CopyItemsDlg.h"
#include "library/DatabaseDlg.h"
#include "playerfile/PlayerFileCommandsUi.h"
#include "prompter/Prompter.h"
#include "schedules/SelectScheduleDlg.h"
#include "show/ScreenListDump.h"
#include "songfiles/ImportSongsDlg.h"
#include "view/TransposePrintDlg.h"
#include "widgets/FileDialogUi.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

CommandTarget::Rule writesLibrary(const DocumentCommandContext &context, bool waitsForShow)
{
    // Worked out anew at each call. With a writable library and a running show, waitsForShow true
    // gives disabled and false gives enabled; a read-only library gives disabled either way.
    return [context, waitsForShow] {
        return CommandState{!context.doc->isReadOnly() && !(waitsForShow && context.showRunning()),
                            {}};
    };
}

void buildDocumentCommands(CommandTarget &target, const DocumentCommandContext &c)
{
    CVesperonDoc *doc = c.doc;
    QWidget *parent = c.parent;
    const CommandTarget::Rule notRunning = notWhileShowRuns(c);
    const CommandTarget::Rule writesNotRunning = writesLibrary(c, true);

    target.on(
        Cmd::SelectSchedule, [=] { RunSelectSchedule(*doc, parent); }, notRunning);
    target.on(
        Cmd::Database,
        [=] {
            ItemEditorHooks hooks;
            hooks.showGo = c.showGo;
            hooks.showRunning = c.showRunning;
            hooks.followShow = c.followShow;
            hooks.itemSaved = c.itemSaved;
            hooks.printable = [=] { RunTransposeForPrinting(*doc, parent); };
            hooks.exportItem = [doc](int itemId, QWidget *owner) {
                ExportItemAsSongFile(*doc, itemId, owner);
            };
            RunItemEditor(*doc, parent, hooks);
        },
        // Open during a show too: a typo on the screen is mended and saved
        // without stopping, and the show follows.
        writesLibrary(c, false));
    target.on(
        Cmd::ImportSongs, [=] { RunImportSongs(*doc, parent); }, writesNotRunning);
    target.on(
        Cmd::CopyItem, [=] { RunCopyItems(*doc, parent); }, writesNotRunning);
    target.on(
        Cmd::AltH2, [=] { doc->OnAltH2(); },
        [=] {
            return CommandState{true, doc->show().useAltHeading2};
        });
    target.on(
        Cmd::DisplayFile, [=] { doc->toggleDisplayFile(); },
        [=] {
            return CommandState{true, doc->modes().displayFile};
        });
    // Has no rule here: the router then enables a command because a handler for it exists.
    target.on(Cmd::DebugShowGo, [=] { OnDebugShowGo(*doc); });
    target.on(
        Cmd::ExportPlayer, [=] { OnExportPlayer(*doc, parent); },
        [=] {
            // The preview flag suffices by itself, even during a show. Without it, schedule 5 with
            // no show running enables the command, while schedule 0 or a running show disables it.
            return CommandState{doc->show().previewItem ||
                                    (!c.showRunning() && doc->selection().currentScheduleID > 0),
                                {}};
        });
    target.on(Cmd::ImportPlayer, [=] { OnImportPlayer(*doc, parent); });
    buildScheduleCommands(target, c);
    buildSearchCommands(target, c);
    buildScriptureCommands(target, c);
    buildConfigCommands(target, c);
    // The document keeps nothing in files: Save As writes an empty one.
    target.on(Cmd::SaveAs, [=] {
        FileDialogRequest request;
        request.title = QCoreApplication::translate("DocumentCommands", "Save As");
        request.save = true;
        request.proposed = doc->shownTitle();
        const QString path = AskForFile(parent, request);
        if (path.isEmpty()) {
            return;
        }
        QFile file(path);
        // Truncate empties a file that exists already. The title and the recent files change only
        // after the open succeeds, so a cancelled or failed save leaves both as they were.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            prompter().message(
                QCoreApplication::translate("DocumentCommands", "Cannot save %1:\n%2")
                    .arg(path, file.errorString()),
                Prompter::Icon::Error);
            return;
        }
        file.close();
        doc->setTitle(QFileInfo(path).fileName());
        // Calling an empty std::function would throw.
        if (c.addRecentFile) {
            c.addRecentFile(path);
        }
    });
}
