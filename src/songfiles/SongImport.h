#pragma once

#include "songfiles/SongFile.h"
#include "store/DatabaseError.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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
    int notes = 0; // the capo and comments kept beside the words

    QString reportLine() const;
};

// The library could not be written part way through an import: the
// outcomes name every file, those of batches written before as imported,
// the others as not imported and why.
class Interrupted : public DatabaseError
{
public:
    Interrupted(const QString &text, std::vector<Outcome> outcomes)
        : DatabaseError(text), m_outcomes(std::move(outcomes))
    {}
    const std::vector<Outcome> &outcomes() const { return m_outcomes; }

private:
    std::vector<Outcome> m_outcomes;
};

// The song files that paths name: a file as it is, a folder's song files
// (by extension, sorted by name, not descending into sub-folders).
QStringList collect(const QStringList &paths);

// Imports files one by one, each all or nothing; progress(done, total) is
// called after each file and may return false to stop (the files not yet
// read are then left out of the outcomes). Throws Interrupted only when
// the library itself cannot be written (nothing of the unfinished batch of
// files stays then; what earlier batches wrote does).
std::vector<Outcome> importFiles(CVesperonDoc &doc, const QStringList &files,
                                 const Options &options,
                                 const std::function<bool(int, int)> &progress = {});

// The report of an import of total files: how many were imported, then
// the files that were not with their reasons, then the imported ones; one
// line each, none left out. failure: why the library could not be written,
// said after the count.
QString reportText(const std::vector<Outcome> &outcomes, qsizetype total,
                   const QString &failure = QString());

// The item itemId as a song file, for export; false when there is no such
// item.
bool songOfItem(CVesperonDoc &doc, int itemId, SongFile &song);

} // namespace SongImport
