/*
 * Lists the URLs of the remote's pages and decides whether a host in a request means this PC. Both
 * read the network interfaces afresh at each call, so a changed network is seen without a restart.
 */
#include "remote/server/RemoteAddresses.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace {

QList<QHostAddress> networkAddresses()
{
    QList<QHostAddress> v4;
    QList<QHostAddress> v6;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        // Loopback is left out here because RemoteAddresses adds it itself.
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                v4.append(address);
            } else if (!address.isLinkLocal()) {
                v6.append(address);
            }
        }
    }
    return v4 + v6;
}

QString urlHost(const QHostAddress &address)
{
    // Without the brackets the colons of an IPv6 address would run into the one before the port.
    return address.protocol() == QAbstractSocket::IPv6Protocol
               ? QStringLiteral("[%1]").arg(address.toString())
               : address.toString();
}

} // namespace

QStringList RemoteAddresses(bool network, quint16 port)
{
    QStringList urls;
    if (network) {
        for (const QHostAddress &address : networkAddresses()) {
            urls.append(QStringLiteral("http://%1:%2/").arg(urlHost(address)).arg(port));
        }
    }
    // Comes last, so the first entry is a network address whenever there is one.
    urls.append(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    return urls;
}

bool RemoteHostIsOwn(const QString &host, bool network)
{
    const QString name = host.toLower();
    if (name == QLatin1String("localhost")) {
        return true;
    }
    // QHostAddress reads an IPv6 address without its URL brackets: "[::1]" becomes "::1".
    QString bare = name;
    if (bare.startsWith(u'[') && bare.endsWith(u']')) {
        bare = bare.mid(1, bare.size() - 2);
    }
    // Only parses, without a name lookup; a host name leaves the address null.
    const QHostAddress address(bare);
    if (!address.isNull() && address.isLoopback()) {
        return true;
    }
    if (!network) {
        return false;
    }
    // A written address is decided by the interfaces alone; only names go on to the comparison
    // below.
    if (!address.isNull()) {
        return networkAddresses().contains(address);
    }
    const QString local = QHostInfo::localHostName().toLower();
    // An empty local name must match nothing, or an empty host would pass. On a PC called "hall",
    // the names "hall", "hall.local" and "hall.lan" pass.
    return !local.isEmpty() && (name == local || name == local + QLatin1String(".local") ||
                                name == local + QLatin1String(".lan"));
}
