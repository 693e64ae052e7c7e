/*
 * Writes and splits the backspace-separated records that describe screens, and answers questions
 * about a show's screens, which are held in parallel lists. A complete list has the song screens
 * first, then the end screen at lastScreen - 1 and the menu screen at lastScreen. Song boundaries
 * come from the flags NotFirst and MoreFollow, which the walking, transposing and replacing
 * methods follow. When an item's songs are replaced, a ScreenRemap tells where each old screen
 * index went.
 */
#include "document/ScreenList.h"

#include "store/ItemCodes.h"

#include <algorithm>
#include <utility>

namespace {
// An empty list gives a zero value, an index below 0 the first entry and one past the end the
// last. After replaceItemSongs the end and menu screens have no colours or transposition of their
// own, so reading theirs gives the last song screen's.
template <class T> T clampedAt(const std::vector<T> &a, int i)
{
    if (a.empty()) {
        return T{};
    }
    if (i < 0) {
        return a.front();
    }
    if (i >= int(a.size())) {
        return a.back();
    }
    return a[size_t(i)];
}

// Red is the lowest byte: (1, 2, 3) gives 0x030201. toQColor takes the value apart in the same
// order.
std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}
} // namespace

// Holds for endOfSource, notFound and endScreen, but not for the menu screen, whose type is 100.
bool ScreenRecords::isEndRecord(const QString &record)
{
    return record.startsWith(QLatin1String("99"));
}

QString ScreenRecords::endOfSource()
{
    return QStringLiteral("99\b**end - Press Q to quit**\b\b\b");
}
QString ScreenRecords::notFound()
{
    return QStringLiteral("99\b**Not Found**\b\b\b");
}
QString ScreenRecords::endScreen()
{
    return QStringLiteral("99\b**end - Press Q to quit or advance for menu**\b\b\b");
}
QString ScreenRecords::menuScreen()
{
    return QStringLiteral("100\b**menu**\b\b\b");
}

namespace {
// A field as a record holds it: a backspace, which no text can show, would
// end the field early and shift the others.
QString field(const QString &text)
{
    if (!text.contains(ScreenRecords::kSeparator)) {
        return text;
    }
    QString cleaned = text;
    cleaned.remove(ScreenRecords::kSeparator);
    return cleaned;
}
} // namespace

QString ScreenRecords::whole(int type, const QString &h1, const QString &h2, const QString &f1,
                             const QString &f2)
{
    const QChar s = kSeparator;
    return QString::number(type) + s + field(h1) + s + field(h2) + s + field(f1) + s + field(f2);
}

// The heading goes into the first heading field, or into the second for ChordsTopRightTitle; the
// text follows the headings either way. Both forms write four separators, so that split finds each
// field in its place.
QString ScreenRecords::piece(int type, const QString &heading, const QString &text)
{
    const QChar s = kSeparator;
    if (type == LayoutCode(Layout::ChordsTopRightTitle)) {
        return QString::number(type) + s + s + field(heading) + s + field(text) + s;
    }
    return QString::number(type) + s + field(heading) + s + s + field(text) + s;
}

ScreenRecords::Fields ScreenRecords::split(const QString &record)
{
    Fields f;
    QString *targets[4] = {&f.typeText, &f.sH1, &f.sH2, &f.sF1};
    qsizetype from = 0;
    for (QString *t : targets) {
        const qsizetype at = record.indexOf(kSeparator, from);
        // A short record is no error: its rest fills this field and the later ones stay empty, so
        // "7\bA" gives type 7 and first heading A.
        if (at < 0) {
            *t = record.mid(from);
            from = record.size();
            continue;
        }
        *t = record.mid(from, at - from);
        from = at + 1;
    }
    f.sF2 = record.mid(from);
    // Decimal digits at the start; no digits read as 0. Large values saturate.
    qint64 n = 0;
    for (QChar c : f.typeText) {
        // isDigit also accepts digits of other scripts; the second test leaves only 0 to 9. The
        // text 12x reads as 12.
        if (!c.isDigit() || c.unicode() > '9') {
            break;
        }
        n = qMin<qint64>(n * 10 + (c.unicode() - '0'), 1000000000);
    }
    f.nType = int(n);
    return f;
}

// Empties the lists only; lastScreen, songCount and altHeading2 keep their values.
void ScreenList::clear()
{
    items.clear();
    scheduleitemnames.clear();
    songTitles.clear();
    songItems.clear();
    for (auto *a : {&scheduleflags, &schedulecount, &schedulecountof, &FRcol, &FGcol, &FBcol,
                    &F2Rcol, &F2Gcol, &F2Bcol, &BRcol, &BGcol, &BBcol, &Transpose, &PreferFlats}) {
        a->clear();
    }
}

QString ScreenList::ScreenAt(int i) const
{
    if (items.isEmpty()) {
        return QString();
    }
    return items.at(qBound(0, i, int(items.size()) - 1));
}

int ScreenList::ScreenFlags(int i) const
{
    return clampedAt(scheduleflags, i);
}
int ScreenList::ScreenNumberInSong(int i) const
{
    return clampedAt(schedulecount, i);
}
int ScreenList::ScreensInSong(int i) const
{
    return clampedAt(schedulecountof, i);
}

std::uint32_t ScreenList::ForegroundColour(int i) const
{
    return rgb(clampedAt(FRcol, i), clampedAt(FGcol, i), clampedAt(FBcol, i));
}
std::uint32_t ScreenList::Foreground2Colour(int i) const
{
    return rgb(clampedAt(F2Rcol, i), clampedAt(F2Gcol, i), clampedAt(F2Bcol, i));
}
std::uint32_t ScreenList::BackgroundColour(int i) const
{
    return rgb(clampedAt(BRcol, i), clampedAt(BGcol, i), clampedAt(BBcol, i));
}

int ScreenList::TransposeAt(int i) const
{
    // An empty list has no stored value: no transposition.
    return Transpose.empty() ? 0 : int(clampedAt(Transpose, i)) - 12;
}

bool ScreenList::PreferFlatsAt(int i) const
{
    return clampedAt(PreferFlats, i) != 0;
}

int ScreenList::SongEnd(int i) const
{
    while (i < lastScreen && (ScreenFlags(i) & ScreenFlag::MoreFollow)) {
        ++i;
    }
    return i;
}

int ScreenList::SongStart(int i) const
{
    while (i > 0 && (ScreenFlags(i) & ScreenFlag::NotFirst)) {
        --i;
    }
    return i;
}

// n counts from 1. With songs of 3 and 2 screens, 1 gives 0 and 2 gives 3; 3 gives 5, the end
// screen, and larger numbers stop at 6, the menu.
int ScreenList::FirstScreenOfSong(int n) const
{
    int i = 0;
    while (i < lastScreen && n > 1) {
        while ((ScreenFlags(i) & ScreenFlag::MoreFollow) && i < lastScreen) {
            ++i;
        }
        ++i;
        --n;
    }
    return i;
}

// Counts from 0, unlike FirstScreenOfSong: with songs of 3 and 2 screens, screen 3 gives 1. The
// end and menu screens belong to no song and give -1.
int ScreenList::SongOfScreen(int i) const
{
    if (i < 0 || i >= lastScreen - 1) {
        return -1;
    }
    int song = -1;
    for (int k = 0; k <= i; ++k) {
        if (!(ScreenFlags(k) & ScreenFlag::NotFirst)) {
            ++song;
        }
    }
    return song;
}

void ScreenList::TransposeSong(int i, int delta)
{
    // A stored value is the transposition plus 12. A result outside 0 to 254 is moved back by an
    // octave, which keeps the key: stored 2 with delta -3 becomes 11. One octave is sure to
    // suffice only while delta is between -12 and 12.
    auto change = [&](int k) {
        if (k < 0 || k >= int(Transpose.size())) {
            return;
        }
        const int v = Transpose[size_t(k)];
        int s = delta;
        if (v + delta < 0) {
            s += 12;
        }
        if (v + delta > 254) {
            s -= 12;
        }
        Transpose[size_t(k)] = std::uint8_t(v + s);
    };
    while (i > 0 && (ScreenFlags(i) & ScreenFlag::NotFirst)) {
        --i;
    }
    change(i);
    while ((ScreenFlags(i) & ScreenFlag::MoreFollow) && i < lastScreen) {
        ++i;
        if (i < lastScreen) {
            change(i);
        }
    }
}

QColor ScreenList::toQColor(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Spans must ascend by oldStart and hold at least one new screen, as replaceItemSongs makes them.
// For a song at 3 growing from 2 screens to 4, old 4 stays 4 and old 5 becomes 7. newStart already
// includes earlier growth, so shift is replaced, not added up. When a song shrinks, its surplus
// screens map to its last new one.
int ScreenRemap::map(int oldIndex) const
{
    int shift = 0;
    for (const Span &s : spans) {
        if (oldIndex < s.oldStart) {
            break;
        }
        if (oldIndex < s.oldStart + s.oldCount) {
            return s.newStart + std::min(oldIndex - s.oldStart, s.newCount - 1);
        }
        shift = (s.newStart + s.newCount) - (s.oldStart + s.oldCount);
    }
    return oldIndex + shift;
}

bool ScreenList::holdsItem(int itemId) const
{
    return itemId != 0 && std::find(songItems.begin(), songItems.end(), itemId) != songItems.end();
}

namespace {
// Appends screen k of from (a song screen) to to, with the stored
// transposition transpose.
void appendSongScreen(ScreenList &to, const ScreenList &from, int k, std::uint8_t transpose)
{
    // Each per-screen list must gain exactly one entry here, or the lists' indexes drift apart.
    to.items.append(from.ScreenAt(k));
    to.scheduleflags.push_back(std::uint8_t(from.ScreenFlags(k)));
    to.schedulecount.push_back(std::uint8_t(from.ScreenNumberInSong(k)));
    to.schedulecountof.push_back(std::uint8_t(from.ScreensInSong(k)));
    const std::pair<const std::vector<std::uint8_t> *, std::vector<std::uint8_t> *> colours[] = {
        {&from.FRcol, &to.FRcol},   {&from.FGcol, &to.FGcol},
        {&from.FBcol, &to.FBcol},   {&from.F2Rcol, &to.F2Rcol},
        {&from.F2Gcol, &to.F2Gcol}, {&from.F2Bcol, &to.F2Bcol},
        {&from.BRcol, &to.BRcol},   {&from.BGcol, &to.BGcol},
        {&from.BBcol, &to.BBcol},   {&from.PreferFlats, &to.PreferFlats}};
    for (const auto &[source, target] : colours) {
        target->push_back(clampedAt(*source, k));
    }
    to.Transpose.push_back(transpose);
}

// The titles list as the builder makes it: one title per change of title;
// a missing item adds none.
QStringList titleChanges(const ScreenList &s)
{
    QStringList titles;
    // Stands for "no title yet". Equal titles in a row are listed once, even across a missing
    // item: A, missing, A, B gives A, B.
    QString previous = QStringLiteral("ThisIsANOldTitle");
    for (qsizetype song = 0; song < s.songTitles.size(); ++song) {
        const bool missing =
            song >= qsizetype(s.songItems.size()) || s.songItems[size_t(song)] == 0;
        if (!missing && s.songTitles[song] != previous) {
            previous = s.songTitles[song];
            titles.append(previous);
        }
    }
    return titles;
}
} // namespace

ScreenRemap ScreenList::replaceItemSongs(int itemId, const ScreenList &built)
{
    ScreenRemap remap;
    const int builtScreens = built.lastScreen - 1; // its song screens
    const int songScreens = lastScreen - 1;
    // The list stays as it is and an empty remap comes back unless it holds the item, is complete
    // with end and menu screen, and the new build has a song screen and a title.
    if (!holdsItem(itemId) || builtScreens <= 0 || built.songTitles.isEmpty() ||
        int(items.size()) != lastScreen + 1) {
        return remap;
    }
    // Built aside because the loop still reads the old screens, which are replaced only at the
    // end.
    ScreenList out;
    out.songTitles = songTitles;
    out.songItems = songItems;
    out.songCount = songCount;
    out.altHeading2 = altHeading2;
    bool retitled = false;
    int song = 0;
    for (int start = 0; start < songScreens; ++song) {
        // The cap keeps the end screen out of the last song whatever the flags say.
        const int end = std::min(SongEnd(start), songScreens - 1);
        const int count = end - start + 1;
        const bool replaced = song < int(songItems.size()) && songItems[size_t(song)] == itemId;
        if (replaced) {
            // The key the show has for the song now, whatever the item says.
            const std::uint8_t transpose = std::uint8_t(TransposeAt(start) + 12);
            remap.spans.push_back({start, count, int(out.items.size()), builtScreens});
            for (int k = 0; k < builtScreens; ++k) {
                appendSongScreen(out, built, k, transpose);
            }
            if (song < out.songTitles.size() && out.songTitles[song] != built.songTitles.first()) {
                out.songTitles[song] = built.songTitles.first();
                retitled = true;
            }
        } else {
            for (int k = start; k <= end; ++k) {
                appendSongScreen(out, *this, k, std::uint8_t(TransposeAt(k) + 12));
            }
        }
        start = end + 1;
    }
    if (remap.empty()) {
        return remap;
    }
    // The end and the menu screen close the list as before.
    out.items.append(items.at(lastScreen - 1));
    out.items.append(items.at(lastScreen));
    out.lastScreen = int(out.items.size()) - 1;
    out.scheduleflags.push_back(0);
    out.schedulecount.push_back(1);
    out.schedulecountof.push_back(1);
    out.scheduleitemnames = retitled ? titleChanges(out) : scheduleitemnames;
    *this = std::move(out);
    return remap;
}

// The following record counts too, so a change in the next screen alone makes this one differ.
bool ScreenList::drawsAlike(int i, const ScreenList &other, int j) const
{
    return ScreenAt(i) == other.ScreenAt(j) && ScreenAt(i + 1) == other.ScreenAt(j + 1) &&
           ScreenFlags(i) == other.ScreenFlags(j) &&
           ScreenNumberInSong(i) == other.ScreenNumberInSong(j) &&
           ScreensInSong(i) == other.ScreensInSong(j) &&
           ForegroundColour(i) == other.ForegroundColour(j) &&
           Foreground2Colour(i) == other.Foreground2Colour(j) &&
           BackgroundColour(i) == other.BackgroundColour(j) &&
           TransposeAt(i) == other.TransposeAt(j) && PreferFlatsAt(i) == other.PreferFlatsAt(j);
}
