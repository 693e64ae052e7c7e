#pragma once

#include "UpgradeCommand.h"

#include <QObject>
#include <QString>

class CUpgradePrompter;

// The document holds no data of its own; it handles the Upgrade command on
// the library named by its connect text.
class CVXupgradeDoc : public QObject
{
    Q_OBJECT
public:
    // The template text: window title, file name, file type and class names.
    static QString documentText()
    {
        return QStringLiteral("VXupgrade\n\nVXupgr\n\n\nVXupgrade.Document\nVXupgr Document");
    }

    // commandLineConnect: the --connect text, empty to look further (see ConnectText).
    CVXupgradeDoc(CUpgradePrompter &prompter, QString commandLineConnect,
                  QObject *parent = nullptr);

    QString title() const { return QStringLiteral("Untitled"); }
    QString connectText() const;

    // Command 32771; always enabled.
    UpgradeOutcome OnUpgrade();

private:
    CUpgradePrompter &m_prompter;
    QString m_commandLineConnect;
};
