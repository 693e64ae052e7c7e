/*
 * Pairs column names of [config] with the members that hold their values, handing CRecordSet the
 * address of each member.
 */
#include "store/ConfigSet.h"

// Unlike CColoursSet, this set names no numbered key; the table is meant to hold a single row.
CConfigSet::CConfigSet(CDatabase *db) : CRecordSet(db, QStringLiteral("[config]"))
{
    // The text must be the column's name, blank included, while the member has an underscore in
    // its place.
    bindShort("Max Font", &m_Max_Font);
    bindShort("Normal Font", &m_Normal_Font);
    bindShort("Background_Default", &m_Background_Default);
    bindShort("Foreground_Default", &m_Foreground_Default);
    bindShort("Bottom", &m_Bottom);
    // The bind call, not the member's type, marks a flag: m_Full_Screen is an int like the numbers
    // around it.
    bindBool("Full Screen", &m_Full_Screen);
    bindShort("Left", &m_Left);
    bindShort("Right", &m_Right);
    bindShort("Top", &m_Top);
    bindShort("Foreground2_Default", &m_Foreground2_Default);
    bindShort("Screen1_default", &m_Screen1_default);
    bindShort("Screen2_default", &m_Screen2_default);
    bindShort("Screen3_default", &m_Screen3_default);
    bindShort("Screen4_default", &m_Screen4_default);
    bindShort("Screen5_default", &m_Screen5_default);
    bindShort("VPD_Default", &m_VPD_Default);
    bindShort("Bar_colour", &m_Bar_colour);
    bindShort("Chord_colour", &m_Chord_colour);
    bindShort("Print Font", &m_Print_Font);
    bindText("Version", &m_Version);
    bindShort("Bar_screen", &m_Bar_screen);
    bindShort("Chord_screen", &m_Chord_screen);
    bindShort("Foreground3", &m_Foreground3);
    bindShort("Foreground4", &m_Foreground4);
    bindBool("Kensington", &m_Kensington);
    bindShort("Margin", &m_Margin);
    bindBool("TabletMode", &m_TabletMode);
    bindBool("BlankScreen", &m_BlankScreen);
    bindText("Flag1", &m_Flag1);
    bindText("Flag2", &m_Flag2);
    bindText("Flag3", &m_Flag3);
    bindText("Flag4", &m_Flag4);
}
