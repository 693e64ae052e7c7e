#pragma once

#include "document/ScreenList.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CDatabase;
class CColoursSet;
class CConfigSet;
class CItemsSet;
class CScheduleItemSet;
class CScheduleSet;
class CTempSearchSet;
class CVPDSet;
class CPlayerFileSource;

// One screen record with what the screen-list builder needs besides the
// record: transposition (999 already replaced), colour numbers, flat
// preference and title. The player-file reader gives these for every record.
struct SourcedScreenRecord
{
    QString record;
    int transpose = 0;
    int foreground = 0;
    int foreground2 = 0;
    int background = 0;
    bool preferFlats = false;
    QString title;
};

// Source of screen records while a player file is shown (the reader of
// player files plugs in here).
class CPlayerFileSource
{
public:
    virtual ~CPlayerFileSource() = default;
    // Back to the start of the file, past its header line.
    virtual void rewindPastHeader() = 0;
    // The next record; one beginning with "99" ends the list.
    virtual SourcedScreenRecord nextScreenRecord(class CVesperonDoc &doc) = 0;
};

// The document: owns the connection, the record sets and all shared state.
// Created once at start-up and kept for the whole run.
class CVesperonDoc : public QObject
{
    Q_OBJECT
public:
    explicit CVesperonDoc(QObject *parent = nullptr);
    ~CVesperonDoc() override;

    // Opens the library named by connectText (empty: environment, settings,
    // then the embedded default) and sets the document up. Throws
    // DatabaseError with the reason when the library cannot be used.
    void OnNewDocument(const QString &connectText = QString());
    bool isCreated() const { return m_db != nullptr; }

    // --- record sets, created on the one shared connection -------------
    CDatabase &database() { return *m_db; }
    CColoursSet &coloursSet() { return *m_pColoursSet; }
    CConfigSet &configSet() { return *m_pConfigSet; }
    const CConfigSet &configSet() const { return *m_pConfigSet; }
    CItemsSet &itemsSet() { return *m_pItemsSet; }             // main items set
    CItemsSet &lookupItemsSet() { return *m_pLookupItemsSet; } // for lookups only
    CScheduleItemSet &scheduleItemSet() { return *m_pScheduleItemSet; }
    CScheduleSet &scheduleSet() { return *m_pScheduleSet; }
    CTempSearchSet &tempSearchSet() { return *m_pTempSearchSet; }
    CVPDSet &vpdSet() { return *m_pVPDSet; }

    // --- lookups ----------------------------------------------------------
    // What the item and schedule lookups give when nothing is found, and
    // what VPDName gives then.
    static const QString kUnknownName; // "**unknown**"
    static const QString kUnknownVPD;  // "*UNKNOWN*"
    QString VPDClause() const; // " and VPD=%d"
    QString VPDName(int vpdId);
    QString ItemTitle(int itemId);
    QString ItemHeading2(int itemId);
    QString ItemFileName(int itemId);
    QString ItemTexts(int itemId);
    QString ScheduleName(int scheduleId);
    // The 24-bit colour of a colour number (red in the low byte), read from
    // the colours record set; 0 when the number has no row.
    std::uint32_t ColourValue(int colourNumber);

    // Reads the configuration's switches and colours into the copies below.
    void ReadConfigCopies();

    // --- document title -----------------------------------------------------
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The title as the operator sees it and as a file name is proposed from
    // it: a schedule's name keeps the list filler, which is never shown.
    QString shownTitle() const;

    // --- screen list ----------------------------------------------------------
    void BuildScreenList();
    QString ScreenRecordFromItem(int &transpose, QString &title);
    ScreenList &screens() { return m_screens; }
    const ScreenList &screens() const { return m_screens; }

    // Command 32788: the alternative second heading for the next build.
    void OnAltH2() { useAltHeading2 = !useAltHeading2; }
    // Command 32805: builds the list and writes DebugShowGo.txt into the
    // current folder. Returns false (and says why) when it cannot be written.
    bool OnDebugShowGo();
    bool WriteDebugShowGo(const QString &path);

    void setPlayerFileSource(std::unique_ptr<CPlayerFileSource> source);
    CPlayerFileSource *playerFileSource() { return m_playerFile.get(); }

    // --- shared state -----------------------------------------------------------
    int currentVPD = 0;
    QString currentVPDName;
    int currentScheduleID = 0; // 0: none; -1 while a player file is shown
    QString currentScheduleName;

    bool useAltHeading2 = false;
    bool kensington = false;
    bool tabletMode = false;
    std::uint32_t foreground3Colour = 0;
    std::uint32_t foreground4Colour = 0;
    std::uint32_t chordScreenColour = 0;
    std::uint32_t barScreenColour = 0;

    bool previewItem = false;
    bool previewDone = false;
    bool playerFileMode = false;
    bool displayFile = false;
    bool searchResults = false;
    bool printableItem = false;
    bool statistics = false;
    bool newResults = false;

    bool onlyCurrentVPD = false;
    bool useTempTable = false;
    QString lastSearchPhrase;
    int firstResult = 0;
    int resultCount = 0;

    int printTranspose = 0;
    bool printPreferFlats = false;
    bool blackAndWhite = false;

    static constexpr int kMaxStatistics = 50;
    std::vector<int> statItemIds;
    std::vector<int> statCounts;
    QStringList statScheduleNames;
    int statRows = 0;

    QImage gpPicture;      // the single loaded picture; null when none
    QString gpPicturePath; // the file it was loaded from

    // State of an item being cut into pieces at "&", shared with the
    // player-file reader. pendingText holds the whole text while pieces are
    // left (empty when none are); the next piece begins at pendingFrom.
    QString pendingText;
    qsizetype pendingFrom = 0;
    QString pendingHeading;
    int pieceCount = 0;

    // Starts cutting text: pieces are then taken with TakePiece.
    void StartPieces(const QString &text, const QString &heading);
    // The next piece: up to the next "&" at or after the third character of
    // what is left, or all that is left (which empties pendingText).
    QString TakePiece();

signals:
    void titleChanged(const QString &title);
    // Everything the main view shows may have changed.
    void viewsNeedUpdate();

private:
    void tearDown();

    std::unique_ptr<CDatabase> m_db;
    std::unique_ptr<CColoursSet> m_pColoursSet;
    std::unique_ptr<CConfigSet> m_pConfigSet;
    std::unique_ptr<CItemsSet> m_pItemsSet;
    std::unique_ptr<CItemsSet> m_pLookupItemsSet;
    std::unique_ptr<CScheduleItemSet> m_pScheduleItemSet;
    std::unique_ptr<CScheduleSet> m_pScheduleSet;
    std::unique_ptr<CTempSearchSet> m_pTempSearchSet;
    std::unique_ptr<CVPDSet> m_pVPDSet;
    std::unique_ptr<CPlayerFileSource> m_playerFile;

    QString m_title = QStringLiteral("Untitled");
    ScreenList m_screens;
};
