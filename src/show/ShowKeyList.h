#pragma once

#include <QString>

// The text of Help > Keyboard: the show's keys as the key modes in force
// make them behave, so that what it says is what Page Down will do.
QString ShowKeyListText(bool presenterRemoteMode, bool tabletMode);
