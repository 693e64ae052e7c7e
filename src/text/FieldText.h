#pragma once

#include <QString>

// A text cut to at most maxLength UTF-16 units for a column of that length,
// never between the two halves of a surrogate pair: a lone half is no
// character and is stored as invalid UTF-8.
QString FitToField(const QString &text, qsizetype maxLength);
