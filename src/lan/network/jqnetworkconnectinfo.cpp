/*
 * Takes the creation time once from the wall clock, in milliseconds since the epoch, and locks a
 * mutex around each access to the peer address, which is not an atomic type.
 */
#include "lan/network/jqnetworkconnectinfo.h"

#include <QDateTime>

JQNetworkConnectInfo::JQNetworkConnectInfo() : createdTime_(QDateTime::currentMSecsSinceEpoch()) {}

QHostAddress JQNetworkConnectInfo::peerAddress() const
{
    QMutexLocker locker(&peerMutex_);
    return peerAddress_;
}

void JQNetworkConnectInfo::setPeerAddress(const QHostAddress &address)
{
    QMutexLocker locker(&peerMutex_);
    peerAddress_ = address;
}
