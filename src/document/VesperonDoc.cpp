/*
 * Keeps one opened library together with what the views show of it: the connection and its record
 * sets, the selection, the view modes, and the texts and colours looked up for drawing.
 * OnNewDocument opens all of this and must succeed before any method that reads a record set;
 * tearDown closes it again. Several setters finish with viewsNeedUpdate, while those that only
 * change state leave the repaint to their caller. The lookups near the end run a fresh query each
 * time, so they move the current row of the set they use.
 */
#include "document/VesperonDoc.h"

#include "document/LibraryWatcher.h"
#include "document/ScheduleEntries.h"
#include "store/ColoursSet.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/ItemsSet.h"
#include "store/LibraryConnection.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"
#include "store/TempSearchSet.h"
#include "store/VPDSet.h"

#include <utility>

CVesperonDoc::CVesperonDoc(QObject *parent) : QObject(parent), m_title(tr("Untitled")) {}

CVesperonDoc::~CVesperonDoc()
{
    tearDown();
}

// The old library is closed before the new one is tried. A failure at any step clears whatever was
// opened and passes the exception on, so the document then has no library at all rather than the
// previous one.
void CVesperonDoc::OnNewDocument(const QString &connectText, bool readOnly)
{
    tearDown();
    try {
        m_db = std::make_unique<CDatabase>();
        LibraryConnection::open(*m_db, connectText, readOnly);

        CDatabase *db = m_db.get();
        m_pColoursSet = std::make_unique<CColoursSet>(db);
        m_pConfigSet = std::make_unique<CConfigSet>(db);
        m_pItemsSet = std::make_unique<CItemsSet>(db);
        m_pLookupItemsSet = std::make_unique<CItemsSet>(db);
        m_pScheduleItemSet = std::make_unique<CScheduleItemSet>(db);
        m_pScheduleSet = std::make_unique<CScheduleSet>(db);
        m_pTempSearchSet = std::make_unique<CTempSearchSet>(db);
        m_pVPDSet = std::make_unique<CVPDSet>(db);

        m_pConfigSet->Open();
        m_pVPDSet->Open();

        // The configured default VPD, else the first one.
        CVPDSet &vpd = *m_pVPDSet;
        while (!vpd.IsEOF() && vpd.m_ID != m_pConfigSet->m_VPD_Default) {
            vpd.MoveNext();
        }
        // Being past the end here means that no row matched. With a default of 7 and rows 1, 2 and
        // 3, the loop runs off the end and row 1 is taken.
        if (vpd.IsEOF()) {
            vpd.MoveFirst();
        }
        if (!vpd.IsEOF()) {
            m_selection.currentVPD = vpd.m_ID;
            m_selection.currentVPDName = vpd.m_Name;
        } else {
            // A library without any VPD: nothing can be listed, but the
            // program still starts so that one can be added.
            m_selection.currentVPD = 0;
            m_selection.currentVPDName.clear();
        }

        m_selection.currentScheduleID = 0;
        m_picture.clear();
        m_show.previewItem = false;
        m_show.useAltHeading2 = false;
        m_modes = ViewModes();

        // Needs the config row opened above and the colour set, since the configured colour
        // numbers are looked up in the palette.
        ReadConfigCopies();

        if (m_db->isPostgres()) {
            m_watcher = std::make_unique<LibraryWatcher>(*m_db);
            // The hold function is looked up at each call, so setLibraryRefreshHold works before
            // or after a library is opened. With none set, nothing is held back.
            m_watcher->setHold([this] { return m_refreshHold && m_refreshHold(); });
            connect(m_watcher.get(), &LibraryWatcher::changedElsewhere, this,
                    &CVesperonDoc::libraryChangedElsewhere);
        }
    } catch (...) {
        tearDown();
        throw;
    }
}

void CVesperonDoc::SelectSchedule(int scheduleId, const QString &name)
{
    m_selection.currentScheduleID = scheduleId;
    QueryScheduleEntries(*m_pScheduleItemSet, scheduleId);
    m_selection.currentScheduleName = name;
    setTitle(name);
    // Pieces still waiting were cut from an item of the former source and must not run on into
    // this one.
    m_pieces.dropRest();
    m_modes.playerFileMode = false;
    m_modes.mainView = MainViewMode::List;
}

void CVesperonDoc::ShowPlayerFile(const QString &fileName)
{
    m_modes.playerFileMode = true;
    // Not a real schedule: rereadScheduleEntries only queries for ids above 0, so a library change
    // leaves the entries alone while a player file is shown.
    m_selection.currentScheduleID = -1;
    m_selection.currentScheduleName = fileName;
    setTitle(fileName);
    m_pieces.dropRest();
}

void CVesperonDoc::setCurrentVPD(int vpdId, const QString &name)
{
    m_selection.currentVPD = vpdId;
    m_selection.currentVPDName = name;
}

void CVesperonDoc::setCurrentScheduleId(int scheduleId)
{
    m_selection.currentScheduleID = scheduleId;
}

// Takes effect at the next build. The running list remembers its own choice of headings, and
// RebuildItemScreens goes by that.
void CVesperonDoc::setAltHeading2(bool alt)
{
    m_show.useAltHeading2 = alt;
}

// While set, a build takes the previewed item even in player file mode.
void CVesperonDoc::setPreviewItem(bool previewItem)
{
    m_show.previewItem = previewItem;
}

// Goes back to the list only from the given mode, so a build that leaves the statistics does not
// close a printable item. No signal is sent.
void CVesperonDoc::leaveMainView(MainViewMode mode)
{
    if (m_modes.mainView == mode) {
        m_modes.mainView = MainViewMode::List;
    }
}

void CVesperonDoc::showSearchResults(SearchState results)
{
    m_search = std::move(results);
    m_modes.mainView = MainViewMode::SearchResults;
    m_modes.newResults = true;
    emit viewsNeedUpdate();
}

void CVesperonDoc::showSearchResultsFrom(int first)
{
    m_search.resultCount = first;
    m_search.firstResult = first;
    m_modes.newResults = true;
    emit viewsNeedUpdate();
}

// Reads and clears the flag in one step: a second call gives false until new results are shown.
bool CVesperonDoc::takeNewResults()
{
    return std::exchange(m_modes.newResults, false);
}

void CVesperonDoc::setStatistics(StatisticsTable table)
{
    m_stats = std::move(table);
}

void CVesperonDoc::showStatistics()
{
    m_modes.mainView = MainViewMode::Statistics;
    emit viewsNeedUpdate();
}

void CVesperonDoc::showPrintableItem(const PrintValues &values)
{
    m_print = values;
    m_modes.mainView = MainViewMode::PrintableItem;
    emit viewsNeedUpdate();
}

void CVesperonDoc::setPrintValues(const PrintValues &values)
{
    m_print = values;
    emit viewsNeedUpdate();
}

void CVesperonDoc::showList()
{
    m_modes.mainView = MainViewMode::List;
    emit viewsNeedUpdate();
}

void CVesperonDoc::leaveSearchResults()
{
    if (m_modes.mainView != MainViewMode::SearchResults) {
        return;
    }
    m_modes.mainView = MainViewMode::List;
    // The mode changes at once, but the views hear of it from the event loop, after the caller has
    // finished.
    QMetaObject::invokeMethod(this, &CVesperonDoc::viewsNeedUpdate, Qt::QueuedConnection);
}

void CVesperonDoc::toggleDisplayFile()
{
    m_modes.displayFile = !m_modes.displayFile;
    emit viewsNeedUpdate();
}

void CVesperonDoc::rereadScheduleEntries()
{
    if (m_selection.currentScheduleID > 0) {
        QueryScheduleEntries(*m_pScheduleItemSet, m_selection.currentScheduleID);
        m_pieces.dropRest();
    }
}

void CVesperonDoc::refreshViews()
{
    emit viewsNeedUpdate();
}

bool CVesperonDoc::isReadOnly() const
{
    return m_db && m_db->isReadOnly();
}

QString CVesperonDoc::readOnlyNote() const
{
    // Past this test there is a connection, so m_db can be used below.
    if (!isReadOnly()) {
        return QString();
    }
    switch (m_db->readOnlyReason()) {
    case CDatabase::ReadOnlyReason::Standby:
        return tr("Read only: a standby of another server");
    case CDatabase::ReadOnlyReason::Chosen:
        return tr("Read only: opened for reading");
    case CDatabase::ReadOnlyReason::UserMayOnlyRead:
    case CDatabase::ReadOnlyReason::None:
        break;
    }
    return tr("Read only: this user may only read");
}

void CVesperonDoc::setLibraryRefreshHold(std::function<bool()> hold)
{
    m_refreshHold = std::move(hold);
}

void CVesperonDoc::libraryChangedElsewhere()
{
    if (!m_db) {
        return;
    }
    // Called from the event loop: a server that went away meanwhile is told
    // by the next command, not here.
    try {
        rereadScheduleEntries();
        if (m_pConfigSet->IsOpen()) {
            m_pConfigSet->Requery();
        }
        ReadConfigCopies();
    } catch (const DatabaseError &) {
    }
    // Sent after a failed read too. The steps behind the failing one are skipped, so the config
    // copies may still be the earlier ones.
    emit viewsNeedUpdate();
}

void CVesperonDoc::holdPicture(QImage image, const QString &path, const QString &stamp)
{
    m_picture.hold(std::move(image), path, stamp);
}

void CVesperonDoc::clearPicture()
{
    m_picture.clear();
}

// The colours are kept as finished values, so a palette change shows in them only when this runs
// again.
void CVesperonDoc::ReadConfigCopies()
{
    const CConfigSet &config = *m_pConfigSet;
    m_config.kensington = config.m_Kensington != 0;
    m_config.tabletMode = config.m_TabletMode != 0;
    m_config.foreground3Colour = ColourValue(config.m_Foreground3);
    m_config.foreground4Colour = ColourValue(config.m_Foreground4);
    m_config.chordScreenColour = ColourValue(config.m_Chord_screen);
    m_config.barScreenColour = ColourValue(config.m_Bar_screen);
}

std::optional<QColor> CVesperonDoc::PaletteColour(int colourNumber)
{
    CColoursSet &colours = *m_pColoursSet;
    colours.Query(QStringLiteral("ID=%1").arg(colourNumber), colours.m_strSort);
    if (colours.IsEOF()) {
        return std::nullopt;
    }
    // Components are clamped because QColor takes only 0 to 255: 300 becomes 255 and -5 becomes 0.
    return QColor(qBound(0, colours.m_Red, 255), qBound(0, colours.m_Green, 255),
                  qBound(0, colours.m_Blue, 255));
}

// Red goes in the low byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. An unknown
// number gives 0, the same value as black.
std::uint32_t CVesperonDoc::ColourValue(int colourNumber)
{
    const std::optional<QColor> colour = PaletteColour(colourNumber);
    if (!colour) {
        return 0;
    }
    return std::uint32_t(colour->red()) | (std::uint32_t(colour->green()) << 8) |
           (std::uint32_t(colour->blue()) << 16);
}

// Also runs after a half-finished open and on a document without a library, so each pointer may be
// null.
void CVesperonDoc::tearDown()
{
    // Record sets in creation order, then the connection.
    auto release = [](auto &set) {
        if (set && set->IsOpen()) {
            set->Close();
        }
        set.reset();
    };
    release(m_pColoursSet);
    release(m_pConfigSet);
    release(m_pItemsSet);
    release(m_pLookupItemsSet);
    release(m_pScheduleItemSet);
    release(m_pScheduleSet);
    release(m_pTempSearchSet);
    release(m_pVPDSet);
    m_playerFile.reset();
    // The watcher was made on *m_db and has to go before the connection does.
    m_watcher.reset();
    m_screens.clear();
    if (m_db) {
        m_db->close();
        m_db.reset();
    }
}

void CVesperonDoc::setTitle(const QString &title)
{
    if (title != m_title) {
        m_title = title;
        emit titleChanged(m_title);
    }
}

// Only the shown text is trimmed; titleChanged carries the title with its trailing blanks.
QString CVesperonDoc::shownTitle() const
{
    return TrimTrailingBlanks(m_title);
}

// With a null source, a build in player file mode gives just the end and menu screens.
void CVesperonDoc::setPlayerFileSource(std::unique_ptr<CPlayerFileSource> source)
{
    m_playerFile = std::move(source);
}

// Begins with " and ", so it can only follow another condition.
QString CVesperonDoc::VPDClause() const
{
    return QStringLiteral(" and VPD=%1").arg(m_selection.currentVPD);
}

QString CVesperonDoc::VPDName(int vpdId)
{
    CVPDSet &vpd = *m_pVPDSet;
    vpd.Query(QStringLiteral("ID=%1").arg(vpdId), vpd.m_strSort);
    return vpd.IsEOF() ? kUnknownVPD : vpd.m_Name;
}

namespace {
// Callers pass the lookup set, not m_pItemsSet, whose current row a screen build reuses between
// the pieces of a cut item.
bool findItem(CItemsSet &items, int itemId)
{
    items.Query(QStringLiteral("[ID]=%1").arg(itemId), items.m_strSort);
    return !items.IsEOF();
}
// A reference, because the string is defined further down: binding to it does not read it, whereas
// a copy might be made too early.
const QString &kUnknown = CVesperonDoc::kUnknownName;
} // namespace

const QString CVesperonDoc::kUnknownName = QStringLiteral("**unknown**");
const QString CVesperonDoc::kUnknownVPD = QStringLiteral("*UNKNOWN*");

QString CVesperonDoc::ItemTitle(int itemId)
{
    return findItem(*m_pLookupItemsSet, itemId) ? m_pLookupItemsSet->m_Title : kUnknown;
}

QString CVesperonDoc::ItemHeading2(int itemId)
{
    return findItem(*m_pLookupItemsSet, itemId) ? m_pLookupItemsSet->m_Heading2 : kUnknown;
}

QString CVesperonDoc::ItemFileName(int itemId)
{
    return findItem(*m_pLookupItemsSet, itemId) ? m_pLookupItemsSet->m_FileName : kUnknown;
}

QString CVesperonDoc::ItemTexts(int itemId)
{
    if (!findItem(*m_pLookupItemsSet, itemId)) {
        return kUnknown;
    }
    const CItemsSet &i = *m_pLookupItemsSet;
    const QChar lf('\n');
    // An empty field still gets its line: "A" as first heading and nothing else gives "A" and four
    // line feeds.
    return i.m_Heading1 + lf + i.m_Heading2 + lf + i.m_Field1 + lf + i.m_Field2 + lf;
}

QString CVesperonDoc::ScheduleName(int scheduleId)
{
    CScheduleSet &s = *m_pScheduleSet;
    s.Query(QStringLiteral("[ID]=%1").arg(scheduleId), s.m_strSort);
    return s.IsEOF() ? kUnknown : s.m_Name;
}
