/*
 * Wraps one RemoteServer as a RemoteService and exports the C entry function that creates it.
 */
#include "remote/server/RemoteServiceUi.h"

#include "prompter/Prompter.h"
#include "remote/server/RemoteDlg.h"
#include "remote/server/RemoteServer.h"

namespace {

class ServerService final : public RemoteService
{
public:
    explicit ServerService(RemoteShow &show) : m_server(show) {}

    void showChanged() override { m_server.showChanged(); }
    void runDialog(QWidget *parent) override
    {
        CRemoteDlg dlg(m_server, parent);
        prompter().exec(dlg);
    }
    RemoteServer &server() override { return m_server; }

private:
    // Held by value, so the server lives exactly as long as the service; it keeps a reference to
    // the show, which must outlive both.
    RemoteServer m_server;
};

} // namespace

extern "C" Q_DECL_EXPORT RemoteService *vesperonRemoteService(RemoteShow &show)
{
    return new ServerService(show);
}
