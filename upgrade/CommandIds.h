#pragma once

// Command numbers of VXupgrade's menu and toolbar.
enum CommandId : int
{
    ID_UPGRADE = 32771,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// Resource numbers.
enum ResourceId : int
{
    IDD_ABOUTBOX = 100,
    IDR_MAINFRAME = 128,
};
