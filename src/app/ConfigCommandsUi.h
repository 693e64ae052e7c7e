#pragma once

#include "app/DocumentCommandsUi.h"

// The document's config commands.
void buildConfigCommands(CommandTarget &target, const DocumentCommandContext &context);
