#pragma once

#include <QString>
#include <QStringList>

// vxupgrade [--connect TEXT] [--upgrade]
struct UpgradeCommandLine
{
    QString connect;      // --connect TEXT; empty: environment, settings, default
    bool upgrade = false; // --upgrade: run Upgrade headless and exit
};

// Exit codes of the headless run.
enum UpgradeExitCode : int
{
    kExitUpgraded = 0,     // every step that was due was made
    kExitBadOption = 1,    // the command line was not understood
    kExitNotOpened = 2,    // the library could not be opened
    kExitNothingDone = 3,  // "Upgrade not done - already upgraded?": nothing was due
    kExitBackupFailed = 4, // the library could not be copied; nothing changed
    kExitFailed = 5,       // an error; the library is as it was or at the last whole
                           // step (SQLite), and running again finishes the upgrade
};

// Parses arguments (program name first). Returns false on a fault with a
// message in error; --help and --version answer in error with helpOrVersion set.
bool parseUpgradeCommandLine(const QStringList &arguments, UpgradeCommandLine &out, QString &error,
                             bool &helpOrVersion);
