/*
 * Lets the remote service follow and drive the show through the view. State is read afresh from
 * the view at each request, and commands go back as posted keys, so remote input takes the same
 * road as the keyboard. The service is created on first use, and the menu command shows its dialog
 * or the reason it could not be had.
 */
#include "app/RemoteLinkUi.h"

#include "app/RemoteSnapshot.h"
#include "commands/CommandIds.h"
#include "commands/CommandTarget.h"
#include "prompter/Prompter.h"
#include "view/VesperonView.h"

RemoteLink::RemoteLink(CVesperonView *view, QObject *parent) : QObject(parent), m_view(view)
{
    connect(view, &CVesperonView::showStateChanged, this, [this] {
        if (m_service) {
            m_service->showChanged();
        }
    });
}

RemoteLink::~RemoteLink() = default;

RemoteService *RemoteLink::service(QString *error)
{
    // A failed creation leaves m_service null, so the next call tries again; after a success the
    // same service is returned each time.
    if (!m_service) {
        m_service = CreateRemoteService(*this, error);
    }
    return m_service.get();
}

RemoteState RemoteLink::state() const
{
    if (!m_view) {
        return {};
    }
    const CShowNavigator &nav = m_view->navigator();
    return RemoteShowState(*m_view->GetDocument(), nav.showRunning, m_view->composedIndex(),
                           m_view->composedBlackout(), nav.nextScreen);
}

RemoteShow::Outcome RemoteLink::run(const RemoteCommand &command)
{
    const RemoteState now = state();
    // The same snapshot serves both the refusals and the keys below, so an item number is checked
    // against the very list it is turned into keys for.
    if (!now.running) {
        return {QStringLiteral("no-show"), tr("No show is running.")};
    }
    if (command.action == RemoteAction::GotoItem && command.value > now.songs.size()) {
        return {QStringLiteral("no-such-item"), tr("The show has %1 items.").arg(now.songs.size())};
    }
    // Posted as the display window posts its keys: after the keys waiting,
    // in order, each once.
    for (const int key : RemoteCommandKeys(command, now)) {
        m_view->postKey(key);
    }
    return {};
}

void buildRemoteCommands(CommandTarget &target, RemoteLink &link, QWidget *parent)
{
    // The link is captured by reference and must outlive the target.
    target.on(Cmd::RemoteStage, [&link, parent] {
        QString error;
        if (RemoteService *service = link.service(&error)) {
            service->runDialog(parent);
        } else {
            prompter().message(error, Prompter::Icon::Error);
        }
    });
}
