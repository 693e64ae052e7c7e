/*
 * Builds the help text on the keys of a show as one string of translated pieces. The remote mode
 * decides whether the page keys step by screen or jump by song, and the closing note explains the
 * setting in force. The tablet mode changes what is said of stepping back.
 */
#include "show/ShowKeyList.h"

QString ShowKeyList::text(bool presenterRemoteMode, bool tabletMode)
{
    // In tablet mode a step back opens the show menu instead.
    const QString back = tabletMode ? tr("open the show menu") : tr("go back one screen");
    QString text = tr("Special keys for show:\n\nA - Again (show same slide)\nB - Blackout\nQ - "
                      "Quit\nEsc - Minimise show\n");
    if (presenterRemoteMode) {
        text += tr("Page Down - go forward one screen/Scroll 20 search items\nPage Up - %1/Scroll "
                   "20 search items\n")
                    .arg(back);
    } else {
        // Page Up jumps to the start of a song here and is no step back, so the tablet wording
        // does not apply to it; Up, below, takes that wording in both modes.
        text += tr("Page Down - Go to start of next song/Scroll 20 search items\nPage Up - Go to "
                   "start of current song/Scroll 20 search items\n");
    }
    text += tr("Home - Go to start of show\nDown - go forward one screen\nUp - %1\n").arg(back);
    text += tr("Left/Right - transpose down/up\nJ - Jump\nR - select a random song from the "
               "current schedule\nG - go to item selected from pop-up list");
    text += QLatin1String("\n\n");
    text += presenterRemoteMode
                ? tr("Presenter remote key mode is on: Page Up / Page Down step one screen, as a "
                     "presenter remote sends them.")
                : tr("Presenter remote key mode is off: Page Up / Page Down jump between songs. "
                     "To step one screen with them, as a presenter remote sends them, check "
                     "\"Kensington mode\" in Tools > Configuration.");
    return text;
}
