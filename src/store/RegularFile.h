#pragma once

#include <QIODevice>
#include <QString>

class QFile;

// Files named by outside data (a picture path in the library, a player file
// chosen or received) are read only when they are regular files of a
// bounded size: a FIFO would block the open for ever, a device such as
// /dev/zero never ends. Files written by the program replace only regular
// files (or what a symbolic link names, when that is a regular file).
namespace RegularFile {

// A quarter of a gigabyte: far beyond any picture or player file.
inline constexpr qint64 kMaxReadSize = 256LL * 1024 * 1024;

// Opens path for reading when it is a regular file of at most maxSize
// bytes. Otherwise false, with the reason in why (when given).
bool openForReading(QFile &file, const QString &path, QString *why = nullptr,
                    qint64 maxSize = kMaxReadSize);

// Whether path is (through any links) a regular file. Otherwise false, with
// the reason in why (when given).
bool isRegular(const QString &path, QString *why = nullptr);

// Whether path may be written: it does not exist, or it is a regular file
// (through any links). Otherwise false, with the reason in why.
bool mayReplace(const QString &path, QString *why = nullptr);

// Writes bytes to path when mayReplace allows it, through a temporary file
// beside it that takes the name only once it is complete: a full disk, a size
// limit or a crash leaves whatever path held before. A link to a file is
// written through. Otherwise false, with the reason in why (the system's own
// where it gave one).
bool replaceWith(const QString &path, const QByteArray &bytes, QString *why = nullptr);

} // namespace RegularFile
