#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The remote's web pages, served from the program's resources by a fixed
// table: no part of a request path ever reaches the file system.
struct RemotePage
{
    QByteArray content;
    QByteArray mimeType;
};

std::optional<RemotePage> RemotePageAt(const QString &path);

// The Content-Security-Policy every page goes with: nothing from outside,
// no inline script or style, no framing.
QByteArray RemotePageSecurityPolicy();
