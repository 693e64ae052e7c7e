#pragma once

#include <QString>

class CUpgradeDatabase;

// VXupgrade's view of the config row: the 24 columns that every library has
// from version 2.0 on, in this program's own order. Only Version is read.
class CConfigSet
{
public:
    explicit CConfigSet(CUpgradeDatabase *db) : m_db(db) {}

    // The SELECT that open runs.
    static QString defaultSql();

    // Runs the query and reads the first row; with no row the fields stay
    // zero and empty and isEOF is true. Throws CUpgradeError.
    void Open();
    void Close() { m_open = false; }
    bool IsOpen() const { return m_open; }
    bool IsEOF() const { return m_eof; }

    int m_Max_Font = 0;
    int m_Normal_Font = 0;
    int m_Foreground_Default = 0;
    int m_Foreground2_Default = 0;
    int m_Background_Default = 0;
    int m_Full_Screen = 0;
    int m_Top = 0;
    int m_Left = 0;
    int m_Bottom = 0;
    int m_Right = 0;
    int m_VPD_Default = 0;
    int m_Screen1_default = 0;
    int m_Screen2_default = 0;
    int m_Screen3_default = 0;
    int m_Screen4_default = 0;
    int m_Screen5_default = 0;
    int m_Chord_colour = 0;
    int m_Bar_colour = 0;
    int m_Print_Font = 0;
    QString m_Version;
    int m_Foreground3 = 0;
    int m_Foreground4 = 0;
    int m_Chord_screen = 0;
    int m_Bar_screen = 0;

private:
    CUpgradeDatabase *m_db;
    bool m_open = false;
    bool m_eof = true;
};
