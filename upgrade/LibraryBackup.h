#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The copy of an SQLite library taken before the upgrade changes it: a file
// beside the library named "<name>.bak-<yyyyMMdd-HHmmss>", with "-2", "-3" ...
// added when that name is taken. An existing file is never overwritten.
namespace LibraryBackup {

QString freeName(const QString &libraryPath, const QDateTime &when);

// Copies from to to; on failure returns false with the reason.
using Copier = std::function<bool(const QString &from, const QString &to, QString *reason)>;
bool copyFile(const QString &from, const QString &to, QString *reason);

} // namespace LibraryBackup
