#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlError;
struct ServerLibrary;

// VXupgrade's connection to the library: open from a connect text, run one
// statement at a time, list a table's columns. Failures throw CUpgradeError
// with the database's own text.
class CUpgradeDatabase
{
public:
    CUpgradeDatabase();
    ~CUpgradeDatabase();
    CUpgradeDatabase(const CUpgradeDatabase &) = delete;
    CUpgradeDatabase &operator=(const CUpgradeDatabase &) = delete;

    // "ODBC;<connection string>" opens an ODBC data source; "SQLITE;<file>"
    // opens an existing SQLite file and never creates one; "PSQL;<settings>"
    // a library on a PostgreSQL server (see ServerLibrary).
    void open(const QString &connectText);
    void close();
    bool isOpen() const;

    // The SQLite file in use, empty for an ODBC data source.
    QString sqliteFile() const { return m_sqliteFile; }

    // A library on a PostgreSQL server.
    bool isServer() const { return m_server; }

    // Whether schema changes can be undone by a rollback: SQLite's and
    // PostgreSQL's can. An ODBC data source may commit each of them on its
    // own (Access, MySQL), so VXupgrade does not rely on it there.
    bool hasSchemaTransactions() const { return !m_sqliteFile.isEmpty() || m_server; }
    // A write transaction, taken at once so that a lock held by another
    // program shows before anything is changed. Only with schema transactions.
    void begin();
    void commit();
    // Undoes the open transaction; a failure to do so is not reported, as
    // SQLite has then undone it itself.
    void rollback();

    // Runs one SQL text and discards any rows it returns. On a server the
    // text is read as ServerSql::translate makes it.
    void execute(const QString &sql);
    // Runs one SQL text and returns the first column of its first row;
    // hasRow tells whether there was one.
    QVariant value(const QString &sql, bool *hasRow);

    // The column names of a table as the database reports them; empty when
    // the table is not there or the driver cannot tell.
    QStringList columns(const QString &table) const;
    bool hasTable(const QString &table) const;
    bool hasColumn(const QString &table, const QString &column) const;

    QSqlDatabase &db() { return m_db; }

    // The database's text of an error, without Qt's additions where possible.
    static QString errorText(const QSqlError &error);

private:
    void openServer(const ServerLibrary &server);
    QString statement(const QString &sql) const;

    QString m_name;
    QSqlDatabase m_db;
    QString m_sqliteFile;
    bool m_server = false;
};
