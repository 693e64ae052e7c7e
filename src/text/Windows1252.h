#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit character set of the program's text files (player files, the
// screen-list dump, saved search results). Characters it cannot hold are
// written as '?'.
namespace Windows1252 {
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
// Text-mode writing: every LF becomes CR LF, so a CR LF becomes CR CR LF.
QByteArray encodeTextMode(const QString &text);
} // namespace Windows1252
