#include "UpgradeSteps.h"

#include <QRegularExpression>

const UpgradeStep &UpgradeSteps::toVersion2()
{
    static const UpgradeStep step{
        QStringLiteral("2.0"),
        {
            QStringLiteral("alter table config add Version char(4)"),
            QStringLiteral("update config set Version='2.0'"),
            QStringLiteral("alter table config add Foreground3 smallint"),
            QStringLiteral("update config set Foreground3=1"),
            QStringLiteral("alter table config add Foreground4 smallint"),
            QStringLiteral("update config set Foreground4=2"),
            QStringLiteral("alter table config add Chord_screen smallint"),
            QStringLiteral("update config set Chord_screen=5"),
            QStringLiteral("alter table config add Bar_screen smallint"),
            QStringLiteral("update config set Bar_screen=3"),
            QStringLiteral("alter table [schedule items] add Transpose smallint"),
            QStringLiteral("update [schedule items] set Transpose=999"),
        }};
    return step;
}

const std::vector<UpgradeStep> &UpgradeSteps::laterSteps()
{
    static const std::vector<UpgradeStep> steps{
        {QStringLiteral("3.0"),
         {
             QStringLiteral("alter table config add Kensington bit"),
             QStringLiteral("update config set Kensington=0"),
             QStringLiteral("update config set Version='3.0'"),
         }},
        {QStringLiteral("4.0"),
         {
             QStringLiteral("alter table config add Margin smallint"),
             QStringLiteral("update config set Margin=50"),
             QStringLiteral("update config set Version='4.0'"),
         }},
        {QStringLiteral("5.0"),
         {
             QStringLiteral("alter table items add FileName char(100)"),
             QStringLiteral("alter table config add TabletMode bit"),
             QStringLiteral("update config set TabletMode=0"),
             QStringLiteral("alter table config add BlankScreen bit"),
             QStringLiteral("update config set BlankScreen=0"),
             QStringLiteral("create table tempsearch (ID integer NOT NULL PRIMARY KEY, VPD "
                            "smallint, Field1 memo, Title char(100))"),
             QStringLiteral("update config set Version='5.0'"),
         }},
        {QStringLiteral("6.0"),
         {
             QStringLiteral("alter table items add Flag1 bit"),
             QStringLiteral("alter table items add Flag2 bit"),
             QStringLiteral("alter table items add Flag3 bit"),
             QStringLiteral("alter table items add Flag4 bit"),
             QStringLiteral("update items set Flag1=0"),
             QStringLiteral("update items set Flag2=0"),
             QStringLiteral("update items set Flag3=0"),
             QStringLiteral("update items set Flag4=0"),
             QStringLiteral("alter table config add Flag1 char(30)"),
             QStringLiteral("alter table config add Flag2 char(30)"),
             QStringLiteral("alter table config add Flag3 char(30)"),
             QStringLiteral("alter table config add Flag4 char(30)"),
             QStringLiteral("update config set Flag1='Flag1'"),
             QStringLiteral("update config set Flag2='Flag2'"),
             QStringLiteral("update config set Flag3='Flag3'"),
             QStringLiteral("update config set Flag4='Flag4'"),
             QStringLiteral("update config set Version='6.0'"),
             QStringLiteral("alter table items add BPM smallint"),
             QStringLiteral("update items set BPM=0"),
         }},
    };
    return steps;
}

double UpgradeSteps::versionNumber(const QString &text)
{
    // Like the C library's atof: the leading number counts, the rest not.
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

bool UpgradeSteps::lacksVersionColumn(const QStringList &columns, const QString &errorText)
{
    if (!columns.isEmpty()) {
        // The database has told us what config holds: that is the answer.
        return !columns.contains(QStringLiteral("Version"), Qt::CaseInsensitive);
    }
    // Drivers that cannot list columns: Access words a missing column so.
    return errorText.contains(QStringLiteral("Too few parameters. Expected 1."));
}

QString UpgradeMessages::backupReminder()
{
    return QStringLiteral("make sure you've backed up Vesperon.mdb!");
}

QString UpgradeMessages::upgradedTo(const QString &version)
{
    return QStringLiteral("Vesperon database now upgraded to version ") + version;
}

QString UpgradeMessages::error(const QString &databaseText)
{
    return QStringLiteral("error ") + databaseText;
}

QString UpgradeMessages::notDone()
{
    return QStringLiteral("Upgrade not done - already upgraded?");
}

QString UpgradeMessages::backupSaved(const QString &path)
{
    return QStringLiteral("A copy of the library was saved as %1").arg(path);
}

QString UpgradeMessages::backupFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("The library could not be copied to %1 (%2). Nothing was changed.")
        .arg(path, reason);
}
