#pragma once

#include <QList>
#include <QRect>
#include <QSettings>

// The program's own settings (the library to open, the recent files, where
// the main window's docks stand): organisation "Quillmoor", application
// "Vesperon", whatever the running program calls itself.
QSettings AppSettings();

// Where a restored floating window goes: where it was saved (saved) when
// enough of its top edge lies on one of the displays (the desktop areas,
// the main window's first) to take it by, else the largest part of it
// that fits, in the middle of the first display.
QRect FloatingWindowRect(const QRect &saved, const QList<QRect> &displays);
