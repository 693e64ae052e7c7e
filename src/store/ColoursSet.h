#pragma once

#include "store/RecordSet.h"

// Record set over [Colours]: the named palette; an ID is a colour number.
class CColoursSet : public CRecordSet
{
public:
    explicit CColoursSet(CDatabase *db);

    int m_ID = {};
    QString m_Name;
    int m_Red = {};
    int m_Green = {};
    int m_Blue = {};
};
