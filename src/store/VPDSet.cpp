/*
 * Binds the partition table's two columns and makes ID its numbered key.
 */
#include "store/VPDSet.h"

CVPDSet::CVPDSet(CDatabase *db) : CRecordSet(db, QStringLiteral("[VPD]"))
{
    bindText("Name", &m_Name);
    bindLong("ID", &m_ID);
    setNumberedKey("ID");
}
