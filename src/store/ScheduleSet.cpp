/*
 * Ties the three members to their [Schedules] columns, ID being the numbered key.
 */
#include "store/ScheduleSet.h"

CScheduleSet::CScheduleSet(CDatabase *db) : CRecordSet(db, QStringLiteral("[Schedules]"))
{
    bindText("Name", &m_Name);
    bindLong("ID", &m_ID);
    bindShort("VPD", &m_VPD);
    setNumberedKey("ID");
}
