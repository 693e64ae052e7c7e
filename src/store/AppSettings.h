#pragma once

#include <QSettings>

// The program's own settings (the library to open, the recent files, where
// the main window's docks stand): organisation "Quillmoor", application
// "Vesperon", whatever the running program calls itself.
QSettings AppSettings();
