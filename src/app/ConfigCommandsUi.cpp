#include "app/ConfigCommandsUi.h"

#include "commands/CommandIds.h"
#include "configuration/ConfigurationDlg.h"
#include "configuration/SelectVPDDlg.h"
#include "configuration/VPDManagerDlg.h"
#include "document/VesperonDoc.h"

void buildConfigCommands(CommandTarget &target, const DocumentCommandContext &context)
{
    CVesperonDoc *doc = context.doc;
    QWidget *parent = context.parent;
    // All three stay available while a show runs; the two that write to the
    // library are off while it is only read.
    auto always = [] { return CommandState{true, {}}; };
    const CommandTarget::Rule writes = writesLibrary(context, false);
    // The status bar's VPD pane follows the current VPD by itself.
    target.on(
        Cmd::VpdSelecter, [=] { RunSelectVPD(*doc, parent); }, always);
    target.on(
        Cmd::VpdManager, [=] { RunVPDManager(*doc, parent); }, writes);
    target.on(
        Cmd::Configuration,
        [=] {
            if (RunConfiguration(*doc, parent)) {
                // The schedule list is drawn in the printed font and margin.
                doc->refreshViews();
            }
        },
        writes);
}
