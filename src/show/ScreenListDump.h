#pragma once

#include <QString>

class CVesperonDoc;
struct ScreenList;

// The text of DebugShowGo.txt with "\n" line ends (written in text mode, so
// each LF is stored as CR LF).
QString screenListDumpText(const ScreenList &list);

// Command 32805: builds the current source's screens apart from the show's
// list (a running show goes on untouched) and writes them to DebugShowGo.txt
// in the current folder. Returns false (and says why) when it cannot be
// written.
bool OnDebugShowGo(CVesperonDoc &doc);
bool WriteDebugShowGo(CVesperonDoc &doc, const QString &path);
