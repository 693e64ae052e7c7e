#pragma once

#include <QString>

// The window's display. Without one, Qt's platform plugin ends the program
// with an abort and "Reinstalling the application may fix this problem";
// the program says instead that the window needs a display and the batch
// jobs none, and exits 1.

// Whether Qt's platform, as QT_QPA_PLATFORM names it (platform; a list
// tried in order, each with its options after a colon) or as Qt chooses
// when it is empty, can only be X11 and DISPLAY names no X server. Wayland
// and the other platforms find their display, or fail, by themselves.
bool lacksDisplay(const QString &platform, const QString &display, const QString &waylandDisplay);

// The same for this process's environment.
bool environmentLacksDisplay();

// "The window needs a display ..., and DISPLAY is not set; ...", translated
// when a translation is installed.
QString noDisplaySetMessage();

// While it lives, Qt's fatal "no Qt platform plugin could be initialized"
// prints the program's one line (the display could not be opened) and exits
// 1 instead of aborting; every other message goes to the handler before.
// Made just before the application, gone once it is made.
class DisplayFailureExit
{
public:
    DisplayFailureExit();
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit &) = delete;
    DisplayFailureExit &operator=(const DisplayFailureExit &) = delete;
};
