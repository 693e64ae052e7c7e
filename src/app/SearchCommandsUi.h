#pragma once

#include "app/DocumentCommandsUi.h"

// The document's search commands.
void buildSearchCommands(CommandTarget &target, const DocumentCommandContext &context);
