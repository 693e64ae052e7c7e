#pragma once

#include <QString>
#include <QStringList>

// The lines of a stored text: cut at each CR, the character after it (the
// LF) skipped. Text after the last CR LF makes a line only when it is not
// empty.
QStringList CrLfLines(const QString &text);
