#pragma once

#include "document/VesperonDoc.h"

// Tests set the document's state up directly, as the program reaches it only
// through the document's own functions.
struct DocumentTestAccess
{
    static Selection &selection(CVesperonDoc &doc) { return doc.m_selection; }
    static ShowState &show(CVesperonDoc &doc) { return doc.m_show; }
    static ViewModes &modes(CVesperonDoc &doc) { return doc.m_modes; }
    static SearchState &search(CVesperonDoc &doc) { return doc.m_search; }
    static PrintValues &print(CVesperonDoc &doc) { return doc.m_print; }
    static StatisticsTable &stats(CVesperonDoc &doc) { return doc.m_stats; }
    static LoadedPicture &picture(CVesperonDoc &doc) { return doc.m_picture; }
    static PieceCutter &pieces(CVesperonDoc &doc) { return doc.m_pieces; }
    static ScreenList &screens(CVesperonDoc &doc) { return doc.m_screens; }
};
