#include "search/PhraseSearch.h"

#include "document/ChordText.h"
#include "document/ItemFilters.h"
#include "document/Prompter.h"
#include "document/VesperonDoc.h"
#include "store/Database.h"
#include "store/ItemCodes.h"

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

// ID lists go into the statement as numbers; this many per statement keeps
// every database's statement length in bounds.
constexpr int kIdsPerQuery = 500;

} // namespace

QString SearchLikePattern(const QString &phrase)
{
    QString pattern;
    pattern.reserve(phrase.size() + 8);
    pattern += QLatin1Char('%');
    for (const QChar c : phrase) {
        if (c == kEscape || c == QLatin1Char('%') || c == QLatin1Char('_') ||
            c == QLatin1Char('[')) {
            pattern += kEscape;
        }
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

void RebuildTempSearch(CDatabase &db)
{
    struct Sheet
    {
        QVariant id, vpd, title;
        QString stripped;
    };
    db.beginTransaction();
    try {
        db.execute(QStringLiteral("DELETE FROM [tempsearch]"));
        // Read whole before writing: some ODBC drivers run one statement
        // at a time on a connection.
        std::vector<Sheet> sheets;
        {
            QSqlQuery q(db.db());
            q.setForwardOnly(true);
            throwIfFailed(q.prepare(QStringLiteral("SELECT [ID], [VPD], [Title], [Field1] FROM "
                                                   "[items] WHERE [Subtype]=?")),
                          q);
            q.addBindValue(ItemKind::ChordSheet);
            throwIfFailed(q.exec(), q);
            while (q.next()) {
                sheets.push_back(Sheet{q.value(0), q.value(1), q.value(2),
                                       ChordText::stripSymbols(q.value(3).toString())});
            }
            throwIfFailed(q.lastError().type() == QSqlError::NoError, q);
        }
        QSqlQuery insert(db.db());
        throwIfFailed(insert.prepare(QStringLiteral("INSERT INTO [tempsearch] ([ID], [VPD], "
                                                    "[Field1], [Title]) VALUES (?, ?, ?, ?)")),
                      insert);
        for (const Sheet &sheet : sheets) {
            insert.bindValue(0, sheet.id);
            insert.bindValue(1, sheet.vpd);
            insert.bindValue(2, sheet.stripped);
            insert.bindValue(3, sheet.title);
            throwIfFailed(insert.exec(), insert);
        }
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

std::vector<SearchHit> QuerySearchHits(CDatabase &db, const QString &phrase, bool useTempTable,
                                       std::optional<int> vpd)
{
    // The cheap conditions first: a row they rule out is not searched.
    QStringList conditions;
    QVariantList values;
    if (!useTempTable) {
        conditions << QStringLiteral("[Subtype]=?");
        values << ItemKind::Song;
    }
    if (vpd) {
        conditions << QStringLiteral("[VPD]=?");
        values << *vpd;
    }
    conditions << QStringLiteral("[Field1] LIKE ? ESCAPE '!'");
    values << SearchLikePattern(phrase);
    const QString sql = QStringLiteral("SELECT [ID], [VPD], [Title] FROM ") +
                        sourceTable(useTempTable) + QStringLiteral(" WHERE ") +
                        conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ") +
                        ItemFilters::titleSort(db);

    QSqlQuery q(db.db());
    q.setForwardOnly(true);
    throwIfFailed(q.prepare(sql), q);
    for (const QVariant &v : values) {
        q.addBindValue(v);
    }
    throwIfFailed(q.exec(), q);
    std::vector<SearchHit> hits;
    while (q.next()) {
        hits.push_back(SearchHit{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    }
    throwIfFailed(q.lastError().type() == QSqlError::NoError, q);
    return hits;
}

bool RunPhraseSearch(CVesperonDoc &doc, const PhraseSearchRequest &request)
{
    if (request.phrase.isEmpty()) {
        prompter().message(QStringLiteral("Please enter something to search for"));
        return false;
    }
    if (request.rebuildTempTable) {
        RebuildTempSearch(doc.database());
    }
    std::optional<int> vpd;
    if (request.onlyCurrentVPD) {
        vpd = doc.selection.currentVPD;
    }
    std::vector<SearchHit> hits =
        QuerySearchHits(doc.database(), request.phrase, request.useTempTable, vpd);

    // Only a search that got its rows replaces the last one: the rows and
    // the flags that say where their texts are must belong together.
    SearchState &search = doc.search;
    search.onlyCurrentVPD = request.onlyCurrentVPD;
    search.useTempTable = request.useTempTable;
    search.hits = std::move(hits);
    search.lastSearchPhrase = request.phrase;
    search.firstResult = 0;
    search.resultCount = 0;
    doc.modes.searchResults = true;
    doc.modes.printableItem = false;
    doc.modes.statistics = false;
    doc.modes.newResults = true;
    emit doc.viewsNeedUpdate();
    return true;
}

QStringList SearchHitTexts(CVesperonDoc &doc, int first, int end)
{
    const std::vector<SearchHit> &hits = doc.search.hits;
    first = std::clamp(first, 0, int(hits.size()));
    end = std::clamp(end, first, int(hits.size()));
    QHash<int, QString> texts;
    texts.reserve(end - first);
    const QString table = sourceTable(doc.search.useTempTable);
    for (int from = first; from < end; from += kIdsPerQuery) {
        QStringList ids;
        for (int i = from; i < std::min(end, from + kIdsPerQuery); ++i) {
            ids << QString::number(hits[size_t(i)].ID);
        }
        QSqlQuery q(doc.database().db());
        q.setForwardOnly(true);
        throwIfFailed(q.exec(QStringLiteral("SELECT [ID], [Field1] FROM ") + table +
                             QStringLiteral(" WHERE [ID] IN (") + ids.join(QLatin1Char(',')) +
                             QLatin1Char(')')),
                      q);
        while (q.next()) {
            texts.insert(q.value(0).toInt(), q.value(1).toString());
        }
    }
    QStringList result;
    result.reserve(end - first);
    for (int i = first; i < end; ++i) {
        result << texts.value(hits[size_t(i)].ID);
    }
    return result;
}
