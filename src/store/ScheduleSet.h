#pragma once

#include "store/RecordSet.h"

// Record set over [Schedules]: one row per service plan.
class CScheduleSet : public CRecordSet
{
public:
    explicit CScheduleSet(CDatabase *db);

    QString m_Name;
    int m_ID = {};
    int m_VPD = {};
};
