#pragma once

#include "LibraryBackup.h"
#include "UpgradeDatabase.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class CUpgradePrompter;
struct UpgradeStep;

// How an Upgrade ended.
enum class UpgradeOutcome
{
    Upgraded,     // every step that was due ran all its statements
    NothingDone,  // "Upgrade not done - already upgraded?": nothing was due
    NotOpened,    // the library could not be opened; nothing changed
    BackupFailed, // the copy of the SQLite file failed; nothing changed
    Failed,       // an error: the library was left as it was, or at the last whole step
};

// The Upgrade command: brings the library named by the connect text to the
// newest schema, step by step, telling the operator through the prompter.
//
// No run leaves a library stuck. Every change of a step first looks whether
// its work is there already, and the step's version is written with its
// last change; on SQLite each step is one transaction. So a run cut short
// anywhere (a kill, a full disk, a lock) leaves whole steps on SQLite, and
// on any driver the next run finishes what is left. Each run reads the
// library afresh; nothing lasts between runs.
class CUpgradeCommand
{
public:
    CUpgradeCommand(QString connectText, CUpgradePrompter &prompter);

    UpgradeOutcome Run();

    // Seams for tests: the clock that names the backup and the backup writer.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    LibraryBackup::Taker takeBackup = &LibraryBackup::take;

private:
    // What config.Version says, read afresh.
    struct Version
    {
        bool olderThan2 = false; // no Version column, or one that was never set
        QString text;            // trimmed
        double number = 0.0;
    };
    Version ReadVersion();

    // A step that this run makes: due when the version says it has not been
    // made; otherwise only its missing columns and tables are added.
    struct PlannedStep
    {
        const UpgradeStep *step;
        bool due;
    };
    std::vector<PlannedStep> Plan(const Version &version);
    bool LacksParts(const UpgradeStep &step) const;

    bool TakeBackup();
    // Runs the step's changes, in one transaction where the driver allows.
    // Returns whether it was due (its version was written) or a repair.
    bool RunStep(const PlannedStep &planned);

    QString m_connectText;
    CUpgradePrompter &m_prompter;
    CUpgradeDatabase m_db;
};
