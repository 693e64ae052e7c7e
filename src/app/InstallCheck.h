#pragma once

#include <QString>

// --check-install: what an installed program finds, one line each (the
// program, Qt's plugin folder, the SQL drivers, the image formats, the
// icon and the menu entry in the XDG data folders, the program's own
// modules loaded as it loads them), and "missing: ..."
// for what it needs and does not find. The report and whether nothing
// needed is missing.
struct InstallReport
{
    QString text;
    bool complete = false;
};
InstallReport CheckInstall();
