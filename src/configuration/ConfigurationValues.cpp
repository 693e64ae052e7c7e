/*
 * Carries the settings between the configuration row and the plain ConfigurationValues that the
 * dialog edits. read copies the record set's fields out; write first compares the row with the
 * values loaded earlier, then stages the new ones between Edit and Update, and last lets the
 * document refresh its own copies. A save by someone else shows up either in that comparison or as
 * ChangedMeanwhile during the update. Both give the same outcome, with the column names put into
 * words by fieldWords.
 */
#include "configuration/ConfigurationValues.h"
#include "prompter/ChangedMeanwhileText.h"

#include "document/VesperonDoc.h"
#include "store/ConfigSet.h"
#include "store/DatabaseError.h"
#include "store/ItemCodes.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace Configuration {

namespace {

// New items are given one of the first seven layouts by default; the chord
// sheet with a top right title and the picture are chosen per item.
constexpr int kDefaultLayoutCount = 7;

// A yes/no column may hold any non-zero value for yes: it is rewritten only
// when its meaning changes.
void assignSwitch(int &field, bool value)
{
    // Compares meanings, not numbers. A stored -1 with value true stays -1; with value false it
    // becomes 0. A stored 0 with value true becomes 1.
    if (value != (field != 0)) {
        field = value ? 1 : 0;
    }
}

// The columns behind each value the dialog shows, in the order of
// ConfigurationValues.
QStringList differingColumns(const ConfigurationValues &a, const ConfigurationValues &b)
{
    // An empty result means that a and b agree in every setting. A field added to
    // ConfigurationValues needs a check here too, or write will not notice that someone else
    // changed it and will put the operator's value over theirs.
    QStringList columns;
    auto check = [&](bool same, const char *column) {
        if (!same) {
            columns << QString::fromLatin1(column);
        }
    };
    check(a.maxFont == b.maxFont, "Max Font");
    check(a.normalFont == b.normalFont, "Normal Font");
    check(a.foreground1 == b.foreground1, "Foreground_Default");
    check(a.foreground2 == b.foreground2, "Foreground2_Default");
    check(a.foreground3 == b.foreground3, "Foreground3");
    check(a.foreground4 == b.foreground4, "Foreground4");
    check(a.background == b.background, "Background_Default");
    check(a.chordScreen == b.chordScreen, "Chord_screen");
    check(a.barScreen == b.barScreen, "Bar_screen");
    check(a.vpdDefault == b.vpdDefault, "VPD_Default");
    // The five layouts share one check and go by the first column's name, because fieldWords has
    // the same words for all five. A changed song layout is therefore reported as
    // "Screen1_default", which reads "the default layouts".
    check(a.titleLayout == b.titleLayout && a.songLayout == b.songLayout &&
              a.liturgyLayout == b.liturgyLayout && a.chordsLayout == b.chordsLayout &&
              a.pictureLayout == b.pictureLayout,
          "Screen1_default");
    check(a.chordPrinted == b.chordPrinted, "Chord_colour");
    check(a.barPrinted == b.barPrinted, "Bar_colour");
    check(a.printFont == b.printFont, "Print Font");
    check(a.margin == b.margin, "Margin");
    // Both switches are compared as yes or no, since read has already dropped the stored number: a
    // row that went from 1 to -1 does not count as changed.
    check(a.kensington == b.kensington, "Kensington");
    check(a.tabletMode == b.tabletMode, "TabletMode");
    // Grouped like the layouts: a change to any of the four captions is reported once, as "Flag1".
    check(a.flag1 == b.flag1 && a.flag2 == b.flag2 && a.flag3 == b.flag3 && a.flag4 == b.flag4,
          "Flag1");
    return columns;
}

} // namespace

// Looks each column up in a fixed table of phrases. Several columns share one phrase, such as
// Chord_screen and Bar_screen. The table also knows columns that ConfigurationValues does not
// hold, such as Left and Version, because write passes in the columns named by a ChangedMeanwhile
// as well as those from differingColumns.
QStringList fieldWords(const QStringList &columns)
{
    // The keys repeat the names used in differingColumns, spaces and capitals included, so a name
    // changed there must change here. QT_TRANSLATE_NOOP only marks a phrase for the translation
    // tools; the table itself holds the untranslated text.
    static const std::pair<const char *, const char *> kWords[] = {
        {"Max Font", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the largest font size")},
        {"Normal Font", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the normal font size")},
        {"Foreground_Default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the text colour")},
        {"Foreground2_Default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the alternative colour")},
        {"Foreground3", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the third colour")},
        {"Foreground4", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the fourth colour")},
        {"Background_Default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the background colour")},
        {"Chord_screen", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the chord colours on screen")},
        {"Bar_screen", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the chord colours on screen")},
        {"VPD_Default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the default VPD")},
        {"Screen1_default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the default layouts")},
        {"Screen2_default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the default layouts")},
        {"Screen3_default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the default layouts")},
        {"Screen4_default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the default layouts")},
        {"Screen5_default", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the default layouts")},
        {"Chord_colour", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the printed chord colours")},
        {"Bar_colour", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the printed chord colours")},
        {"Print Font", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the print font size")},
        {"Margin", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the margin")},
        {"Kensington", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the presenter remote setting")},
        {"TabletMode", QT_TRANSLATE_NOOP("ChangedMeanwhile", "tablet mode")},
        {"Flag1", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flag captions")},
        {"Flag2", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flag captions")},
        {"Flag3", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flag captions")},
        {"Flag4", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the flag captions")},
        {"Left", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the show window's place")},
        {"Right", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the show window's place")},
        {"Top", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the show window's place")},
        {"Bottom", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the show window's place")},
        {"Full Screen", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the show window's place")},
        {"BlankScreen", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the blank screen setting")},
        {"Version", QT_TRANSLATE_NOOP("ChangedMeanwhile", "the library version")}};
    return columnWords(columns, kWords);
}

// Takes the first entries of kLayoutNames in their own order, so reordering that table changes
// which layouts are offered as well as how they are listed. The result has seven entries, or eight
// with the picture.
std::vector<LayoutChoice> defaultLayoutChoices(bool withPicture)
{
    std::vector<LayoutChoice> choices;
    for (int i = 0; i < kDefaultLayoutCount; ++i) {
        const LayoutName &l = kLayoutNames[i];
        choices.push_back({QString::fromLatin1(l.name), LayoutCode(l.layout)});
    }
    // The picture is not among the entries taken by the loop, so it is added by hand and lands at
    // the end of the list.
    if (withPicture) {
        choices.push_back({QStringLiteral("Picture"), LayoutCode(Layout::Picture)});
    }
    return choices;
}

// Copies fields already in memory and runs no query, so the result is only as fresh as the record
// set's last reading of the row.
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
    // The numbered columns stand for title, song, liturgy, chords and picture, in that order.
    // write must use the same pairing, or saving would swap the defaults around.
    v.titleLayout = c.m_Screen1_default;
    v.songLayout = c.m_Screen2_default;
    v.liturgyLayout = c.m_Screen3_default;
    v.chordsLayout = c.m_Screen4_default;
    v.pictureLayout = c.m_Screen5_default;
    v.chordPrinted = c.m_Chord_colour;
    v.barPrinted = c.m_Bar_colour;
    v.printFont = c.m_Print_Font;
    v.margin = c.m_Margin;
    // Any non-zero number becomes true and the number itself is lost here, which is why write goes
    // through assignSwitch.
    v.kensington = c.m_Kensington != 0;
    v.tabletMode = c.m_TabletMode != 0;
    v.flag1 = c.m_Flag1;
    v.flag2 = c.m_Flag2;
    v.flag3 = c.m_Flag3;
    v.flag4 = c.m_Flag4;
    return v;
}

// Guards against a lost update twice: by comparing before the edit begins, and by catching
// ChangedMeanwhile for a save that Update detects. When the outcome is Written, changed is left
// untouched.
WriteOutcome write(CVesperonDoc &doc, const ConfigurationValues &loaded,
                   const ConfigurationValues &v, QStringList *changed)
{
    CConfigSet &c = doc.configSet();
    // The record set may have read the row again since the dialog opened:
    // then it holds someone else's save already.
    if (const QStringList columns = differingColumns(loaded, read(c)); !columns.isEmpty()) {
        // changed may be null when the caller does not want the words.
        if (changed) {
            *changed = fieldWords(columns);
        }
        // Returns before Edit, so there is no pending edit to cancel.
        return WriteOutcome::ChangedMeanwhile;
    }
    // From here on the record set is being edited; both handlers below call CancelUpdate before
    // they leave, so a failure does not leave it in that state.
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
        // The field still holds the stored number at this point, and assignSwitch needs it.
        // Assigning the bool directly would turn a stored -1 into 1 although the setting still
        // means yes.
        assignSwitch(c.m_Kensington, v.kensington);
        assignSwitch(c.m_TabletMode, v.tabletMode);
        c.m_Flag1 = v.flag1;
        c.m_Flag2 = v.flag2;
        c.m_Flag3 = v.flag3;
        c.m_Flag4 = v.flag4;
        c.Update();
    } catch (const ChangedMeanwhile &e) {
        // Cancelled first, so that the edit has ended whether the conflict is thrown on or
        // returned as an outcome.
        c.CancelUpdate();
        // A deleted row has no newer values to show and nothing to write over, so it goes to the
        // caller as an exception instead of as ChangedMeanwhile.
        if (e.deleted()) {
            throw;
        }
        if (changed) {
            *changed = fieldWords(e.columns());
        }
        return WriteOutcome::ChangedMeanwhile;
    } catch (...) {
        // Any other failure gets the same clean-up, and the caller receives the original
        // exception.
        c.CancelUpdate();
        throw;
    }
    // The switches and show colours the document keeps follow the row as
    // written, so that the show uses them from its next screen on.
    doc.ReadConfigCopies();
    return WriteOutcome::Written;
}

} // namespace Configuration
