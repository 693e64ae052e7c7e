/*
 * Starts the program as a child process with an environment of its own, waits for it, and hands
 * back its exit code and output, from which the line filter picks the failure messages.
 */
#include "VesperonProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>

VesperonRun runVesperon(const QStringList &args, const QString &dir, const QStringList &extraEnv,
                        const QString &shellPrefix)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", dir + "/data");
    env.insert("XDG_CONFIG_HOME", dir + "/config");
    env.insert("XDG_RUNTIME_DIR", dir + "/runtime");
    // XDG asks that only the owner can enter the runtime folder, hence the permissions set once it
    // is made.
    QDir(dir).mkpath("runtime");
    QFile::setPermissions(dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.remove("VESPERON_CONNECT");
    for (const QString &kv : extraEnv) {
        if (kv.contains('=')) {
            // The value is everything after the first '=', so "A=b=c" sets A to "b=c".
            env.insert(kv.section('=', 0, 0), kv.section('=', 1));
        } else {
            env.remove(kv);
        }
    }
    p.setProcessEnvironment(env);
    if (shellPrefix.isEmpty()) {
        p.start(VESPERON_BINARY, args);
    } else {
        // The path lands in $0 and args in "$@", so they need no quoting; exec keeps the process
        // id, so kill() reaches the program itself.
        p.start("/bin/sh",
                QStringList{"-c", shellPrefix + "; exec \"$0\" \"$@\"", VESPERON_BINARY} + args);
    }
    VesperonRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QStringList vesperonLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("vesperon:"))) {
            lines << line;
        }
    }
    return lines;
}
