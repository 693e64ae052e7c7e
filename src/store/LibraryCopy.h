#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CDatabase;

// Making a new library in an empty database and moving a whole library from
// one database to another (a SQLite file, an ODBC source or a PostgreSQL
// server). Both run in one transaction on the target: a failure leaves the
// target as it was, and a SQLite file made for it is removed again.
namespace LibraryCopy {

struct TableRows
{
    QString table;
    qint64 rows = 0;
};

struct Copied
{
    QList<TableRows> tables; // in copying order
    // The distinct picture files the picture items name, as stored; every PC
    // that shows them needs them at these paths.
    QStringList pictures;
};

// The library's tables that db already holds, as the library names them.
QStringList existingTables(CDatabase &db);

// Creates the current schema (with starter, also the starter library) in the
// database of connectText; a SQLite file is created when missing. Throws
// DatabaseError when the database holds any of the library's tables already
// or when anything fails; nothing is left behind then.
void createLibrary(const QString &connectText, bool starter);

// Copies every row of every table of source, with its ID and every character
// of its texts, into the empty database of targetConnectText. Throws
// DatabaseError naming the table and the database's reason; nothing is left
// behind then.
Copied copyLibrary(CDatabase &source, const QString &targetConnectText);

} // namespace LibraryCopy
