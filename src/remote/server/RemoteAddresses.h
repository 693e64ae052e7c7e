#pragma once

#include <QString>
#include <QStringList>

// The addresses of the remote's pages: "http://127.0.0.1:4316/" on this PC
// only, else also one per address of the PC's network interfaces that is up
// (IPv4 first; no link-local IPv6, which a phone cannot type).
QStringList RemoteAddresses(bool network, quint16 port);

// Whether host (from a Host or Origin header, without the port) names this
// PC as the server can be reached: the loopback names and addresses, and
// on the network the PC's own addresses and names.
bool RemoteHostIsOwn(const QString &host, bool network);
