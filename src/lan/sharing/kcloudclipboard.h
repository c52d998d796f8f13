#pragma once

#include "lan/sharing/kclipboardendpoints.h"
#include "lan/sharing/kclipboardmousegroup.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/klannode.h"
#include "lan/sharing/klanpairing.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class KLanNodeDll4Qt;
class KOLEClipboardMgr;
class Clock;
class LanKeyring;

// The LAN clipboard session of this computer: announces its node mark and device array, picks one
// peer among the paired computers that see the same mouse and runs a transfer manager towards it. A
// computer of the mouse whose key is not paired is offered for pairing and never connected to.
class KCloudClipboard : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 msgPort = 33333;
    static constexpr quint16 filePort = 34333;

    using PairingRequest = KLanPairingRequest;

    // keyring: this computer's key pair and the computers paired with it.
    // clock runs the presence's check loop, and the pairing's time-outs unless pairingClock is given.
    KCloudClipboard(const QSharedPointer<LanKeyring> &keyring, Clock &clock, QObject *parent = nullptr,
                    Clock *pairingClock = nullptr);
    ~KCloudClipboard() override;

    QSharedPointer<LanKeyring> keyring() const { return mKeyring; }
    QList<PairingRequest> pairingRequests() const { return mPairing.requests(); }
    QHash<QByteArray, KLanPairing::Ended> pairingEnded() const { return mPairing.ended(); }
    // This user chose to pair with a computer shown: starts an attempt with it.
    bool startPairing(const QByteArray &fingerprint);
    // This user saw the same digits on both computers; the pair is made once the other confirms too.
    bool confirmPairing(const QByteArray &fingerprint);
    // This user declines or cancels the attempt under way.
    bool cancelPairing(const QByteArray &fingerprint);
    // Unpins a paired computer: it is no peer any more, and asks again while it announces itself.
    bool forget(const QByteArray &fingerprint);

    void setUserInfo(const QString &mark);
    QString userInfo() const { return mGroup.mark(); }
    void begin(int mode);
    void stop();
    bool isStarted() const { return mIsStarted; }
    bool isConnected() const { return mPeer.connected; }
    QString peerIp() const { return mPeer.ip; }
    void setDeviceArray(const QString &text);
    bool sendClipboard(const QString &ip);
    bool sendClipboard();
    bool sendDeviceArray(const QByteArray &array);
    void connectPeer(const QString &ip);
    QString localIp() const;
    bool beginOleClipboard(const QString &localIp, const QString &peerIp);
    void closeOleClipboard();
    QMap<int, QStringList> deviceMap() const { return mGroup.deviceMap(); }
    QStringList rfList() const { return mGroup.rfList(); }
    QString deviceArray() const { return mGroup.deviceArray(); }
    // The addresses where paired computers of the mouse announce themselves; renewed at each node event.
    QSet<QHostAddress> allowedPeers() const { return mGroup.allowList()->addresses(); }

    // 0 not related, 1 the peer is listed in this computer's array, 2 this computer in the peer's.
    int checkPeerAppData(const QString &text, const QString &key);

signals:
    void sigConnectChanged(bool isConnected, QString remoteIp);
    void sigMsg(QString msg);
    void sigUpdateArray(QByteArray array);
    void sigUpdateDevice(QMap<int, QStringList> buffer);
    void sigUpdateRFBuffer(QStringList buffer, QByteArray array);
    void sigConnectIP(QString ip);
    // A file set from the peer lost files and was not put on the clipboard.
    void sigSetIncomplete(QStringList items, int missing, QString folder);
    void pairingRequestsChanged();

public slots:
    void onLanNodeOnline(const KLanNode &node);
    void onLanNodeOffline(const KLanNode &node);
    void onLanNodeListChanged();

protected:
    // The presence's node table; tests hand in their own.
    virtual QList<KLanNode> lanNodes() const;
    // Starts the LAN node; false leaves the session without one (tests).
    virtual bool startLanNode();
    // This computer's address on the subnet that holds peerIp; empty when none does.
    virtual QString localAddressFor(const QString &peerIp) const;
    virtual KOLEClipboardMgr *createManager(const KClipboardEndpoints &endpoints, int mode);

private:
    // The peer this session runs its transfer manager towards.
    struct Peer {
        QString ip;
        // The address of the peer whose device array lists this computer.
        QString connectIp;
        QByteArray fingerprint;
        bool connected = false;
    };

    void stopLanNode();
    void rebuildDeviceMap();
    void renewAllowList();
    void connectTo(const QString &ip);
    bool isPaired(const KLanNode &node) const;
    KLanNode nodeAt(const QString &ip) const;
    void refreshPairingRequests();
    void onPairedChanged();

    QSharedPointer<LanKeyring> mKeyring;
    Clock &mClock;
    KLanPairing mPairing;
    KClipboardMouseGroup mGroup;
    Peer mPeer;
    KOLEClipboardMgr *mMgr = nullptr;
    QPointer<KLanNodeDll4Qt> mLanNode;
    int mMode = 1;
    bool mIsStarted = false;
};
