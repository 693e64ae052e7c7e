#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names are bytes. A name that is not valid in the locale's encoding
// (a Latin-1 "P\xe8re.cho" under a UTF-8 locale) would become replacement
// characters in a QString and could never be opened again; here each byte
// that does not decode is kept as the lone surrogate U+DC80 + byte, which
// encode() turns back into that byte.
namespace FileNames {

// The name as the program holds it; bytes that do not decode are escaped.
QString decode(const QByteArray &bytes);
// The bytes of the name, the escaped bytes restored.
QByteArray encode(const QString &name);
// The name for a message or a report: an escaped byte as "\xE8".
QString display(const QString &name);

// Whether path names a folder (through links).
bool isFolder(const QString &path);

// The names of the regular files (through links) in folder, unsorted;
// empty when the folder cannot be read.
QStringList filesIn(const QString &folder);

} // namespace FileNames
