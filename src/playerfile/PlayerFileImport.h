#pragma once

#include <QString>

class CVesperonDoc;

// Opens the player file at path and, when its first line is the header,
// makes it the document's player file: player-file mode on, current schedule
// ID -1, the file's name (without its folder) as schedule name and document
// title, no text left to cut. A file that cannot be opened, is not a regular
// file (a pipe, a device, a folder), is larger than RegularFile::kMaxReadSize
// or is no player file is told through the prompter and changes nothing;
// returns whether the file was taken.
bool ImportPlayerFile(CVesperonDoc &doc, const QString &path);
