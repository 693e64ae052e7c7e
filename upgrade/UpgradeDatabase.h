#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlError;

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
    // opens an existing SQLite file and never creates one.
    void open(const QString &connectText);
    void close();
    bool isOpen() const;

    // The SQLite file in use, empty for an ODBC data source.
    QString sqliteFile() const { return m_sqliteFile; }

    // Runs one SQL text and discards any rows it returns.
    void execute(const QString &sql);

    // The column names of a table as the database reports them; empty when
    // the table is not there or the driver cannot tell.
    QStringList columns(const QString &table) const;

    QSqlDatabase &db() { return m_db; }

    // The database's text of an error, without Qt's additions where possible.
    static QString errorText(const QSqlError &error);

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_sqliteFile;
};
