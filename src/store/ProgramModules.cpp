/*
 * Finds the entry function of a module. resolve looks first in a table of entries the program
 * registered, then hands the program's folders to resolveIn, which loads the module's file and
 * does not consult the table. The table is shared between threads under one mutex, and a
 * registration counts only for resolve calls made after it.
 */
#include "store/ProgramModules.h"

#include "store/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace ProgramModules {

namespace {

QMutex &registryLock()
{
    static QMutex lock;
    return lock;
}

// Created at the first call, so registering works even while other static objects are being set
// up. Hold registryLock() for as long as the reference is used.
QHash<QByteArray, Entry> &linked()
{
    static QHash<QByteArray, Entry> entries;
    return entries;
}

QStringList programFolders()
{
    QStringList folders;
    if (QCoreApplication::instance()) {
        folders << QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral(VESPERON_MODULES_FROM_BIN));
    }
#ifdef VESPERON_MODULES_BUILT
    folders << QStringLiteral(VESPERON_MODULES_BUILT);
#endif
    return folders;
}

} // namespace

void registerLinked(const char *symbol, Entry entry)
{
    QMutexLocker locker(&registryLock());
    linked().insert(QByteArray(symbol), entry);
}

Entry resolve(const QString &fileName, const char *symbol, QString *error)
{
    {
        // Held for this lookup only: a library's initialisers run while it loads, and one that
        // called registerLinked would otherwise wait for ever on this thread's own lock.
        QMutexLocker locker(&registryLock());
        if (const Entry entry = linked().value(QByteArray(symbol))) {
            return entry;
        }
    }
    return resolveIn(programFolders(), fileName, symbol, error);
}

Entry resolveIn(const QStringList &folders, const QString &fileName, const char *symbol,
                QString *error)
{
    QStringList reasons;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path)) {
            continue;
        }
        if (QString why; !RegularFile::isRegular(path, &why)) {
            reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
            continue;
        }
        // The module is never unloaded: what it made may live until the
        // program ends.
        QLibrary library(path);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (const QFunctionPointer entry = library.resolve(symbol)) {
            return reinterpret_cast<Entry>(entry);
        }
        // A file that loads but lacks the symbol ends here too, and the next folder is still
        // tried.
        reasons << library.errorString();
    }
    if (error) {
        *error = reasons.isEmpty()
                     ? QCoreApplication::translate("ProgramModules", "%1 is not installed.")
                           .arg(fileName)
                     : reasons.join(QLatin1Char(' '));
    }
    return nullptr;
}

} // namespace ProgramModules
