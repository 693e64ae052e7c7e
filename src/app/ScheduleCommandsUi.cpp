#include "app/ScheduleCommandsUi.h"

void buildScheduleCommands(CommandTarget &target, const DocumentCommandContext &context)
{
    (void)target;
    (void)context;
}
