#pragma once

#include "app/DocumentCommandsUi.h"

// The document's schedule commands.
void buildScheduleCommands(CommandTarget &target, const DocumentCommandContext &context);
