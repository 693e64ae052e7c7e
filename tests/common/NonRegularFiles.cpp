/*
 * Makes the named kind of file system entry with POSIX or Qt calls and reports failure, an unknown
 * kind included, as false.
 */
#include "NonRegularFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

bool MakeNonRegularFile(const QString &kind, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("pipe")) {
        return ::mkfifo(native.constData(), 0600) == 0;
    }
    if (kind == QLatin1String("link to a pipe")) {
        // The pipe comes first, and the link holds its bare file name, which resolves from the
        // link's own folder: /tmp/a points to a.target beside it.
        return MakeNonRegularFile(QStringLiteral("pipe"), path + QStringLiteral(".target")) &&
               QFile::link(QFileInfo(path).fileName() + QStringLiteral(".target"), path);
    }
    if (kind == QLatin1String("device")) {
        return ::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    }
    if (kind == QLatin1String("folder")) {
        return QDir().mkpath(path);
    }
    if (kind == QLatin1String("link to nothing")) {
        return QFile::link(QStringLiteral("nothing-here"), path);
    }
    return false;
}
