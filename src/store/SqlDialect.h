#pragma once

#include <QString>
#include <QStringList>

// The kinds of database a library lives in.
enum class SqlKind
{
    Sqlite,
    Odbc,
    Postgres
};

// Every statement the program runs is written once, in the library's own
// form: names in brackets ([Item ID]), column types as the library declares
// them (memo, bit, byte, char(n), AUTOINCREMENT keys). What a kind of
// database spells differently is decided here and nowhere else.
//
// On PostgreSQL every name is kept in lower case: a bracketed name becomes a
// quoted lower-case one and a bare name is folded by the server itself, so
// "[Item ID]", "Item_Order" and "ID" all find the columns the schema made.
namespace SqlDialect {

// The statement as the database reads it (names quoted its way). Texts in
// single quotes are left as they are.
QString statement(SqlKind kind, const QString &sql);

// A CREATE TABLE / ALTER TABLE / CREATE INDEX text with the library's column
// types turned into the database's own (then quoted like statement()).
QString definition(SqlKind kind, const QString &ddl);

// Order by a text column ignoring case, then exactly, then by ID: the order
// the item and schedule lists count positions in.
QString caseInsensitiveOrder(SqlKind kind, const QString &column);

// Number of characters in a text column.
QString textLength(SqlKind kind, const QString &column);

// "<column> LIKE ? ESCAPE '!'" matching regardless of case.
QString likeIgnoringCase(SqlKind kind, const QString &column);

// "<column> = ?" that also holds when both are NULL.
QString sameValue(SqlKind kind, const QString &column);

// Statements that start a transaction holding the library's write lock, so
// that what is read next is not changed by another writer until the commit.
QStringList beginWriting(SqlKind kind);

// Appended to a SELECT of one row that is about to be rewritten: it keeps
// other writers off that row until the commit (nothing on SQLite, where the
// write lock covers the whole file).
QString lockRows(SqlKind kind);

// Statements to run after rows were inserted with their own IDs into a table
// whose IDs the database numbers, so that the next new row gets a fresh one.
QStringList afterExplicitIds(SqlKind kind, const QString &table, const QString &keyColumn);

// Why the database cannot store text as it is (PostgreSQL keeps no NUL
// character); empty when it can.
QString unstorableText(SqlKind kind, const QString &text);

// A SELECT giving one row whose one value is true when the connected user may
// add, change and delete rows in every table of the library; empty when the
// database has no such rights to ask about (a file's rights show on writing).
QString writeRightsCheck(SqlKind kind);

// Whether a failed statement's error says the database refused to write:
// a user without the right, a read-only session or a read-only file.
bool refusesWriting(SqlKind kind, const QString &nativeErrorCode, const QString &text);

} // namespace SqlDialect
