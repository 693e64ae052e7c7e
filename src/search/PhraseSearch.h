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
    SearchScope scope = SearchScope::AllWords;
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

// The rows whose words, as SearchableText gives them, contain phrase,
// ignoring case, in title order: the items of scope, or, with useTempTable,
// the chord sheets' stripped copies in the temporary search table; only of
// VPD vpd when given. The words of an item of every kind are its texts and
// headings; of a song or chord sheet searched alone, its first text.
std::vector<SearchHit> QuerySearchHits(CDatabase &db, const QString &phrase, SearchScope scope,
                                       bool useTempTable, std::optional<int> vpd);

// The Search command once the dialog is answered: an empty phrase is only
// told; otherwise (after a rebuild when asked, or when the temporary table is
// to be searched and is out of date) the results replace the last ones and
// the main view shows them from the first. Returns whether it searched.
// A library that is only read is never written: where its temporary table
// would be built, the chord sheets themselves are searched instead.
bool RunPhraseSearch(CVesperonDoc &doc, const PhraseSearchRequest &request,
                     const RebuildProgress &progress = {});

// The words of the found rows first to end-1, as SearchableText gives them,
// read from the table the last search used; a row deleted since reads as
// empty.
QStringList SearchHitTexts(CVesperonDoc &doc, int first, int end);
