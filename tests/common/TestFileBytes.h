#pragma once

#include <QByteArray>
#include <QString>

// Files a test writes as its input or reads back as a program's output.

// Writes bytes to path, replacing what was there; false when it cannot.
bool WriteTestFile(const QString &path, const QByteArray &bytes);

// The bytes at path, or "(missing)" when it cannot be read, so that a
// comparison shows the file was not there rather than empty.
QByteArray ReadTestFile(const QString &path);
