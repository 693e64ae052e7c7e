#pragma once

// Command numbers of the main window's menus, toolbar and accelerators.
namespace Cmd {
enum : int
{
    New = 57600,
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    PrintSetup = 57606,
    Print = 57607,
    PrintDirect = 57608,
    PrintPreview = 57609,
    RecentFile = 57616,
    Exit = 57665,
    Undo = 57643,
    Cut = 57635,
    Copy = 57634,
    Paste = 57637,
    NextPane = 57680,
    PrevPane = 57681,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
    Refresh = 32806,
    ExportPlayer = 32792,
    ImportPlayer = 32793,
    Go = 32771,
    Stop = 32772,
    VpdPane = 32773,
    SelectSchedule = 32775,
    Database = 32778,
    Schedule = 32779,
    Screen = 32781,
    VpdSelecter = 32782,
    CopyItem = 32783,
    Search = 32785,
    Configuration = 32787,
    AltH2 = 32788,
    Upgrade = 32789,
    Keyboard = 32790,
    DisplayFile = 32796,
    StatsMostRecent = 32798,
    StatsMostUsed = 32799,
    StatsLeastRecent = 32800,
    StatsLeastUsed = 32801,
    SearchMore = 32802,
    VpdManager = 32804,
    DebugShowGo = 32805,
    ImportSongs = 32810, // song files in other programs' formats
    // The operator's show controls in the main window, and its console.
    ShowPrevious = 32811,
    ShowNext = 32812,
    ShowBlank = 32813,
    TransposeDown = 32814,
    TransposeUp = 32815,
    ViewConsole = 32816,
    Scripture = 32817,   // Bible passages from the installed translations
    RemoteStage = 32818, // the web remote and stage view server
    About = 57664,
};
}
