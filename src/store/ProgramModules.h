#pragma once

#include <QString>
#include <QStringList>

// The program's own modules: parts with heavy libraries of their own (Bible
// texts, the remote server) that are loaded when first used, not at every
// start. A module is found beside the installed program's libraries, from
// the program's own folder, or in the build tree it was built in; a program
// that links a module's code in (the tests) registers its entry instead.
namespace ProgramModules {

using Entry = void (*)();

// The entry function `symbol` of the module file `fileName`
// ("libvesperon_sword.so"), loaded at the first call; the module stays
// loaded until the program ends. Nothing, with the reason in *error, when
// the module is not installed or cannot be loaded.
Entry resolve(const QString &fileName, const char *symbol, QString *error);

// The same, looking for fileName in folders only (the program's own are
// beside its installed libraries and, in a build tree, where it was built).
// What is not a regular file there (a pipe would block the loader for ever)
// is passed over, with its reason.
Entry resolveIn(const QStringList &folders, const QString &fileName, const char *symbol,
                QString *error);

// For a program that links a module's code in: resolve() returns entry for
// symbol without looking for the file.
void registerLinked(const char *symbol, Entry entry);

} // namespace ProgramModules
