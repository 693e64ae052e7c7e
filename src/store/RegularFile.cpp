#include "store/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// What stands at path, for a message; empty for a regular file.
QString notRegular(const QFileInfo &info)
{
    if (!info.exists()) {
        return QStringLiteral("It does not exist.");
    }
    if (info.isDir()) {
        return QStringLiteral("It is a folder.");
    }
    if (!info.isFile()) {
        return QStringLiteral("It is not a regular file (a device, a pipe or a socket).");
    }
    return QString();
}

void tell(QString *why, const QString &text)
{
    if (why) {
        *why = text;
    }
}

} // namespace

bool RegularFile::openForReading(QFile &file, const QString &path, QString *why, qint64 maxSize)
{
    // QFileInfo follows links: a link to a regular file is that file.
    const QFileInfo info(path);
    if (const QString reason = notRegular(info); !reason.isEmpty()) {
        tell(why, reason);
        return false;
    }
    if (info.size() > maxSize) {
        tell(why, QStringLiteral("It is too large (%1 bytes; at most %2).")
                      .arg(info.size())
                      .arg(maxSize));
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(why, file.errorString());
        return false;
    }
    // The name may have been swapped for something else since it was
    // looked at; what is open now is what counts.
    if (file.isSequential() || file.size() > maxSize) {
        file.close();
        tell(why, QStringLiteral("It is not a regular file of a readable size."));
        return false;
    }
    return true;
}

bool RegularFile::mayReplace(const QString &path, QString *why)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    if (info.isSymLink() && !info.exists()) {
        tell(why, QStringLiteral("It is a link to nothing."));
        return false;
    }
    const QString reason = notRegular(info);
    tell(why, reason);
    return reason.isEmpty();
}
