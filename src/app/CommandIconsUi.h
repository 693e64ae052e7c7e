#pragma once

#include <QIcon>

// The toolbar picture of a command: the desktop theme's icon for the common
// commands where the desktop has a theme with one, else the program's own.
QIcon commandIcon(int id);

// Whether the desktop has an icon theme of its own (not the fallback,
// hicolor): only then are its icons looked up.
bool DesktopIconTheme();

// A PNG built into the program (":/vesperon/..."), read as PNG.
QPixmap ProgramPixmap(const QString &resource);
