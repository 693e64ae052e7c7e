#pragma once

#include <QHash>
#include <QString>

class CVesperonDoc;

// Every row of the last search (not only the page shown), as text.

// What Copy puts on the clipboard: per row its title, "[VPD name]" unless
// the search kept to the current VPD, LF CR, the excerpt around the phrase,
// LF CR LF CR. "No results" when nothing was found.
QString SearchClipboardText(CVesperonDoc &doc);

// What Save writes: per row its title, a tab, the excerpt with its line
// breaks turned into blanks, LF. "No results" (no line end) when nothing was
// found.
QString SearchFileText(CVesperonDoc &doc);

// Writes SearchFileText to path in Windows-1252 with CR LF line ends,
// replacing a regular file there whole or not at all. False with the reason
// in why when it cannot.
bool SaveSearchResults(CVesperonDoc &doc, const QString &path, QString *why);

// The Save command: "search.txt" in the current folder, then says it was
// created, or why it was not. Returns whether it was written.
bool OnSaveSearchResults(CVesperonDoc &doc);

// The names of all VPDs by ID, read once for a whole list of rows.
QHash<int, QString> VPDNamesById(CVesperonDoc &doc);
