#pragma once
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One side of the single-instance link. The first process to take the lock for an id listens on a
// local socket that only its user may reach; later processes send it messages there.
// Wire format: quint32 big-endian length, that many UTF-8 bytes; the listener answers "ack".
class QtLocalPeer : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxMessageBytes = 64 * 1024;

    // An empty id stands for the executable's path.
    explicit QtLocalPeer(QObject *parent = nullptr, const QString &appId = QString());
    ~QtLocalPeer() override;

    // True when another live process holds the id. Otherwise this peer takes the id (once) and
    // starts listening.
    bool isClient();

    // Delivers the message to the process that holds the id and waits up to timeout ms, in all,
    // for its acknowledgement; blocks the calling thread meanwhile (a second start calls it before
    // it has any window). False as soon as the holder is gone: this peer holds the id then
    // (isClient() answers false).
    bool sendMessage(const QString &message, int timeout);

    QString applicationId() const { return m_id; }
    QString lockFilePath() const { return m_lockPath; }
    QString socketPath() const { return m_socketPath; }

signals:
    void messageReceived(const QString &message);

private:
    void receiveConnection();
    void readMessage(QLocalSocket *socket);

    QString m_id;
    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_owner = false;
};
