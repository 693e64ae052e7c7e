/*
 * Opens the settings store under two fixed names and decides whether a saved window rectangle can
 * still be reached on the present displays.
 */
#include "store/AppSettings.h"

#include <algorithm>

QSettings AppSettings()
{
    return QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"));
}

QRect FloatingWindowRect(const QRect &saved, const QList<QRect> &displays)
{
    if (displays.isEmpty() || saved.isEmpty()) {
        return saved;
    }
    // The strip of the title bar, a little inside the frame.
    const QRect grip(saved.left() + 8, saved.top(), std::max(saved.width() - 16, 1), 24);
    for (const QRect &display : displays) {
        const QRect seen = display.intersected(grip);
        if (seen.width() >= 48 && seen.height() >= 8) {
            return saved;
        }
    }
    const QRect display = displays.first();
    // Width and height are limited separately: 2500x600 saved, on a 1920x1080 display, becomes
    // 1920x600.
    QRect rect(QPoint(), saved.size().boundedTo(display.size()));
    rect.moveCenter(display.center());
    return rect;
}
