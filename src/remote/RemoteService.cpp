/*
 * Finds the module's entry function by its symbol name and calls it, so the program needs no link
 * to the server.
 */
#include "remote/RemoteService.h"

#include "store/ProgramModules.h"

#include <QCoreApplication>

std::unique_ptr<RemoteService> CreateRemoteService(RemoteShow &show, QString *error)
{
    QString reason;
    const auto entry = reinterpret_cast<RemoteServiceEntry>(ProgramModules::resolve(
        QStringLiteral("libvesperon_remote.so"), kRemoteServiceSymbol, &reason));
    if (!entry) {
        // error may be null when the caller does not want the reason.
        if (error) {
            *error = QCoreApplication::translate("RemoteService",
                                                 "The remote server cannot be loaded: %1")
                         .arg(reason);
        }
        return nullptr;
    }
    // The entry hands over a plain pointer; from here the caller owns it.
    return std::unique_ptr<RemoteService>(entry(show));
}
