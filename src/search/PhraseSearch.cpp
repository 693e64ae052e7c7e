#include "search/PhraseSearch.h"

#include "document/ItemFilters.h"
#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "search/SearchableText.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemCodes.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

const QChar kEscape = QLatin1Char('!');

// The table the found rows and their texts come from.
QString sourceTable(bool useTempTable)
{
    return useTempTable ? QStringLiteral("[tempsearch]") : QStringLiteral("[items]");
}

// The kinds an item of each scope may be.
QString kindCondition(SearchScope scope)
{
    switch (scope) {
    case SearchScope::Songs:
        return QStringLiteral("[Subtype]=%1").arg(ItemKind::Song);
    case SearchScope::ChordSheets:
        return QStringLiteral("[Subtype]=%1").arg(ItemKind::ChordSheet);
    case SearchScope::AllWords:
        break;
    }
    // Pictures have no words.
    return QStringLiteral("[Subtype] IN (%1, %2, %3, %4)")
        .arg(ItemKind::Title)
        .arg(ItemKind::Song)
        .arg(ItemKind::Liturgy)
        .arg(ItemKind::ChordSheet);
}

// The columns that hold an item's words: an item of every kind is found by
// whatever its screens show (a title's words are its heading); a song or a
// chord sheet searched alone by its first text.
QString wordColumns(SearchScope scope, bool useTempTable)
{
    return scope == SearchScope::AllWords && !useTempTable
               ? QStringLiteral("[Field1], [Field2], [Heading1], [Heading2]")
               : QStringLiteral("[Field1]");
}

// The words of the row q stands on, its word columns from column first on,
// texts before headings so that an excerpt shows the words sung or read.
QString wordsAt(const QSqlQuery &q, int first, SearchScope scope, bool useTempTable)
{
    if (scope != SearchScope::AllWords || useTempTable) {
        return q.value(first).toString();
    }
    QStringList parts;
    for (int i = first; i < first + 4; ++i) {
        const QString part = q.value(i).toString();
        if (!part.trimmed().isEmpty()) {
            parts << part;
        }
    }
    return parts.join(QStringLiteral("\r\n"));
}

// ID lists go into the statement as numbers; this many per statement keeps
// every database's statement length in bounds.
constexpr int kIdsPerQuery = 500;

// The temporary table's own row, beside the chord sheets' (whose IDs start
// at 1): its Title holds what the table was built from, its text is empty so
// that no phrase finds it.
constexpr int kFingerprintRow = 0;

// Raised whenever what goes into the table changes, so that a table built
// the old way is built again.
const QString kFingerprintVersion = QStringLiteral("search 2");

// How often a rebuild tells its progress.
constexpr int kProgressEvery = 50;

QString lengthOf(CDatabase &db, const QString &column)
{
    return SqlDialect::textLength(db.kind(), column);
}

// What the temporary table would be built from now, in one aggregate query:
// an added, deleted or moved chord sheet, a new title or a text of another
// length changes it. An edit that keeps a text's length does not; "Create new
// temporary search database" builds the table anew for that.
QString chordSheetsFingerprint(CDatabase &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT COUNT(*), SUM([ID]), SUM([VPD]), SUM(") +
                               lengthOf(db, QStringLiteral("[Field1]")) +
                               QStringLiteral("), SUM(") + lengthOf(db, QStringLiteral("[Title]")) +
                               QStringLiteral(") FROM [items] WHERE [Subtype]=?"),
                           {ItemKind::ChordSheet});
    QStringList parts{kFingerprintVersion};
    if (q.next()) {
        for (int i = 0; i < 5; ++i) {
            // A sum over no rows has no value.
            parts << QString::number(q.value(i).isNull() ? 0 : q.value(i).toLongLong());
        }
    }
    throwIfFailed(q.lastError().type() == QSqlError::NoError, q);
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString SearchLikePattern(const QString &phrase)
{
    QString pattern;
    pattern.reserve(phrase.size() + 8);
    pattern += QLatin1Char('%');
    for (qsizetype i = 0; i < phrase.size(); ++i) {
        const QChar c = phrase.at(i);
        if (c.unicode() >= 0x80) {
            // One character however it is cased, a pair of halves included.
            if (c.isHighSurrogate() && i + 1 < phrase.size() && phrase.at(i + 1).isLowSurrogate()) {
                ++i;
            }
            pattern += QLatin1Char('_');
            continue;
        }
        if (c == kEscape || c == QLatin1Char('%') || c == QLatin1Char('_') ||
            c == QLatin1Char('[')) {
            pattern += kEscape;
        }
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

void RebuildTempSearch(CDatabase &db, const RebuildProgress &progress)
{
    struct Sheet
    {
        QVariant id, vpd, title;
        QString stripped;
    };
    db.beginTransaction();
    try {
        db.execute(QStringLiteral("DELETE FROM [tempsearch]"));
        const QString fingerprint = chordSheetsFingerprint(db);
        // Read whole before writing: some ODBC drivers run one statement
        // at a time on a connection.
        std::vector<Sheet> sheets;
        {
            QSqlQuery q = db.query(QStringLiteral("SELECT [ID], [VPD], [Title], [Field1] FROM "
                                                  "[items] WHERE [Subtype]=?"),
                                   {ItemKind::ChordSheet});
            while (q.next()) {
                sheets.push_back(Sheet{q.value(0), q.value(1), q.value(2),
                                       SearchableText(q.value(3).toString())});
            }
            throwIfFailed(q.lastError().type() == QSqlError::NoError, q);
        }
        // Checked by the library, so that a refused write is known as one.
        QSqlQuery insert(db.db());
        db.check(insert.prepare(db.sql(QStringLiteral("INSERT INTO [tempsearch] ([ID], [VPD], "
                                                      "[Field1], [Title]) VALUES (?, ?, ?, "
                                                      "?)"))),
                 insert);
        const int total = int(sheets.size());
        if (progress) {
            progress(0, total);
        }
        int done = 0;
        for (const Sheet &sheet : sheets) {
            insert.bindValue(0, sheet.id);
            insert.bindValue(1, sheet.vpd);
            insert.bindValue(2, sheet.stripped);
            insert.bindValue(3, sheet.title);
            db.check(insert.exec(), insert);
            ++done;
            if (progress && (done % kProgressEvery == 0 || done == total)) {
                progress(done, total);
            }
        }
        insert.bindValue(0, kFingerprintRow);
        insert.bindValue(1, 0);
        insert.bindValue(2, QString());
        insert.bindValue(3, fingerprint);
        db.check(insert.exec(), insert);
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

bool TempSearchIsCurrent(CDatabase &db)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT [Title] FROM [tempsearch] WHERE [ID]=?"),
                           {kFingerprintRow});
    const QString builtFrom = q.next() ? q.value(0).toString().trimmed() : QString();
    throwIfFailed(q.lastError().type() == QSqlError::NoError, q);
    q.finish();
    return !builtFrom.isEmpty() && builtFrom == chordSheetsFingerprint(db);
}

std::vector<SearchHit> QuerySearchHits(CDatabase &db, const QString &phrase, SearchScope scope,
                                       bool useTempTable, std::optional<int> vpd)
{
    // The table keeps chord sheets only.
    useTempTable = useTempTable && scope == SearchScope::ChordSheets;
    // The cheap conditions first: a row they rule out is not searched.
    QStringList conditions;
    QVariantList values;
    if (useTempTable) {
        conditions << QStringLiteral("[ID]<>?");
        values << kFingerprintRow;
    } else {
        conditions << kindCondition(scope);
    }
    if (vpd) {
        conditions << QStringLiteral("[VPD]=?");
        values << *vpd;
    }
    // The table's texts are stored as searched; an item's markup can split
    // the phrase anywhere, so its words are searched here once stripped.
    // LIKE picks the rows; where the phrase holds a letter beyond ASCII,
    // whose case LIKE may not fold, the texts are compared here as well.
    const QString pattern = SearchLikePattern(phrase);
    const bool compareHere = !useTempTable || pattern.contains(QLatin1Char('_'));
    if (useTempTable) {
        conditions << SqlDialect::likeIgnoringCase(db.kind(), QStringLiteral("[Field1]"));
        values << pattern;
    }
    const QString kind =
        useTempTable ? QString::number(ItemKind::ChordSheet) : QStringLiteral("[Subtype]");
    const QString sql =
        QStringLiteral("SELECT [ID], [VPD], [Title], ") + kind +
        (compareHere ? QStringLiteral(", ") + wordColumns(scope, useTempTable) : QString()) +
        QStringLiteral(" FROM ") + sourceTable(useTempTable) + QStringLiteral(" WHERE ") +
        conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ") +
        ItemFilters::titleSort(db);

    QSqlQuery q = db.query(sql, values);
    std::vector<SearchHit> hits;
    while (q.next()) {
        if (compareHere) {
            // The table's texts are stored stripped already.
            const QString words = wordsAt(q, 4, scope, useTempTable);
            if (!(useTempTable ? words : SearchableText(words))
                     .contains(phrase, Qt::CaseInsensitive)) {
                continue;
            }
        }
        hits.push_back(SearchHit{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(),
                                 q.value(3).toInt()});
    }
    throwIfFailed(q.lastError().type() == QSqlError::NoError, q);
    return hits;
}

namespace {

// Builds the temporary table anew, unless the library is only read; false
// when it was not built. A library may turn out to be only read on the
// first write (a server that keeps every session from writing): nothing is
// written then either.
bool rebuildUnlessOnlyRead(CDatabase &db, const RebuildProgress &progress)
{
    if (db.isReadOnly()) {
        return false;
    }
    try {
        RebuildTempSearch(db, progress);
    } catch (const WritingRefused &) {
        return false;
    }
    return true;
}

} // namespace

bool RunPhraseSearch(CVesperonDoc &doc, const PhraseSearchRequest &request,
                     const RebuildProgress &progress)
{
    if (request.phrase.isEmpty()) {
        prompter().message(
            QCoreApplication::translate("PhraseSearch", "Please enter something to search for"));
        return false;
    }
    CDatabase &db = doc.database();
    // A table that misses the latest chord sheets would hide them from a
    // search that looks like it covered everything. Where it cannot be built
    // (a show PC that only reads the library), the chord sheets themselves
    // are searched: the same rows, stripped here instead of in the table.
    bool useTempTable = request.scope == SearchScope::ChordSheets;
    if (request.rebuildTempTable || (useTempTable && !TempSearchIsCurrent(db))) {
        if (!rebuildUnlessOnlyRead(db, progress)) {
            useTempTable = false;
        }
    }
    std::optional<int> vpd;
    if (request.onlyCurrentVPD) {
        vpd = doc.selection().currentVPD;
    }
    std::vector<SearchHit> hits =
        QuerySearchHits(db, request.phrase, request.scope, useTempTable, vpd);

    // Only a search that got its rows replaces the last one: the rows and
    // the flags that say where their texts are must belong together.
    SearchState search;
    search.onlyCurrentVPD = request.onlyCurrentVPD;
    search.scope = request.scope;
    search.useTempTable = useTempTable;
    search.hits = std::move(hits);
    search.lastSearchPhrase = request.phrase;
    search.firstResult = 0;
    search.resultCount = 0;
    doc.showSearchResults(std::move(search));
    return true;
}

QStringList SearchHitTexts(CVesperonDoc &doc, int first, int end)
{
    const SearchState &search = doc.search();
    const std::vector<SearchHit> &hits = search.hits;
    first = std::clamp(first, 0, int(hits.size()));
    end = std::clamp(end, first, int(hits.size()));
    QHash<int, QString> texts;
    texts.reserve(end - first);
    const QString table = sourceTable(search.useTempTable);
    const QString columns = wordColumns(search.scope, search.useTempTable);
    for (int from = first; from < end; from += kIdsPerQuery) {
        QStringList ids;
        for (int i = from; i < std::min(end, from + kIdsPerQuery); ++i) {
            ids << QString::number(hits[size_t(i)].ID);
        }
        QSqlQuery q = doc.database().query(
            QStringLiteral("SELECT [ID], ") + columns + QStringLiteral(" FROM ") + table +
            QStringLiteral(" WHERE [ID] IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')'));
        while (q.next()) {
            texts.insert(q.value(0).toInt(),
                         SearchableText(wordsAt(q, 1, search.scope, search.useTempTable)));
        }
    }
    QStringList result;
    result.reserve(end - first);
    for (int i = first; i < end; ++i) {
        result << texts.value(hits[size_t(i)].ID);
    }
    return result;
}
