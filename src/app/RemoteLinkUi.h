#pragma once

#include "remote/RemoteServer.h"
#include "remote/RemoteShow.h"

#include <QObject>
#include <QPointer>

class CVesperonView;
class CommandTarget;
class QWidget;

// The remote server's view of the show: the state read from the view and
// the document, commands posted to the view as show keys. Owns the server,
// which is off until Tools > Remote and Stage switches it on.
class RemoteLink : public QObject, public RemoteShow
{
    Q_OBJECT
public:
    explicit RemoteLink(CVesperonView *view, QObject *parent = nullptr);
    ~RemoteLink() override;

    RemoteServer &server() { return m_server; }

    RemoteState state() const override;
    Outcome run(const RemoteCommand &command) override;

private:
    QPointer<CVesperonView> m_view;
    RemoteServer m_server;
};

// Tools > Remote and Stage.
void buildRemoteCommands(CommandTarget &target, RemoteLink &link, QWidget *parent);
