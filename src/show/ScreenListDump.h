#pragma once

#include <QString>

struct ScreenList;

// The text of DebugShowGo.txt with "\n" line ends (written in text mode, so
// each LF is stored as CR LF).
QString screenListDumpText(const ScreenList &list);
