#pragma once

#include "store/RecordSet.h"

// Record set over [items]: the library: titles, songs, liturgy, chord sheets and pictures.
class CItemsSet : public CRecordSet
{
public:
    explicit CItemsSet(CDatabase *db);

    QString m_Title;
    QString m_Heading1;
    QString m_Heading2;
    QString m_Field1;
    QString m_Field2;
    int m_ID = {};
    int m_Type = {};
    int m_Subtype = {};
    int m_Background = {};
    int m_Foreground = {};
    int m_Foreground2 = {};
    int m_VPD = {};
    QString m_Heading2_alt;
    int m_Transpose = {};
    int m_PreferFlats = {};
    QString m_FileName;
    int m_Flag1 = {};
    int m_Flag2 = {};
    int m_Flag3 = {};
    int m_Flag4 = {};
    int m_BPM = {};
};
