/*
 * Works out which rows fit on one page from a given start, and maps a height on that page back to
 * its row.
 */
#include "search/SearchPage.h"

#include <algorithm>

SearchPage LayOutSearchPage(int rowCount, int firstResult, int lineHeight, int pageHeight)
{
    SearchPage page;
    const int h = std::max(lineHeight, 1);
    page.first = std::clamp(firstResult, 0, std::max(rowCount, 0));
    page.end = page.first;
    page.next = rowCount;
    int y = 0;
    // The first row is placed before the height is checked, so even a tiny page advances. Lines of
    // 20 on a page of 50 give bottoms 20 and 40, then stop, as 60 exceeds 50.
    while (page.end < rowCount) {
        y += h;
        page.bottoms.push_back(y);
        ++page.end;
        if (y + h > pageHeight) {
            page.more = true;
            page.next = page.end;
            break;
        }
    }
    return page;
}

int SearchPage::rowAt(int y) const
{
    for (size_t i = 0; i < bottoms.size(); ++i) {
        if (bottoms[i] >= y) {
            return first + int(i);
        }
    }
    return -1;
}
