#pragma once

#include <QString>
#include <memory>

class QWidget;
class RemoteServer;
class RemoteShow;

// The remote and stage server as the program sees it. The server, its
// dialog and the network, HTTP, WebSocket and QR-code libraries they need
// live in a module of their own (server/), loaded when Tools > Remote and
// Stage is first opened: the server is off at every start, so nothing of
// it is needed before.
class RemoteService
{
public:
    // Switched off: every device is let go.
    virtual ~RemoteService() = default;

    // The show moved: the devices are told.
    virtual void showChanged() = 0;
    // Tools > Remote and Stage, over parent.
    virtual void runDialog(QWidget *parent) = 0;
    virtual RemoteServer &server() = 0;
};

// The module's one exported function: a server on show, off.
using RemoteServiceEntry = RemoteService *(*)(RemoteShow &show);
inline constexpr char kRemoteServiceSymbol[] = "vesperonRemoteService";

// Loads the module at the first call and makes a server on show; nothing,
// with the reason in *error, when the module cannot be loaded.
std::unique_ptr<RemoteService> CreateRemoteService(RemoteShow &show, QString *error);
