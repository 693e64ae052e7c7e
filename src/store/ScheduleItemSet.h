#pragma once

#include "store/RecordSet.h"

// Record set over [schedule items]: the entries of a schedule, one per use of an item.
class CScheduleItemSet : public CRecordSet
{
public:
    explicit CScheduleItemSet(CDatabase *db);

    int m_Schedule_ID = {};
    int m_Item_ID = {};
    int m_ID = {};
    int m_Item_Order = {};
    int m_Transpose = {};
};

// The entries of schedule scheduleId in their order: filters and sorts
// entries and queries them.
void QueryScheduleEntries(CScheduleItemSet &entries, int scheduleId);
