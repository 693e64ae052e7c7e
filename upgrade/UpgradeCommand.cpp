#include "UpgradeCommand.h"

#include "ConfigSet.h"
#include "UpgradeError.h"
#include "UpgradePrompter.h"
#include "UpgradeSteps.h"

#include <utility>

CUpgradeCommand::CUpgradeCommand(QString connectText, CUpgradePrompter &prompter)
    : m_connectText(std::move(connectText)), m_prompter(prompter)
{}

UpgradeOutcome CUpgradeCommand::Run()
{
    m_prompter.message(UpgradeMessages::backupReminder());
    try {
        m_db.open(m_connectText);
    } catch (const CUpgradeError &e) {
        m_prompter.message(e.text());
        return UpgradeOutcome::NotOpened;
    }

    bool backupFailed = false;
    try {
        m_db.execute(QStringLiteral("select Version from config"));
        CConfigSet config(&m_db);
        config.Open();
        m_version = config.m_Version;
        config.Close();
        const double v = UpgradeSteps::versionNumber(m_version);
        // Every later step is chosen by the one version read above.
        const auto &steps = UpgradeSteps::laterSteps();
        for (const UpgradeStep &step : steps) {
            if (v < UpgradeSteps::versionNumber(step.version) && !RunStep(step)) {
                backupFailed = true;
                break;
            }
        }
    } catch (const CUpgradeError &e) {
        if (UpgradeSteps::lacksVersionColumn(m_db.columns(QStringLiteral("config")), e.text())) {
            // Older than 2.0: only the step to 2.0 now; the next Upgrade goes on from there.
            backupFailed = !RunStep(UpgradeSteps::toVersion2());
        } else {
            m_prompter.message(UpgradeMessages::error(e.text()));
        }
    }

    m_db.close();
    if (backupFailed) {
        return UpgradeOutcome::BackupFailed;
    }
    if (!m_done) {
        m_prompter.message(UpgradeMessages::notDone());
        return UpgradeOutcome::NothingDone;
    }
    return UpgradeOutcome::Upgraded;
}

bool CUpgradeCommand::RunStep(const UpgradeStep &step)
{
    if (!EnsureBackup()) {
        return false;
    }
    try {
        for (const QString &sql : step.statements) {
            m_db.execute(sql);
        }
    } catch (const CUpgradeError &e) {
        // What ran stays; the following steps still run.
        m_prompter.message(UpgradeMessages::error(e.text()));
        return true;
    }
    m_done = true;
    m_prompter.message(UpgradeMessages::upgradedTo(step.version));
    return true;
}

bool CUpgradeCommand::EnsureBackup()
{
    const QString file = m_db.sqliteFile();
    if (m_backupTaken || file.isEmpty()) {
        return true;
    }
    const QString target = LibraryBackup::freeName(file, now());
    QString reason;
    if (!copyFile(file, target, &reason)) {
        m_prompter.message(UpgradeMessages::backupFailed(target, reason));
        return false;
    }
    m_backupTaken = true;
    m_prompter.message(UpgradeMessages::backupSaved(target));
    return true;
}
