#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// Runs vxupgrade and vesperon the way a user would, for the tests that need
// the real programs (a kill, a lock held by another process, a full disk).
struct ProgramRun
{
    int exitCode = -1; // -1: did not finish normally
    QStringList lines; // stdout, one message a line
    QString errors;    // stderr
};

// Runs program with arguments and waits for it. childSetup runs in the child
// between fork and exec (resource limits for a simulated full disk).
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder = QString(),
                      const QStringList &extraEnvironment = {},
                      const std::function<void()> &childSetup = {});

// vxupgrade --connect <connect> --upgrade.
ProgramRun runUpgrade(const QString &connect, const QStringList &extraEnvironment = {},
                      const std::function<void()> &childSetup = {});
// The same on the SQLite library at path.
ProgramRun runUpgradeOn(const QString &path, const std::function<void()> &childSetup = {});

// vesperon --schedule <schedule> --debug-show-go in folder; on success the
// DebugShowGo.txt it wrote is returned in text, else text is empty.
ProgramRun debugShowGo(const QString &path, const QString &folder, int schedule = 1,
                       QByteArray *text = nullptr);

// Environment for a vxupgrade that starts without a window or a user's library.
QProcessEnvironment programEnvironment(const QStringList &extra = {});

// A connect text that opens the SQLite file at path through the SQLite ODBC
// driver, empty when that driver is not installed.
QString sqliteOdbcConnect(const QString &path);
