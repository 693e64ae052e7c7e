#include "store/RegularFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// What stands at path, for a message; empty for a regular file.
QString notRegular(const QFileInfo &info)
{
    if (!info.exists()) {
        return QCoreApplication::translate("RegularFile", "It does not exist.");
    }
    if (info.isDir()) {
        return QCoreApplication::translate("RegularFile", "It is a folder.");
    }
    if (!info.isFile()) {
        return QCoreApplication::translate(
            "RegularFile", "It is not a regular file (a device, a pipe or a socket).");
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
        tell(why,
             QCoreApplication::translate("RegularFile", "It is too large (%1 bytes; at most %2).")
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
        tell(why, QCoreApplication::translate("RegularFile",
                                              "It is not a regular file of a readable size."));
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
        tell(why, QCoreApplication::translate("RegularFile", "It is a link to nothing."));
        return false;
    }
    const QString reason = notRegular(info);
    tell(why, reason);
    return reason.isEmpty();
}

bool RegularFile::replaceWith(const QString &path, const QByteArray &bytes, QString *why)
{
    if (!mayReplace(path, why)) {
        return false;
    }
    // Unbuffered: a buffered QSaveFile loses an error of its last flush and
    // commits a file cut short. Written directly, a short write shows here,
    // and writing on brings the system's reason (no space, file too large).
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        tell(why, file.errorString());
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            tell(why,
                 file.error() == QFileDevice::NoError
                     ? QCoreApplication::translate("RegularFile", "Nothing more could be written.")
                     : file.errorString());
            file.cancelWriting();
            return false;
        }
        done += n;
    }
    if (!file.commit()) {
        tell(why, file.errorString());
        return false;
    }
    return true;
}
