#include "configuration/ConfigurationValues.h"

#include "document/VesperonDoc.h"
#include "store/ConfigSet.h"
#include "store/ItemCodes.h"

#include <array>

namespace Configuration {

namespace {

// New items are given one of the first seven layouts by default; the chord
// sheet with a top right title and the picture are chosen per item.
constexpr int kDefaultLayoutCount = 7;

// A yes/no column may hold any non-zero value for yes: it is rewritten only
// when its meaning changes.
void assignSwitch(int &field, bool value)
{
    if (value != (field != 0)) {
        field = value ? 1 : 0;
    }
}

} // namespace

std::vector<LayoutChoice> defaultLayoutChoices(bool withPicture)
{
    std::vector<LayoutChoice> choices;
    for (int i = 0; i < kDefaultLayoutCount; ++i) {
        const LayoutName &l = kLayoutNames[i];
        choices.push_back({QString::fromLatin1(l.name), LayoutCode(l.layout)});
    }
    if (withPicture) {
        choices.push_back({QStringLiteral("Picture"), LayoutCode(Layout::Picture)});
    }
    return choices;
}

ConfigurationValues read(const CConfigSet &c)
{
    ConfigurationValues v;
    v.maxFont = c.m_Max_Font;
    v.normalFont = c.m_Normal_Font;
    v.foreground1 = c.m_Foreground_Default;
    v.foreground2 = c.m_Foreground2_Default;
    v.foreground3 = c.m_Foreground3;
    v.foreground4 = c.m_Foreground4;
    v.background = c.m_Background_Default;
    v.chordScreen = c.m_Chord_screen;
    v.barScreen = c.m_Bar_screen;
    v.vpdDefault = c.m_VPD_Default;
    v.titleLayout = c.m_Screen1_default;
    v.songLayout = c.m_Screen2_default;
    v.liturgyLayout = c.m_Screen3_default;
    v.chordsLayout = c.m_Screen4_default;
    v.pictureLayout = c.m_Screen5_default;
    v.chordPrinted = c.m_Chord_colour;
    v.barPrinted = c.m_Bar_colour;
    v.printFont = c.m_Print_Font;
    v.margin = c.m_Margin;
    v.kensington = c.m_Kensington != 0;
    v.tabletMode = c.m_TabletMode != 0;
    v.flag1 = c.m_Flag1;
    v.flag2 = c.m_Flag2;
    v.flag3 = c.m_Flag3;
    v.flag4 = c.m_Flag4;
    return v;
}

void write(CVesperonDoc &doc, const ConfigurationValues &v)
{
    CConfigSet &c = doc.configSet();
    c.Edit();
    try {
        c.m_Max_Font = v.maxFont;
        c.m_Normal_Font = v.normalFont;
        c.m_Foreground_Default = v.foreground1;
        c.m_Foreground2_Default = v.foreground2;
        c.m_Foreground3 = v.foreground3;
        c.m_Foreground4 = v.foreground4;
        c.m_Background_Default = v.background;
        c.m_Chord_screen = v.chordScreen;
        c.m_Bar_screen = v.barScreen;
        c.m_VPD_Default = v.vpdDefault;
        c.m_Screen1_default = v.titleLayout;
        c.m_Screen2_default = v.songLayout;
        c.m_Screen3_default = v.liturgyLayout;
        c.m_Screen4_default = v.chordsLayout;
        c.m_Screen5_default = v.pictureLayout;
        c.m_Chord_colour = v.chordPrinted;
        c.m_Bar_colour = v.barPrinted;
        c.m_Print_Font = v.printFont;
        c.m_Margin = v.margin;
        assignSwitch(c.m_Kensington, v.kensington);
        assignSwitch(c.m_TabletMode, v.tabletMode);
        c.m_Flag1 = v.flag1;
        c.m_Flag2 = v.flag2;
        c.m_Flag3 = v.flag3;
        c.m_Flag4 = v.flag4;
        c.Update();
    } catch (...) {
        c.CancelUpdate();
        throw;
    }
    // The switches and show colours the document keeps follow the row as
    // written, so that the show uses them from its next screen on.
    doc.ReadConfigCopies();
}

} // namespace Configuration
