/*
 * Cuts a text into lines at each CR, skipping the one character after it without looking at it.
 */
#include "text/TextLines.h"

QStringList CrLfLines(const QString &text)
{
    QStringList lines;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), from);
        if (cr < 0) {
            lines << text.mid(from);
            break;
        }
        lines << text.mid(from, cr - from);
        from = cr + 2;
    }
    return lines;
}
