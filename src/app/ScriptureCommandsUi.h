#pragma once

#include "app/DocumentCommandsUi.h"

// Tools > Scripture: the dialog, with the show's measuring and drawing
// handed to it.
void buildScriptureCommands(CommandTarget &target, const DocumentCommandContext &context);
