#pragma once

#include "search/SearchPage.h"

class QPaintDevice;
class QPainter;
class CVesperonDoc;

// The main view's page of phrase-search results, in the device's default
// font: per row the title, "[VPD name]" when the search covered every VPD,
// then the excerpt around the phrase in blue with the phrase itself in red,
// lower case. "No results: " and the phrase when nothing was found.

// The height of one result line on device.
int SearchResultsLineHeight(const QPaintDevice &device);

// The rows of the page the document stands on, and where their lines end,
// as drawn on device. Draws nothing.
SearchPage SearchResultsPage(const CVesperonDoc &doc, const QPaintDevice &device);

void DrawSearchResults(QPainter &painter, CVesperonDoc &doc);
