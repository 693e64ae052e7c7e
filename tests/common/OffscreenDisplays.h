#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Several displays for a test: the offscreen platform takes its displays
// from a file given when it starts, so a test that needs them runs its
// checks in a child process of its own test program.
namespace OffscreenDisplays {

// One display of the platform's configuration.
QJsonObject display(const char *name, int x, int y, int width, int height);

// Whether this process was started by runInChild (with the displays).
bool inChild();

// Runs testClass::function in a child process of this test program on the
// displays given, with a home folder of its own (settings written there
// stay there). False with the child's output in *output when it did not
// pass.
bool runInChild(const QJsonArray &displays, const QString &testClass, const QString &function,
                QString *output);

} // namespace OffscreenDisplays
