/*
 * Settles which library the program uses and opens it on the caller's CDatabase. The connect text
 * is chosen first, an empty one standing for the default SQLite file, which is made if it is
 * missing. The opened database is then checked against the schema, made read-only where the user
 * may not write, and only after that given its change counter. A DatabaseError at any of these
 * steps closes the database and is thrown again with the library's name.
 */
#include "store/LibraryConnection.h"

#include "store/AppSettings.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/Schema.h"
#include "store/StarterLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

QString LibraryConnection::defaultLibraryPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dir).filePath(QStringLiteral("Quillmoor/Vesperon/Vesperon.sqlite"));
}

QString LibraryConnection::chooseConnectText(const QString &commandLineText)
{
    if (!commandLineText.isEmpty()) {
        return commandLineText;
    }
    // A variable that is set but empty counts as not set, so the settings still get their turn.
    const QString env = qEnvironmentVariable(kEnvironmentVariable);
    if (!env.isEmpty()) {
        return env;
    }
    QSettings settings = AppSettings();
    return settings.value(QLatin1String(kSettingsKey)).toString();
}

bool LibraryConnection::readOnlyChosen(bool commandLineReadOnly)
{
    // The option can only switch read-only on: without it the setting decides, so no command line
    // makes a PC writable whose setting is true.
    if (commandLineReadOnly) {
        return true;
    }
    QSettings settings = AppSettings();
    return settings.value(QLatin1String(kReadOnlyKey), false).toBool();
}

QString LibraryConnection::shownConnectText(const QString &connectText)
{
    // ODBC spells a value holding ';' in braces, a '}' in it doubled; PSQL
    // texts refuse a password anyway, but one typed there is left out too.
    static const QRegularExpression secret(
        QStringLiteral("(^|;)(\\s*(?:PWD|Password)\\s*=)(\\s*\\{(?:[^}]|\\}\\})*\\}|[^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString shown = connectText;
    // Keeps the separator and the setting's name and drops the value:
    // "ODBC;DSN=hall;PWD={a;b};UID=x" becomes "ODBC;DSN=hall;PWD=...;UID=x". The braced form
    // stands first in the pattern because the plain one would stop at the inner ';' and leave "b}"
    // showing.
    shown.replace(secret, QStringLiteral("\\1\\2..."));
    return shown;
}

void LibraryConnection::open(CDatabase &db, const QString &commandLineText,
                             bool commandLineReadOnly)
{
    // Declared outside the try block so that the handler can still name the library.
    QString text = chooseConnectText(commandLineText);
    try {
        if (text.isEmpty()) {
            const QString path = defaultLibraryPath();
            text = QStringLiteral("SQLITE;") + path;
            if (!QFileInfo::exists(path)) {
                StarterLibrary::createFile(path);
            }
        }
        db.open(text, readOnlyChosen(commandLineReadOnly) ? CDatabase::Access::ReadOnly
                                                          : CDatabase::Access::ReadWrite);
        Schema::verify(db);
        // Has to come before addChangeCounter, which leaves a read-only database alone.
        if (!db.isReadOnly() && !db.mayWrite()) {
            db.becomeReadOnly(CDatabase::ReadOnlyReason::UserMayOnlyRead);
        }
        Schema::addChangeCounter(db);
    } catch (const DatabaseError &e) {
        // The failure may come after the open succeeded, for instance from verify; closing here
        // keeps the caller from going on with a library that was turned down.
        db.close();
        // Whatever went wrong, the operator learns which library it was.
        throw DatabaseError(
            QCoreApplication::translate("LibraryConnection", "The library %1 cannot be opened: %2")
                .arg(shownConnectText(text), e.text()));
    }
}
