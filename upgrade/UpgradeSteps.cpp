/*
 * Holds the schema history as data and words the messages about it; nothing here opens or changes
 * a database. Each step is an ordered list of changes whose SQL is put together once by the small
 * helpers below and then handed out by reference. The kind, table and column travel beside the
 * SQL, so whoever runs a change can tell whether it is needed without reading the statement. The
 * version texts and query failures that come back from a library are interpreted here too, and the
 * message functions turn connect texts, versions and database errors into translated sentences.
 */
#include "UpgradeSteps.h"

#include "ConnectText.h"
#include "ServerLibrary.h"
#include "UpgradeError.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

using Kind = UpgradeChange::Kind;

// Brackets only a name with a space: "schedule items" becomes "[schedule items]", "config" stays
// as it is. Column names do not pass through here, so one with a space would break the statement.
QString sqlName(const QString &table)
{
    return table.contains(QLatin1Char(' ')) ? QLatin1Char('[') + table + QLatin1Char(']') : table;
}

// The SQL has no guard of its own and fails if the column exists, so presence must be checked
// first. For that check the table field keeps the plain name; only the SQL gets the brackets, as
// in "alter table [schedule items] add Transpose smallint".
UpgradeChange addColumn(const QString &table, const QString &column, const QString &type)
{
    return {Kind::AddColumn, table, column,
            QStringLiteral("alter table %1 add %2 %3").arg(sqlName(table), column, type)};
}

// Only rows without a value: what an earlier, interrupted run filled in stays.
UpgradeChange fill(const QString &table, const QString &column, const QString &value)
{
    // The value goes in as SQL text: numbers are passed bare, while a string must bring its own
    // quotes, as "'Flag1'" does. One arg call replaces both places of %2.
    return {
        Kind::FillColumn, table, column,
        QStringLiteral("update %1 set %2=%3 where %2 is null").arg(sqlName(table), column, value)};
}

// There is no where clause, unlike in fill: an older version has to be overwritten, and every row
// of config gets the new one. The quotes are added here, so callers pass 2.0 and not '2.0'.
UpgradeChange setVersion(const QString &version)
{
    return {Kind::SetVersion, QStringLiteral("config"), QStringLiteral("Version"),
            QStringLiteral("update config set Version='%1'").arg(version)};
}

} // namespace

// Gives every statement whatever its kind, without the conditions that belong to it. Run blindly
// on a partly upgraded library, the list would fail at the first column already there.
QStringList UpgradeStep::statements() const
{
    QStringList sql;
    for (const UpgradeChange &change : changes) {
        sql << change.sql;
    }
    return sql;
}

// Built on the first call and kept until the program ends, so the reference stays valid. Each fill
// must come after the add of its column, since an update naming a missing column fails.
const UpgradeStep &UpgradeSteps::toVersion2()
{
    // Version comes last: a library whose Version column is missing or empty
    // has not finished this step, whatever else it holds.
    static const UpgradeStep step{
        QStringLiteral("2.0"),
        {
            addColumn(QStringLiteral("config"), QStringLiteral("Foreground3"),
                      QStringLiteral("smallint")),
            fill(QStringLiteral("config"), QStringLiteral("Foreground3"), QStringLiteral("1")),
            addColumn(QStringLiteral("config"), QStringLiteral("Foreground4"),
                      QStringLiteral("smallint")),
            fill(QStringLiteral("config"), QStringLiteral("Foreground4"), QStringLiteral("2")),
            addColumn(QStringLiteral("config"), QStringLiteral("Chord_screen"),
                      QStringLiteral("smallint")),
            fill(QStringLiteral("config"), QStringLiteral("Chord_screen"), QStringLiteral("5")),
            addColumn(QStringLiteral("config"), QStringLiteral("Bar_screen"),
                      QStringLiteral("smallint")),
            fill(QStringLiteral("config"), QStringLiteral("Bar_screen"), QStringLiteral("3")),
            addColumn(QStringLiteral("schedule items"), QStringLiteral("Transpose"),
                      QStringLiteral("smallint")),
            fill(QStringLiteral("schedule items"), QStringLiteral("Transpose"),
                 QStringLiteral("999")),
            addColumn(QStringLiteral("config"), QStringLiteral("Version"),
                      QStringLiteral("char(4)")),
            setVersion(QStringLiteral("2.0")),
        }};
    return step;
}

// The order is part of the contract: a library at 4.0 still needs 5.0 and then 6.0. As in the
// first step, setVersion closes each list, so a step cut short leaves the previous version in
// place. FileName has no fill, so existing items keep null there. Flag1 to Flag4 exist in both
// tables with different types: a bit filled with 0 in items, a text of up to 30 characters filled
// with its own name in config.
const std::vector<UpgradeStep> &UpgradeSteps::laterSteps()
{
    const QString config = QStringLiteral("config");
    const QString items = QStringLiteral("items");
    static const std::vector<UpgradeStep> steps{
        {QStringLiteral("3.0"),
         {
             addColumn(config, QStringLiteral("Kensington"), QStringLiteral("bit")),
             fill(config, QStringLiteral("Kensington"), QStringLiteral("0")),
             setVersion(QStringLiteral("3.0")),
         }},
        {QStringLiteral("4.0"),
         {
             addColumn(config, QStringLiteral("Margin"), QStringLiteral("smallint")),
             fill(config, QStringLiteral("Margin"), QStringLiteral("50")),
             setVersion(QStringLiteral("4.0")),
         }},
        {QStringLiteral("5.0"),
         {
             addColumn(items, QStringLiteral("FileName"), QStringLiteral("char(100)")),
             addColumn(config, QStringLiteral("TabletMode"), QStringLiteral("bit")),
             fill(config, QStringLiteral("TabletMode"), QStringLiteral("0")),
             addColumn(config, QStringLiteral("BlankScreen"), QStringLiteral("bit")),
             fill(config, QStringLiteral("BlankScreen"), QStringLiteral("0")),
             {Kind::CreateTable, QStringLiteral("tempsearch"), QString(),
              QStringLiteral("create table tempsearch (ID integer NOT NULL PRIMARY KEY, VPD "
                             "smallint, Field1 memo, Title char(100))")},
             setVersion(QStringLiteral("5.0")),
         }},
        {QStringLiteral("6.0"),
         {
             addColumn(items, QStringLiteral("Flag1"), QStringLiteral("bit")),
             addColumn(items, QStringLiteral("Flag2"), QStringLiteral("bit")),
             addColumn(items, QStringLiteral("Flag3"), QStringLiteral("bit")),
             addColumn(items, QStringLiteral("Flag4"), QStringLiteral("bit")),
             fill(items, QStringLiteral("Flag1"), QStringLiteral("0")),
             fill(items, QStringLiteral("Flag2"), QStringLiteral("0")),
             fill(items, QStringLiteral("Flag3"), QStringLiteral("0")),
             fill(items, QStringLiteral("Flag4"), QStringLiteral("0")),
             addColumn(config, QStringLiteral("Flag1"), QStringLiteral("char(30)")),
             addColumn(config, QStringLiteral("Flag2"), QStringLiteral("char(30)")),
             addColumn(config, QStringLiteral("Flag3"), QStringLiteral("char(30)")),
             addColumn(config, QStringLiteral("Flag4"), QStringLiteral("char(30)")),
             fill(config, QStringLiteral("Flag1"), QStringLiteral("'Flag1'")),
             fill(config, QStringLiteral("Flag2"), QStringLiteral("'Flag2'")),
             fill(config, QStringLiteral("Flag3"), QStringLiteral("'Flag3'")),
             fill(config, QStringLiteral("Flag4"), QStringLiteral("'Flag4'")),
             // Writing the version before adding BPM let a failure there leave
             // a "6.0" library that Vesperon refuses: the version goes last.
             addColumn(items, QStringLiteral("BPM"), QStringLiteral("smallint")),
             fill(items, QStringLiteral("BPM"), QStringLiteral("0")),
             setVersion(QStringLiteral("6.0")),
         }},
    };
    return steps;
}

// Padding and suffixes do no harm: "6.0 " gives 6 and "5.0b" gives 5. Empty text or "abc" gives 0,
// which is below every step's version. An exponent is not read, so "1e3" gives 1.
double UpgradeSteps::versionNumber(const QString &text)
{
    // Like the C library's atof: the leading number counts, the rest not.
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

// A false result means that the query failed for some other reason, or that the reason is unknown,
// so the library must not be taken for one older than 2.0.
bool UpgradeSteps::lacksVersionColumn(const QStringList &columns, const QString &errorText)
{
    // Case is ignored because databases may report names in their own case, such as "version".
    // With a list at hand, errorText plays no part.
    if (!columns.isEmpty()) {
        // The database has told us what config holds: that is the answer.
        return !columns.contains(QStringLiteral("Version"), Qt::CaseInsensitive);
    }
    // Drivers that cannot list columns: Access words a missing column so.
    return errorText.contains(QStringLiteral("Too few parameters. Expected 1."));
}

// The connect text decides the wording: a file is promised a copy, a server library gets advice
// about its own backup, and anything else a plain reminder. <date> and <time> are shown literally;
// only %1 is replaced, in both places.
QString UpgradeMessages::backupReminder(const QString &connectText)
{
    const ConnectText::Parts parts = ConnectText::split(connectText);
    if (parts.kind == ConnectText::Parts::Kind::Sqlite) {
        return QCoreApplication::translate(
                   "UpgradeSteps",
                   "Upgrading the library %1: a copy of it is saved as %1.bak-<date>-<time> "
                   "before anything is changed.")
            .arg(parts.rest);
    }
    // ODBC connection strings may carry a password: those keys are left out.
    static const QRegularExpression secret(
        QStringLiteral("(^|;)\\s*(PWD|Password)\\s*=(\\{[^}]*\\}|[^;]*);?"),
        QRegularExpression::CaseInsensitiveOption);
    if (parts.kind == ConnectText::Parts::Kind::Postgres) {
        // No file to copy: the server's own backup is what restores it.
        QString name;
        // A reminder must come out even when the settings cannot be parsed, so the error ends here
        // and the connect text is shown instead.
        try {
            name = ServerLibrary::parse(parts.rest).displayName();
        } catch (const CUpgradeError &) {
            // replace works in place, so it is applied to a copy of the const text.
            name = QString(connectText).replace(secret, QStringLiteral("\\1"));
        }
        return QCoreApplication::translate(
                   "UpgradeSteps",
                   "Upgrading the library %1: VXupgrade keeps no copy of a library on "
                   "a server, so make sure the server's own backup of it (pg_dump) is "
                   "recent. Each step is one transaction: one that fails leaves the "
                   "library as it was before it.")
            .arg(name);
    }
    // An ODBC text is shown without its prefix; a text of any other kind is shown whole.
    QString shown = parts.kind == ConnectText::Parts::Kind::Odbc ? parts.rest : connectText;
    // The match takes the separators on both sides and \1 puts the first one back:
    // "DSN=lib;PWD=x;UID=me" becomes "DSN=lib;UID=me". A value in braces is removed whole, even
    // with a semicolon inside.
    shown.replace(secret, QStringLiteral("\\1"));
    return QCoreApplication::translate("UpgradeSteps",
                                       "make sure you've backed up the data source %1!")
        .arg(shown);
}

// The version is appended, not inserted, so a translation has to end where the number follows and
// keep the trailing space.
QString UpgradeMessages::upgradedTo(const QString &version)
{
    return QCoreApplication::translate("UpgradeSteps",
                                       "Vesperon database now upgraded to version ") +
           version;
}

QString UpgradeMessages::completed(const QString &version)
{
    return QCoreApplication::translate(
               "UpgradeSteps",
               "Vesperon database now has every part of version %1 (some were missing)")
        .arg(version);
}

QString UpgradeMessages::error(const QString &databaseText)
{
    return QCoreApplication::translate("UpgradeSteps", "error ") + databaseText;
}

QString UpgradeMessages::notDone()
{
    return QCoreApplication::translate("UpgradeSteps", "Upgrade not done - already upgraded?");
}

QString UpgradeMessages::backupSaved(const QString &path)
{
    return QCoreApplication::translate("UpgradeSteps", "A copy of the library was saved as %1")
        .arg(path);
}

QString UpgradeMessages::backupFailed(const QString &path, const QString &reason)
{
    // Both texts go in with one arg call: a path that itself contains "%2" is then left alone,
    // where chained calls would replace it with the reason.
    return QCoreApplication::translate(
               "UpgradeSteps", "The library could not be copied to %1 (%2). Nothing was changed.")
        .arg(path, reason);
}

QString UpgradeMessages::leftAsItWas()
{
    return QCoreApplication::translate("UpgradeSteps",
                                       "Upgrade not done: the library was left as it was.");
}

// For a step to 5.0 failing on a library at 4.0 the text names 5.0 first and puts "version 4.0" in
// the brackets; an empty version gives "older than 2.0" there.
QString UpgradeMessages::stoppedBefore(const QString &version, const QString &failedStep)
{
    return QCoreApplication::translate(
               "UpgradeSteps",
               "Upgrade stopped: the step to %1 was undone and the library was left as "
               "it was (%2). Run VXupgrade again to finish the upgrade.")
        .arg(failedStep, version.isEmpty()
                             ? QCoreApplication::translate("UpgradeSteps", "older than 2.0")
                             : QCoreApplication::translate("UpgradeSteps", "version ") + version);
}

// Here the version reached fills %1 and the failed step %2, the reverse of stoppedBefore.
QString UpgradeMessages::stoppedAt(const QString &version, const QString &failedStep)
{
    return QCoreApplication::translate(
               "UpgradeSteps",
               "Upgrade stopped: the library is at version %1 now; the step to %2 was "
               "undone. Run VXupgrade again to finish the upgrade.")
        .arg(version, failedStep);
}

QString UpgradeMessages::stoppedInStep(const QString &failedStep)
{
    return QCoreApplication::translate(
               "UpgradeSteps",
               "Upgrade stopped in the step to %1: its changes so far stay, and Vesperon "
               "cannot use the library until it is finished. Run VXupgrade again to "
               "finish the upgrade.")
        .arg(failedStep);
}
