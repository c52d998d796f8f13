#pragma once

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>

class Clock;
class Timer;
class JQNetworkThreadPool;
class LanKeyring;
class MulticastSocketOptions;
class QJsonObject;
class QTimer;
class QUdpSocket;

// One computer heard on the LAN.
struct JQNetworkLanNode {
    QString nodeMarkSummary;
    QString dutyMark;
    int dataPackageIndex = 0;
    qint64 lastActiveTime = 0;
    QList<QHostAddress> ipList;
    QVariant appendData;
    QHostAddress matchAddress;
    bool isSelf = false;
    // With signed presence: the SHA-256 of the node's public key and its certificate (DER), both proven
    // by the signature of its datagrams; empty otherwise.
    QByteArray fingerprint;
    QByteArray certificate;
    // The pairing the node speaks (LanCrypto::pairingVersion); 0 when its datagrams name none.
    int pairingVersion = 0;

    void print() const;
};

// One usable local IPv4 address.
struct JQNetworkLanAddressEntry {
    QHostAddress ip;
    QHostAddress netmask;
    QHostAddress broadcast;
    QHostAddress ipSegment;
    bool isVirtual = false;
    QString interfaceHumanReadableName;
    QString interfaceName;
    int interfaceIndex = 0;
};

// What the address scan reads of one network interface; QNetworkInterface cannot be built by hand,
// so tests describe their interfaces with this.
struct JQNetworkLanInterface {
    QString humanReadableName;
    QString name;
    QString hardwareAddress;
    int index = 0;
    QNetworkInterface::InterfaceFlags flags;
    QList<QNetworkAddressEntry> addressEntries;
};

struct JQNetworkLanSettings {
    QString dutyMark;
    QHostAddress multicastGroupAddress;
    quint16 bindPort = 0;
    int checkLoopInterval = 10000;
    int lanNodeTimeout = 60000;
    // Runs the check loop; null: the system clock.
    Clock *clock = nullptr;

    std::function<void(const JQNetworkLanNode &)> lanNodeOnlineCallback;
    std::function<void(const JQNetworkLanNode &)> lanNodeActiveCallback;
    std::function<void(const JQNetworkLanNode &)> lanNodeOfflineCallback;
    std::function<void()> lanNodeListChangedCallback;

    int globalThreadCount = 1;

    // Any host on the LAN can send datagrams: foreign nodes beyond this are ignored (this node's own
    // entry does not count), and at most this many newcomers are answered per check loop.
    int maximumNodes = 64;
    int maximumRepliesPerInterval = 10;

    // The interfaces the address scan reads; empty: the system's.
    std::function<QList<JQNetworkLanInterface>()> interfaceProvider;
    // The multicast socket options; null: the system's.
    QSharedPointer<MulticastSocketOptions> socketOptions;

    // When set, every datagram sent carries this computer's certificate and key fingerprint and is
    // signed with its key, and every datagram heard must be: one whose signature fails, or whose
    // fingerprint is not that of the key it carries, is dropped. Without it the format is the plain one.
    QSharedPointer<LanKeyring> keyring;
    // With a keyring and above 0: announced as "pairingVersion", covered by the signature.
    int pairingVersion = 0;
};

// Presence on the LAN: announces this node by UDP to a multicast group and to the broadcast address
// of every local network, and keeps the table of the nodes it hears. All network work and every
// callback run on one thread of a process-wide pool.
class JQNetworkLan : public QObject
{
    Q_OBJECT

public:
    explicit JQNetworkLan(const QSharedPointer<JQNetworkLanSettings> &settings);
    ~JQNetworkLan() override;

    JQNetworkLan(const JQNetworkLan &) = delete;
    JQNetworkLan &operator=(const JQNetworkLan &) = delete;

    static QSharedPointer<JQNetworkLan> createLan(const QHostAddress &multicastGroupAddress,
                                                  const quint16 &bindPort, const QString &dutyMark);

    // Binds, joins the group and starts the check loop; true when bound and joined. Only the first
    // call on an object does anything; later ones return false.
    bool begin();

    // Copies of all nodes in key order; any thread.
    QList<JQNetworkLanNode> lanNodes();

    // These three are handed to the LAN thread in call order; any thread.
    void setAppendData(const QVariant &appendData);
    void announceOnline();
    void announceOffline();

    // No callback runs once this returns; for an owner that goes before this object does.
    void detachCallbacks();

    static QList<JQNetworkLanAddressEntry> lanAddressEntries();
    static QList<JQNetworkLanAddressEntry> lanAddressEntries(const QList<JQNetworkLanInterface> &interfaces);
    static QList<JQNetworkLanInterface> systemInterfaces();

    static bool isVirtualInterface(const QNetworkInterface &interface);
    static bool isVirtualInterface(const QString &humanReadableName, const QString &hardwareAddress);
    static bool isHostAdapterMac(const QString &mac);
    static QString firstLocalIPv4Address();

    // The first address of ipList that lies in the network of a non-virtual entry, or is 127.0.0.1.
    static QHostAddress findMatchAddress(const QList<JQNetworkLanAddressEntry> &addressEntries,
                                         const QList<QHostAddress> &ipList);

private:
    void runOnLanThread(const std::function<void()> &callback);
    void refreshLanAddressEntries();
    bool refreshUdpSocket();
    QByteArray makeData(bool requestOffline, bool requestFeedback);
    QHostAddress findMatchAddress(const QList<QHostAddress> &ipList) const;
    void sendOnline();
    void sendToEveryNetwork(const QByteArray &data);
    void sendOffline();
    void sendReply(const QHostAddress &matchAddress);
    void onCheckLoop();
    void onUdpSocketReadyRead();
    void readPendingDatagrams(QUdpSocket &socket);
    void processDatagram(const QByteArray &data, const QHostAddress &sender);
    // With a keyring: the datagram's key, proven by its signature; false when it proves none.
    bool readProof(const QJsonObject &object, QByteArray *fingerprint, QByteArray *certificate) const;
    void writeDatagram(const QByteArray &data, const QHostAddress &address);

    void notifyOnline(const JQNetworkLanNode &node);
    void notifyActive(const JQNetworkLanNode &node);
    void notifyOffline(const JQNetworkLanNode &node);
    void notifyListChanged();

    const QSharedPointer<JQNetworkLanSettings> settings_;
    QSharedPointer<MulticastSocketOptions> socketOptions_;
    QSharedPointer<JQNetworkThreadPool> threadPool_;
    int threadIndex_ = -1;
    bool begun_ = false;

    // Used on the LAN thread only.
    QSharedPointer<QUdpSocket> udpSocket_;
    QList<JQNetworkLanAddressEntry> addressEntries_;
    QVariant appendData_;
    QSharedPointer<Timer> timer_;
    int checkLoopCounter_ = -1;
    int dataPackageIndex_ = 0;
    int repliesThisInterval_ = 0;
    bool callbacksDetached_ = false;
    QSet<QHostAddress> unprovenSenders_;

    QString nodeMarkSummary_;
    // This node's, with a keyring: sent in every datagram.
    QByteArray certificateDer_;
    QByteArray fingerprint_;

    QMutex mutex_; // guards lanNodes_
    QMap<QString, JQNetworkLanNode> lanNodes_;
};
