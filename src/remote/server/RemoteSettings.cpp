/*
 * Reads and writes the remote's options as three keys under "Remote/"; a missing key gives the
 * default port, or off for the two switches.
 */
#include "remote/server/RemoteSettings.h"

#include "store/AppSettings.h"

#include <QSettings>

RemoteServer::Options LoadRemoteOptions()
{
    QSettings s = AppSettings();
    RemoteServer::Options options;
    bool ok = false;
    const int port = s.value(QStringLiteral("Remote/Port"), RemoteServer::kDefaultPort).toInt(&ok);
    // The range is checked before narrowing: 70000 cast straight to quint16 would become 4464,
    // whereas here it gives the default port, as does text that is no number.
    options.port = ok && port >= 1 && port <= 65535 ? quint16(port) : RemoteServer::kDefaultPort;
    options.network = s.value(QStringLiteral("Remote/Network"), false).toBool();
    options.openStage = s.value(QStringLiteral("Remote/OpenStage"), false).toBool();
    return options;
}

void SaveRemoteOptions(const RemoteServer::Options &options)
{
    QSettings s = AppSettings();
    s.setValue(QStringLiteral("Remote/Port"), int(options.port));
    s.setValue(QStringLiteral("Remote/Network"), options.network);
    s.setValue(QStringLiteral("Remote/OpenStage"), options.openStage);
}
