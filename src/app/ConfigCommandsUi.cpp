#include "app/ConfigCommandsUi.h"

void buildConfigCommands(CommandTarget &target, const DocumentCommandContext &context)
{
    (void)target;
    (void)context;
}
