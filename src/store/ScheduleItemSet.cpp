/*
 * Ties the members to the columns of [schedule items] by name, with ID as the numbered key, and
 * queries one schedule's rows sorted by Item_Order.
 */
#include "store/ScheduleItemSet.h"

CScheduleItemSet::CScheduleItemSet(CDatabase *db)
    : CRecordSet(db, QStringLiteral("[schedule items]"))
{
    bindLong("Schedule_ID", &m_Schedule_ID);
    bindLong("Item ID", &m_Item_ID);
    bindLong("ID", &m_ID);
    bindShort("Item_Order", &m_Item_Order);
    bindShort("Transpose", &m_Transpose);
    setNumberedKey("ID");
}

void QueryScheduleEntries(CScheduleItemSet &entries, int scheduleId)
{
    entries.Query(QStringLiteral("Schedule_ID=%1").arg(scheduleId), QStringLiteral("Item_Order"));
}
