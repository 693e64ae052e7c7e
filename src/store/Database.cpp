#include "store/Database.h"

#include "store/DatabaseError.h"
#include "store/PostgresConnect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace {
QString errorText(const QSqlError &e)
{
    // The database's own words; the driver's tail ("QPSQL: Unable to create
    // query", "Unable to execute statement") only says that it failed.
    QString t = e.databaseText().trimmed();
    if (t.isEmpty()) {
        t = e.driverText().trimmed();
    }
    return t.isEmpty() ? QCoreApplication::translate("Database", "unknown database error") : t;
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

// What a failed statement says to the operator.
QString failureText(const QSqlError &error)
{
    // PostgreSQL's lock_not_available: its own words do not say "locked".
    // SQLite's (also through ODBC) say "database is locked" but not who
    // holds it: another program, which the operator can go and close.
    if (error.nativeErrorCode() == QLatin1String("55P03") ||
        error.text().contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
        error.text().contains(QLatin1String("database table is locked"), Qt::CaseInsensitive)) {
        return QCoreApplication::translate(
                   "Database", "The library is locked by another user or program; nothing was "
                               "changed. Try again in a moment. (%1)")
            .arg(errorText(error));
    }
    return errorText(error);
}
} // namespace

void throwIfFailed(bool ok, const QSqlQuery &query)
{
    if (!ok) {
        throw DatabaseError(failureText(query.lastError()));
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

void CDatabase::open(const QString &connectText, Access access)
{
    close();
    m_connectText = connectText;
    m_access = access;
    m_readOnlyReason = access == Access::ReadOnly ? ReadOnlyReason::Chosen : ReadOnlyReason::None;
    m_standby = false;
    m_server.clear();
    m_reconnect = false;
    m_channels.clear();
    const int semi = connectText.indexOf(';');
    const QString kind = semi < 0 ? QString() : connectText.left(semi).trimmed().toUpper();
    const QString rest = semi < 0 ? QString() : connectText.mid(semi + 1);

    if (kind == QLatin1String("ODBC")) {
        openOdbc(rest);
    } else if (kind == QLatin1String("SQLITE")) {
        openSqlite(rest);
    } else if (kind == QLatin1String("PSQL")) {
        openPostgres(rest);
    } else {
        throw DatabaseError(QCoreApplication::translate(
                                "Database", "Unknown connect text \"%1\": use \"ODBC;DSN=<name>\", "
                                            "\"SQLITE;<file>\" or \"PSQL;host=<server>;port=<port>;"
                                            "dbname=<database>;user=<name>\".")
                                .arg(connectText));
    }
}

void CDatabase::openOdbc(const QString &connection)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        throw DatabaseError(QCoreApplication::translate(
            "Database", "The ODBC database driver (QODBC) is not installed."));
    }
    m_kind = SqlKind::Odbc;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
    m_db.setDatabaseName(odbcDatabaseName(connection));
    if (isReadOnly()) {
        m_db.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
    }
    openConnection();
}

void CDatabase::openSqlite(const QString &path)
{
    if (path.isEmpty()) {
        throw DatabaseError(
            QCoreApplication::translate("Database", "No library file is named in \"%1\".")
                .arg(m_connectText));
    }
    // An explicit path must name an existing library: never create an
    // empty one by mistake (the embedded default is created elsewhere).
    // Only a regular file will do: a pipe would block the open.
    const QFileInfo file(path);
    if (!file.exists()) {
        throw DatabaseError(
            QCoreApplication::translate("Database", "The library file \"%1\" does not exist.")
                .arg(path));
    }
    if (file.isDir()) {
        throw DatabaseError(
            QCoreApplication::translate("Database", "\"%1\" is a folder, not a library file.")
                .arg(path));
    }
    if (!file.isFile()) {
        throw DatabaseError(QCoreApplication::translate(
                                "Database", "\"%1\" is not a regular file (a device, a pipe "
                                            "or a socket), not a library file.")
                                .arg(path));
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        throw DatabaseError(QCoreApplication::translate(
            "Database", "The SQLite database driver (QSQLITE) is not installed."));
    }
    m_kind = SqlKind::Sqlite;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    if (isReadOnly()) {
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    openConnection();
    checkSqliteReadable(path);
    // A library of some thousand songs stays in memory once read, so a
    // search does not read it from the file again (64 MiB at most).
    QSqlQuery cache(m_db);
    cache.exec(QStringLiteral("PRAGMA cache_size=-65536"));
}

void CDatabase::openPostgres(const QString &settings)
{
    const PostgresConnect c = PostgresConnect::parse(settings);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        throw DatabaseError(
            QCoreApplication::translate("Database", "The PostgreSQL database driver (QPSQL) is not "
                                                    "installed (Debian package libqt6sql6-psql)."));
    }
    m_kind = SqlKind::Postgres;
    m_server = c.serverName();
    m_sslmode = c.sslmode;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    m_db.setHostName(c.host);
    m_db.setPort(c.port);
    m_db.setDatabaseName(c.dbname);
    m_db.setUserName(c.user);
    m_db.setConnectOptions(c.driverOptions());
    openConnection();
}

void CDatabase::openConnection()
{
    if (m_db.open()) {
        if (isPostgres()) {
            setUpServerSession();
        }
        return;
    }
    const QString reason = errorText(m_db.lastError());
    close();
    if (m_kind == SqlKind::Postgres) {
        throwServerError(reason);
    }
    throw DatabaseError(reason);
}

void CDatabase::throwServerError(const QString &reason)
{
    // libpq says which step failed; the operator needs the server and a
    // plain cause first, libpq's own words after it.
    QString text = reason;
    text.remove(QStringLiteral("Unable to connect")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.simplified();
    QString cause;
    if (text.contains(QLatin1String("password authentication failed")) ||
        text.contains(QLatin1String("no password supplied"))) {
        cause = QCoreApplication::translate(
            "Database", "the server refused the user name or password (a password "
                        "comes from ~/.pgpass, PGPASSWORD or PGSERVICE)");
    } else if (text.contains(QLatin1String("could not translate host name"))) {
        cause = QCoreApplication::translate("Database", "no server of that name is known");
    } else if (text.contains(QLatin1String("does not support SSL"))) {
        // Not "could not be reached": it was reached, and it answered that it
        // cannot encrypt the connection.
        cause = QCoreApplication::translate("Database",
                                            "the server does not offer encryption (TLS), which "
                                            "sslmode=%1 requires")
                    .arg(m_sslmode);
    } else if (text.contains(QLatin1String("root certificate file"))) {
        cause = QCoreApplication::translate(
                    "Database", "there is no root certificate to check the server's certificate "
                                "against (~/.postgresql/root.crt), which sslmode=%1 requires")
                    .arg(m_sslmode);
    } else if (text.contains(QLatin1String("certificate"))) {
        cause = QCoreApplication::translate("Database",
                                            "the server's certificate could not be verified");
    } else if (text.contains(QLatin1String("timeout expired"))) {
        cause = QCoreApplication::translate("Database", "the server did not answer in time");
    } else if (text.contains(QLatin1String("Connection refused")) ||
               text.contains(QLatin1String("No such file or directory"))) {
        cause = QCoreApplication::translate("Database", "no database server is running there");
    } else if (text.contains(QLatin1String("does not exist"))) {
        cause = QCoreApplication::translate("Database", "the server has no such database or user");
    } else if (text.contains(QLatin1String("server closed the connection")) ||
               text.contains(QLatin1String("no connection to the server"))) {
        cause = QCoreApplication::translate("Database", "the connection to the server was lost");
    } else {
        cause = QCoreApplication::translate("Database", "the server could not be reached");
    }
    throw DatabaseError(
        QCoreApplication::translate("Database", "The library server %1 cannot be used: %2. (%3)")
            .arg(m_server, cause, text));
}

QString CDatabase::displayName() const
{
    switch (m_kind) {
    case SqlKind::Postgres:
        return QStringLiteral("%1 on %2").arg(m_db.databaseName(), m_server);
    case SqlKind::Sqlite:
    case SqlKind::Odbc:
        break;
    }
    const int semi = m_connectText.indexOf(';');
    return semi < 0 ? m_connectText : m_connectText.mid(semi + 1);
}

bool CDatabase::connectionLost() const
{
    if (!isPostgres() || !m_db.isValid()) {
        return false;
    }
    // The driver closes itself when it finds the server gone while reading
    // its notifications; a failed reconnection leaves it closed too.
    if (!m_db.isOpen()) {
        return true;
    }
    const QVariant handle = m_db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0) {
        return false;
    }
    auto *conn = *static_cast<PGconn *const *>(handle.data());
    // libpq came with Qt's PostgreSQL driver, which holds this connection:
    // the program does not link it, so that a start without a shared
    // library does not pay for loading it and all it needs.
    static const auto status = [] {
        void *libpq = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        return libpq ? reinterpret_cast<decltype(&PQstatus)>(dlsym(libpq, "PQstatus")) : nullptr;
    }();
    return conn == nullptr || (status && status(conn) == CONNECTION_BAD);
}

bool CDatabase::lostInTransit(const QString &text) const
{
    // libpq marks the connection bad only once it has read the end of it; a
    // statement that failed on sending may leave it looking good a while.
    return isPostgres() && (text.contains(QLatin1String("server closed the connection")) ||
                            text.contains(QLatin1String("no connection to the server")) ||
                            text.contains(QLatin1String("terminating connection")));
}

QSqlDatabase &CDatabase::db()
{
    if (m_reconnect || connectionLost()) {
        // The server went away (restarted, network gone): one new attempt
        // per use, so that the next command works once it is back.
        m_reconnect = true;
        m_db.close();
        openConnectionAgain();
        m_reconnect = false;
    }
    return m_db;
}

void CDatabase::openConnectionAgain()
{
    if (m_db.open()) {
        setUpServerSession();
        return;
    }
    throwServerError(errorText(m_db.lastError()));
}

void CDatabase::setUpServerSession()
{
    // The show reads texts exactly as stored, whatever the server's own
    // settings; a read-only session refuses every write itself.
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("SET client_encoding TO 'UTF8'"));
    // The server's notices ("... does not exist, skipping") are not the
    // operator's business; errors still come with each failed statement.
    q.exec(QStringLiteral("SET client_min_messages TO warning"));
    // A lock another PC holds is waited for as SQLite waits for its file
    // lock, 5 s, then the statement fails saying so, instead of hanging.
    q.exec(QStringLiteral("SET lock_timeout TO '5s'"));
    // A hot standby (a second site reading a replica) refuses every write:
    // known at once, the writing commands are off from the start and a
    // refusal names the cause.
    if (q.exec(QStringLiteral("SELECT pg_is_in_recovery()")) && q.next() && q.value(0).toBool()) {
        m_standby = true;
        if (!isReadOnly()) {
            m_access = Access::ReadOnly;
            m_readOnlyReason = ReadOnlyReason::Standby;
        }
    }
    if (isReadOnly()) {
        q.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
    }
    for (const QString &channel : std::as_const(m_channels)) {
        m_db.driver()->subscribeToNotification(channel);
    }
}

void CDatabase::subscribe(const QString &channel)
{
    if (!m_channels.contains(channel)) {
        m_channels << channel;
    }
    if (isPostgres() && m_db.isOpen()) {
        m_db.driver()->subscribeToNotification(channel);
    }
}

QSqlQuery CDatabase::query(const QString &statement, const QVariantList &values)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.prepare(sql(statement))) {
        throwFailed(q);
    }
    for (const QVariant &v : values) {
        q.addBindValue(v);
    }
    if (!q.exec()) {
        throwFailed(q);
    }
    return q;
}

void CDatabase::check(bool ok, const QSqlQuery &query)
{
    if (!ok) {
        throwFailed(query);
    }
}

void CDatabase::throwFailed(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    if (connectionLost() || lostInTransit(error.text())) {
        // The statement met a server that had gone away: say which server,
        // and the next use tries to reach it again (db()).
        m_reconnect = true;
        throwServerError(errorText(error));
    }
    if (SqlDialect::refusesWriting(m_kind, error.nativeErrorCode(), error.text())) {
        becomeReadOnly();
        throw WritingRefused(QCoreApplication::translate(
                                 "Database",
                                 "The library is open for reading only: nothing was changed in %1. "
                                 "%2 (%3)")
                                 .arg(displayName(), readOnlyCause(), errorText(error)));
    }
    throw DatabaseError(failureText(error));
}

bool CDatabase::mayWrite()
{
    if (isReadOnly()) {
        return false;
    }
    const QString check = SqlDialect::writeRightsCheck(m_kind);
    if (check.isEmpty()) {
        return true;
    }
    QSqlQuery q = query(check);
    return q.next() && q.value(0).toBool();
}

QString CDatabase::readOnlyCause() const
{
    switch (m_readOnlyReason) {
    case ReadOnlyReason::Standby:
        return QCoreApplication::translate(
            "Database", "The server is a standby of another server (a replica that only "
                        "reads): changes are made on the main server.");
    case ReadOnlyReason::Chosen:
        return QCoreApplication::translate(
            "Database", "It was opened with --read-only or the setting Database/ReadOnly.");
    case ReadOnlyReason::UserMayOnlyRead:
    case ReadOnlyReason::None:
        break;
    }
    return QCoreApplication::translate("Database", "This user may only read it.");
}

void CDatabase::becomeReadOnly(ReadOnlyReason reason)
{
    if (isReadOnly()) {
        return;
    }
    m_access = Access::ReadOnly;
    m_readOnlyReason = reason;
    if (isPostgres() && m_db.isOpen()) {
        // Inside a transaction that a refused write aborted this fails; the
        // commands are switched off all the same, and a new session of a
        // reconnection is made read-only from its start.
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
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
        throw DatabaseError(QCoreApplication::translate(
                                "Database", "The library file \"%1\" is damaged or is not a "
                                            "library database (%2). Restore it from a backup "
                                            "copy.")
                                .arg(path, errorText(error)));
    }
    throw DatabaseError(failureText(error));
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

void CDatabase::execute(const QString &statement)
{
    QSqlQuery q(db());
    if (!q.exec(sql(statement))) {
        throwFailed(q);
    }
}

void CDatabase::beginTransaction()
{
    if (!db().transaction()) {
        throw DatabaseError(failureText(m_db.lastError()));
    }
}

bool CDatabase::beginWriting()
{
    const QStringList statements = SqlDialect::beginWriting(m_kind);
    if (statements.isEmpty()) {
        return false;
    }
    execute(statements.first());
    try {
        for (qsizetype i = 1; i < statements.size(); ++i) {
            execute(statements.at(i));
        }
    } catch (...) {
        rollback();
        throw;
    }
    return true;
}

void CDatabase::commit()
{
    if (!m_db.commit()) {
        throw DatabaseError(failureText(m_db.lastError()));
    }
}

void CDatabase::rollback()
{
    m_db.rollback();
}
