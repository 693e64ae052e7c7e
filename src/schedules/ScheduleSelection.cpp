#include "schedules/ScheduleSelection.h"

#include "document/VesperonDoc.h"
#include "document/ScheduleEntries.h"

void ApplyScheduleSelection(CVesperonDoc &doc, bool accepted, const QString &entryText)
{
    if (accepted) {
        doc.SelectSchedule(IdAfterLastColon(entryText), NameBeforeLastColon(entryText));
    } else {
        // The record sets and the title stay on the schedule chosen before.
        doc.ClearSchedule();
    }
    emit doc.viewsNeedUpdate();
}
