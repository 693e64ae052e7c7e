/*
 * Holds one connection to a library and hides from the upgrade steps which driver is behind it.
 * open() chooses the driver from the connect text and must succeed before statements are run. SQL
 * passed to execute() and value() goes through statement(), which rewrites it for a PostgreSQL
 * server and leaves it alone otherwise. Their failures, like those of open(), are thrown as
 * CUpgradeError, while rollback() keeps quiet. close() returns the object to its unopened state,
 * so that it can be opened again.
 */
#include "UpgradeDatabase.h"

#include "ConnectText.h"
#include "ServerLibrary.h"
#include "UpgradeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <sys/stat.h>

// Prefers the database's own words, then Qt's combined text, then a fixed phrase, so a message is
// never blank.
QString CUpgradeDatabase::errorText(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) {
        text = error.text().trimmed();
    }
    return text.isEmpty() ? QCoreApplication::translate("UpgradeDatabase", "unknown database error")
                          : text;
}

CUpgradeDatabase::CUpgradeDatabase()
{
    // The name is this object's key in Qt's process-wide connection list; two objects sharing one
    // would replace each other's connection.
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("vxupgrade-%1").arg(++counter);
}

namespace {

// Why path, which is no regular file, cannot be the library: what stands
// there, said plainly (a folder given by mistake is not "missing").
QString notALibraryFile(const QString &path)
{
    struct stat st;
    const char *what = nullptr;
    // stat() follows links, so a link to a folder is called a folder and a dangling link counts as
    // not existing.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return QCoreApplication::translate("UpgradeDatabase",
                                           "The library file \"%1\" does not exist.")
            .arg(path);
    }
    if (S_ISDIR(st.st_mode)) {
        // The macro only marks the text for the translation tools; the lookup happens in the
        // translate() call at the end.
        what = QT_TRANSLATE_NOOP("UpgradeDatabase", "\"%1\" is a folder, not a library file.");
    } else if (S_ISFIFO(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("UpgradeDatabase", "\"%1\" is a pipe, not a library file.");
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("UpgradeDatabase", "\"%1\" is a device, not a library file.");
    } else {
        what = QT_TRANSLATE_NOOP("UpgradeDatabase", "\"%1\" is a socket, not a library file.");
    }
    return QCoreApplication::translate("UpgradeDatabase", what).arg(path);
}

} // namespace

CUpgradeDatabase::~CUpgradeDatabase()
{
    // Takes the connection out of Qt's list, where it would otherwise outlast this object.
    close();
}

void CUpgradeDatabase::open(const QString &connectText)
{
    // Opening again drops the former connection first, since both would use the same name.
    close();
    const ConnectText::Parts parts = ConnectText::split(connectText);
    QString driver;
    switch (parts.kind) {
    case ConnectText::Parts::Kind::Odbc:
        driver = QStringLiteral("QODBC");
        break;
    case ConnectText::Parts::Kind::Sqlite:
        // SQLite takes an empty name as a request for a new temporary database, so it has to be
        // refused here.
        if (parts.rest.isEmpty()) {
            throw CUpgradeError(QCoreApplication::translate("UpgradeDatabase",
                                                            "No library file is named in \"%1\".")
                                    .arg(connectText));
        }
        // Upgrading a file that is not there must not leave an empty one behind.
        if (!QFileInfo(parts.rest).isFile()) {
            throw CUpgradeError(notALibraryFile(parts.rest));
        }
        driver = QStringLiteral("QSQLITE");
        break;
    case ConnectText::Parts::Kind::Postgres:
        // openServer() checks its driver and opens the connection itself, so the common part below
        // is for ODBC and SQLite only.
        openServer(ServerLibrary::parse(parts.rest));
        return;
    case ConnectText::Parts::Kind::Unknown:
        throw CUpgradeError(
            QCoreApplication::translate("UpgradeDatabase",
                                        "Unknown connect text \"%1\": use \"ODBC;DSN=<name>\", "
                                        "\"SQLITE;<file>\" or \"PSQL;host=<server>;port=<port>;"
                                        "dbname=<database>;user=<name>\".")
                .arg(connectText));
    }
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        throw CUpgradeError(QCoreApplication::translate("UpgradeDatabase",
                                                        "The database driver %1 is not installed.")
                                .arg(driver));
    }
    m_db = QSqlDatabase::addDatabase(driver, m_name);
    m_db.setDatabaseName(parts.rest);
    if (!m_db.open()) {
        // The reason is read before close(), which drops the connection that holds the error.
        const QString reason = errorText(m_db.lastError());
        close();
        throw CUpgradeError(reason);
    }
    if (driver == QLatin1String("QSQLITE")) {
        // Made absolute, so that a later change of the working folder cannot point it elsewhere.
        m_sqliteFile = QFileInfo(parts.rest).absoluteFilePath();
        // SQLite opens any file lazily: find out now whether it is a database.
        try {
            // Reading the schema version makes SQLite look at the file's header, so a text file
            // given by mistake fails here and not in the middle of a step.
            execute(QStringLiteral("PRAGMA schema_version"));
        } catch (const CUpgradeError &) {
            close();
            throw;
        }
    }
}

void CUpgradeDatabase::openServer(const ServerLibrary &server)
{
    const QString driver = QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        throw CUpgradeError(QCoreApplication::translate(
            "UpgradeDatabase", "The PostgreSQL database driver (QPSQL) is not "
                               "installed (Debian package libqt6sql6-psql)."));
    }
    m_db = QSqlDatabase::addDatabase(driver, m_name);
    m_db.setHostName(server.host);
    m_db.setPort(server.port);
    m_db.setDatabaseName(server.dbname);
    m_db.setUserName(server.user);
    m_db.setConnectOptions(server.driverOptions());
    if (!m_db.open()) {
        // Messages from libpq can run over several lines; simplified() folds them into one.
        const QString reason = errorText(m_db.lastError()).simplified();
        close();
        throw CUpgradeError(
            QCoreApplication::translate("UpgradeDatabase", "The library %1 cannot be reached: %2")
                .arg(server.displayName(), reason));
    }
    // From here on statement() translates and begin() takes the server's lock; close() resets the
    // flag.
    m_server = true;
    // Texts as stored, whatever the server's settings; its notices
    // ("... does not exist, skipping") are not the operator's business.
    execute(QStringLiteral("SET client_encoding TO 'UTF8'"));
    execute(QStringLiteral("SET client_min_messages TO warning"));
}

void CUpgradeDatabase::close()
{
    // A second call finds no valid connection and only clears the fields. The order matters: m_db
    // must let go of the connection before removeDatabase(), or Qt warns that it is still in use.
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    m_sqliteFile.clear();
    m_server = false;
}

bool CUpgradeDatabase::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

QString CUpgradeDatabase::statement(const QString &sql) const
{
    return m_server ? ServerSql::translate(sql) : sql;
}

void CUpgradeDatabase::execute(const QString &sql)
{
    QSqlQuery query(m_db);
    if (!query.exec(statement(sql))) {
        throw CUpgradeError(errorText(query.lastError()));
    }
}

// hasRow must not be null. It tells an empty result from a row holding NULL, as the returned value
// is null in both cases; ReadVersion() takes only the second as a version that was never set.
QVariant CUpgradeDatabase::value(const QString &sql, bool *hasRow)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(statement(sql))) {
        throw CUpgradeError(errorText(query.lastError()));
    }
    *hasRow = query.next();
    return *hasRow ? query.value(0) : QVariant();
}

void CUpgradeDatabase::begin()
{
    if (!m_server) {
        // IMMEDIATE takes the write lock at once, so the version read again inside the step cannot
        // be changed by another program before the commit.
        execute(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    // Vesperon's writers of many rows hold this lock for their transaction:
    // the step waits for them, as long as they would wait for each other.
    execute(QStringLiteral("BEGIN"));
    // SET LOCAL works only inside a transaction and ends with it. It must come before the lock
    // request, which then fails after five seconds of waiting, and execute() throws.
    execute(QStringLiteral("SET LOCAL lock_timeout = '5s'"));
    // The lock belongs to the transaction: COMMIT or ROLLBACK releases it, so no unlock is needed.
    execute(QStringLiteral("SELECT pg_advisory_xact_lock(4316)"));
}

void CUpgradeDatabase::commit()
{
    execute(QStringLiteral("COMMIT"));
}

void CUpgradeDatabase::rollback()
{
    // The result is ignored on purpose: RunStep() calls this while handling an error, and a second
    // exception would hide the first.
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("ROLLBACK"));
}

bool CUpgradeDatabase::hasTable(const QString &table) const
{
    // Case is ignored because a server lists names in lower case where a step may write them with
    // capitals.
    return m_db.tables().contains(table, Qt::CaseInsensitive);
}

bool CUpgradeDatabase::hasColumn(const QString &table, const QString &column) const
{
    return columns(table).contains(column, Qt::CaseInsensitive);
}

QStringList CUpgradeDatabase::columns(const QString &table) const
{
    QStringList names;
    // For a table that does not exist the record is empty, so the list is empty and hasColumn()
    // answers false. The driver is asked on every call, so a column just added is seen.
    const QSqlRecord record = m_db.record(table);
    for (int i = 0; i < record.count(); ++i) {
        names << record.fieldName(i);
    }
    return names;
}
