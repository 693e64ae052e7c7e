/*
 * Whole-file helpers on QFile that report failure through the return value, a short write
 * included.
 */
#include "TestFileBytes.h"

#include <QFile>

bool WriteTestFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadTestFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}
