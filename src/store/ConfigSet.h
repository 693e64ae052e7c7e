/*
 * Holds one row of settings in public members, which the constructor binds to their columns by
 * address.
 */
#pragma once

#include "store/RecordSet.h"

// Record set over [config]: the single row of program settings.
class CConfigSet : public CRecordSet
{
public:
    explicit CConfigSet(CDatabase *db);

    // The empty braces start each number at 0, so a set that has read no row has defined values.
    int m_Max_Font = {};
    int m_Normal_Font = {};
    int m_Background_Default = {};
    int m_Foreground_Default = {};
    int m_Bottom = {};
    int m_Full_Screen = {};
    int m_Left = {};
    int m_Right = {};
    int m_Top = {};
    int m_Foreground2_Default = {};
    int m_Screen1_default = {};
    int m_Screen2_default = {};
    int m_Screen3_default = {};
    int m_Screen4_default = {};
    int m_Screen5_default = {};
    int m_VPD_Default = {};
    int m_Bar_colour = {};
    int m_Chord_colour = {};
    int m_Print_Font = {};
    QString m_Version;
    int m_Bar_screen = {};
    int m_Chord_screen = {};
    int m_Foreground3 = {};
    int m_Foreground4 = {};
    // An int because bindBool takes the address of one, as with m_Full_Screen, m_TabletMode and
    // m_BlankScreen.
    int m_Kensington = {};
    int m_Margin = {};
    int m_TabletMode = {};
    int m_BlankScreen = {};
    QString m_Flag1;
    QString m_Flag2;
    QString m_Flag3;
    QString m_Flag4;
};
