#pragma once

#include "songfiles/SongFile.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class CVesperonDoc;

// Brings song files into the library as items of the current VPD, and takes
// items out again as song files.
namespace SongImport {

struct Options
{
    bool skipExisting = false; // a title the VPD has already: skip, not "Title (2)"
};

// What became of one file: one line of the report.
struct Outcome
{
    QString path;
    bool imported = false;
    QString title;         // the title the item got
    QString reason;        // why the file was skipped
    bool existing = false; // skipped for a title the VPD has already
    int unknownDirectives = 0;

    QString reportLine() const;
};

// The song files that paths name: a file as it is, a folder's song files
// (by extension, sorted by name, not descending into sub-folders).
QStringList collect(const QStringList &paths);

// Imports files one by one, each all or nothing; progress(done, total) is
// called after each file and may return false to stop (the files not yet
// read are then left out of the outcomes). Throws DatabaseError only when
// the library itself cannot be written (nothing of the unfinished batch of
// files stays then).
std::vector<Outcome> importFiles(CVesperonDoc &doc, const QStringList &files,
                                 const Options &options,
                                 const std::function<bool(int, int)> &progress = {});

// The report of an import of total files: how many were imported, then
// the files that were not with their reasons, then the imported ones; one
// line each, none left out.
QString reportText(const std::vector<Outcome> &outcomes, qsizetype total);

// The item itemId as a song file, for export; false when there is no such
// item.
bool songOfItem(CVesperonDoc &doc, int itemId, SongFile &song);

} // namespace SongImport
