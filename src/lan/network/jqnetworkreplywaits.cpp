/*
 * Numbers a connection's outgoing requests and pairs each reply with the callbacks waiting for it.
 * add() files a wait under the request's number and starts a one-shot timer, onReply() takes the
 * wait out again, and check() fails the overdue ones when the timer fires and rearms it while
 * waits remain. The number counter has a mutex but the map of waits has none, so the calls that
 * touch the map must not overlap.
 */
#include "lan/network/jqnetworkreplywaits.h"

#include "core/clock.h"
#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lanlog.h"

namespace
{

void logNull(const char *function, const char *member)
{
    qCDebug(lcLan, "%s: %s is null", function, member);
}

} // namespace

// The counter starts one below the range, so the first number handed out is the minimum itself.
// settings is kept by reference and has to outlive this object.
JQNetworkReplyWaits::JQNetworkReplyWaits(JQNetworkConnect *connect, const JQNetworkConnectSettings &settings)
    : connect_(connect), settings_(settings), lastRandomFlag_(settings.randomFlagMinimum - 1)
{
}

qint32 JQNetworkReplyWaits::nextRandomFlag()
{
    QMutexLocker locker(&flagMutex_);
    // The top value of the range counts as foreign to the reply test, so the turn wraps before it.
    if (lastRandomFlag_ < settings_.randomFlagMaximum - 1) {
        ++lastRandomFlag_;
    } else {
        lastRandomFlag_ = settings_.randomFlagMinimum;
    }
    return lastRandomFlag_;
}

bool JQNetworkReplyWaits::isOwnRandomFlag(qint32 randomFlag) const
{
    return settings_.randomFlagMinimum <= randomFlag && randomFlag < settings_.randomFlagMaximum;
}

Clock &JQNetworkReplyWaits::clock() const
{
    return settings_.clock ? *settings_.clock : Clock::system();
}

void JQNetworkReplyWaits::add(qint32 randomFlag, qint64 sentBytes,
                              const JQNetworkSucceedCallback &succeedCallback,
                              const JQNetworkFailCallback &failCallback)
{
    if (!succeedCallback && !failCallback) {
        return;
    }
    // A larger request waits longer, one extra millisecond per full KiB: 10485760 bytes add 10240
    // ms to replyWaitTimeMs. A second wait under the same number replaces the first.
    waits_[randomFlag] = Wait{clock().elapsedMs(), settings_.replyWaitTimeMs + sentBytes / 1024,
                              succeedCallback, failCallback};
    if (checkTimer_ || settings_.replyCheckEnableMs == -1) {
        return;
    }
    auto *timer = new Timer(clock(), connect_);
    timer->setSingleShot(true);
    timer->setInterval(1000);
    QObject::connect(
        timer, &Timer::timeout, connect_, [this]() { check(); }, Qt::DirectConnection);
    checkTimer_ = timer;
    timer->start();
}

void JQNetworkReplyWaits::onReply(const QSharedPointer<JQNetworkPackage> &package)
{
    auto it = waits_.find(package->randomFlag());
    if (it == waits_.end()) {
        return; // late, or never asked for
    }
    const Wait wait = *it;
    if (wait.succeedCallback) {
        if (!settings_.waitReplyPackageSucceedCallback) {
            logNull("onDataTransportPackageReceived", "connectSettings_->waitReplyPackageSucceedCallback");
            return;
        }
        waits_.erase(it);
        settings_.waitReplyPackageSucceedCallback(connect_, package, wait.succeedCallback);
        return;
    }
    // With a fail callback alone, the reply just ends the wait and nothing is called.
    waits_.erase(it);
}

void JQNetworkReplyWaits::failAll()
{
    // Loops over a copy, because a callback may call add() and change the map meanwhile.
    const auto waits = waits_;
    for (const Wait &wait : waits) {
        if (wait.failCallback) {
            wait.failCallback(connect_);
        }
    }
}

void JQNetworkReplyWaits::check()
{
    if (connect_->isMarkedForDeletion()) {
        return;
    }
    if (waits_.isEmpty()) {
        if (checkTimer_) {
            checkTimer_->deleteLater();
            checkTimer_ = nullptr;
        }
        return;
    }

    // Each request has its own wait, so every entry is looked at.
    const qint64 current = clock().elapsedMs();
    for (auto it = waits_.begin(); it != waits_.end();) {
        if (current - it->sendTime <= it->waitMs) {
            ++it;
            continue;
        }
        if (it->failCallback) {
            if (!settings_.waitReplyPackageFailCallback) {
                logNull("onSendPackageCheck", "connectSettings_->waitReplyPackageFailCallback");
                break;
            }
            // The callback is copied out and the entry erased before the call: the callback may
            // change waits_ under the iterator, and an entry still in the map could be failed
            // again.
            const JQNetworkFailCallback failCallback = it->failCallback;
            waits_.erase(it);
            settings_.waitReplyPackageFailCallback(connect_, failCallback);
            if (connect_->isMarkedForDeletion()) {
                return;
            }
            it = waits_.begin(); // the callback may have sent another request
            continue;
        }
        it = waits_.erase(it);
    }

    if (!checkTimer_) {
        return;
    }
    if (!waits_.isEmpty()) {
        checkTimer_->start();
    } else {
        checkTimer_->deleteLater();
        checkTimer_ = nullptr;
    }
}
