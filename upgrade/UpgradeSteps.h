#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One change that a step makes, written so that running it again after an
// interruption does no harm: a column or table is added only when it is not
// there, and a value is filled in only where the column holds none yet.
struct UpgradeChange
{
    enum class Kind
    {
        AddColumn,   // "alter table T add C type", unless T has C
        FillColumn,  // "update T set C=value where C is null"
        CreateTable, // "create table T (...)", unless T exists
        SetVersion,  // "update config set Version='N'", always the step's last change
    };
    Kind kind;
    QString table;  // as the database names it: "config", "schedule items", ...
    QString column; // AddColumn and FillColumn
    QString sql;    // the fixed statement; no outside text ever enters it
};

// The schema versions and the changes that lead from one to the next.
struct UpgradeStep
{
    QString version; // the version the step leads to, "2.0" ... "6.0"
    std::vector<UpgradeChange> changes;

    // The statements of the changes, in order.
    QStringList statements() const;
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
// The first thing an Upgrade says: which library it is about to change, and,
// for a library file, that a copy of it is kept first. A password in an ODBC
// connection string is never repeated.
QString backupReminder(const QString &connectText);
QString upgradedTo(const QString &version);
// A step whose version the library already names, but some of whose columns
// or tables were missing (left so by an older VXupgrade that was cut short).
QString completed(const QString &version);
QString error(const QString &databaseText);
QString notDone();
QString backupSaved(const QString &path);
QString backupFailed(const QString &path, const QString &reason);
// After an error before anything was changed.
QString leftAsItWas();
// After an error in a step that was undone. version: what config.Version
// says, empty for a library older than 2.0.
QString stoppedBefore(const QString &version, const QString &failedStep);
QString stoppedAt(const QString &version, const QString &failedStep);
// After an error in a step on a driver that cannot undo schema changes.
QString stoppedInStep(const QString &failedStep);
} // namespace UpgradeMessages
