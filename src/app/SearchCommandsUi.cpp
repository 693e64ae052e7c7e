#include "app/SearchCommandsUi.h"

void buildSearchCommands(CommandTarget &target, const DocumentCommandContext &context)
{
    (void)target;
    (void)context;
}
