/*
 * Lays out, reads and draws one page of the phrase search's hits. Reading fixes the page's rows
 * for a device and fetches their texts and VPD names; drawing takes these together with the hits
 * and phrase still held by the document. The rows are indexes into those hits, so the hits must
 * not change between reading and drawing.
 */
#include "view/SearchResultsPicture.h"

#include "document/ItemFilters.h"
#include "document/ScheduleEntries.h"
#include "document/VesperonDoc.h"
#include "search/ContextExcerpt.h"
#include "search/PhraseSearch.h"
#include "search/SearchResultsText.h"
#include "show/ShowSurface.h"
#include "view/MainViewPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor kContext(0, 0, 255);
const QColor kPhrase(255, 0, 0);

// A piece of a text drawn on one line: its line breaks show as blanks.
QString oneLine(QString text)
{
    // Each break is replaced one for one, so the text keeps its length and positions found in it
    // before still hold. A CR LF shows as two blanks.
    for (QChar &c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

} // namespace

int SearchResultsLineHeight(const QPaintDevice &device)
{
    return QFontMetrics(QFont(), &device).height();
}

SearchPage SearchResultsPage(const CVesperonDoc &doc, const QPaintDevice &device)
{
    return LayOutSearchPage(int(doc.search().hits.size()), doc.search().firstResult,
                            SearchResultsLineHeight(device), kMainViewPageHeight);
}

SearchResultsRead ReadSearchResults(CVesperonDoc &doc, const QPaintDevice &device)
{
    SearchResultsRead read;
    // Without hits the result stays empty; drawing tests the hits itself and returns before it
    // uses the page.
    if (doc.search().hits.empty()) {
        return read;
    }
    read.page = SearchResultsPage(doc, device);
    // The texts begin with the page's first row, not with the first hit.
    read.texts = SearchHitTexts(doc, read.page.first, read.page.end);
    if (!doc.search().onlyCurrentVPD) {
        read.vpdNames = VPDNamesById(doc);
    }
    return read;
}

void DrawSearchResults(QPainter &painter, const CVesperonDoc &doc, const SearchResultsRead &read)
{
    ShowSurface surface(painter, MarkupPalette());
    surface.selectDefaultFont();
    surface.setTextColour(Qt::black);
    const SearchState &search = doc.search();
    const QString &phrase = search.lastSearchPhrase;
    if (search.hits.empty()) {
        surface.drawText(0, 0, QStringLiteral("No results: ") + phrase);
        return;
    }

    const SearchPage &page = read.page;
    const QStringList &texts = read.texts;
    const QHash<int, QString> &vpdNames = read.vpdNames;
    const QString lowerPhrase = phrase.toLower();
    int y = 0;
    for (int row = page.first; row < page.end; ++row) {
        const SearchHit &hit = search.hits[size_t(row)];
        // The row before ends in the context colour, so black is set again for each title.
        surface.setTextColour(Qt::black);
        // The trimmed title is also the one measured, so blanks at its end do not push the next
        // piece to the right.
        const QString title = TrimTrailingBlanks(hit.Title);
        surface.drawText(5, y, title);
        int x = surface.textExtent(title).width() + 10;
        if (search.scope == SearchScope::AllWords) {
            // Hits of every kind: which one this is, as the lists call it.
            const QString kind =
                QLatin1Char('(') + ItemFilters::kindWord(hit.Subtype) + QLatin1Char(')');
            surface.drawText(x, y, kind);
            x += surface.textExtent(kind).width() + 10;
        }
        if (!search.onlyCurrentVPD) {
            // An id that is not among the names read shows as kUnknownVPD.
            const QString vpd = QLatin1Char('[') +
                                vpdNames.value(hit.VPD, CVesperonDoc::kUnknownVPD) +
                                QLatin1Char(']');
            surface.drawText(x, y, vpd);
            x += surface.textExtent(vpd).width() + 10;
        }

        // Hits count from the start of the search, texts and bottoms from the start of the page:
        // on a page whose first row is 20, row 23 uses entry 3 of both.
        const ContextExcerpt excerpt = MakeContextExcerpt(texts.at(row - page.first), phrase);
        const QString snippet = oneLine(excerpt.text);
        surface.setTextColour(kContext);
        if (excerpt.phraseAt < 0) {
            // The text no longer holds the phrase: its start, without a phrase
            // that is not there.
            surface.drawText(x, y, snippet);
        } else {
            // phraseAt was found in the excerpt before its breaks became blanks, and fits the
            // snippet because the length is the same. With phraseAt 4 and a phrase of 5
            // characters, characters 0 to 3 are drawn here and the context goes on from 9.
            const QString before = snippet.left(excerpt.phraseAt);
            surface.drawText(x, y, before);
            x += surface.textExtent(before).width();
            surface.setTextColour(kPhrase);
            // Drawn from the phrase searched for, not from the snippet, so the text's own capitals
            // do not show; x moves on by the width of what is drawn.
            surface.drawText(x, y, lowerPhrase);
            x += surface.textExtent(lowerPhrase).width();
            surface.setTextColour(kContext);
            surface.drawText(x, y, snippet.mid(excerpt.phraseAt + phrase.size()));
        }
        // The next row starts where the layout ended this one, which keeps the drawing in step
        // with the page's measured lines.
        y = page.bottoms[size_t(row - page.first)];
    }
}
