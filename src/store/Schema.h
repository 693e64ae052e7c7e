#pragma once

#include <QString>
#include <QStringList>

class CDatabase;

namespace Schema {

// The schema version this program's tables correspond to.
inline constexpr const char *kCurrentVersion = "6.0";

// The seven tables.
inline constexpr int kTableCount = 7;

// The channel a PostgreSQL library announces its changes on, with the
// changed table's name (lower case) as the message.
inline constexpr const char *kChangeChannel = "vesperon_library";

// What a standby server, which hears no notification, reads instead: a
// number that every committed change to a table the lists show raises.
inline constexpr const char *kChangeCountQuery = "SELECT vesperon_change_count()";

// CREATE TABLE statements of the seven tables at the current version, in the
// library's own types (see SqlDialect::definition).
QStringList createStatements();

// Creates the seven tables on an empty database; on a server also what tells
// the other PCs about changes and the phrase search's index.
void create(CDatabase &db);
// What a server library has beyond the tables.
QStringList serverStatements(CDatabase &db);
// The change counter's part of serverStatements.
QStringList changeCounterStatements();
// Gives a server library made before the change counter its counter, where
// this user owns the library's tables; nothing on any other library, on a
// read-only one, or when the counter is there. A failure to add it leaves
// the library as it was. Throws DatabaseError when the server cannot be asked.
void addChangeCounter(CDatabase &db);

// Names every table or column the program binds that the library lacks, as
// "table [config]: column Margin" lines; empty when nothing is missing.
QStringList missingParts(CDatabase &db);

// Throws DatabaseError naming what is missing, if anything is.
void verify(CDatabase &db);

} // namespace Schema
