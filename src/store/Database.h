#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// The one connection that the document shares with all of its record sets.
// Connect texts: "ODBC;<odbc connection string>" (for example
// "ODBC;DSN=Vesperon") or "SQLITE;<path of an existing library file>".
class CDatabase
{
public:
    CDatabase();
    ~CDatabase();
    CDatabase(const CDatabase &) = delete;
    CDatabase &operator=(const CDatabase &) = delete;

    // Opens the data source; throws DatabaseError with the driver's reason.
    void open(const QString &connectText);
    void close();
    bool isOpen() const;
    QString connectText() const { return m_connectText; }
    bool isSqlite() const;

    QSqlDatabase &db() { return m_db; }

    // Runs one statement with no result rows; throws DatabaseError.
    void execute(const QString &sql);

    void beginTransaction();
    void commit();
    void rollback();

private:
    // Throws DatabaseError, saying so when the SQLite file at path is damaged.
    void checkSqliteReadable(const QString &path);

    QString m_name;
    QString m_connectText;
    QSqlDatabase m_db;
};

// Throws DatabaseError with the driver's text of the query's error when ok is false.
void throwIfFailed(bool ok, const QSqlQuery &query);
