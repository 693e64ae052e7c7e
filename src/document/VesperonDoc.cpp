#include "document/VesperonDoc.h"

#include "document/ScheduleEntries.h"
#include "store/ColoursSet.h"
#include "store/ConfigSet.h"
#include "store/Database.h"
#include "store/ItemsSet.h"
#include "store/LibraryConnection.h"
#include "store/ScheduleItemSet.h"
#include "store/ScheduleSet.h"
#include "store/TempSearchSet.h"
#include "store/VPDSet.h"

CVesperonDoc::CVesperonDoc(QObject *parent) : QObject(parent) {}

CVesperonDoc::~CVesperonDoc()
{
    tearDown();
}

void CVesperonDoc::OnNewDocument(const QString &connectText)
{
    tearDown();
    try {
        m_db = std::make_unique<CDatabase>();
        LibraryConnection::open(*m_db, connectText);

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
        if (vpd.IsEOF()) {
            vpd.MoveFirst();
        }
        if (!vpd.IsEOF()) {
            selection.currentVPD = vpd.m_ID;
            selection.currentVPDName = vpd.m_Name;
        } else {
            // A library without any VPD: nothing can be listed, but the
            // program still starts so that one can be added.
            selection.currentVPD = 0;
            selection.currentVPDName.clear();
        }

        selection.currentScheduleID = 0;
        picture.clear();
        show.previewItem = false;
        show.useAltHeading2 = false;
        modes = ViewModes();

        ReadConfigCopies();
    } catch (...) {
        tearDown();
        throw;
    }
}

void CVesperonDoc::SelectSchedule(int scheduleId, const QString &name)
{
    selection.currentScheduleID = scheduleId;
    QueryScheduleEntries(*m_pScheduleItemSet, scheduleId);
    selection.currentScheduleName = name;
    setTitle(name);
    pieces.dropRest();
    modes.showSchedule();
}

void CVesperonDoc::ShowPlayerFile(const QString &fileName)
{
    modes.playerFileMode = true;
    selection.currentScheduleID = -1;
    selection.currentScheduleName = fileName;
    setTitle(fileName);
    pieces.dropRest();
}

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
    return QColor(qBound(0, colours.m_Red, 255), qBound(0, colours.m_Green, 255),
                  qBound(0, colours.m_Blue, 255));
}

std::uint32_t CVesperonDoc::ColourValue(int colourNumber)
{
    const std::optional<QColor> colour = PaletteColour(colourNumber);
    if (!colour) {
        return 0;
    }
    return std::uint32_t(colour->red()) | (std::uint32_t(colour->green()) << 8) |
           (std::uint32_t(colour->blue()) << 16);
}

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

QString CVesperonDoc::shownTitle() const
{
    return TrimTrailingBlanks(m_title);
}

void CVesperonDoc::setPlayerFileSource(std::unique_ptr<CPlayerFileSource> source)
{
    m_playerFile = std::move(source);
}

QString CVesperonDoc::VPDClause() const
{
    return QStringLiteral(" and VPD=%1").arg(selection.currentVPD);
}

QString CVesperonDoc::VPDName(int vpdId)
{
    CVPDSet &vpd = *m_pVPDSet;
    vpd.Query(QStringLiteral("ID=%1").arg(vpdId), vpd.m_strSort);
    return vpd.IsEOF() ? kUnknownVPD : vpd.m_Name;
}

namespace {
bool findItem(CItemsSet &items, int itemId)
{
    items.Query(QStringLiteral("[ID]=%1").arg(itemId), items.m_strSort);
    return !items.IsEOF();
}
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
    return i.m_Heading1 + lf + i.m_Heading2 + lf + i.m_Field1 + lf + i.m_Field2 + lf;
}

QString CVesperonDoc::ScheduleName(int scheduleId)
{
    CScheduleSet &s = *m_pScheduleSet;
    s.Query(QStringLiteral("[ID]=%1").arg(scheduleId), s.m_strSort);
    return s.IsEOF() ? kUnknown : s.m_Name;
}
