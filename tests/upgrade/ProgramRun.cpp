/*
 * Starts the real programs as child processes and collects their exit code and output. The upgrade
 * and debug helpers only build an argument list and go through runProgram, which takes its
 * environment from programEnvironment. Each call blocks until the child ends or two minutes pass.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>

QProcessEnvironment programEnvironment(const QStringList &extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed before the extra assignments are applied, so a caller can still set this variable on
    // purpose.
    env.remove(QStringLiteral("VESPERON_CONNECT"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString &assignment : extra) {
        // Only the first "=" separates name from value: "A=b=c" sets A to "b=c". A later
        // assignment replaces an earlier one of the same name.
        env.insert(assignment.section(QLatin1Char('='), 0, 0),
                   assignment.section(QLatin1Char('='), 1));
    }
    return env;
}

ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder, const QStringList &extraEnvironment,
                      const std::function<void()> &childSetup)
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment(extraEnvironment));
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    if (childSetup) {
        process.setChildProcessModifier(childSetup);
    }
    process.start(program, arguments);
    ProgramRun run;
    // False on a timeout and also when the program could not start; a crash is caught by
    // exitStatus. In these cases exitCode stays -1, and the QProcess destructor kills a child that
    // still runs.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.errors = QStringLiteral("did not finish: ") + process.errorString() +
                     QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }
    run.exitCode = process.exitCode();
    run.lines = QString::fromLocal8Bit(process.readAllStandardOutput())
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

ProgramRun runUpgrade(const QString &connect, const QStringList &extraEnvironment,
                      const std::function<void()> &childSetup)
{
    return runProgram(QStringLiteral(VXUPGRADE_BINARY),
                      {QStringLiteral("--connect"), connect, QStringLiteral("--upgrade")},
                      QString(), extraEnvironment, childSetup);
}

ProgramRun runUpgradeOn(const QString &path, const std::function<void()> &childSetup)
{
    return runUpgrade(QStringLiteral("SQLITE;") + path, {}, childSetup);
}

ProgramRun debugShowGo(const QString &path, const QString &folder, int schedule, QByteArray *text)
{
    QDir().mkpath(folder);
    const QString dumpPath = QDir(folder).filePath(QStringLiteral("DebugShowGo.txt"));
    // An old dump must go first, or it could be read as the result of this run.
    QFile::remove(dumpPath);
    ProgramRun run = runProgram(QStringLiteral(VESPERON_BINARY),
                                {QStringLiteral("--connect"), QStringLiteral("SQLITE;") + path,
                                 QStringLiteral("--schedule"), QString::number(schedule),
                                 QStringLiteral("--debug-show-go")},
                                folder);
    if (text) {
        text->clear();
        QFile dump(dumpPath);
        if (run.exitCode == 0 && dump.open(QIODevice::ReadOnly)) {
            *text = dump.readAll();
        }
    }
    return run;
}

QString sqliteOdbcConnect(const QString &path)
{
    const QString driver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");
    if (!QFile::exists(driver)) {
        return QString();
    }
    // Both values go in with one arg() call, so a "%1" inside the path is not replaced.
    return QStringLiteral("ODBC;Driver=%1;Database=%2").arg(driver, path);
}
