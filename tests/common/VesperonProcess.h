#pragma once

#include <QString>
#include <QStringList>

// Runs the vesperon program headless, as a batch user would, in folder dir
// with data, settings and runtime folders of its own below it (so the
// embedded default library, if used, is created there).
struct VesperonRun
{
    int exitCode = -1; // -1: did not finish; -2: crashed
    QString out;
    QString err;
};

// extraEnv: "NAME=value" entries, and bare "NAME" entries for variables the
// program must not see. shellPrefix: shell commands run first (for
// example a ulimit), after which the shell becomes the program.
VesperonRun runVesperon(const QStringList &args, const QString &dir,
                        const QStringList &extraEnv = {}, const QString &shellPrefix = {});

// The lines the program wrote about failures ("vesperon: ..."), platform
// notices left out.
QStringList vesperonLines(const QString &text);
