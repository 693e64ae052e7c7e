/*
 * Drives a script that starts, pauses, resumes, replicates and stops a server, handing it the same
 * temporary folder with each action. Ports and host are read back from files in that folder. The
 * constructor points two environment variables at the server and the destructor puts the saved
 * values back. standbyText uses the port that startStandby stored, so startStandby comes first.
 */
#include "PrivateCluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
QString clusterScript()
{
    return QDir(QStringLiteral(VESPERON_FIXTURES_DIR)).filePath(QStringLiteral("../pg/cluster"));
}
} // namespace

PrivateCluster::PrivateCluster()
    : m_oldLibrary(qgetenv("VESPERON_TEST_LIBRARY")), m_oldServer(qgetenv("VESPERON_TEST_PG"))
{
    if (!m_state.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // On failure the environment stays untouched, and run() has already set m_error.
    if (!run(QStringLiteral("start"))) {
        return;
    }
    QFile port(QDir(m_state.path()).filePath(QStringLiteral("port")));
    port.open(QIODevice::ReadOnly);
    m_port = port.readAll().trimmed().toInt();
    qputenv("VESPERON_TEST_LIBRARY", "psql");
    qputenv("VESPERON_TEST_PG", m_state.path().toLocal8Bit());
}

PrivateCluster::~PrivateCluster()
{
    // m_state is destroyed only after this body, so the folder still exists for the script.
    run(QStringLiteral("stop"));
    qputenv("VESPERON_TEST_LIBRARY", m_oldLibrary);
    qputenv("VESPERON_TEST_PG", m_oldServer);
}

bool PrivateCluster::pause()
{
    return run(QStringLiteral("pause"));
}

bool PrivateCluster::resume()
{
    return run(QStringLiteral("resume"));
}

bool PrivateCluster::startStandby()
{
    if (!run(QStringLiteral("standby"))) {
        return false;
    }
    QFile port(QDir(m_state.path()).filePath(QStringLiteral("standby_port")));
    port.open(QIODevice::ReadOnly);
    m_standbyPort = port.readAll().trimmed().toInt();
    return m_standbyPort > 0;
}

QString PrivateCluster::standbyText(const QString &dbname) const
{
    QFile host(QDir(m_state.path()).filePath(QStringLiteral("host")));
    host.open(QIODevice::ReadOnly);
    return QStringLiteral("PSQL;host=%1;port=%2;dbname=%3;user=postgres")
        .arg(QString::fromLocal8Bit(host.readAll().trimmed()))
        .arg(m_standbyPort)
        .arg(dbname);
}

bool PrivateCluster::run(const QString &action)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(clusterScript(), {action, m_state.path()});
    // A script that did not start or outlasts two minutes stops at the first condition, so the
    // exit values are read only once it has ended.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        m_error = QStringLiteral("cluster %1: %2").arg(action, QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    // qgetenv gives an empty array for both an unset and an empty variable; m_had tells them
    // apart.
    if (m_had) {
        qputenv(m_name, m_old);
    } else {
        qunsetenv(m_name);
    }
}
