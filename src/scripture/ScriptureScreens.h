#pragma once

#include "scripture/Scripture.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// Cutting a passage into the screens of an item, the way the item editor
// writes them: lines joined with CR LF, screens parted by a line "&".
namespace Scripture {

// How the show measures a body at the configured font size: a line's width,
// the height of one line and the box the body is drawn in.
struct ScreenMeasure
{
    std::function<int(const QString &)> lineWidth;
    int lineHeight = 0;
    QSize box;
};

struct ScreenOptions
{
    bool verseNumbers = true;
    int versesPerScreen = 0; // 0: as many whole verses as fit
};

// Marks the two halves of a verse too long for one screen.
inline constexpr QChar kContinued = QChar(0x2026); // "…"

// The copyright line the last screen ends with: "KJV: PUBLIC DOMAIN".
QString copyrightLine(const Bible &bible);

// The passage's screens. Verses are kept whole; only a verse that does not
// fit a screen by itself is cut, at a word, and the cut marked with "…".
// Without a measure, lines are not wrapped and nothing is cut.
QStringList cutIntoScreens(const Passage &passage, const ScreenOptions &options,
                           const ScreenMeasure *measure);

// The screens as one item text.
QString joinScreens(const QStringList &screens);

} // namespace Scripture
