#pragma once

// The document's shared state, grouped by what it is about. Each group keeps
// the names the rest of the program knows its members by; a change that
// touches several members at once is one of the group's (or the document's)
// own functions.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// What the operator works on: the VPD, and the schedule or player file that
// the main view lists and a show runs.
struct Selection
{
    int currentVPD = 0;
    QString currentVPDName;
    int currentScheduleID = 0; // 0: none; -1 while a player file is shown
    QString currentScheduleName;
};

// How the next screen list is built and where a preview stands.
struct ShowState
{
    bool useAltHeading2 = false; // the alternative second heading
    bool previewItem = false;    // the list is one item from the editor
    bool previewDone = false;    // the previewed item has been read
};

// The picture the main view draws between shows: the list of what is shown
// (a schedule or a player file), or one that takes its place until the
// operator goes back to it.
enum class MainViewMode
{
    List,
    SearchResults,
    PrintableItem, // the song sheet
    Statistics
};

// Which picture the main view draws, and how.
struct ViewModes
{
    MainViewMode mainView = MainViewMode::List;
    bool playerFileMode = false; // a player file takes the schedule's place
    bool displayFile = false;    // file names instead of titles
    bool newResults = false;     // a page of results waits to be shown from its top

    bool searchResults() const { return mainView == MainViewMode::SearchResults; }
    bool printableItem() const { return mainView == MainViewMode::PrintableItem; }
    bool statistics() const { return mainView == MainViewMode::Statistics; }
};

// Where a phrase search looks: every item that has words (titles, songs,
// liturgy and chord sheets), the songs only, or the chord sheets only, whose
// stripped copies the temporary search table keeps.
enum class SearchScope
{
    AllWords,
    Songs,
    ChordSheets
};

// One row the phrase search found, with the item's ID and kind (Subtype).
// Its text is read when it is shown, from the table the search read.
struct SearchHit
{
    int ID = 0;
    int VPD = 0;
    QString Title;
    int Subtype = 0;
};

// The phrase search and where its results stand.
struct SearchState
{
    bool onlyCurrentVPD = false;
    SearchScope scope = SearchScope::AllWords;
    // The hits' texts are the temporary search table's rows, else the items'
    // own (a library that is only read searches its chord sheets there).
    bool useTempTable = false;
    QString lastSearchPhrase;
    int firstResult = 0;
    int resultCount = 0;
    // The rows of the last search in title order. The phrase goes to the
    // database as a bound value, which a record set's filter text cannot
    // carry, so the rows are kept here.
    std::vector<SearchHit> hits;
};

// How the printable item is printed.
struct PrintValues
{
    int printTranspose = 0;
    bool printPreferFlats = false;
    bool blackAndWhite = false;
};

// The usage table that the main view shows in statistics mode.
struct StatisticsTable
{
    static constexpr int kMaxStatistics = 50;
    std::vector<int> statItemIds;
    std::vector<int> statCounts;
    QStringList statScheduleNames;
    int statRows = 0;
};

// The configuration's switches and colours, read once and again whenever
// the configuration changes (ReadConfigCopies).
struct ConfigCopies
{
    bool kensington = false;
    bool tabletMode = false;
    std::uint32_t foreground3Colour = 0;
    std::uint32_t foreground4Colour = 0;
    std::uint32_t chordScreenColour = 0;
    std::uint32_t barScreenColour = 0;
};

// The single picture loaded for a picture screen.
struct LoadedPicture
{
    QImage gpPicture;      // null when none
    QString gpPicturePath; // the file it was loaded from
    QString fileStamp;     // the file's size and time when it was read

    void hold(QImage image, const QString &path, const QString &stamp = QString())
    {
        gpPicture = std::move(image);
        gpPicturePath = path;
        fileStamp = stamp;
    }
    void clear()
    {
        gpPicture = QImage();
        gpPicturePath.clear();
        fileStamp.clear();
    }
};

// An item's text being cut into screens at "&", one piece at a time. The
// screen-list builder and the player-file reader both cut with it.
class PieceCutter
{
public:
    // True while pieces of the text being cut are left.
    bool piecesLeft() const { return !m_pendingText.isEmpty(); }
    // Starts cutting text; heading goes with every piece.
    void start(const QString &text, const QString &heading);
    // The next piece: up to the next "&" at or after the third character of
    // what is left, or all that is left (after which no pieces are left).
    QString take();
    const QString &pendingHeading() const { return m_pendingHeading; }
    // 0 for the first piece of an item and for an item shown whole, n for
    // the piece after n others.
    int pieceCount() const { return m_pieceCount; }

    // An item shown whole: the next screen is the first of its song.
    void shownWhole() { m_pieceCount = 0; }
    // Drops what is left of the text being cut.
    void dropRest()
    {
        m_pendingText.clear();
        m_pendingFrom = 0;
    }
    void reset()
    {
        dropRest();
        shownWhole();
    }

private:
    // The whole text while pieces are left; the next piece begins at
    // m_pendingFrom.
    QString m_pendingText;
    qsizetype m_pendingFrom = 0;
    QString m_pendingHeading;
    int m_pieceCount = 0;
    bool m_started = false; // the next take is the first piece
};
