/*
 * Gives each Upgrade command a fresh CUpgradeCommand with the connect text chosen at that moment,
 * so the document keeps nothing from one run to the next.
 */
#include "VXupgradeDoc.h"

#include "ConnectText.h"

#include <utility>

CVXupgradeDoc::CVXupgradeDoc(CUpgradePrompter &prompter, QString commandLineConnect,
                             QObject *parent)
    : QObject(parent), m_prompter(prompter), m_commandLineConnect(std::move(commandLineConnect))
{}

QString CVXupgradeDoc::connectText() const
{
    return ConnectText::choose(m_commandLineConnect);
}

UpgradeOutcome CVXupgradeDoc::OnUpgrade()
{
    CUpgradeCommand command(connectText(), m_prompter);
    return command.Run();
}
