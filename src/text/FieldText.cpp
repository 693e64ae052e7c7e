/*
 * Cuts a text to a column's length, giving up one more unit rather than splitting a surrogate
 * pair.
 */
#include "text/FieldText.h"

QString FitToField(const QString &text, qsizetype maxLength)
{
    if (maxLength <= 0) {
        return QString();
    }
    if (text.size() <= maxLength) {
        return text;
    }
    qsizetype n = maxLength;
    if (text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate()) {
        --n;
    }
    return text.left(n);
}
