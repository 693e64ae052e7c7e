#pragma once

#include "remote/RemoteService.h"
#include "remote/RemoteShow.h"

#include <QObject>
#include <QPointer>
#include <memory>

class CVesperonView;
class CommandTarget;
class QWidget;

// The remote server's view of the show: the state read from the view and
// the document, commands posted to the view as show keys. Owns the server,
// which is off until Tools > Remote and Stage switches it on; its module is
// loaded when that dialog is first opened.
class RemoteLink : public QObject, public RemoteShow
{
    Q_OBJECT
public:
    explicit RemoteLink(CVesperonView *view, QObject *parent = nullptr);
    ~RemoteLink() override;

    // The server, its module loaded if need be; nothing (the reason in
    // *error) when it cannot be.
    RemoteService *service(QString *error = nullptr);
    // For tests, which link the server in.
    RemoteServer &server() { return service()->server(); }

    RemoteState state() const override;
    Outcome run(const RemoteCommand &command) override;

private:
    QPointer<CVesperonView> m_view;
    std::unique_ptr<RemoteService> m_service;
};

// Tools > Remote and Stage.
void buildRemoteCommands(CommandTarget &target, RemoteLink &link, QWidget *parent);
