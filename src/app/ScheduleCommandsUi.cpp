/*
 * Ties the schedule command to its dialog; document and parent are captured as pointers and must
 * outlive the target.
 */
#include "app/ScheduleCommandsUi.h"

#include "commands/CommandIds.h"
#include "schedules/ScheduleManagerDlg.h"

void buildScheduleCommands(CommandTarget &target, const DocumentCommandContext &context)
{
    CVesperonDoc *doc = context.doc;
    QWidget *parent = context.parent;
    target.on(
        Cmd::Schedule, [=] { RunScheduleManager(*doc, parent); }, writesLibrary(context, false));
}
