#pragma once

#include <QString>

// Which library VXupgrade works on. The connect text is found the same way as
// Vesperon finds it, first found wins: the --connect option, the environment
// variable VESPERON_CONNECT, the setting "Database/Connect" of Vesperon
// (organisation "Quillmoor"), else Vesperon's embedded default library.
namespace ConnectText {

inline constexpr const char *kEnvironmentVariable = "VESPERON_CONNECT";
inline constexpr const char *kSettingsKey = "Database/Connect";

// Vesperon.sqlite in the user's data folder.
QString defaultLibraryPath();

// The connect text to use; never empty ("SQLITE;<default path>" at the end).
QString choose(const QString &commandLineText);

// A connect text taken apart: "ODBC;<connection string>", "SQLITE;<file>" or
// "PSQL;<server settings>".
struct Parts
{
    enum class Kind
    {
        Unknown,
        Odbc,
        Sqlite,
        Postgres
    };
    Kind kind = Kind::Unknown;
    QString rest; // the ODBC connection string, the SQLite file path or the server settings
};
Parts split(const QString &text);

} // namespace ConnectText
