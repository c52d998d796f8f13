/*
 * Ends connections that stall, with three separate waits. The connect and partial package waits
 * are timers owned by the connection, which the connection starts and stops as its state changes;
 * the silence wait runs on the settings' clock and is judged by one flag when it ends. Each
 * handler first checks that the connection is not already marked for deletion.
 */
#include "lan/network/jqnetworkconnecttimeouts.h"

#include "core/clock.h"
#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lanlog.h"

#include <QTimer>

// settings_ is a reference, not a copy: the settings object must outlive this one.
JQNetworkConnectTimeouts::JQNetworkConnectTimeouts(JQNetworkConnect &connect)
    : connect_(connect), settings_(*connect.connectSettings())
{
}

void JQNetworkConnectTimeouts::startConnectTimeout()
{
    // A second start leaves the running timer and its deadline as they are.
    if (connectTimer_) {
        qCDebug(lcLan) << "startTimerForConnectToHostTimeOut: error, timer already started";
        return;
    }
    if (settings_.connectTimeoutMs == -1) {
        return;
    }
    auto *timer = new QTimer(&connect_);
    timer->setSingleShot(true);
    timer->setInterval(settings_.connectTimeoutMs);
    QObject::connect(
        timer, &QTimer::timeout, &connect_, [this]() { onConnectTimeout(); }, Qt::DirectConnection);
    connectTimer_ = timer;
    timer->start();
}

void JQNetworkConnectTimeouts::stopConnectTimeout()
{
    if (connectTimer_) {
        // The timer lives until the event loop deletes it; with the pointer null,
        // onConnectTimeout() ignores a late shot.
        connectTimer_->deleteLater();
        connectTimer_ = nullptr;
    }
}

void JQNetworkConnectTimeouts::onConnectTimeout()
{
    if (connect_.isMarkedForDeletion()) {
        return;
    }
    if (!connectTimer_) {
        qCDebug(lcLan, "onTcpSocketConnectToHostTimeOut: timerForConnectToHostTimeOut_ is null");
        return;
    }
    if (!settings_.connectToHostTimeoutCallback) {
        qCDebug(lcLan,
                "onTcpSocketConnectToHostTimeOut: connectSettings_->connectToHostTimeoutCallback is null");
        return;
    }
    settings_.connectToHostTimeoutCallback(&connect_);
    connect_.onReadyToDelete();
}

void JQNetworkConnectTimeouts::startSilenceTimeout()
{
    if (settings_.silentConnectionTimeoutMs < 0) {
        return;
    }
    Clock &clock = settings_.clock ? *settings_.clock : Clock::system();
    // This wait is not cancelled when a byte comes: the flag is read at its end, and one byte
    // received by then is enough to keep the connection.
    clock.singleShot(settings_.silentConnectionTimeoutMs, &connect_, [this] {
        if (receivedAnyByte_ || connect_.isMarkedForDeletion()) {
            return;
        }
        if (lanlog::allowPeerLine("silentConnection")) {
            qCInfo(lcLan, "JQNetworkConnect: %s sent nothing for %d ms, closed",
                   qUtf8Printable(connect_.peerAddress().toString()), settings_.silentConnectionTimeoutMs);
        }
        connect_.close();
    });
}

void JQNetworkConnectTimeouts::updatePartialPackageTimeout(bool holding)
{
    // Each call with holding true starts the full wait anew: with 20000 ms, calls at 0 and at
    // 15000 ms move the end to 35000 ms.
    if (connect_.isMarkedForDeletion() || !holding || settings_.partialPackageTimeoutMs < 0) {
        if (partialPackageTimer_) {
            partialPackageTimer_->stop();
        }
        return;
    }
    if (!partialPackageTimer_) {
        partialPackageTimer_ = new QTimer(&connect_);
        partialPackageTimer_->setSingleShot(true);
        QObject::connect(
            partialPackageTimer_.data(), &QTimer::timeout, &connect_, [this]() { onPartialPackageTimeout(); },
            Qt::DirectConnection);
    }
    partialPackageTimer_->start(settings_.partialPackageTimeoutMs);
}

void JQNetworkConnectTimeouts::onPartialPackageTimeout()
{
    // While reading is paused, missing bytes say nothing about the peer. The single-shot timer
    // then stays stopped until updatePartialPackageTimeout(true) starts it again.
    if (connect_.isMarkedForDeletion() || connect_.writer_.isReadingPaused()) {
        return;
    }
    if (connect_.files_.isWaitingForDisk()) {
        // Our disk is behind, not the peer: the next piece requests wait for it.
        partialPackageTimer_->start(settings_.partialPackageTimeoutMs);
        return;
    }
    if (lanlog::allowPeerLine("partialPackageTimeOut")) {
        qCInfo(lcLan, "JQNetworkConnect: closing connection, no byte of an unfinished package for %d ms",
               settings_.partialPackageTimeoutMs);
    }
    connect_.onReadyToDelete();
}
