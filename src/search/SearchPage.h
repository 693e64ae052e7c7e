#pragma once

#include <vector>

// Which found rows one page of the search results shows and where. Rows go
// one line each from the top; after a row, when the next line would end below
// the page, the page is full: more rows are offered (Search More) even when
// none follow, and the next page starts after the last row shown.
struct SearchPage
{
    int first = 0; // index of the first row shown
    int end = 0;   // one past the last row shown
    bool more = false;
    int next = 0; // first row not shown: end when full, else the row count
    // Where each shown row's line ends, first to end-1.
    std::vector<int> bottoms;

    // The row shown on the line that ends at or below y, the first such;
    // -1 when y is below every line of the page.
    int rowAt(int y) const;
};

SearchPage LayOutSearchPage(int rowCount, int firstResult, int lineHeight, int pageHeight);
