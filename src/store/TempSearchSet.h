#pragma once

#include "store/RecordSet.h"

// Record set over [tempsearch]: chord sheets with their texts stripped for phrase search; ID is the
// item's.
class CTempSearchSet : public CRecordSet
{
public:
    explicit CTempSearchSet(CDatabase *db);

    int m_ID = {};
    int m_VPD = {};
    QString m_Field1;
    QString m_Title;
};
