#include "schedules/ScheduleSelection.h"

#include "document/VesperonDoc.h"
#include "document/ScheduleEntries.h"
#include "store/ScheduleItemSet.h"

void ApplyScheduleSelection(CVesperonDoc &doc, bool accepted, const QString &entryText)
{
    if (accepted) {
        doc.currentScheduleID = IdAfterLastColon(entryText);
        QueryScheduleEntries(doc.scheduleItemSet(), doc.currentScheduleID);
        doc.currentScheduleName = NameBeforeLastColon(entryText);
        doc.setTitle(doc.currentScheduleName);
        doc.pendingText.clear();
        doc.playerFileMode = false;
        doc.searchResults = false;
        doc.printableItem = false;
        doc.statistics = false;
    } else {
        // The record sets and the title stay on the schedule chosen before.
        doc.currentScheduleID = 0;
    }
    emit doc.viewsNeedUpdate();
}
