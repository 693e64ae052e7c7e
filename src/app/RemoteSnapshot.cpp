/*
 * Translates between the show and its remote pages. Outward, the screen records at the live and
 * next positions are split into headings, lines and numbering by their layout code. Inward, a
 * command becomes the keys an operator would press, worked out from the state just reported: jumps
 * and blanking depend on the current song and on whether the display is already black.
 */
#include "app/RemoteSnapshot.h"

#include "document/ScreenList.h"
#include "document/VesperonDoc.h"
#include "show/ScreenComposer.h"
#include "show/ShowKeys.h"
#include "store/ItemCodes.h"
#include "text/TextLines.h"

#include <algorithm>

namespace {

QList<int> jumpTo(int item)
{
    // The jump takes exactly three digits, so the number is held to 1..999 and padded with zeros:
    // item 47 gives J, 0, 4, 7.
    const int n = std::clamp(item, 1, 999);
    return {ShowKey::J, ShowKey::Digit0 + n / 100, ShowKey::Digit0 + (n / 10) % 10,
            ShowKey::Digit0 + n % 10};
}

} // namespace

StageScreen StageScreenOf(const ScreenList &list, int index)
{
    StageScreen screen;
    // Only a negative index or an empty list is caught here; the caller must keep index within the
    // list's last screen, as RemoteShowState does by clamping.
    if (index < 0 || list.items.isEmpty()) {
        return screen;
    }
    const ScreenRecords::Fields f = ScreenRecords::split(list.ScreenAt(index));
    screen.song = list.SongOfScreen(index);
    // Screens that belong to no song keep an empty title and the default numbering.
    if (screen.song >= 0 && screen.song < list.songTitles.size()) {
        screen.title = list.songTitles.at(screen.song);
        screen.screen = list.ScreenNumberInSong(index);
        screen.screens = list.ScreensInSong(index);
    }
    screen.semitones = list.TransposeAt(index);
    screen.preferFlats = list.PreferFlatsAt(index);
    // Puts a space between the two headings only when both have text.
    auto join = [](const QString &a, const QString &b) {
        return b.isEmpty() ? a : a.isEmpty() ? b : a + QLatin1Char(' ') + b;
    };
    // A layout code not listed here still reports its title, numbering and transposition, but no
    // words.
    switch (f.nType) {
    case LayoutCode(Layout::SingleLineOne):
        screen.heading = f.sH1;
        break;
    case LayoutCode(Layout::SingleScreenNoTitle):
        screen.lines = CrLfLines(DropMarkerLine(f.sF1));
        break;
    case LayoutCode(Layout::SingleScreenTitle):
        screen.heading = f.sH1;
        screen.lines = CrLfLines(DropMarkerLine(f.sF1));
        break;
    case LayoutCode(Layout::SingleScreenTitleTwo):
        screen.heading = join(f.sH1, f.sH2);
        screen.lines = CrLfLines(f.sF1);
        break;
    case LayoutCode(Layout::DoubleScreenTitle):
        screen.heading = join(f.sH1, f.sH2);
        screen.lines = CrLfLines(f.sF1) + CrLfLines(f.sF2);
        break;
    case LayoutCode(Layout::ChordsNoTitle):
    case LayoutCode(Layout::ChordsTopRightTitle):
        screen.lines = CrLfLines(DropMarkerLine(f.sF1));
        break;
    case LayoutCode(Layout::Picture):
        screen.picture = true;
        break;
    case ScreenRecords::kEndCode:
    case ScreenRecords::kMenuCode:
        screen.end = true;
        break;
    default:
        break;
    }
    return screen;
}

RemoteState RemoteShowState(const CVesperonDoc &doc, bool running, int live, bool displayBlack,
                            int next)
{
    RemoteState state;
    const ScreenList &list = doc.screens();
    state.running = running;
    if (!running) {
        return state;
    }
    state.songs = list.songTitles;
    state.blank = displayBlack;
    // Both positions are clamped to the list. Before the first screen live is -1 and screen 0 is
    // reported as current; with lastScreen 4, a next of 5 becomes 4, so current and next may be
    // the same screen.
    const int last = std::max(0, list.lastScreen);
    state.current = StageScreenOf(list, std::clamp(live < 0 ? 0 : live, 0, last));
    state.next = StageScreenOf(list, std::clamp(next, 0, last));
    return state;
}

QList<int> RemoteCommandKeys(const RemoteCommand &command, const RemoteState &state)
{
    const int song = state.current.song; // from 0; -1 on the end and menu screens
    const int songs = int(state.songs.size());
    switch (command.action) {
    case RemoteAction::Next:
        return {ShowKey::Down};
    case RemoteAction::Previous:
        return {ShowKey::Up};
    case RemoteAction::StartOfItem:
        return song >= 0 ? jumpTo(song + 1) : QList<int>{};
    case RemoteAction::NextItem:
        // Songs count from 0 but jumps from 1, hence the 2: from song 0 this jumps to item 2.
        return song >= 0 ? jumpTo(song + 2) : QList<int>{};
    case RemoteAction::PreviousItem:
        // Read as a jump number, song already names the item before: from the third song (2) it
        // jumps to 2. The first song restarts itself, and from the end screens the jump goes to
        // the last song.
        if (song < 0) {
            return songs > 0 ? jumpTo(songs) : QList<int>{};
        }
        return jumpTo(std::max(1, song));
    case RemoteAction::GotoItem:
        return command.value >= 1 && command.value <= songs ? jumpTo(command.value) : QList<int>{};
    case RemoteAction::Blank:
        // One key serves both directions, so it is pressed only when the wanted state differs from
        // the present one; a repeated request sends nothing.
        return (command.value != 0) != state.blank ? QList<int>{ShowKey::B} : QList<int>{};
    case RemoteAction::Transpose: {
        QList<int> keys;
        // One key press for each step: 3 gives Right three times, -2 gives Left twice, 0 nothing.
        for (int i = 0; i < std::abs(command.value); ++i) {
            keys.append(command.value > 0 ? ShowKey::Right : ShowKey::Left);
        }
        return keys;
    }
    }
    return {};
}
