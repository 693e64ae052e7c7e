#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// Screen-record literals. Fields are separated by the backspace character.
namespace ScreenRecords {
inline constexpr QChar kSeparator = QChar(8);
QString endOfSource(); // "99\b**end - Press Q to quit**\b\b\b"
QString notFound();    // "99\b**Not Found**\b\b\b"
QString endScreen();   // "99\b**end - Press Q to quit or advance for menu**\b\b\b"
QString menuScreen();  // "100\b**menu**\b\b\b"
QString whole(int type, const QString &h1, const QString &h2, const QString &f1, const QString &f2);
// The layout codes of the records the list adds itself.
inline constexpr int kEndCode = 99;   // the end screen and "**Not Found**"
inline constexpr int kMenuCode = 100; // the menu screen
// Whether a record is an end record (the end screen, "**Not Found**", or a
// record maker's "nothing more to read").
bool isEndRecord(const QString &record);
QString piece(int type, const QString &heading, const QString &text);

struct Fields
{
    int nType = 0;
    QString sH1, sH2, sF1, sF2;
    QString typeText; // the first field as written
};
// Splits a record into its five fields; the layout code is the decimal
// number at the start of the first field (0 when it has no digits).
Fields split(const QString &record);
} // namespace ScreenRecords

// The show's screen list: one record per screen plus parallel per-screen
// arrays. Built by the document (BuildScreenList); read by the show only
// through the accessors, which clamp their index into the array they read.
// The bits of a screen's flags.
namespace ScreenFlag {
inline constexpr int MoreFollow = 1; // more screens of the same song follow
inline constexpr int NotFirst = 2;   // the screen is not the first of its song
} // namespace ScreenFlag

// Where the screens of a list stand after some of its songs were built anew
// (ScreenList::replaceItemSongs): a screen of a replaced song keeps its place
// in its song, or takes the song's last screen when the song has fewer now;
// every other screen moves with the screens before it.
struct ScreenRemap
{
    struct Span
    {
        int oldStart = 0, oldCount = 0; // the song's screens before
        int newStart = 0, newCount = 0; // and now
    };
    std::vector<Span> spans; // the replaced songs, in order

    bool empty() const { return spans.empty(); }
    // The index screen oldIndex has now; indexes outside the list (below 0,
    // past the menu screen) move with the screens before them.
    int map(int oldIndex) const;
};

struct ScreenList
{
    QStringList items;             // the screen records; end screen, then menu screen last
    QStringList scheduleitemnames; // titles, one per change of title
    // One title per song of the show, in order ("**Not Found**" for a missing
    // item): the Goto list, whose n-th line leads to FirstScreenOfSong(n).
    QStringList songTitles;
    // The library item each song was built from, in the order of songTitles;
    // 0 where none stands behind it (a missing item, a player file's song).
    std::vector<int> songItems;
    bool altHeading2 = false;                // built with the alternative second headings
    std::vector<std::uint8_t> scheduleflags; // ScreenFlag bits
    std::vector<std::uint8_t> schedulecount;
    std::vector<std::uint8_t> schedulecountof;
    std::vector<std::uint8_t> FRcol, FGcol, FBcol;
    std::vector<std::uint8_t> F2Rcol, F2Gcol, F2Bcol;
    std::vector<std::uint8_t> BRcol, BGcol, BBcol;
    std::vector<std::uint8_t> Transpose; // semitones + 12, in 8 bits
    std::vector<std::uint8_t> PreferFlats;
    int lastScreen = 0; // index of the menu screen
    int songCount = 0;

    void clear();

    QString ScreenAt(int i) const;
    int ScreenFlags(int i) const;
    int ScreenNumberInSong(int i) const;
    int ScreensInSong(int i) const;
    // 24-bit colours, red in the low byte.
    std::uint32_t ForegroundColour(int i) const;
    std::uint32_t Foreground2Colour(int i) const;
    std::uint32_t BackgroundColour(int i) const;
    int TransposeAt(int i) const;
    bool PreferFlatsAt(int i) const;

    int SongEnd(int i) const;
    int SongStart(int i) const;
    int FirstScreenOfSong(int n) const;
    // The song screen i belongs to, counted from 0 as the songs stand in
    // songTitles; -1 for the end and menu screens and outside the list.
    int SongOfScreen(int i) const;
    void TransposeSong(int i, int delta);

    // Whether some song of the list was built from library item itemId.
    bool holdsItem(int itemId) const;
    // Every song built from item itemId takes the song screens of built (a
    // list of that item alone, as BuildItemScreens makes it) in place of its
    // own, keeping the transposition it has now (the operator may have
    // transposed it during the show). Says where the screens went; nothing
    // changes when built has no song screen.
    ScreenRemap replaceItemSongs(int itemId, const ScreenList &built);
    // Whether screen i of this list and screen j of other draw the same
    // picture: the same record, colours, key, place in the song and next
    // record (the "Next: " line).
    bool drawsAlike(int i, const ScreenList &other, int j) const;

    // The 24-bit value as a drawing colour.
    static QColor toQColor(std::uint32_t colour);
};
