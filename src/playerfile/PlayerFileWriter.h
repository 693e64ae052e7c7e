#pragma once

#include <QString>

class CVesperonDoc;

// The player file of the document's current schedule, with "\n" line ends
// (each is stored as CR LF on disk). No current schedule gives the header and
// the end-of-file marker only. Backspaces, the first byte of every marker
// line, are left out of the written texts, and a title stays on its one line.
// Uses the document's main and lookup items sets and its schedule entries
// set; throws DatabaseError.
QString PlayerFileText(CVesperonDoc &doc);

// Writes PlayerFileText in Windows-1252 to path, replacing any regular file
// there (never a device, a pipe or a folder). The file appears under its name
// only when completely written; a failure leaves any earlier file untouched
// and is told through the prompter, naming the file and the reason. Returns
// whether the file was written. Throws DatabaseError (and then writes nothing).
bool ExportPlayerFile(CVesperonDoc &doc, const QString &path);
