#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class Clock;
class KCloudClipboard;

// What the cross-screen side drives the LAN clipboard through: keeps the values read from the mouse,
// turns them into the node mark and the device array, starts and stops the session.
class KCloudClipboardMgr : public QObject
{
    Q_OBJECT

public:
    // session: this computer's clipboard session, made once by its owner; clock runs the device
    // array's republishing after a start.
    KCloudClipboardMgr(KCloudClipboard *session, Clock &clock, QObject *parent = nullptr);
    ~KCloudClipboardMgr() override;

    KCloudClipboard *session() const { return mSession; }
    // The time of the cross-screen side as well.
    Clock &clock() const { return mClock; }

    // rf is the group every computer of the mouse shares, key this computer's own receiver RF.
    void setCrossInfo(quint32 rf, quint32 key, const QList<quint32> &rfList, const QVector<int> &order);
    bool startClipboardSession();
    bool stopClipboardSession();
    bool sendClipboardTo(const QString &address);
    void publishDeviceArray();

    bool isClipboardSessionStarted() const;
    QString localIp() const;
    static QString localHostName();
    // Tests set a fixed name; empty goes back to the computer's.
    static void setHostNameForTesting(const QString &name);

private:
    KCloudClipboard *mSession = nullptr;
    Clock &mClock;
    quint32 mRfAddress = 0;
    quint32 mPidValue = 0;
    QList<quint32> mRfAddressList;
    QVector<int> mOrderList;
};
