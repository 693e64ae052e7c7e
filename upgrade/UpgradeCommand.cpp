#include "UpgradeCommand.h"

#include "UpgradeError.h"
#include "UpgradePrompter.h"
#include "UpgradeSteps.h"

#include <QSet>
#include <utility>

CUpgradeCommand::CUpgradeCommand(QString connectText, CUpgradePrompter &prompter)
    : m_connectText(std::move(connectText)), m_prompter(prompter)
{}

UpgradeOutcome CUpgradeCommand::Run()
{
    try {
        m_db.open(m_connectText);
    } catch (const CUpgradeError &e) {
        m_prompter.message(e.text());
        return UpgradeOutcome::NotOpened;
    }

    // Decide what is to do before anything is written: a run with nothing
    // to do changes nothing and makes no backup.
    Version version;
    std::vector<PlannedStep> plan;
    try {
        version = ReadVersion();
        plan = Plan(version);
    } catch (const CUpgradeError &e) {
        m_prompter.message(UpgradeMessages::error(e.text()));
        m_prompter.message(UpgradeMessages::leftAsItWas());
        m_db.close();
        return UpgradeOutcome::Failed;
    }
    if (plan.empty()) {
        m_prompter.message(UpgradeMessages::notDone());
        m_db.close();
        return UpgradeOutcome::NothingDone;
    }
    // Said only once something is to change: a library with nothing to do,
    // or one that cannot be opened, gets no word of a backup never made.
    m_prompter.message(UpgradeMessages::backupReminder(m_connectText));
    if (!TakeBackup()) {
        m_db.close();
        return UpgradeOutcome::BackupFailed;
    }

    QString reached = version.olderThan2 ? QString() : version.text;
    bool changed = false;
    for (const PlannedStep &planned : plan) {
        bool due = false;
        try {
            due = RunStep(planned);
        } catch (const CUpgradeError &e) {
            // Later steps build on this one: stop here.
            const QString &failed = planned.step->version;
            m_prompter.message(UpgradeMessages::error(e.text()));
            if (!m_db.hasSchemaTransactions()) {
                m_prompter.message(UpgradeMessages::stoppedInStep(failed));
            } else if (changed) {
                m_prompter.message(UpgradeMessages::stoppedAt(reached, failed));
            } else {
                m_prompter.message(UpgradeMessages::stoppedBefore(reached, failed));
            }
            m_db.close();
            return UpgradeOutcome::Failed;
        }
        changed = true;
        if (due) {
            reached = planned.step->version;
            m_prompter.message(UpgradeMessages::upgradedTo(planned.step->version));
        } else {
            m_prompter.message(UpgradeMessages::completed(planned.step->version));
        }
    }
    m_db.close();
    return UpgradeOutcome::Upgraded;
}

CUpgradeCommand::Version CUpgradeCommand::ReadVersion()
{
    Version version;
    if (m_db.isServer() && !m_db.hasColumn(QStringLiteral("config"), QStringLiteral("Version"))) {
        // A failed statement would end the server's transaction: ask first.
        version.olderThan2 = true;
        return version;
    }
    bool hasRow = false;
    QVariant value;
    try {
        value = m_db.value(QStringLiteral("select Version from config"), &hasRow);
    } catch (const CUpgradeError &e) {
        if (!UpgradeSteps::lacksVersionColumn(m_db.columns(QStringLiteral("config")), e.text())) {
            throw;
        }
        version.olderThan2 = true;
        return version;
    }
    // The step to 2.0 adds Version and sets it last: a column without a value
    // is that step cut short. An empty text is a value (a number of 0).
    version.olderThan2 = hasRow && value.isNull();
    version.text = value.toString().trimmed();
    version.number = UpgradeSteps::versionNumber(version.text);
    return version;
}

bool CUpgradeCommand::LacksParts(const UpgradeStep &step) const
{
    for (const UpgradeChange &change : step.changes) {
        switch (change.kind) {
        case UpgradeChange::Kind::AddColumn:
            if (!m_db.hasColumn(change.table, change.column)) {
                return true;
            }
            break;
        case UpgradeChange::Kind::CreateTable:
            if (!m_db.hasTable(change.table)) {
                return true;
            }
            break;
        case UpgradeChange::Kind::FillColumn:
        case UpgradeChange::Kind::SetVersion:
            break;
        }
    }
    return false;
}

std::vector<CUpgradeCommand::PlannedStep> CUpgradeCommand::Plan(const Version &version)
{
    const UpgradeStep &toVersion2 = UpgradeSteps::toVersion2();
    if (version.olderThan2) {
        // Only the step to 2.0 now; the next Upgrade goes on from there.
        return {{&toVersion2, true}};
    }
    // A library that names a version but lacks some of its parts was left so
    // by an older VXupgrade that wrote the version first: those parts are
    // added, and its version is left alone.
    std::vector<PlannedStep> plan;
    if (LacksParts(toVersion2)) {
        plan.push_back({&toVersion2, false});
    }
    for (const UpgradeStep &step : UpgradeSteps::laterSteps()) {
        const bool due = version.number < UpgradeSteps::versionNumber(step.version);
        if (due || LacksParts(step)) {
            plan.push_back({&step, due});
        }
    }
    return plan;
}

bool CUpgradeCommand::TakeBackup()
{
    const QString file = m_db.sqliteFile();
    if (file.isEmpty()) {
        return true; // an ODBC data source is backed up by its owner
    }
    const QString target = LibraryBackup::freeName(file, now());
    QString reason;
    if (!takeBackup(m_db, target, &reason)) {
        m_prompter.message(UpgradeMessages::backupFailed(target, reason));
        return false;
    }
    m_prompter.message(UpgradeMessages::backupSaved(target));
    return true;
}

bool CUpgradeCommand::RunStep(const PlannedStep &planned)
{
    const bool transaction = m_db.hasSchemaTransactions();
    if (transaction) {
        m_db.begin();
    }
    try {
        // Another program may have gone on since the plan was made: the
        // version is read again inside the transaction and never lowered.
        bool due = planned.due;
        if (due) {
            const Version version = ReadVersion();
            due = planned.step == &UpgradeSteps::toVersion2()
                      ? version.olderThan2
                      : !version.olderThan2 &&
                            version.number < UpgradeSteps::versionNumber(planned.step->version);
        }
        QSet<QString> added; // columns this run added: a repair fills only these
        for (const UpgradeChange &change : planned.step->changes) {
            const QString key = change.table + QLatin1Char('.') + change.column;
            switch (change.kind) {
            case UpgradeChange::Kind::AddColumn:
                if (!m_db.hasColumn(change.table, change.column)) {
                    m_db.execute(change.sql);
                    added.insert(key);
                }
                break;
            case UpgradeChange::Kind::FillColumn:
                if (due || added.contains(key)) {
                    m_db.execute(change.sql);
                }
                break;
            case UpgradeChange::Kind::CreateTable:
                if (!m_db.hasTable(change.table)) {
                    m_db.execute(change.sql);
                }
                break;
            case UpgradeChange::Kind::SetVersion:
                if (due) {
                    m_db.execute(change.sql);
                }
                break;
            }
        }
        if (transaction) {
            m_db.commit();
        }
        return due;
    } catch (const CUpgradeError &) {
        if (transaction) {
            m_db.rollback();
        }
        throw;
    }
}
