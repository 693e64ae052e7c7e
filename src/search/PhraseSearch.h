#pragma once

#include "document/DocumentState.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class CDatabase;
class CVesperonDoc;

// What the operator asks the phrase search for (the Phrase Search dialog's
// controls).
struct PhraseSearchRequest
{
    QString phrase;
    bool onlyCurrentVPD = false;
    bool useTempTable = true;      // the chord sheets' stripped copies, else the songs
    bool rebuildTempTable = false; // strip every chord sheet again first
};

// The LIKE pattern that finds phrase anywhere in a text. Wildcards typed into
// the phrase match themselves: '%', '_', '[' and the escape character '!'
// are escaped with '!'.
QString SearchLikePattern(const QString &phrase);

// Fills the temporary search table anew with the chord sheets of every VPD,
// their texts stripped of chords, bars and notes. One transaction: a failure
// leaves the table as it was.
void RebuildTempSearch(CDatabase &db);

// The rows whose text contains phrase, ignoring case, in title order: chord
// sheets of the temporary search table, or songs of the items table; only of
// VPD vpd when given.
std::vector<SearchHit> QuerySearchHits(CDatabase &db, const QString &phrase, bool useTempTable,
                                       std::optional<int> vpd);

// The Search command once the dialog is answered: an empty phrase is only
// told; otherwise (after a rebuild when asked) the results replace the last
// ones and the main view shows them from the first. Returns whether it
// searched.
bool RunPhraseSearch(CVesperonDoc &doc, const PhraseSearchRequest &request);

// The texts of the found rows first to end-1, read from the table the last
// search used; a row deleted since reads as empty.
QStringList SearchHitTexts(CVesperonDoc &doc, int first, int end);
