#include "lan/network/jqnetworkwriter.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lanlog.h"

#include <QSslSocket>

#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>

namespace
{

// While reading is paused, the socket keeps at most this much in its own buffer.
constexpr qint64 pausedReadBufferSize = 64 * 1024;

// What a TLS socket is handed at a time. It encrypts all it holds in one go and copies the result
// twice on its way to the kernel: a whole piece, or a window of them, has left the cache between
// those passes; a slice this size has not.
constexpr qint64 tlsSliceBytes = 256 * 1024;

} // namespace

JQNetworkWriter::JQNetworkWriter(JQNetworkConnect &connect, QTcpSocket *socket)
    : connect_(connect), settings_(*connect.connectSettings()), socket_(socket),
      sslSocket_(socket && settings_.tls ? static_cast<QSslSocket *>(socket) : nullptr)
{
}

qint64 JQNetworkWriter::sendDirect(const QByteArray &head, const QByteArray &payload)
{
    // Only in clear, and only while the socket holds nothing unsent: the bytes stay in order, and what
    // the kernel takes now never passes through the socket's write buffer (a copy of every piece into
    // fresh memory).
    if (sslSocket_ || closing_ || socket_->state() != QAbstractSocket::ConnectedState ||
        socket_->bytesToWrite() > 0) {
        return 0;
    }
    const auto descriptor = static_cast<int>(socket_->socketDescriptor());
    if (descriptor < 0) {
        return 0;
    }
    iovec parts[2] = {{const_cast<char *>(head.constData()), static_cast<size_t>(head.size())},
                      {const_cast<char *>(payload.constData()), static_cast<size_t>(payload.size())}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = payload.isEmpty() ? 1 : 2;
    ssize_t sent;
    do {
        sent = ::sendmsg(descriptor, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    // A full socket or an error: the socket's own write takes all of it and reports the error.
    return sent > 0 ? sent : 0;
}

void JQNetworkWriter::write(const QSharedPointer<JQNetworkPackage> &package)
{
    if (socket_) {
        // The socket gathers the parts in its write buffer and sends them together; joining them here
        // first would copy every piece once more.
        QByteArray head = package->headerBytes();
        if (package->metaDataCurrentSize() > 0) {
            head.append(package->metaData());
        }
        const QByteArray payload =
            package->payloadDataCurrentSize() > 0 ? package->payloadData() : QByteArray();
        if (sslSocket_) {
            bytesWaitingToWrite_ += head.size() + payload.size();
            tlsQueue_.push_back(head);
            if (!payload.isEmpty()) {
                tlsQueue_.push_back(payload);
            }
            scheduleTlsFeed();
            updateReadingPause();
            return;
        }
        qint64 sent = sendDirect(head, payload);
        bytesWritten_ += sent;
        if (sent < head.size()) {
            bytesWaitingToWrite_ += head.size() - sent;
            socket_->write(head.constData() + sent, head.size() - sent);
            sent = 0;
        } else {
            sent -= head.size();
        }
        if (sent < payload.size()) {
            bytesWaitingToWrite_ += payload.size() - sent;
            socket_->write(payload.constData() + sent, payload.size() - sent);
        }
        updateReadingPause();
        return;
    }
    const QByteArray buffer = package->toByteArray();
    bytesWaitingToWrite_ += buffer.size();
    if (sink_) {
        sink_(buffer);
        onBytesWritten(buffer.size());
    }
}

void JQNetworkWriter::scheduleTlsFeed()
{
    if (tlsFeedQueued_ || tlsQueue_.empty()) {
        return;
    }
    tlsFeedQueued_ = true;
    // Not from inside the write: a flush can end the connection before it returns, while the request
    // being written has not yet recorded its wait for a reply, which would then never be answered.
    QMetaObject::invokeMethod(
        &connect_,
        [this]() {
            tlsFeedQueued_ = false;
            feedTls();
        },
        Qt::QueuedConnection);
}

void JQNetworkWriter::feedTls()
{
    // Until the handshake is done the socket keeps what it is handed unencrypted: one slice waits
    // there, and the rest follows once it reports that slice written.
    while (!tlsQueue_.empty() && socket_->bytesToWrite() < tlsSliceBytes && socket_->isOpen() &&
           !connect_.isMarkedForDeletion()) {
        const QByteArray &part = tlsQueue_.front();
        const qint64 length = qMin(tlsSliceBytes - socket_->bytesToWrite(), part.size() - tlsQueueOffset_);
        socket_->write(part.constData() + tlsQueueOffset_, length);
        tlsQueueOffset_ += length;
        if (tlsQueueOffset_ == part.size()) {
            tlsQueue_.pop_front();
            tlsQueueOffset_ = 0;
        }
        // Encrypted and on its way to the kernel now, while the slice is in the cache; left to itself
        // the socket would wait for the next turn of the event loop and take everything at once.
        if (sslSocket_->isEncrypted()) {
            sslSocket_->flush();
        }
    }
}

void JQNetworkWriter::onBytesWritten(qint64 bytes)
{
    if (!hasOutput()) {
        qCDebug(lcLan, "onTcpSocketBytesWritten: tcpSocket_ is null");
        return;
    }
    bytesWaitingToWrite_ -= bytes;
    bytesWritten_ += bytes;
    if (socket_) {
        if (sslSocket_) {
            scheduleTlsFeed();
        }
        updateReadingPause();
    }
    if (sslSocket_) {
        // Through TLS the bytes are only encrypted now: the socket reports this before it hands the
        // record on to its plain socket, and a close meanwhile drops the record (a refusal's reply
        // was lost so). The close waits until the plain socket has written it (onEncryptedBytesWritten).
        return;
    }
    closeIfSent();
}

void JQNetworkWriter::onEncryptedBytesWritten()
{
    updateReadingPause();
    closeIfSent();
}

qint64 JQNetworkWriter::unsentBytes() const
{
    // Through TLS the bytes wait encrypted in the socket once they are counted as written.
    return bytesWaitingToWrite_ + (sslSocket_ ? sslSocket_->encryptedBytesToWrite() : 0);
}

void JQNetworkWriter::closeIfSent()
{
    if (closing_ && !connect_.isMarkedForDeletion() && unsentBytes() <= 0) {
        connect_.onReadyToDelete();
    }
}

void JQNetworkWriter::updateReadingPause()
{
    if (connect_.isMarkedForDeletion()) {
        return;
    }
    const qint64 unsent = unsentBytes();
    if (settings_.maximumUnsentBytes >= 0 && unsent > settings_.maximumUnsentBytes) {
        // Not from inside the write: the sender records its reply wait after writing.
        QPointer<JQNetworkConnect> connect(&connect_);
        QMetaObject::invokeMethod(
            &connect_,
            [this, connect]() {
                if (connect && !connect->isMarkedForDeletion() &&
                    unsentBytes() > settings_.maximumUnsentBytes) {
                    connect_.closeForHostileInput("maximumUnsentBytes", unsentBytes());
                }
            },
            Qt::QueuedConnection);
        return;
    }
    const bool pause =
        settings_.maximumUnsentBytesForReading >= 0 && unsent > settings_.maximumUnsentBytesForReading;
    if (pause == readingPaused_) {
        return;
    }
    readingPaused_ = pause;
    // A peer that does not read its replies must not make us read (and answer) more of its requests.
    socket_->setReadBufferSize(pause ? pausedReadBufferSize : 0);
    if (!pause) {
        QMetaObject::invokeMethod(&connect_, &JQNetworkConnect::readReceived, Qt::QueuedConnection);
    }
}
