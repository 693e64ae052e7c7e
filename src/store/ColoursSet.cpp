/*
 * Ties the columns of [Colours] to the members and makes ID the numbered key.
 */
#include "store/ColoursSet.h"

CColoursSet::CColoursSet(CDatabase *db) : CRecordSet(db, QStringLiteral("[Colours]"))
{
    bindLong("ID", &m_ID);
    bindText("Name", &m_Name);
    bindByte("Red", &m_Red);
    bindByte("Green", &m_Green);
    bindByte("Blue", &m_Blue);
    setNumberedKey("ID");
}
