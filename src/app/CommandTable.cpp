/*
 * Describes the program's commands as data: one table with a row per command, a lookup by id, and
 * three short lists that arrange those ids and titles into menus and a toolbar. The id ties
 * everything together, since the separator and toolbar lists hold only ids and the wording comes
 * from the row findCommand returns. Nothing here runs or enables a command; CommandRouter decides
 * that from its targets without reading this table. The data is constant, so the functions can be
 * called in any order.
 */
#include "app/CommandTable.h"

#include "commands/CommandIds.h"

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay good. A row holds the id, the menu title, the item text, a longer
// description, a short one and the shortcuts. The text after a tab in the item text is only a
// label for the first shortcut, so change both together: Undo shows Ctrl+Z, while its list also
// holds Alt+Backspace. Keys named in a description, such as Up or B, are not in the shortcut list.
const std::vector<CommandInfo> &commandTable()
{
    // clang-format off
    static const std::vector<CommandInfo> table = {
        {Cmd::New, "&File", "&New\tCtrl+N", "Create a new document", "New", {"Ctrl+N"}},
        {Cmd::Open, "&File", "&Open...\tCtrl+O", "Open an existing document", "Open", {"Ctrl+O"}},
        {Cmd::Save, "&File", "&Save\tCtrl+S", "Save the active document", "Save", {"Ctrl+S"}},
        {Cmd::SaveAs, "&File", "Save &As...", "Save the active document with a new name", "Save As",
         {}},
        {Cmd::ExportPlayer, "&File", "&Export for player", "", "Export schedule for VX player", {}},
        {Cmd::ImportPlayer, "&File", "&Import player", "", "Open VX Player File", {}},
        {Cmd::ImportSongs, "&File", "Import so&ngs...",
         "Import songs from ChordPro, OpenLyrics or plain text files", "Import songs", {}},
        {Cmd::Print, "&File", "&Print...\tCtrl+P", "Print the active document", "Print", {"Ctrl+P"}},
        {Cmd::PrintPreview, "&File", "Print Pre&view", "Display full pages", "Print Preview", {}},
        {Cmd::PrintSetup, "&File", "P&rint Setup...", "Change the printer and printing options",
         "Print Setup", {}},
        {Cmd::RecentFile, "&File", "Recent File", "Open this document", "", {}},
        {Cmd::Exit, "&File", "E&xit", "Quit the application; prompts to save documents", "Exit", {}},
        {Cmd::Undo, "&Edit", "&Undo\tCtrl+Z", "Undo the last action", "Undo",
         {"Ctrl+Z", "Alt+Backspace"}},
        {Cmd::Cut, "&Edit", "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard", "Cut",
         {"Ctrl+X", "Shift+Del"}},
        {Cmd::Copy, "&Edit", "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard", "Copy",
         {"Ctrl+C", "Ctrl+Ins"}},
        {Cmd::Paste, "&Edit", "&Paste\tCtrl+V", "Insert Clipboard contents", "Paste",
         {"Ctrl+V", "Shift+Ins"}},
        {Cmd::ViewToolbar, "&View", "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar", {}},
        {Cmd::ViewStatusBar, "&View", "&Status Bar", "Show or hide the status bar", "Toggle StatusBar",
         {}},
        {Cmd::Refresh, "&View", "&Refresh", "", "Refresh View", {}},
        {Cmd::ViewConsole, "&View", "Show &Console",
         "Show or hide the screens on the display now and next", "Toggle show console", {}},
        {Cmd::Go, "&Show", "&Go", "", "Start show", {}},
        {Cmd::Stop, "&Show", "&Stop", "", "Stop the show", {}},
        {Cmd::SelectSchedule, "&Show", "S&elect Schedule", "", "Select Schedule", {}},
        {Cmd::Database, "&Show", "&Database", "", "Database", {}},
        {Cmd::Schedule, "&Show", "S&chedule", "", "Schedule manager", {}},
        {Cmd::Screen, "&Tools", "&Screen", "Select part of screen to display on",
         "Select part of screen to display on", {}},
        {Cmd::VpdSelecter, "&Tools", "&VPD selecter", "Set Virtual Private Database", "", {}},
        {Cmd::VpdManager, "&Tools", "V&PD Manager", "", "Add, edit, delete VPDs", {}},
        {Cmd::CopyItem, "&Tools", "&Copy", "", "Copy item", {}},
        {Cmd::Search, "&Tools", "S&earch", "", "Phrase search", {}},
        {Cmd::Scripture, "&Tools", "Sc&ripture...",
         "Put a Bible passage from an installed translation on the screens", "Scripture", {}},
        {Cmd::RemoteStage, "&Tools", "Remote and S&tage...",
         "Drive the show from a phone; the chords and next screen for the band", "", {}},
        {Cmd::Configuration, "&Tools", "C&onfiguration", "", "Configuration", {}},
        {Cmd::AltH2, "&Tools", "&Alt H2", "", "Use alternative H2 (if present)", {}},
        {Cmd::Upgrade, "&Tools", "&Upgrade", "Upgrade to the latest version", "Upgrade", {}},
        {Cmd::DisplayFile, "&Tools", "&Display file", "", "", {}},
        {Cmd::SearchMore, "&Tools", "Search &More", "", "Display next screen of search results", {}},
        {Cmd::DebugShowGo, "&Tools", "Debug Show Go", "", "", {}},
        {Cmd::StatsMostRecent, "St&ats", "&Most recently used", "", "Stats: Most recently used", {}},
        {Cmd::StatsMostUsed, "St&ats", "Most &used", "", "Stats: Most used", {}},
        {Cmd::StatsLeastRecent, "St&ats", "&Least recently used", "", "Stats: Least recently used",
         {}},
        {Cmd::StatsLeastUsed, "St&ats", "L&east used", "", "Stats: Least used", {}},
        {Cmd::About, "&Help", "&About Vesperon...",
         "Display program information, version number and copyright", "About", {}},
        {Cmd::Keyboard, "&Help", "&Keyboard", "", "", {}},
        // Without a menu item.
        {Cmd::VpdPane, nullptr, "", "", "", {}},
        {Cmd::PrintDirect, nullptr, "", "", "", {}},
        {Cmd::NextPane, nullptr, "", "", "", {"F6"}},
        {Cmd::PrevPane, nullptr, "", "", "", {"Shift+F6"}},
        // The show's keys as toolbar buttons, for the operator's mouse.
        {Cmd::ShowPrevious, nullptr, "Previous", "Go back one screen (Up)", "Previous screen", {}},
        {Cmd::ShowNext, nullptr, "Next", "Go on to the next screen (Down)", "Next screen", {}},
        {Cmd::ShowBlank, nullptr, "Blank", "Blank the display, or show it again (B)",
         "Blank / unblank", {}},
        {Cmd::TransposeDown, nullptr, "Transpose down",
         "Transpose the song on the display down a semitone (Left)", "Transpose down", {}},
        {Cmd::TransposeUp, nullptr, "Transpose up",
         "Transpose the song on the display up a semitone (Right)", "Transpose up", {}},
    };
    // clang-format on
    return table;
}

// Searches by id because item texts are not unique: "&Copy" belongs to both Cmd::Copy and
// Cmd::CopyItem. If two rows shared an id, the later one would never be found.
const CommandInfo *findCommand(int id)
{
    // The loop variable must stay a reference: with a copy, the returned address would point to a
    // local that is gone after the return.
    for (const CommandInfo &c : commandTable()) {
        if (c.id == id) {
            return &c;
        }
    }
    // An id without a row gives null, so test the result before using it.
    return nullptr;
}

// The menu titles in the order in which the table first uses them.
QStringList menuTitles()
{
    // Each string equals the menu field of its rows character for character, ampersand included. A
    // title changed on one side only, say "Stats" for "St&ats", would no longer compare equal.
    return {"&File", "&Edit", "&View", "&Show", "&Tools", "St&ats", "&Help"};
}

// Ids of the items that end a group within their menu.
std::vector<int> separatorsAfter()
{
    // The position follows from the table's row order: in File the breaks fall between Import
    // songs and Print, and between Print Setup and Recent File; in Edit, between Undo and Cut.
    // Moving a row can therefore shift a break.
    return {Cmd::ImportSongs, Cmd::PrintSetup, Cmd::Undo};
}

// The toolbar from first to last, with 0 as the gap between groups rather than a command.
std::vector<int> toolbarLayout()
{
    // The order is independent of the table's, and commands without a menu item, such as ShowNext,
    // can stand here too. Each nonzero id has a row in the table; keep it so when adding one, or
    // findCommand returns null for it. Skip the zeros before looking up a row.
    return {Cmd::New,
            Cmd::ExportPlayer,
            0,
            Cmd::Cut,
            Cmd::Copy,
            Cmd::Paste,
            0,
            Cmd::Print,
            0,
            Cmd::SelectSchedule,
            Cmd::Go,
            Cmd::Stop,
            0,
            Cmd::ShowPrevious,
            Cmd::ShowNext,
            Cmd::ShowBlank,
            Cmd::TransposeDown,
            Cmd::TransposeUp,
            0,
            Cmd::Database,
            Cmd::Schedule,
            Cmd::CopyItem,
            Cmd::Search,
            Cmd::Scripture,
            Cmd::SearchMore,
            Cmd::VpdSelecter,
            Cmd::DisplayFile,
            0,
            Cmd::Refresh,
            Cmd::About};
}
