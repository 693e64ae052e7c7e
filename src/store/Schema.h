#pragma once

#include <QString>
#include <QStringList>

class CDatabase;

namespace Schema {

// The schema version this program's tables correspond to.
inline constexpr const char *kCurrentVersion = "6.0";

// CREATE TABLE statements of the seven tables at the current version.
QStringList createStatements();

// Creates the seven tables on an empty database.
void create(CDatabase &db);

// Names every table or column the program binds that the library lacks, as
// "table [config]: column Margin" lines; empty when nothing is missing.
QStringList missingParts(CDatabase &db);

// Throws DatabaseError naming what is missing, if anything is.
void verify(CDatabase &db);

} // namespace Schema
