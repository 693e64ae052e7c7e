#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <functional>

class CUpgradeDatabase;

// The copy of an SQLite library taken before the upgrade changes it: a file
// beside the library named "<name>.bak-<yyyyMMdd-HHmmss>", with "-2", "-3" ...
// added when that name is taken. An existing file is never overwritten.
namespace LibraryBackup {

QString freeName(const QString &libraryPath, const QDateTime &when);

// Writes the library open in db to target through SQLite itself (VACUUM
// INTO), so that rows still in its -wal file are in the copy too. The copy is
// written under a passing name, checked (it opens, is sound and holds as many
// rows in every table as the library) and flushed to disk, and only then
// named target. On failure returns false with the reason and leaves nothing.
bool take(CUpgradeDatabase &db, const QString &target, QString *reason);
using Taker = std::function<bool(CUpgradeDatabase &db, const QString &target, QString *reason)>;

// The number of rows in each table of an open SQLite connection; false with
// the reason when one cannot be counted.
bool rowCounts(const QString &connectionName, QMap<QString, qint64> *counts, QString *reason);

// Whether the SQLite file at path opens, passes SQLite's quick check and has
// exactly the tables and row counts expected.
bool verify(const QString &path, const QMap<QString, qint64> &expected, QString *reason);

} // namespace LibraryBackup
