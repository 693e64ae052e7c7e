#pragma once

#include "show/ScreenComposer.h"

#include <QString>
#include <functional>

class CVesperonDoc;
struct ScreenRemap;

// What the running show asks of the windows around it. The view implements
// it with the display window and the pop-up menus; tests with a recorder.
class ShowHost
{
public:
    virtual ~ShowHost() = default;
    // Composes screen `index` of the list into the display window
    // (DrawScreen with these hooks).
    virtual void composeScreen(int index, DrawMode mode, const ScreenHooks &hooks) = 0;
    // Queues a key for the view: handled after the current one, in order.
    virtual void postKey(int code) = 0;
    // Queues the Stop command.
    virtual void postStop() = 0;
    // Escape: shrinks the display window out of the way, or restores it.
    virtual void toggleDisplayWindow() = 0;
    // The Goto list; the chosen song counted from 1, 0 for none.
    virtual int runGotoDialog() = 0;
    // The seven-button pop-up; its choice, 0 when it closed without one.
    virtual int runShowMenu() = 0;
    // The short pop-up of the menu screen; its choice, 0 when none.
    virtual int runShortShowMenu() = 0;
    // Scrolls the main view by this many lines (negative: up) between shows.
    virtual void scrollMainView(int lines) = 0;
};

// The state of a running show and the handling of every key.
class CShowNavigator
{
public:
    CShowNavigator(CVesperonDoc &doc, ShowHost &host);

    bool showRunning = false;
    bool blackedOut = false;
    bool jumpMode = false;
    QString jumpDigits;
    int nextScreen = 0;

    // Go, once the display window exists: resets the state and builds the
    // screen list. The first screen is drawn by the window's first paint.
    void Start();
    // Stop: the show is over (the view destroys the display window).
    void Stop();

    void OnKeyDown(int key);
    // Goes to the first screen of song n (counted from 1, as in the Goto
    // list) and draws it, as a choice in the Goto list does.
    void GotoSong(int n);

    // Songs of the show's list were built anew (an item saved during the
    // show): the show stays on the same screen of the same song. onView is
    // the screen on the display, -1 before the first.
    void followRebuiltScreens(const ScreenRemap &remap, int onView);

    // The pseudo-random generator, 0 to 32767; seeded from the clock.
    std::function<int()> random;

private:
    void draw();
    void drawMode(DrawMode mode);
    void onMenuScreen();
    void actOnShowMenu(int choice);

    CVesperonDoc &m_doc;
    ShowHost &m_host;
    bool m_menuScreenPending = false;
};
