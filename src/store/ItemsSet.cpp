/*
 * Ties each column of [items] to the member that holds its value, with the bind call chosen by the
 * column's kind, and names ID as the numbered key. The binds take addresses of this object's own
 * members, and the boolean columns land in int members.
 */
#include "store/ItemsSet.h"

CItemsSet::CItemsSet(CDatabase *db) : CRecordSet(db, QStringLiteral("[items]"))
{
    bindText("Title", &m_Title);
    bindText("Heading1", &m_Heading1);
    bindText("Heading2", &m_Heading2);
    bindMemo("Field1", &m_Field1);
    bindMemo("Field2", &m_Field2);
    bindLong("ID", &m_ID);
    bindShort("Type", &m_Type);
    bindShort("Subtype", &m_Subtype);
    bindShort("Background", &m_Background);
    bindShort("Foreground", &m_Foreground);
    bindShort("Foreground2", &m_Foreground2);
    bindShort("VPD", &m_VPD);
    bindText("Heading2_alt", &m_Heading2_alt);
    bindShort("Transpose", &m_Transpose);
    bindBool("PreferFlats", &m_PreferFlats);
    bindText("FileName", &m_FileName);
    bindBool("Flag1", &m_Flag1);
    bindBool("Flag2", &m_Flag2);
    bindBool("Flag3", &m_Flag3);
    bindBool("Flag4", &m_Flag4);
    bindShort("BPM", &m_BPM);
    setNumberedKey("ID");
}
