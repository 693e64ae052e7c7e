#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The schema versions and the fixed statements that lead from one to the
// next. No outside text ever enters them.
struct UpgradeStep
{
    QString version;        // the version the step leads to, "2.0" ... "6.0"
    QStringList statements; // executed in this order
};

namespace UpgradeSteps {

// The step for a library without config.Version.
const UpgradeStep &toVersion2();
// The steps after 2.0, oldest first: 3.0, 4.0, 5.0, 6.0.
const std::vector<UpgradeStep> &laterSteps();

// The numeric value of a version text: its leading number, 0 when it has none.
double versionNumber(const QString &text);

// Whether a failed "select Version from config" means that config has no
// Version column. columns is config's column list as the database reports it
// (empty when it could not be read); errorText is the database's text of the
// failure, which Access data sources word as "Too few parameters. Expected 1.".
bool lacksVersionColumn(const QStringList &columns, const QString &errorText);

} // namespace UpgradeSteps

// The texts the Upgrade command shows.
namespace UpgradeMessages {
QString backupReminder();
QString upgradedTo(const QString &version);
QString error(const QString &databaseText);
QString notDone();
QString backupSaved(const QString &path);
QString backupFailed(const QString &path, const QString &reason);
} // namespace UpgradeMessages
