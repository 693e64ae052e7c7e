#pragma once

#include "store/SqlDialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlQuery;

// The one connection that the document shares with all of its record sets.
// Connect texts: "ODBC;<odbc connection string>" (for example
// "ODBC;DSN=Vesperon"), "SQLITE;<path of an existing library file>" or
// "PSQL;host=H;port=P;dbname=D;user=U[;sslmode=M][;connect_timeout=S]" for a
// library shared on a PostgreSQL server. A server's password is never part of
// the text: libpq finds it in PGPASSWORD, ~/.pgpass or a PGSERVICE entry.
class CDatabase
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly
    };

    // Why a library is only read.
    enum class ReadOnlyReason
    {
        None,
        Chosen,          // --read-only or the setting Database/ReadOnly
        UserMayOnlyRead, // the server's rights, or a refused write
        Standby          // a server that replays another one's changes (a replica)
    };

    CDatabase();
    ~CDatabase();
    CDatabase(const CDatabase &) = delete;
    CDatabase &operator=(const CDatabase &) = delete;

    // Opens the data source; throws DatabaseError with the driver's reason
    // (for a server: its name and why it could not be reached).
    void open(const QString &connectText, Access access = Access::ReadWrite);
    void close();
    bool isOpen() const;
    QString connectText() const { return m_connectText; }
    SqlKind kind() const { return m_kind; }
    bool isSqlite() const { return m_kind == SqlKind::Sqlite; }
    bool isPostgres() const { return m_kind == SqlKind::Postgres; }
    bool isReadOnly() const { return m_access == Access::ReadOnly; }
    // Whether the connected user may write to every table of the library
    // (asked of the server; a file or data source says so only on writing).
    bool mayWrite();
    // From now on the library is only read: the session refuses writes too.
    void becomeReadOnly(ReadOnlyReason reason = ReadOnlyReason::UserMayOnlyRead);
    ReadOnlyReason readOnlyReason() const { return m_readOnlyReason; }
    // A PostgreSQL server in recovery: a hot standby, which only reads and
    // is told of no change (notifications do not reach it). Asked when the
    // connection is made.
    bool isStandby() const { return m_standby; }
    // How messages name the library: its file, data source or server.
    QString displayName() const;

    // The connection. A server connection that was lost is opened again here
    // first; throws DatabaseError when the server still cannot be reached.
    QSqlDatabase &db();

    // A statement in the program's form as this database reads it.
    QString sql(const QString &statement) const { return SqlDialect::statement(m_kind, statement); }

    // Runs one statement with no result rows; throws DatabaseError.
    void execute(const QString &statement);
    // Prepares statement, binds values in order and runs it; the query stands
    // before its first row. Throws DatabaseError.
    QSqlQuery query(const QString &statement, const QVariantList &values = {});

    // Throws the error of a failed statement when ok is false: a lost server
    // or a refused write said plainly, else the driver's text.
    void check(bool ok, const QSqlQuery &query);

    void beginTransaction();
    // Begins a transaction holding the library's write lock (see
    // SqlDialect::beginWriting); false, having done nothing, where the kind of
    // database has no such form. Throws DatabaseError, no transaction left open.
    bool beginWriting();
    void commit();
    void rollback();

    // Server notifications on channel reach the driver's notification signal;
    // kept across a reconnection. Nothing happens on a database without them.
    void subscribe(const QString &channel);
    // Whether a use now would first have to reach a server that went away
    // (see db()), which may take up to the connect timeout.
    bool needsReconnecting() const { return m_reconnect || connectionLost(); }

private:
    void openSqlite(const QString &path);
    void openOdbc(const QString &connection);
    void openPostgres(const QString &settings);
    void openConnection();
    void openConnectionAgain();
    void setUpServerSession();
    // Throws DatabaseError, saying so when the SQLite file at path is damaged.
    void checkSqliteReadable(const QString &path);
    bool connectionLost() const;
    bool lostInTransit(const QString &driverText) const;
    [[noreturn]] void throwServerError(const QString &reason);
    // Why writing is refused, in a sentence, after readOnlyReason().
    QString readOnlyCause() const;
    [[noreturn]] void throwFailed(const QSqlQuery &query);

    QString m_name;
    QString m_connectText;
    SqlKind m_kind = SqlKind::Sqlite;
    Access m_access = Access::ReadWrite;
    QString m_server; // "host:port" of a PostgreSQL library
    QString m_sslmode;
    QStringList m_channels;
    bool m_reconnect = false; // a statement found the server gone
    bool m_standby = false;
    ReadOnlyReason m_readOnlyReason = ReadOnlyReason::None;
    QSqlDatabase m_db;
};

// Throws DatabaseError with the driver's text of the query's error when ok is false.
void throwIfFailed(bool ok, const QSqlQuery &query);
