#include "store/RegularFile.h"

#include "store/FileNames.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at a path of this mode, for a message; empty for a regular file.
QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("RegularFile", "It is a folder.");
    }
    if (!S_ISREG(mode)) {
        return QCoreApplication::translate(
            "RegularFile", "It is not a regular file (a device, a pipe or a socket).");
    }
    return QString();
}

QString notRegular(const QFileInfo &info)
{
    if (!info.exists()) {
        return QCoreApplication::translate("RegularFile", "It does not exist.");
    }
    if (info.isDir()) {
        return notRegular(S_IFDIR);
    }
    return notRegular(info.isFile() ? S_IFREG : S_IFIFO);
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
    const QByteArray name = FileNames::encode(path);
    // The system's own files are no songs or pictures: some of them say they
    // are regular and empty, and a read then waits for ever (/proc/kmsg).
    // Links are followed first, so that no link leads there.
    if (char *real = ::realpath(name.constData(), nullptr)) {
        const QByteArray resolved(real);
        std::free(real);
        for (const char *system : {"/proc/", "/sys/"}) {
            if (resolved.startsWith(system)) {
                tell(why, QCoreApplication::translate(
                              "RegularFile", "It is a file of the system (%1), not a file to read.")
                              .arg(QFile::decodeName(resolved)));
                return false;
            }
        }
    }
    struct stat st;
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        tell(why, error == ENOENT ? QCoreApplication::translate("RegularFile", "It does not exist.")
                                  : QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    if (const QString reason = notRegular(st.st_mode); !reason.isEmpty()) {
        tell(why, reason);
        return false;
    }
    if (st.st_size > maxSize) {
        tell(why,
             QCoreApplication::translate("RegularFile", "It is too large (%1 bytes; at most %2).")
                 .arg(qint64(st.st_size))
                 .arg(maxSize));
        return false;
    }
    // Not blocking: should the name have been swapped for a pipe meanwhile,
    // the open returns at once, and what is open is looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        tell(why, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize) {
        ::close(fd);
        tell(why, QCoreApplication::translate("RegularFile",
                                              "It is not a regular file of a readable size."));
        return false;
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        tell(why, file.errorString());
        return false;
    }
    return true;
}

bool RegularFile::isRegular(const QString &path, QString *why)
{
    const QString reason = notRegular(QFileInfo(path));
    tell(why, reason);
    return reason.isEmpty();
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
