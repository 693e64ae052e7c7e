#pragma once

#include "app/DocumentCommandsUi.h"

// The document's search commands: Search, and the four statistics of the
// Stats menu.
void buildSearchCommands(CommandTarget &target, const DocumentCommandContext &context);
