#pragma once

#include <QString>

// A library on a PostgreSQL server, as VXupgrade reaches it. The settings of
// a "PSQL;host=H;port=P;dbname=D;user=U[;sslmode=M][;connect_timeout=S]
// [;service=S]" connect text are checked as Vesperon checks them, so that
// nothing in the text adds a setting of its own to the connection; a
// password is never part of it (libpq reads ~/.pgpass, PGPASSWORD or a
// PGSERVICE entry).
struct ServerLibrary
{
    QString host; // a name, an address or the folder of a Unix socket
    int port = 5432;
    QString dbname;
    QString user;
    QString sslmode;
    int connectTimeoutSeconds = 5;
    QString service;

    // "dbname on host:port", as messages name the library.
    QString displayName() const;
    // The options Qt's driver hands to libpq, separated by ';'.
    QString driverOptions() const;

    // Throws CUpgradeError naming what is wrong with settings (the text
    // after "PSQL;").
    static ServerLibrary parse(const QString &settings);
};

// The upgrade's statements as PostgreSQL reads them: bracketed names become
// quoted lower-case ones (bare names fold to lower case on the server, as
// Vesperon makes its tables), and in a CREATE or ALTER TABLE the library's
// column types become the server's, as Vesperon's own schema has them.
namespace ServerSql {
QString translate(const QString &sql);
}
