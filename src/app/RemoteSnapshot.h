#pragma once

#include "remote/RemoteShow.h"

#include <QList>

class CVesperonDoc;
struct ScreenList;

// What the remote and stage pages are told of screen index of the list: its
// song, its place in the song, and the words as the display draws them.
StageScreen StageScreenOf(const ScreenList &list, int index);

// The running show: live is the screen on the display (-1 before the first),
// displayBlack whether the display shows the blackout, next what the next
// advance shows.
RemoteState RemoteShowState(const CVesperonDoc &doc, bool running, int live, bool displayBlack,
                            int next);

// The show keys a remote command presses, in order; empty when it has
// nothing to do. Songs are reached by the jump key and three digits.
QList<int> RemoteCommandKeys(const RemoteCommand &command, const RemoteState &state);
