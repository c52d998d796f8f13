#include "qtlocalpeer.h"

#include "core/applog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

namespace
{
const QByteArray ack = QByteArrayLiteral("ack");
constexpr int headerBytes = 4;
// A client that connects but never finishes its message is dropped after this.
constexpr int idleClientMs = 5000;
// sockaddr_un holds 108 bytes including the terminating zero.
constexpr int maxSocketPath = 107;

QString runtimeFolder()
{
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QFileInfo(dir).isDir())
        return dir;
    return QDir::tempPath();
}
} // namespace

QtLocalPeer::QtLocalPeer(QObject *parent, const QString &appId)
    : QObject(parent), m_id(appId.isEmpty() ? QCoreApplication::applicationFilePath() : appId)
{
    // Per user: two users of one machine each get their own instance.
    const QByteArray key = m_id.toUtf8() + '\n' + QByteArray::number(qulonglong(::getuid()));
    const QString name =
        QStringLiteral("orvane-") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(24));
    QString folder = runtimeFolder();
    if ((folder + QLatin1Char('/') + name + QStringLiteral(".sock")).size() > maxSocketPath)
        folder = QDir::tempPath();
    m_lockPath = folder + QLatin1Char('/') + name + QStringLiteral(".lock");
    m_socketPath = folder + QLatin1Char('/') + name + QStringLiteral(".sock");
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a dead holder makes the lock stale: a live but frozen instance keeps it however long.
    m_lock->setStaleLockTime(0);
}

QtLocalPeer::~QtLocalPeer() = default;

bool QtLocalPeer::isClient()
{
    if (m_owner)
        return false;
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return true;
        // No way to tell whether another instance runs: better one instance too many than none.
        qCCritical(lcApp).noquote() << "QtLocalPeer::isClient() cannot create" << m_lockPath
                                    << "- starting without the single-instance lock";
    }
    m_owner = true;

    // We hold the lock, so a socket left at this path belongs to a dead instance.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath))
        qCCritical(lcApp).noquote() << "QtLocalPeer::isClient() cannot listen on" << m_socketPath << ':'
                                    << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection);
    return false;
}

bool QtLocalPeer::sendMessage(const QString &message, int timeout)
{
    if (!isClient())
        return false;
    const QByteArray payload = message.toUtf8();
    if (payload.size() > MaxMessageBytes) {
        qCCritical(lcApp) << "QtLocalPeer::sendMessage() message too long:" << payload.size() << "bytes";
        return false;
    }

    // Blocking waits, bounded by the deadline: only a second start calls this, before it has any
    // window or event loop, so nothing else waits on its thread.
    Q_ASSERT(QGuiApplication::topLevelWindows().isEmpty());
    const QDeadlineTimer deadline(timeout);
    auto remaining = [&deadline] { return int(qMax<qint64>(0, deadline.remainingTime())); };
    QLocalSocket socket;
    // The holder may have taken the lock but not be listening yet, or be ending (no longer
    // listening, still holding the lock): retry until the deadline, and stop once it is gone.
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(remaining()))
            break;
        if (deadline.hasExpired() || !isClient())
            return false;
        QThread::msleep(qMin(100, remaining()));
    }

    uchar header[headerBytes];
    qToBigEndian(quint32(payload.size()), header);
    socket.write(reinterpret_cast<const char *>(header), headerBytes);
    socket.write(payload);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining()))
            return false;
    }
    while (socket.bytesAvailable() < ack.size()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remaining()))
            return false;
    }
    return socket.read(ack.size()) == ack;
}

void QtLocalPeer::receiveConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        QTimer::singleShot(idleClientMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        readMessage(socket);
    }
}

void QtLocalPeer::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < headerBytes)
        return;
    uchar header[headerBytes];
    socket->peek(reinterpret_cast<char *>(header), headerBytes);
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length > quint32(MaxMessageBytes)) {
        qCCritical(lcApp) << "QtLocalPeer::readMessage() refused a message of" << length << "bytes";
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (socket->bytesAvailable() < headerBytes + qint64(length))
        return;
    // One message per connection.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->skip(headerBytes);
    const QString message = QString::fromUtf8(socket->read(length));
    socket->write(ack);
    socket->disconnectFromServer();
    emit messageReceived(message);
}
