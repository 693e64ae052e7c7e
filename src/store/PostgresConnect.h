#pragma once

#include <QString>

// The settings part of a "PSQL;..." connect text: "host=H;port=P;dbname=D;
// user=U[;sslmode=M][;connect_timeout=S]". Each value is checked here, so
// nothing in the text can add a setting of its own to the server connection.
struct PostgresConnect
{
    QString host; // a name, an address or the folder of a Unix socket
    int port = 5432;
    QString dbname;
    QString user;
    QString sslmode; // libpq's word for it, or empty
    int connectTimeoutSeconds = 5;
    QString service; // a PGSERVICE entry, or empty

    // "host:port", or the socket folder and port, as messages name the server.
    QString serverName() const;
    // The options Qt's driver passes on to libpq, separated by ';'.
    QString driverOptions() const;

    // Throws DatabaseError naming what is wrong with the text.
    static PostgresConnect parse(const QString &settings);
};
