#pragma once

#include "lan/network/jqnetworkconnectsettings.h"

#include <QMap>
#include <QMutex>
#include <QPointer>

class Timer;

// The requests of one connection: the numbers (randomFlag) it gives them and the replies they wait
// for, each failed once its wait has passed.
class JQNetworkReplyWaits
{
public:
    JQNetworkReplyWaits(JQNetworkConnect *connect, const JQNetworkConnectSettings &settings);

    // May be called from any thread.
    qint32 nextRandomFlag();
    bool isOwnRandomFlag(qint32 randomFlag) const;

    // A request of sentBytes bytes went out; it waits for its reply when it has a callback.
    void add(qint32 randomFlag, qint64 sentBytes, const JQNetworkSucceedCallback &succeedCallback,
             const JQNetworkFailCallback &failCallback);
    // The reply to one of ours arrived (late or unasked-for ones are dropped).
    void onReply(const QSharedPointer<JQNetworkPackage> &package);
    // The connection ended: every wait fails. The entries stay until destruction; nothing reads them
    // once the connection is marked.
    void failAll();
    int size() const { return waits_.size(); }
    Clock &clock() const;

private:
    struct Wait {
        qint64 sendTime = 0;
        qint64 waitMs = 0;
        JQNetworkSucceedCallback succeedCallback;
        JQNetworkFailCallback failCallback;
    };

    void check();

    JQNetworkConnect *connect_;
    const JQNetworkConnectSettings &settings_;
    QMutex flagMutex_;
    qint32 lastRandomFlag_ = 0;
    QMap<qint32, Wait> waits_;
    QPointer<Timer> checkTimer_;
};
