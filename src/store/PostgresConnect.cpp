/*
 * Turns name=value settings separated by semicolons into a PostgresConnect, and turns that into a
 * server name for messages and an option string for Qt's driver. parse starts from the struct's
 * defaults and overwrites a field for each setting it meets, so a setting left out keeps its
 * default and one given twice keeps its last value. Each objection ends in refuse, which throws
 * DatabaseError, so a caller gets either a complete object or none.
 */
#include "store/PostgresConnect.h"

#include "store/DatabaseError.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Compared exactly as written, although names of settings may be in any case: "Require" is
// refused, and so is an empty value.
const QStringList kSslModes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                               QStringLiteral("prefer"),    QStringLiteral("require"),
                               QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// The reason is set into the middle of a sentence, so it is a clause without a full stop. Being
// noreturn, this lets callers go on without a return of their own.
[[noreturn]] void refuse(const QString &why)
{
    throw DatabaseError(
        QCoreApplication::translate("PostgresConnect",
                                    "The PostgreSQL connect text is not usable: %1. Write it "
                                    "as \"PSQL;host=<server>;port=<port>;dbname=<database>;"
                                    "user=<name>\".")
            .arg(why));
}

int number(const QString &key, const QString &value, int lowest, int highest)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    // toInt also fails on an empty or overflowing text, so "port=" is refused instead of falling
    // back to 5432.
    if (!ok || n < lowest || n > highest) {
        refuse(QCoreApplication::translate("PostgresConnect",
                                           "%1 must be a number from %2 to %3, not \"%4\"")
                   .arg(key)
                   .arg(lowest)
                   .arg(highest)
                   .arg(value));
    }
    return n;
}

} // namespace

QString PostgresConnect::serverName() const
{
    const QString where = host.isEmpty() ? QStringLiteral("localhost") : host;
    return QStringLiteral("%1:%2").arg(where).arg(port);
}

// parse splits at ';' before anything else, so a service name from there cannot hold the separator
// used here. The keepalive figures add up to 10 + 3 * 5 = 25 seconds.
QString PostgresConnect::driverOptions() const
{
    QStringList options{QStringLiteral("connect_timeout=%1").arg(connectTimeoutSeconds)};
    if (!sslmode.isEmpty()) {
        options << QStringLiteral("sslmode=") + sslmode;
    }
    if (!service.isEmpty()) {
        options << QStringLiteral("service=") + service;
    }
    // A connection that stops answering is noticed within about half a
    // minute instead of the system's two hours.
    options << QStringLiteral("keepalives_idle=10") << QStringLiteral("keepalives_interval=5")
            << QStringLiteral("keepalives_count=3");
    return options.join(QLatin1Char(';'));
}

PostgresConnect PostgresConnect::parse(const QString &settings)
{
    PostgresConnect c;
    bool hasDbname = false;
    for (const QString &part : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Only the first '=' divides, so a value may hold more of them. A part without a name,
        // such as "=5432", is refused like one without any '='.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            refuse(QCoreApplication::translate("PostgresConnect",
                                               "\"%1\" is not a setting (name=value)")
                       .arg(part.trimmed()));
        }
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1).trimmed();
        if (key == QLatin1String("password")) {
            refuse(QCoreApplication::translate(
                "PostgresConnect", "a password does not belong in it; put it in ~/.pgpass or "
                                   "PGPASSWORD, or name a PGSERVICE entry"));
        }
        // A value is handed to libpq as one quoted value; control characters
        // have no place in a name.
        for (const QChar ch : value) {
            // Trimming came first, so a tab at the end of a value is already gone and only one
            // inside it is refused.
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7f) {
                refuse(QCoreApplication::translate("PostgresConnect",
                                                   "the value of %1 holds a control character")
                           .arg(key));
            }
        }
        if (key == QLatin1String("host")) {
            c.host = value;
        } else if (key == QLatin1String("port")) {
            c.port = number(key, value, 1, 65535);
        } else if (key == QLatin1String("dbname")) {
            c.dbname = value;
            hasDbname = true;
        } else if (key == QLatin1String("user")) {
            c.user = value;
        } else if (key == QLatin1String("sslmode")) {
            if (!kSslModes.contains(value)) {
                refuse(QCoreApplication::translate("PostgresConnect",
                                                   "sslmode must be one of %1, not \"%2\"")
                           .arg(kSslModes.join(QStringLiteral(", ")), value));
            }
            c.sslmode = value;
        } else if (key == QLatin1String("connect_timeout")) {
            c.connectTimeoutSeconds = number(key, value, 1, 600);
        } else if (key == QLatin1String("service")) {
            c.service = value;
        } else {
            refuse(QCoreApplication::translate(
                       "PostgresConnect", "\"%1\" is not one of host, port, dbname, user, sslmode, "
                                          "connect_timeout, service")
                       .arg(key));
        }
    }
    // A service entry can name the database itself, so "service=x" alone is enough.
    if (!hasDbname && c.service.isEmpty()) {
        refuse(QCoreApplication::translate("PostgresConnect", "it names no database (dbname=...)"));
    }
    return c;
}
