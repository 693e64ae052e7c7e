/*
 * Copies an SQLite library to a backup file and checks the copy before giving it its final name.
 * take() clears what earlier runs left, lets SQLite write a partial file, counts the rows of the
 * library, has verify() compare them with the copy over a second, read-only connection, then
 * flushes and renames. rowCounts() serves both sides, so library and copy are measured the same
 * way. The caller picks the target with freeName() beforehand.
 */
#include "LibraryBackup.h"

#include "UpgradeDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kPartial = QStringLiteral(".partial");

// Flushes a file or folder to disk, so that a copy announced as saved
// survives a power cut.
bool flushToDisk(const QString &path, QString *reason)
{
    // A read-only descriptor is enough for fsync() and is the only kind a folder can be opened
    // with.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    ::close(fd);
    return true;
}

// Copies that a run killed while writing them left behind, with the
// journal SQLite keeps beside one: never a backup.
void removeStalePartials(const QString &libraryPath)
{
    const QFileInfo library(libraryPath);
    QDir dir = library.dir();
    // Both patterns need the partial suffix after the time stamp, so a finished backup, whose name
    // ends in a digit, does not match.
    const QStringList stale = dir.entryList(
        {library.fileName() + QStringLiteral(".bak-*") + kPartial,
         library.fileName() + QStringLiteral(".bak-*") + kPartial + QStringLiteral("-journal")},
        QDir::Files);
    for (const QString &name : stale) {
        dir.remove(name);
    }
}

} // namespace

QString LibraryBackup::freeName(const QString &libraryPath, const QDateTime &when)
{
    const QString base =
        libraryPath + QStringLiteral(".bak-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // A second backup within the same second gets "-2", a third "-3". A partial file blocks its
    // name too, because VACUUM INTO refuses a file that already has content.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + kPartial); ++n) {
        name = base + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

bool LibraryBackup::rowCounts(const QString &connectionName, QMap<QString, qint64> *counts,
                              QString *reason)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        *reason = CUpgradeDatabase::errorText(query.lastError());
        return false;
    }
    // The names are gathered first: the same query object runs the counts, and a new exec()
    // discards the list being read.
    QStringList tables;
    while (query.next()) {
        tables << query.value(0).toString();
    }
    counts->clear();
    for (const QString &table : tables) {
        // A quote inside a name is doubled: a"b is queried as "a""b".
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        if (!query.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted)) ||
            !query.next()) {
            *reason = CUpgradeDatabase::errorText(query.lastError());
            return false;
        }
        counts->insert(table, query.value(0).toLongLong());
    }
    return true;
}

bool LibraryBackup::verify(const QString &path, const QMap<QString, qint64> &expected,
                           QString *reason)
{
    // Qt keeps connections in a process-wide list by name; a fresh number keeps this one from
    // replacing another.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("vxupgrade-backup-%1").arg(++counter);
    bool ok = false;
    {
        // db and check must be gone at the end of this block, since removeDatabase() expects that
        // nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QMap<QString, qint64> counts;
        if (!db.open()) {
            *reason = CUpgradeDatabase::errorText(db.lastError());
        } else if (QSqlQuery check(db);
                   !check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
            *reason = CUpgradeDatabase::errorText(check.lastError());
        } else if (check.value(0).toString() != QLatin1String("ok")) {
            *reason = QStringLiteral("the copy is damaged: ") + check.value(0).toString();
        } else if (rowCounts(name, &counts, reason)) {
            // The maps compare names and numbers, so a missing or extra table fails as well as a
            // lost row.
            ok = counts == expected;
            if (!ok) {
                *reason = QCoreApplication::translate(
                    "LibraryBackup", "the copy does not hold the same rows as the library");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool LibraryBackup::take(CUpgradeDatabase &db, const QString &target, QString *reason)
{
    removeStalePartials(db.sqliteFile());
    const QString partial = target + kPartial;
    auto fail = [&](const QString &why) {
        *reason = why;
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        return false;
    };
    {
        // VACUUM cannot run inside a transaction, so take() has to come before the first upgrade
        // step begins one.
        QSqlQuery vacuum(db.db());
        vacuum.prepare(QStringLiteral("VACUUM INTO ?")); // a bound name needs no quoting
        vacuum.addBindValue(partial);
        if (!vacuum.exec()) {
            return fail(CUpgradeDatabase::errorText(vacuum.lastError()));
        }
    }
    QMap<QString, qint64> counts;
    QString why;
    if (!rowCounts(db.db().connectionName(), &counts, &why) || !verify(partial, counts, &why) ||
        !flushToDisk(partial, &why)) {
        return fail(why);
    }
    // QFile::rename() refuses an existing target: a file that took the name meanwhile is kept and
    // this call fails.
    if (QFile copy(partial); !copy.rename(target)) {
        return fail(copy.errorString());
    }
    // The new name is safe only once the folder is on disk too.
    flushToDisk(QFileInfo(target).absolutePath(), &why);
    return true;
}
