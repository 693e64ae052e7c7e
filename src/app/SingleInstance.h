#pragma once

#include <QObject>
#include <QStringList>

// One Vesperon per user: the first start listens on a local socket in the
// user's runtime folder; a later start hands it the files it was asked to
// open and ends, and the first brings its window to the front. The socket is
// the system's own (AF_UNIX): nothing more is loaded for it at start. Only
// the same user's programs are heard.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // At most this much of a hand-over is read.
    static constexpr qint64 kMaxMessageBytes = 256 * 1024;

    // name: the socket's path; empty for the user's default. A name that
    // is not a path is taken in the temporary folder.
    explicit SingleInstance(const QString &name = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Gives files (absolute paths) to the running instance. True when one
    // took them; false when none runs (or it did not answer in time).
    bool handOver(const QStringList &files, int timeoutMs = 3000) const;
    // Becomes the running instance; a socket left by one that crashed is
    // taken over. False when another took the name first.
    bool listen();
    QString name() const { return m_name; }

    static QString defaultName();

signals:
    // A later start asked for the window, with these files.
    void handedOver(const QStringList &files);

private:
    class Connection;
    void accept();

    QString m_name;
    int m_listener = -1;
};
