#pragma once

#include "search/SearchPage.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QPaintDevice;
class QPainter;
class CVesperonDoc;

// The main view's page of phrase-search results, in the device's default
// font: per row the title, its kind in brackets ("(song)") when the search
// covered every kind, "[VPD name]" when it covered every VPD,
// then the excerpt around the phrase in blue with the phrase itself in red,
// lower case. "No results: " and the phrase when nothing was found.

// The height of one result line on device.
int SearchResultsLineHeight(const QPaintDevice &device);

// The rows of the page the document stands on, and where their lines end,
// as drawn on device. Draws nothing.
SearchPage SearchResultsPage(const CVesperonDoc &doc, const QPaintDevice &device);

// What a page of results shows besides the document's hits, read from the
// library before the page is drawn: the page's rows as laid out on a device,
// their texts and the VPD names.
struct SearchResultsRead
{
    SearchPage page;
    QStringList texts;            // one per row of the page
    QHash<int, QString> vpdNames; // empty when the search kept to one VPD
};
SearchResultsRead ReadSearchResults(CVesperonDoc &doc, const QPaintDevice &device);

void DrawSearchResults(QPainter &painter, const CVesperonDoc &doc, const SearchResultsRead &read);
