#pragma once

#include <QString>
#include <QStringList>

// One screen of the running show as the remote and stage pages tell it.
struct StageScreen
{
    QString title;     // the song's title; empty for the end and menu screens
    int song = -1;     // the song counted from 0; -1 for the end and menu screens
    int screen = 0;    // the screen's number in its song, from 1
    int screens = 0;   // the song's screens
    QString heading;   // a heading shown instead of words (marked text)
    QStringList lines; // the words, one marked line each, chords in braces
    int semitones = 0; // the song's live transposition
    bool preferFlats = false;
    bool picture = false; // a picture screen: no words
    bool end = false;     // the end or menu screen
};

// What the show is doing, read when it changed.
struct RemoteState
{
    bool running = false;
    bool blank = false;
    StageScreen current; // on the display now
    StageScreen next;    // what the next advance shows
    QStringList songs;   // the show's songs in order, as the Goto list has them
};

// What a remote may ask of the show. Each one runs through the show's own
// keys, after the keys already waiting, in order.
enum class RemoteAction
{
    Next,
    Previous,
    NextItem,
    PreviousItem,
    StartOfItem,
    GotoItem, // the item counted from 1
    Blank,    // on or off
    Transpose // semitones up (positive) or down
};

struct RemoteCommand
{
    RemoteAction action = RemoteAction::Next;
    int value = 0; // GotoItem: the item; Blank: 1 on, 0 off; Transpose: steps
};

// The show as the remote server sees it; the program wires it to the view.
class RemoteShow
{
public:
    virtual ~RemoteShow() = default;
    virtual RemoteState state() const = 0;
    struct Outcome
    {
        QString error;  // empty when the keys went to the show; else a short code
        QString detail; // what the sender is told
    };
    // Runs the command through the show's keys.
    virtual Outcome run(const RemoteCommand &command) = 0;
};
