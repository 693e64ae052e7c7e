#pragma once

#include "app/DocumentCommandsUi.h"
#include "scripture/ScriptureDlg.h"

// Tools > Scripture: the dialog, with the show's measuring and drawing
// handed to it.
void buildScriptureCommands(CommandTarget &target, const DocumentCommandContext &context);

// What the dialog is handed: the show's measure and preview of doc, and a
// new schedule made as the schedule manager makes one.
ScriptureDlgHooks ScriptureHooks(CVesperonDoc &doc);
