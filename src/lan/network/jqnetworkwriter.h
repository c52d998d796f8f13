#pragma once

#include "lan/network/jqnetworkconnectsettings.h"

#include <QByteArray>

#include <deque>

class QSslSocket;
class QTcpSocket;

// The bytes one connection writes: packages onto the socket (or the sink of a socketless
// connection), what is still unsent, the pause of reading while a peer leaves our replies unread, and
// the close once everything has gone out.
class JQNetworkWriter
{
public:
    JQNetworkWriter(JQNetworkConnect &connect, QTcpSocket *socket);

    void setSink(const std::function<void(const QByteArray &)> &sink) { sink_ = sink; }
    bool hasOutput() const { return socket_ || sink_; }

    void write(const QSharedPointer<JQNetworkPackage> &package);
    // The socket wrote bytes, in clear or (through TLS) encrypted.
    void onBytesWritten(qint64 bytes);
    void onEncryptedBytesWritten();

    qint64 bytesWaitingToWrite() const { return bytesWaitingToWrite_; }
    qint64 bytesWritten() const { return bytesWritten_; }
    bool isReadingPaused() const { return readingPaused_; }

    // From now on the connection ends as soon as nothing is left unsent.
    void startClosing() { closing_ = true; }
    bool isClosing() const { return closing_; }
    void closeIfSent();

private:
    // Hands what the kernel takes at once straight to it; the bytes it took.
    qint64 sendDirect(const QByteArray &head, const QByteArray &payload);
    // Through TLS: hands the socket what waits, a slice at a time, each encrypted and sent on at once;
    // on a later turn of the event loop.
    void scheduleTlsFeed();
    void feedTls();
    qint64 unsentBytes() const;
    void updateReadingPause();

    JQNetworkConnect &connect_;
    const JQNetworkConnectSettings &settings_;
    QTcpSocket *socket_;
    // The socket when the connection runs through TLS, else null.
    QSslSocket *sslSocket_;
    std::function<void(const QByteArray &)> sink_;
    // Through TLS, the parts not yet handed to the socket, in order, and how much of the first went.
    std::deque<QByteArray> tlsQueue_;
    qint64 tlsQueueOffset_ = 0;
    bool tlsFeedQueued_ = false;
    qint64 bytesWaitingToWrite_ = 0;
    qint64 bytesWritten_ = 0;
    bool readingPaused_ = false;
    bool closing_ = false;
};
