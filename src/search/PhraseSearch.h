#pragma once

#include "document/DocumentState.h"

#include <QString>
#include <QStringList>
#include <functional>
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
// are escaped with '!'. A database's LIKE may fold the case of A-Z only: a
// character beyond ASCII matches any one character, and the rows found are
// then compared as Qt compares texts.
QString SearchLikePattern(const QString &phrase);

// Told how many of the chord sheets a rebuild has written (done of total).
using RebuildProgress = std::function<void(int done, int total)>;

// Fills the temporary search table anew with the chord sheets of every VPD,
// their texts as SearchableText gives them, and notes which chord sheets it
// was built from. One transaction: a failure leaves the table as it was.
void RebuildTempSearch(CDatabase &db, const RebuildProgress &progress = {});

// Whether the temporary search table was built from the chord sheets as they
// stand: their number, IDs, VPDs and the lengths of their titles and texts.
// A table never built, or built by an older version, is not.
bool TempSearchIsCurrent(CDatabase &db);

// The rows whose text, as SearchableText gives it, contains phrase, ignoring
// case, in title order: chord sheets of the temporary search table, or songs
// of the items table; only of VPD vpd when given.
std::vector<SearchHit> QuerySearchHits(CDatabase &db, const QString &phrase, bool useTempTable,
                                       std::optional<int> vpd);

// The Search command once the dialog is answered: an empty phrase is only
// told; otherwise (after a rebuild when asked, or when the temporary table is
// to be searched and is out of date) the results replace the last ones and
// the main view shows them from the first. Returns whether it searched.
bool RunPhraseSearch(CVesperonDoc &doc, const PhraseSearchRequest &request,
                     const RebuildProgress &progress = {});

// The texts of the found rows first to end-1, as SearchableText gives them,
// read from the table the last search used; a row deleted since reads as
// empty.
QStringList SearchHitTexts(CVesperonDoc &doc, int first, int end);
