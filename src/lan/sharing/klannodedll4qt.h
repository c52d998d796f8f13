#pragma once

#include "lan/sharing/klannode.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class JQNetworkLan;
class Clock;
class LanKeyring;

// The clipboard's handle on the LAN presence: starts one presence, relays its node callbacks as
// signals (emitted on the presence's thread) and offers the few operations the session needs.
class KLanNodeDll4Qt : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *defaultMulticastGroup = "228.12.23.34";
    static constexpr quint16 defaultBindPort = 12345;
    static constexpr int defaultCheckLoopInterval = 2000;
    static constexpr int defaultLanNodeTimeout = 7000;

    // Takes the group and port from ORVANE_LAN_GROUP and ORVANE_LAN_PORT when they are set. With a
    // keyring every datagram is signed and only signed ones are heard.
    // clock runs the presence's check loop.
    explicit KLanNodeDll4Qt(Clock &clock, const QSharedPointer<LanKeyring> &keyring = {},
                            QObject *parent = nullptr);
    ~KLanNodeDll4Qt() override;

    bool begin(const QString &dutyMark);
    bool stop();
    bool isRunning() const;

    void announceOnline();
    void announceOffline();
    void setAppendData(const QString &text);
    QList<KLanNode> lanNodes() const;
    void printLanNodes() const;

    // Used by the next begin().
    void setMulticastGroupAddress(const QHostAddress &group) { multicastGroupAddress_ = group; }
    QHostAddress multicastGroupAddress() const { return multicastGroupAddress_; }
    void setBindPort(quint16 port) { bindPort_ = port; }
    quint16 bindPort() const { return bindPort_; }
    void setCheckLoopInterval(int milliseconds) { checkLoopInterval_ = milliseconds; }
    int checkLoopInterval() const { return checkLoopInterval_; }
    void setLanNodeTimeout(int milliseconds) { lanNodeTimeout_ = milliseconds; }
    int lanNodeTimeout() const { return lanNodeTimeout_; }
    // The pairing announced with a keyring; 0 announces none, as a computer of the earlier pairing.
    void setPairingVersion(int version) { pairingVersion_ = version; }

signals:
    void lanNodeOnlineCallback(KLanNode node);
    void lanNodeActiveCallback(KLanNode node);
    void lanNodeOfflineCallback(KLanNode node);
    void lanNodeListChangedCallback();

private:
    Clock &mClock;
    QSharedPointer<LanKeyring> mKeyring;
    JQNetworkLan *mLan = nullptr;
    QHostAddress multicastGroupAddress_;
    quint16 bindPort_ = defaultBindPort;
    int checkLoopInterval_ = defaultCheckLoopInterval;
    int lanNodeTimeout_ = defaultLanNodeTimeout;
    int pairingVersion_;
};
