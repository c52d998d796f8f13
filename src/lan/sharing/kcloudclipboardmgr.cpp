/*
 * Keeps the mouse values handed to setCrossInfo and turns them into calls on one KCloudClipboard,
 * which it uses without a null check and which has to outlive it. setCrossInfo has to come before
 * startClipboardSession, which refuses a zero RF or key. The device array is built from the stored
 * lists at each publish, so newer lists reach the session with the next one.
 */
#include "lan/sharing/kcloudclipboardmgr.h"

#include "core/clock.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardrules.h"

#include <QHostInfo>

namespace
{

QString testHostName;
bool useTestHostName = false;

} // namespace

KCloudClipboardMgr::KCloudClipboardMgr(KCloudClipboard *session, Clock &clock, QObject *parent)
    : QObject(parent), mSession(session), mClock(clock)
{
    Q_ASSERT(mSession);
    // Step texts carry what peers announced, already escaped; no line break may reach the log.
    connect(mSession, &KCloudClipboard::sigMsg, this, [](const QString &msg) {
        qCDebug(lcLan).noquote() << "KCloudClipboard::sigMsg" << lanlog::lineText(msg);
    });
    connect(mSession, &KCloudClipboard::sigConnectChanged, this,
            [] { qCDebug(lcLan).noquote() << QStringLiteral("连接变化"); });
    connect(mSession, &KCloudClipboard::sigConnectIP, this,
            [](const QString &ip) { qCDebug(lcLan).noquote() << "KCloudClipboard::connectIP" << ip; });
}

KCloudClipboardMgr::~KCloudClipboardMgr() = default;

// Only stores the values: the session keeps its node mark until the next start, while the lists go
// out with the next publishDeviceArray.
void KCloudClipboardMgr::setCrossInfo(quint32 rf, quint32 key, const QList<quint32> &rfList,
                                      const QVector<int> &order)
{
    mRfAddress = rf;
    mPidValue = key;
    mRfAddressList = rfList;
    mOrderList = order;
}

QString KCloudClipboardMgr::localHostName()
{
    return useTestHostName ? testHostName : QHostInfo::localHostName();
}

// Only a null string switches back to the computer's name; an empty but non-null one is used as it
// is, and startClipboardSession then returns false.
void KCloudClipboardMgr::setHostNameForTesting(const QString &name)
{
    testHostName = name;
    useTestHostName = !name.isNull();
}

bool KCloudClipboardMgr::startClipboardSession()
{
    const QString deviceName = localHostName();
    qCDebug(lcLan).noquote() << "rf pid deviceName" << mRfAddress << mPidValue << deviceName;
    if (mRfAddress == 0 || mPidValue == 0 || deviceName.isEmpty()) {
        qCInfo(lcLan).noquote() << "[KCloudClipboard] session not started: RF, key or host name missing";
        return false;
    }
    mSession->setUserInfo(KCloudClipboardRules::nodeMark(mRfAddress, mPidValue, deviceName));
    mSession->begin(1);
    publishDeviceArray();
    // Repeats the announcement 0.5, 1.5 and 3 seconds after the start. Each shot checks isStarted,
    // because the session may have been stopped meanwhile, and reads the lists as they are by
    // then.
    for (const int delay : {500, 1500, 3000}) {
        mClock.singleShot(delay, this, [this] {
            if (mSession->isStarted()) {
                publishDeviceArray();
            }
        });
    }
    return true;
}

bool KCloudClipboardMgr::stopClipboardSession()
{
    mSession->stop();
    return true;
}

bool KCloudClipboardMgr::sendClipboardTo(const QString &address)
{
    if (!mSession->isStarted()) {
        return false;
    }
    return mSession->sendClipboard(address);
}

void KCloudClipboardMgr::publishDeviceArray()
{
    // Unless both lists are filled, nothing is passed on and the session keeps the array it had.
    if (mRfAddressList.isEmpty() || mOrderList.isEmpty()) {
        return;
    }
    mSession->setDeviceArray(KCloudClipboardRules::deviceArrayText(mRfAddressList, mOrderList));
}

bool KCloudClipboardMgr::isClipboardSessionStarted() const
{
    return mSession->isStarted();
}

QString KCloudClipboardMgr::localIp() const
{
    return mSession->localIp();
}
