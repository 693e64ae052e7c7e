/*
 * Settles which library to use and opens it. The text from chooseConnectText(), or else the
 * default file, is connected first; then the schema is checked, and last the access is lowered if
 * the user may not write.
 */
#include "store/LibraryConnection.h"

#include "store/AppSettings.h"
#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/Schema.h"
#include "store/StarterLibrary.h"

#include <QDir>
#include <QFileInfo>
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
    const QString env = qEnvironmentVariable(kEnvironmentVariable);
    if (!env.isEmpty()) {
        return env;
    }
    QSettings settings = AppSettings();
    return settings.value(QLatin1String(kSettingsKey)).toString();
}

bool LibraryConnection::readOnlyChosen(bool commandLineReadOnly)
{
    if (commandLineReadOnly) {
        return true;
    }
    // The setting can only add the restriction: a stored true holds even when the command line
    // does not ask for it.
    QSettings settings = AppSettings();
    return settings.value(QLatin1String(kReadOnlyKey), false).toBool();
}

void LibraryConnection::open(CDatabase &db, const QString &commandLineText,
                             bool commandLineReadOnly)
{
    QString text = chooseConnectText(commandLineText);
    if (text.isEmpty()) {
        const QString path = defaultLibraryPath();
        // Only the default path is filled in this way; a chosen text that names a missing file
        // goes to db.open() as it is.
        if (!QFileInfo::exists(path)) {
            StarterLibrary::createFile(path);
        }
        text = QStringLiteral("SQLITE;") + path;
    }
    db.open(text, readOnlyChosen(commandLineReadOnly) ? CDatabase::Access::ReadOnly
                                                      : CDatabase::Access::ReadWrite);
    Schema::verify(db);
    if (!db.mayWrite()) {
        db.becomeReadOnly();
    }
}
