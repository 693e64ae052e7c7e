// CVesperonDoc's screen-list building: turns the current source (schedule,
// previewed item or player file) into the screen list and its arrays.
#include "document/VesperonDoc.h"

#include "store/ColoursSet.h"
#include "store/ConfigSet.h"
#include "store/ItemCodes.h"
#include "store/ItemsSet.h"
#include "store/ScheduleItemSet.h"

#include <QHash>
#include <QScopeGuard>
#include <QStringList>
#include <utility>

namespace {

struct Rgb
{
    std::uint8_t r = 0, g = 0, b = 0;
};

// The palette as it stands when the build starts: a screen list keeps colour
// components, so later palette changes do not reach it.
QHash<int, Rgb> readPalette(CColoursSet &colours)
{
    QHash<int, Rgb> palette;
    colours.Query(QString(), QString());
    while (!colours.IsEOF()) {
        palette.insert(colours.m_ID, Rgb{std::uint8_t(colours.m_Red), std::uint8_t(colours.m_Green),
                                         std::uint8_t(colours.m_Blue)});
        colours.MoveNext();
    }
    return palette;
}

void append(std::vector<std::uint8_t> &r, std::vector<std::uint8_t> &g,
            std::vector<std::uint8_t> &b, const Rgb &c)
{
    r.push_back(c.r);
    g.push_back(c.g);
    b.push_back(c.b);
}

// The schedule's items in a few queries rather than one a screen: a
// 150-entry schedule is built in a few milliseconds.
void loadScheduleItemsAhead(CScheduleItemSet &entries, CItemsSet &item)
{
    QStringList ids;
    for (entries.MoveFirst(); !entries.IsEOF(); entries.MoveNext()) {
        ids << QString::number(entries.m_Item_ID);
    }
    entries.MoveFirst();
    ids.removeDuplicates();
    constexpr int kPerQuery = 500;
    for (qsizetype i = 0; i < ids.size(); i += kPerQuery) {
        item.LoadAhead(QStringLiteral("ID IN (%1)").arg(ids.mid(i, kPerQuery).join(u',')));
    }
}

} // namespace

QString CVesperonDoc::ScreenRecordFromItem(int &transpose, QString &title)
{
    return screenRecordFrom(*m_pItemsSet, transpose, title);
}

QString CVesperonDoc::screenRecordFrom(CItemsSet &item, int &transpose, QString &title)
{
    QString result = ScreenRecords::endOfSource();
    transpose = 0;
    if (m_show.previewItem && m_show.previewDone) {
        return result;
    }
    CScheduleItemSet &entry = *m_pScheduleItemSet;
    if (!m_show.previewItem) {
        // The next piece of an item being cut comes from the row already read.
        const QString filter = QStringLiteral("ID=%1").arg(entry.m_Item_ID);
        const bool samePiece =
            m_pieces.piecesLeft() && item.IsOpen() && !item.IsEOF() && item.m_strFilter == filter;
        if (!samePiece && !item.QueryLoaded(entry.m_Item_ID, filter)) {
            item.Query(filter, item.m_strSort);
        }
        leaveMainView(MainViewMode::SearchResults);
    }
    auto finishEntry = [&] {
        if (m_show.previewItem) {
            m_show.previewDone = true;
        } else {
            entry.MoveNext();
        }
    };
    if (item.IsEOF()) {
        // No cut can be pending for a missing item: a "**Not Found**" screen
        // is always a song of its own, never a piece of the one before.
        m_pieces.reset();
        if (!m_show.previewItem) {
            entry.MoveNext();
        }
        return ScreenRecords::notFound();
    }
    title = item.m_Title;
    const int entryTranspose = m_show.previewItem ? item.m_Transpose : entry.m_Transpose;

    const int type = item.m_Type;
    if (IsCutLayout(type)) {
        if (!m_pieces.piecesLeft()) {
            m_pieces.start(item.m_Field1,
                           type == LayoutCode(Layout::SingleScreenTitle)     ? item.m_Heading1
                           : type == LayoutCode(Layout::ChordsTopRightTitle) ? item.m_Heading2
                                                                             : QString());
        }
        result = ScreenRecords::piece(type, m_pieces.pendingHeading(), m_pieces.take());
        transpose = entryTranspose;
        if (!m_pieces.piecesLeft()) {
            finishEntry(); // the last piece
        }
        return result;
    }
    result = ScreenRecords::whole(type, item.m_Heading1,
                                  m_show.useAltHeading2 ? item.m_Heading2_alt : item.m_Heading2,
                                  item.m_Field1, item.m_Field2);
    transpose = entryTranspose;
    finishEntry();
    m_pieces.shownWhole();
    return result;
}

void CVesperonDoc::BuildScreenList()
{
    // Built aside first: a build that fails leaves the running list whole.
    ScreenList built;
    buildScreensInto(built, *m_pItemsSet);
    m_screens = std::move(built);
    // The main view follows the show on its list: statistics give way to it
    // at Go, as search results do.
    leaveMainView(MainViewMode::Statistics);
    emit screenListChanged();
}

void CVesperonDoc::buildScreensInto(ScreenList &s, CItemsSet &item)
{
    QString title;
    QString previousTitle = QStringLiteral("ThisIsANOldTitle");
    std::uint8_t c = 0;
    bool goOn = true;
    m_pieces.reset();

    CScheduleItemSet &entries = *m_pScheduleItemSet;
    const bool previewItem = m_show.previewItem;
    const bool fromFile = !previewItem && m_modes.playerFileMode;
    if (previewItem) {
        m_show.previewDone = false;
    } else if (fromFile) {
        if (m_playerFile) {
            m_playerFile->rewindPastHeader();
        } else {
            goOn = false;
        }
        s.songCount = 0;
    } else {
        QueryScheduleEntries(entries, m_selection.currentScheduleID);
        loadScheduleItemsAhead(entries, item);
    }
    // Whatever way the build ends, the items read ahead are not kept.
    const auto dropLoaded = qScopeGuard([&item] { item.DropLoaded(); });
    const QHash<int, Rgb> palette = readPalette(*m_pColoursSet);
    const CConfigSet &config = *m_pConfigSet;
    auto colour = [&](int number, const Rgb &fallback) { return palette.value(number, fallback); };
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};

    s.clear();
    s.altHeading2 = m_show.useAltHeading2;
    const int entryCount = fromFile || previewItem ? 0 : entries.GetRecordCount();

    while ((previewItem || fromFile) ? goOn : !entries.IsEOF()) {
        SourcedScreenRecord next;
        int itemId = 0; // the library item behind the record
        if (fromFile) {
            next = m_playerFile->nextScreenRecord(*this, m_pieces);
            title = next.title;
        } else {
            next.record = screenRecordFrom(item, next.transpose, title);
            const bool found = !ScreenRecords::isEndRecord(next.record);
            if (found) {
                itemId = item.m_ID;
                next.foreground = item.m_Foreground;
                next.foreground2 = item.m_Foreground2;
                next.background = item.m_Background;
                next.preferFlats = item.m_PreferFlats != 0;
                if (!previewItem && next.transpose == kNoTranspose) {
                    next.transpose = item.m_Transpose;
                }
            } else {
                // A missing item has no colours of its own: use the
                // library's defaults for new items.
                next.foreground = config.m_Foreground_Default;
                next.foreground2 = config.m_Foreground2_Default;
                next.background = config.m_Background_Default;
                next.transpose = 0;
                next.preferFlats = false;
            }
        }
        if ((previewItem || fromFile) && ScreenRecords::isEndRecord(next.record)) {
            goOn = false;
            break;
        }
        s.items.append(next.record);
        if (title != previousTitle) {
            s.scheduleitemnames.append(title);
            previousTitle = title;
            ++s.songCount;
        }
        append(s.FRcol, s.FGcol, s.FBcol, colour(next.foreground, white));
        append(s.F2Rcol, s.F2Gcol, s.F2Bcol, colour(next.foreground2, white));
        append(s.BRcol, s.BGcol, s.BBcol, colour(next.background, black));
        s.Transpose.push_back(std::uint8_t(next.transpose + 12));
        s.PreferFlats.push_back(next.preferFlats ? 1 : 0);

        const std::uint8_t f = std::uint8_t((m_pieces.piecesLeft() ? ScreenFlag::MoreFollow : 0) +
                                            (m_pieces.pieceCount() > 0 ? ScreenFlag::NotFirst : 0));
        s.scheduleflags.push_back(f);
        if (f & ScreenFlag::NotFirst) {
            ++c;
        } else {
            s.songTitles.append(ScreenRecords::isEndRecord(next.record)
                                    ? ScreenRecords::split(next.record).sH1
                                    : title);
            s.songItems.push_back(itemId);
            s.schedulecountof.insert(s.schedulecountof.end(), c, c);
            c = 1;
        }
        s.schedulecount.push_back(c);
    }
    s.schedulecountof.insert(s.schedulecountof.end(), c, c);

    s.items.append(ScreenRecords::endScreen());
    s.items.append(ScreenRecords::menuScreen());
    s.lastScreen = int(s.items.size()) - 1;
    s.scheduleflags.push_back(0);
    s.schedulecount.push_back(1);
    s.schedulecountof.push_back(1);

    if (!fromFile) {
        s.songCount = previewItem ? 1 : entryCount;
    }
    m_pieces.dropRest();
}

ScreenList CVesperonDoc::BuildItemScreens()
{
    return buildScreensApart(true, *m_pItemsSet, m_show.useAltHeading2);
}

ScreenList CVesperonDoc::BuildSourceScreens()
{
    return buildScreensApart(m_show.previewItem, *m_pItemsSet, m_show.useAltHeading2);
}

ScreenList CVesperonDoc::buildScreensApart(bool previewItem, CItemsSet &item, bool altHeading2)
{
    // The build moves the preview and cutting state; both are put back
    // whatever happens.
    struct Restore
    {
        CVesperonDoc &doc;
        ShowState show;
        PieceCutter pieces;
        ~Restore()
        {
            doc.m_show = show;
            doc.m_pieces = pieces;
        }
    } restore{*this, m_show, m_pieces};
    m_show.previewItem = previewItem;
    m_show.useAltHeading2 = altHeading2;
    ScreenList built;
    buildScreensInto(built, item);
    return built;
}

std::optional<ScreenRemap> CVesperonDoc::RebuildItemScreens(int itemId)
{
    if (!m_screens.holdsItem(itemId)) {
        return std::nullopt;
    }
    // The item read on a record set of its own, so that the editor's stays
    // on its row; built with the headings the running list was built with.
    CItemsSet row(m_db.get());
    row.Query(QStringLiteral("[ID]=%1").arg(itemId), QString());
    if (row.IsEOF()) {
        return std::nullopt; // gone meanwhile: the show keeps what it has
    }
    const ScreenList built = buildScreensApart(true, row, m_screens.altHeading2);
    // Swapped in only once whole: a failed build leaves the show's list.
    ScreenList next = m_screens;
    ScreenRemap remap = next.replaceItemSongs(itemId, built);
    if (remap.empty()) {
        return std::nullopt;
    }
    m_screens = std::move(next);
    return remap;
}
