#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of one test's own (tests/pg/cluster), for what needs
// the server to go away and come back. While it lives, TestLibrary makes its
// libraries on it; the environment is put back and the server removed with
// the object.
class PrivateCluster
{
public:
    PrivateCluster();
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster &) = delete;
    PrivateCluster &operator=(const PrivateCluster &) = delete;

    // Empty when the server runs; else why it could not be started.
    QString error() const { return m_error; }
    int port() const { return m_port; }

    // Stops the server, keeping its files; starts it again on the same port.
    bool pause();
    bool resume();

    // Starts a hot standby of the server (a replica that follows it, as a
    // second site reads one); false, with error(), when it could not.
    bool startStandby();
    // The connect text of database dbname on the standby.
    QString standbyText(const QString &dbname) const;

private:
    bool run(const QString &action);

    QTemporaryDir m_state;
    QString m_error;
    int m_port = 0;
    int m_standbyPort = 0;
    QByteArray m_oldLibrary;
    QByteArray m_oldServer;
};

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};
