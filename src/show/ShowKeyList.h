#pragma once

#include <QCoreApplication>
#include <QString>

// The text of Help > Keyboard: the show's keys as the key modes in force
// make them behave, so that what it says is what Page Down will do.
class ShowKeyList
{
    Q_DECLARE_TR_FUNCTIONS(ShowKeyList)

public:
    static QString text(bool presenterRemoteMode, bool tabletMode);
};
