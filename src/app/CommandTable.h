#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One command of the main window: its menu entry, status prompt, tool tip
// and accelerators. Texts are the menu's own ("&" before the access key, a
// tab before the shown shortcut), in English; commandText() translates them.
struct CommandInfo
{
    int id;
    const char *menu; // popup title, or nullptr for commands without a menu item
    const char *text;
    const char *prompt;
    const char *tip;
    QStringList shortcuts; // QKeySequence texts, first one shown
};

// Every command, in menu order.
const std::vector<CommandInfo> &commandTable();
const CommandInfo *findCommand(int id);

// A text of the table (or of menuTitles()) in the user's language.
QString commandText(const char *text);

// The popups of the menu bar, in order, untranslated (commandText() shows them).
QStringList menuTitles();
// Where separators stand: after these command ids. The recent files stand
// between the separator after Print Setup and the one before Exit.
std::vector<int> separatorsAfter();
// The toolbar, left to right; 0 stands for a separator.
std::vector<int> toolbarLayout();
