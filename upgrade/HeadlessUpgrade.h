#pragma once

#include <QString>

// vxupgrade --upgrade: runs the Upgrade command without a window, one line on
// stdout per message, and returns the exit code (UpgradeExitCode).
int runHeadlessUpgrade(const QString &commandLineConnect);
