#include "schedules/ScheduleSelection.h"

#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"

void ApplyScheduleSelection(CVesperonDoc &doc, bool accepted, const QString &entryText)
{
    // Cancel changes nothing: the schedule the title names stays the one Go
    // shows.
    if (accepted) {
        doc.SelectSchedule(IdAfterLastColon(entryText), NameBeforeLastColon(entryText));
    }
    doc.refreshViews();
}
