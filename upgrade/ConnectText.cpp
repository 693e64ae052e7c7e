/*
 * Picks the connect text and takes it apart. choose() returns the first source that is not empty,
 * and split() cuts a text into its kind and the rest.
 */
#include "ConnectText.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString ConnectText::defaultLibraryPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dir).filePath(QStringLiteral("Quillmoor/Vesperon/Vesperon.sqlite"));
}

QString ConnectText::choose(const QString &commandLineText)
{
    if (!commandLineText.isEmpty()) {
        return commandLineText;
    }
    const QString env = qEnvironmentVariable(kEnvironmentVariable);
    // A variable that is set but empty counts as unset, so the search goes on to the settings.
    if (!env.isEmpty()) {
        return env;
    }
    // Vesperon's own settings, whatever this program's application name is.
    const QSettings settings(QStringLiteral("Quillmoor"), QStringLiteral("Vesperon"));
    const QString stored = settings.value(QLatin1String(kSettingsKey)).toString();
    if (!stored.isEmpty()) {
        return stored;
    }
    return QStringLiteral("SQLITE;") + defaultLibraryPath();
}

ConnectText::Parts ConnectText::split(const QString &text)
{
    Parts parts;
    // Only the first semicolon separates, so the rest may hold more: "odbc;DSN=a;UID=b" gives Odbc
    // and "DSN=a;UID=b". With no semicolon the kind stays Unknown and the rest empty.
    const int semi = text.indexOf(QLatin1Char(';'));
    if (semi < 0) {
        return parts;
    }
    const QString kind = text.left(semi).trimmed().toUpper();
    parts.rest = text.mid(semi + 1);
    if (kind == QLatin1String("ODBC")) {
        parts.kind = Parts::Kind::Odbc;
    } else if (kind == QLatin1String("SQLITE")) {
        parts.kind = Parts::Kind::Sqlite;
    } else if (kind == QLatin1String("PSQL")) {
        parts.kind = Parts::Kind::Postgres;
    }
    return parts;
}
