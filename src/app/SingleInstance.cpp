#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket's address; false when the path does not fit one.
bool addressFor(const QString &name, sockaddr_un &address)
{
    const QByteArray path = QFile::encodeName(name);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Waits for events on fd until the deadline; false on a timeout or error.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int ms = int(qMin<qint64>(deadline.remainingTime(), 60000));
        const int n = ::poll(&p, 1, ms < 0 ? 0 : ms);
        if (n > 0) {
            return (p.revents & events) != 0;
        }
        if (n == 0 || errno != EINTR) {
            return false;
        }
    }
}

// Runs move (a send or a read on fd) until it moves some bytes, waiting
// for events while the socket would block: what it moved, 0 when the other
// end closed, -1 on a failure or at the deadline.
template <typename Move>
ssize_t moveSome(int fd, short events, const QDeadlineTimer &deadline, Move move)
{
    for (;;) {
        const ssize_t n = move();
        if (n >= 0) {
            return n;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN || !waitFor(fd, events, deadline)) {
            return -1;
        }
    }
}

// Connects to the socket at name; -1 when nobody answers there in time.
int connectTo(const QString &name, const QDeadlineTimer &deadline)
{
    sockaddr_un address;
    if (!addressFor(name, address)) {
        return -1;
    }
    const int fd = newSocket();
    if (fd < 0) {
        return -1;
    }
    for (;;) {
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            return fd;
        }
        if (errno == EINTR) {
            continue;
        }
        // A full backlog: the running instance is busy; asked again shortly.
        if (errno == EAGAIN && !deadline.hasExpired()) {
            ::poll(nullptr, 0, 10);
            continue;
        }
        break;
    }
    ::close(fd);
    return -1;
}

// Whether the program at the other end runs as this user.
bool peerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::getuid();
}

} // namespace

// One later start talking to the running instance: its line is read as it
// comes, up to kMaxMessageBytes, and answered "ok".
class SingleInstance::Connection : public QObject
{
public:
    Connection(int fd, SingleInstance *owner) : QObject(owner), m_fd(fd)
    {
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &Connection::read);
        // A start that never says anything is let go after a while.
        QTimer::singleShot(5000, this, &QObject::deleteLater);
    }
    ~Connection() override
    {
        m_notifier->setEnabled(false);
        ::close(m_fd);
    }

private:
    void read()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
            if (n > 0) {
                m_buffer.append(chunk, n);
                if (m_buffer.size() > kMaxMessageBytes) {
                    finish();
                    return;
                }
                if (m_buffer.contains('\n')) {
                    answer();
                    return;
                }
                continue;
            }
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return; // more to come
            }
            finish(); // closed without a whole line, or failed
            return;
        }
    }

    void answer()
    {
        const QByteArray line = m_buffer.left(m_buffer.indexOf('\n'));
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        QStringList files;
        for (const QJsonValue &value : object.value(QLatin1String("files")).toArray()) {
            if (value.isString()) {
                files << value.toString();
            }
        }
        // The answer is three bytes into an empty socket: it does not block.
        [[maybe_unused]] const ssize_t written = ::send(m_fd, "ok\n", 3, MSG_NOSIGNAL);
        auto *owner = static_cast<SingleInstance *>(parent());
        finish();
        emit owner->handedOver(files);
    }

    void finish()
    {
        m_notifier->setEnabled(false);
        deleteLater();
    }

    int m_fd;
    QSocketNotifier *m_notifier;
    QByteArray m_buffer;
};

QString SingleInstance::defaultName()
{
    // The runtime folder is the user's own (mode 0700); without one, a name
    // with the user's ID in the temporary folder, open to the user only.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return QDir(runtime).filePath(QStringLiteral("vesperon-instance"));
    }
    return QStringLiteral("vesperon-instance-%1").arg(getuid());
}

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent), m_name(name.isEmpty() ? defaultName() : name)
{
    if (!QDir::isAbsolutePath(m_name)) {
        m_name = QDir(QDir::tempPath()).filePath(m_name);
    }
}

SingleInstance::~SingleInstance()
{
    if (m_listener >= 0) {
        ::close(m_listener);
        // The socket file goes with the instance that made it.
        QFile::remove(m_name);
    }
}

bool SingleInstance::handOver(const QStringList &files, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    const int fd = connectTo(m_name, deadline);
    if (fd < 0) {
        return false;
    }
    const QByteArray message =
        QJsonDocument(QJsonObject{{QStringLiteral("files"), QJsonArray::fromStringList(files)}})
            .toJson(QJsonDocument::Compact) +
        '\n';
    bool ok = peerIsThisUser(fd);
    for (qsizetype sent = 0; ok && sent < message.size();) {
        const ssize_t n = moveSome(fd, POLLOUT, deadline, [&] {
            return ::send(fd, message.constData() + sent, size_t(message.size() - sent),
                          MSG_NOSIGNAL);
        });
        ok = n > 0;
        if (ok) {
            sent += n;
        }
    }
    // The running one says it took them.
    QByteArray reply;
    while (ok && !reply.contains('\n') && reply.size() < 64) {
        char chunk[64];
        const ssize_t n =
            moveSome(fd, POLLIN, deadline, [&] { return ::read(fd, chunk, sizeof chunk); });
        ok = n > 0;
        if (ok) {
            reply.append(chunk, n);
        }
    }
    ::close(fd);
    return ok && reply.left(reply.indexOf('\n')).trimmed() == "ok";
}

bool SingleInstance::listen()
{
    if (m_listener >= 0) {
        return true;
    }
    // Binding fails on a file already there: ask first whether an instance
    // answers there. A socket left by one that was killed answers nobody
    // and is taken over.
    if (const int probe = connectTo(m_name, QDeadlineTimer(500)); probe >= 0) {
        ::close(probe);
        return false;
    }
    sockaddr_un address;
    if (!addressFor(m_name, address)) {
        return false;
    }
    const QByteArray path = QFile::encodeName(m_name);
    struct stat st;
    if (::lstat(path.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            return false; // not ours to remove
        }
        ::unlink(path.constData());
    }
    const int fd = newSocket();
    if (fd < 0) {
        return false;
    }
    // Others cannot connect (that needs write permission on the socket),
    // from the moment it is made: it is made in a folder of the user's own
    // and set to the user alone at once.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // none waiting
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new Connection(fd, this);
    }
}
