/*
 * Turns the hits of the last search into text for the clipboard or a file. Both formats walk the
 * hits through forEachRow, which reads the row texts from the database afresh, and cut an excerpt
 * around the last phrase. Saving encodes the file format and reports the outcome to the operator.
 */
#include "search/SearchResultsText.h"

#include "document/VesperonDoc.h"
#include "prompter/Prompter.h"
#include "search/ContextExcerpt.h"
#include "search/PhraseSearch.h"
#include "store/RegularFile.h"
#include "store/VPDSet.h"
#include "text/Windows1252.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString kNoResults = QStringLiteral("No results");

// Reads the rows' texts a block at a time: a search may find thousands.
constexpr int kRowsPerRead = 500;

// Calls f for each hit in order. SearchHitTexts returns one entry per row, empty for a deleted
// one, so i - from stays aligned; 1200 hits are read as 0-499, 500-999 and 1000-1199.
template <class F> void forEachRow(CVesperonDoc &doc, F &&f)
{
    const int count = int(doc.search().hits.size());
    for (int from = 0; from < count; from += kRowsPerRead) {
        const int to = std::min(count, from + kRowsPerRead);
        const QStringList texts = SearchHitTexts(doc, from, to);
        for (int i = from; i < to; ++i) {
            f(doc.search().hits[size_t(i)], texts.at(i - from));
        }
    }
}

} // namespace

QHash<int, QString> VPDNamesById(CVesperonDoc &doc)
{
    QHash<int, QString> names;
    CVPDSet vpds(&doc.database());
    vpds.Open();
    for (; !vpds.IsEOF(); vpds.MoveNext()) {
        names.insert(vpds.m_ID, vpds.m_Name);
    }
    return names;
}

QString SearchClipboardText(CVesperonDoc &doc)
{
    if (doc.search().hits.empty()) {
        return kNoResults;
    }
    const QString lineBreak = QStringLiteral("\n\r");
    const bool withVPD = !doc.search().onlyCurrentVPD;
    // The names are read only when they will be printed.
    const QHash<int, QString> vpdNames = withVPD ? VPDNamesById(doc) : QHash<int, QString>();
    const QString &phrase = doc.search().lastSearchPhrase;
    QString text;
    forEachRow(doc, [&](const SearchHit &hit, const QString &field1) {
        text += hit.Title;
        if (withVPD) {
            // A hit whose VPD is not in the list gets the placeholder name.
            text += QLatin1Char('[') + vpdNames.value(hit.VPD, CVesperonDoc::kUnknownVPD) +
                    QLatin1Char(']');
        }
        // If the text has changed since the search and no longer holds the phrase, the excerpt is
        // the start of the text.
        text += lineBreak + MakeContextExcerpt(field1, phrase).text + lineBreak + lineBreak;
    });
    return text;
}

QString SearchFileText(CVesperonDoc &doc)
{
    if (doc.search().hits.empty()) {
        return kNoResults;
    }
    const QString &phrase = doc.search().lastSearchPhrase;
    QString text;
    forEachRow(doc, [&](const SearchHit &hit, const QString &field1) {
        QString excerpt = MakeContextExcerpt(field1, phrase).text;
        // Keeps each hit on one line of the file. CR and LF are replaced separately, so a CR LF
        // pair becomes two blanks.
        excerpt.replace(QLatin1Char('\n'), QLatin1Char(' '));
        excerpt.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text += hit.Title + QLatin1Char('\t') + excerpt + QLatin1Char('\n');
    });
    return text;
}

bool SaveSearchResults(CVesperonDoc &doc, const QString &path, QString *why)
{
    return RegularFile::replaceWith(path, Windows1252::encodeTextMode(SearchFileText(doc)), why);
}

bool OnSaveSearchResults(CVesperonDoc &doc)
{
    const QString name = QStringLiteral("search.txt");
    // Resolved when saving, so an error message shows the full path; an earlier search.txt in that
    // folder is replaced.
    const QString path = QDir::current().absoluteFilePath(name);
    QString why;
    if (!SaveSearchResults(doc, path, &why)) {
        prompter().message(
            QCoreApplication::translate("SearchResultsText", "%1 could not be written:\n%2")
                .arg(path, why),
            Prompter::Icon::Error);
        return false;
    }
    prompter().message(QCoreApplication::translate("SearchResultsText", "%1 created").arg(name));
    return true;
}
