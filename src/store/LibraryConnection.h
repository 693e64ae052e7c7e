#pragma once

#include <QString>

class CDatabase;

// Where the connect text comes from, first found wins: the --connect option,
// the environment variable VESPERON_CONNECT, the settings ("Database/Connect"
// under organisation "Quillmoor"), else the embedded default library.
namespace LibraryConnection {

inline constexpr const char *kEnvironmentVariable = "VESPERON_CONNECT";
inline constexpr const char *kSettingsKey = "Database/Connect";
// A show PC that must never change the library sets this to true.
inline constexpr const char *kReadOnlyKey = "Database/ReadOnly";

// Path of the embedded default library, Vesperon.sqlite in the user's data folder.
QString defaultLibraryPath();

// The connect text to use; an empty result means the embedded default.
QString chooseConnectText(const QString &commandLineText);

// Whether the library is only read: --read-only, else the setting.
bool readOnlyChosen(bool commandLineReadOnly);

// How messages name the library of a connect text: the text itself, with
// the value of any password setting (ODBC's PWD= or Password=) left out.
QString shownConnectText(const QString &connectText);

// Opens the chosen library on db. The embedded default is created with the
// starter library when it does not exist; nothing else is ever created.
// Checks that every table and column the program binds is there. A library
// this user may not write to, or a server that is a standby of another, is
// opened read-only. Throws DatabaseError naming the library (its connect
// text, see shownConnectText) and the reason.
void open(CDatabase &db, const QString &commandLineText, bool commandLineReadOnly = false);

} // namespace LibraryConnection
