#pragma once

#include "LibraryBackup.h"
#include "UpgradeDatabase.h"

#include <QDateTime>
#include <QString>
#include <functional>

class CUpgradePrompter;
struct UpgradeStep;

// How an Upgrade ended.
enum class UpgradeOutcome
{
    Upgraded,     // at least one step ran all its statements
    NothingDone,  // "Upgrade not done - already upgraded?"
    NotOpened,    // the library could not be opened; nothing changed
    BackupFailed, // the copy of the SQLite file failed; nothing changed
};

// The Upgrade command: brings the library named by the connect text to the
// newest schema, step by step, telling the operator through the prompter.
// Each run reads the version afresh; nothing lasts between runs.
class CUpgradeCommand
{
public:
    CUpgradeCommand(QString connectText, CUpgradePrompter &prompter);

    UpgradeOutcome Run();

    // Seams for tests: the clock that names the backup and the file copier.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    LibraryBackup::Copier copyFile = &LibraryBackup::copyFile;

private:
    // Runs one step's statements in order; a failure ends the step with a
    // message. Returns false when the backup copy failed and nothing may run.
    bool RunStep(const UpgradeStep &step);
    bool EnsureBackup();

    QString m_connectText;
    CUpgradePrompter &m_prompter;
    CUpgradeDatabase m_db;
    QString m_version;
    bool m_done = false;
    bool m_backupTaken = false;
};
