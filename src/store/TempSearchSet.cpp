/*
 * Ties each column of the search table to the member that carries its value.
 */
#include "store/TempSearchSet.h"

CTempSearchSet::CTempSearchSet(CDatabase *db) : CRecordSet(db, QStringLiteral("[tempsearch]"))
{
    bindLong("ID", &m_ID);
    bindShort("VPD", &m_VPD);
    bindMemo("Field1", &m_Field1);
    bindText("Title", &m_Title);
}
