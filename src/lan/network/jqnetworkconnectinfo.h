#pragma once

#include <QHostAddress>
#include <QMutex>

#include <atomic>

// When a connection was made and with whom; read from any thread.
class JQNetworkConnectInfo
{
public:
    JQNetworkConnectInfo();

    qint64 createdTime() const { return createdTime_; }
    // 0 until the connection is made.
    qint64 connectedTime() const { return connectedTime_; }
    void setConnectedTime(qint64 time) { connectedTime_ = time; }

    QHostAddress peerAddress() const;
    void setPeerAddress(const QHostAddress &address);

private:
    const qint64 createdTime_;
    std::atomic<qint64> connectedTime_{0};
    mutable QMutex peerMutex_;
    QHostAddress peerAddress_;
};
