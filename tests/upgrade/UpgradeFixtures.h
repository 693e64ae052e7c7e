#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Old libraries for the upgrade tests, built with plain SQL at the schema of
// an older version, with a few items, two schedules and their entries.
namespace UpgradeFixtures {

enum class Schema
{
    Before2,     // no Version, none of the later columns, no tempsearch
    V2,          // "2.0"
    V4,          // "4.0"
    V5WithBPM,   // "5.0" whose items already has BPM
    V55,         // "5.5" at the 5.0 schema
    V6,          // "6.0", the current schema
    V6NoVersion, // the current schema with an empty Version text
};

// The schema level the fixture's columns belong to (0 for Before2).
int level(Schema schema);
// The Version text it is made with (empty for Before2 and V6NoVersion).
QString versionText(Schema schema);

// Creates the SQLite file at path. Returns false (with QTest failure text in
// error) when a statement fails.
bool create(const QString &path, Schema schema, QString *error);
// The same library in the empty PostgreSQL database of connectText ("PSQL;..."),
// its statements read as VXupgrade reads them on a server.
bool createOnServer(const QString &connectText, Schema schema, QString *error);

// A column that a later version added, with the value a fixture stores in it
// and the value an upgrade leaves in it.
struct LaterColumn
{
    QString table;
    QString column;
    int since;             // the version that adds it
    QVariant fixtureValue; // what the fixture stores (first row)
    QVariant upgradeValue; // what the upgrade sets (null: nothing)
};
const QList<LaterColumn> &laterColumns();

// Rows of items, Schedules and [schedule items] in the columns every
// version has, ordered by ID, one text per row.
QStringList coreRows(const QString &connectionName);
// Every row of every table, all columns, one text per row.
QStringList allRows(const QString &connectionName);

// Adds count generated items (songs, liturgy and chord sheets of a few lines
// each, as a large library holds) and the schedule "Large" (ID 3) with an
// entry for every one of them, in one transaction. Later columns that the
// library has get the fixture's values.
bool addItems(const QString &path, int count, QString *error);

// The whole library as text, for comparing two libraries value by value:
// per table (sorted by name) its columns with their declared types in order,
// then its rows by rowid. Opens the file read-only, so it changes nothing.
QStringList libraryDump(const QString &path);

// Titles of the items of schedule 1, in entry order.
QStringList scheduleOneTitles();

} // namespace UpgradeFixtures
