#pragma once

#include <QString>

// Puts at path what a test names, for inputs and outputs that must not be
// taken for regular files: "pipe", "link to a pipe", "device" (the null
// device; needs root), "folder", "link to nothing". False when this machine
// cannot make it.
bool MakeNonRegularFile(const QString &kind, const QString &path);
