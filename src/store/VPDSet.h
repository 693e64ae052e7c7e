#pragma once

#include "store/RecordSet.h"

// Record set over [VPD]: the named partitions (Virtual Private Databases) of the library.
class CVPDSet : public CRecordSet
{
public:
    explicit CVPDSet(CDatabase *db);

    QString m_Name;
    int m_ID = {};
};
