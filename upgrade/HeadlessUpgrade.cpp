/*
 * Runs the upgrade with a CStdoutPrompter and turns its outcome into an exit code.
 */
#include "HeadlessUpgrade.h"

#include "UpgradeCommandLine.h"
#include "UpgradePrompter.h"
#include "VXupgradeDoc.h"

int runHeadlessUpgrade(const QString &commandLineConnect)
{
    CStdoutPrompter prompter;
    CVXupgradeDoc doc(prompter, commandLineConnect);
    switch (doc.OnUpgrade()) {
    case UpgradeOutcome::Upgraded:
        return kExitUpgraded;
    case UpgradeOutcome::NothingDone:
        return kExitNothingDone;
    case UpgradeOutcome::NotOpened:
        return kExitNotOpened;
    case UpgradeOutcome::BackupFailed:
        return kExitBackupFailed;
    case UpgradeOutcome::Failed:
        return kExitFailed;
    }
    // Reached only if the outcome is none of the values listed above, which then counts as a
    // failure.
    return kExitFailed;
}
