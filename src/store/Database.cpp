#include "store/Database.h"

#include "store/DatabaseError.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace {
QString errorText(const QSqlError &e)
{
    QString t = e.text().trimmed();
    return t.isEmpty() ? QStringLiteral("unknown database error") : t;
}
// The Qt ODBC driver puts "DSN=" in front of anything that names neither a
// driver nor a server, so "DSN=Vesperon" is handed over as "Vesperon".
QString odbcDatabaseName(const QString &connection)
{
    const bool full = connection.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
                      connection.contains(QLatin1String("SERVER="), Qt::CaseInsensitive);
    if (!full && connection.startsWith(QLatin1String("DSN="), Qt::CaseInsensitive)) {
        return connection.mid(4);
    }
    return connection;
}
} // namespace

void throwIfFailed(bool ok, const QSqlQuery &query)
{
    if (!ok) {
        throw DatabaseError(errorText(query.lastError()));
    }
}

CDatabase::CDatabase()
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("vesperon-%1").arg(++counter);
}

CDatabase::~CDatabase()
{
    close();
}

void CDatabase::open(const QString &connectText)
{
    close();
    m_connectText = connectText;
    const int semi = connectText.indexOf(';');
    const QString kind = semi < 0 ? QString() : connectText.left(semi).trimmed().toUpper();
    const QString rest = semi < 0 ? QString() : connectText.mid(semi + 1);

    if (kind == QLatin1String("ODBC")) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
            throw DatabaseError(
                QStringLiteral("The ODBC database driver (QODBC) is not installed."));
        }
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        m_db.setDatabaseName(odbcDatabaseName(rest));
    } else if (kind == QLatin1String("SQLITE")) {
        if (rest.isEmpty()) {
            throw DatabaseError(
                QStringLiteral("No library file is named in \"%1\".").arg(connectText));
        }
        // An explicit path must name an existing library: never create an
        // empty one by mistake (the embedded default is created elsewhere).
        // Only a regular file will do: a pipe would block the open.
        const QFileInfo file(rest);
        if (!file.exists()) {
            throw DatabaseError(
                QStringLiteral("The library file \"%1\" does not exist.").arg(rest));
        }
        if (file.isDir()) {
            throw DatabaseError(
                QStringLiteral("\"%1\" is a folder, not a library file.").arg(rest));
        }
        if (!file.isFile()) {
            throw DatabaseError(QStringLiteral("\"%1\" is not a regular file (a device, a pipe "
                                               "or a socket), not a library file.")
                                    .arg(rest));
        }
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
            throw DatabaseError(
                QStringLiteral("The SQLite database driver (QSQLITE) is not installed."));
        }
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(rest);
    } else {
        throw DatabaseError(
            QStringLiteral(
                "Unknown connect text \"%1\": use \"ODBC;DSN=<name>\" or \"SQLITE;<file>\".")
                .arg(connectText));
    }
    if (!m_db.open()) {
        const QString reason = errorText(m_db.lastError());
        close();
        throw DatabaseError(reason);
    }
    if (isSqlite()) {
        checkSqliteReadable(rest);
        // A library of some thousand songs stays in memory once read, so a
        // search does not read it from the file again (64 MiB at most).
        QSqlQuery cache(m_db);
        cache.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    }
}

void CDatabase::checkSqliteReadable(const QString &path)
{
    // Reading the schema fails at once on a file that is no database or whose
    // schema is damaged; without this, the tables would merely seem missing.
    QSqlError error;
    {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next()) {
            return;
        }
        error = q.lastError();
    }
    close();
    // SQLite's result codes, extended codes keeping the primary one in the
    // low byte: SQLITE_CORRUPT 11, SQLITE_NOTADB 26.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == 11 || code == 26) {
        throw DatabaseError(QStringLiteral("The library file \"%1\" is damaged or is not a "
                                           "library database (%2). Restore it from a backup "
                                           "copy.")
                                .arg(path, errorText(error)));
    }
    throw DatabaseError(errorText(error));
}

void CDatabase::close()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
}

bool CDatabase::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

bool CDatabase::isSqlite() const
{
    return m_db.isValid() && m_db.driverName() == QLatin1String("QSQLITE");
}

void CDatabase::execute(const QString &sql)
{
    QSqlQuery q(m_db);
    throwIfFailed(q.exec(sql), q);
}

void CDatabase::beginTransaction()
{
    if (!m_db.transaction()) {
        throw DatabaseError(errorText(m_db.lastError()));
    }
}

void CDatabase::commit()
{
    if (!m_db.commit()) {
        throw DatabaseError(errorText(m_db.lastError()));
    }
}

void CDatabase::rollback()
{
    m_db.rollback();
}
