#pragma once

#include "lan/sharing/kclipboardfiles.h"
#include "lan/sharing/klannode.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

struct JQNetworkConnectSettings;

// The texts computers of one mouse announce to each other, and who counts as a peer.
namespace KCloudClipboardRules
{

// The address a node was heard at, empty when none.
QString addressText(const KLanNode &node);
// A node mark cut at its dashes: rf, key, then the host name's parts.
QStringList markParts(const QString &mark);

// "rf-key-host": the RF address as 8 lower-case hex digits, the key in lower-case hex, the host name.
QString nodeMark(quint32 rf, quint32 key, const QString &hostName);

// The RF list as 8 hex digits per address, "-", the order as 2 hex digits per entry (low 8 bits).
QString deviceArrayText(const QList<quint32> &rfList, const QVector<int> &order);

struct DeviceArray {
    bool valid = false;
    QStringList rfStrings;
    QByteArray order;
};
DeviceArray readDeviceArray(const QString &text);

// Keys and RF strings are compared as hex numbers, so "e6f7081" and "0e6f7081" match; a text that is
// no hex number matches only itself.
bool sameRf(const QString &a, const QString &b);
int indexOfRf(const QStringList &rfList, const QString &key);

// The group every computer reading the mouse agrees on: its first non-zero RF entry (0: none).
quint32 groupFromRfBuffer(const QList<quint32> &rfBuffer);

// Addresses of the nodes that may talk to this computer's clipboard servers: every non-self node whose
// group part equals ours or whose key is in the RF list.
QSet<QHostAddress> allowedPeers(const QList<KLanNode> &nodes, const QString &group,
                                const QStringList &rfList);

// Receipt costs disk: why a received file set is not fetched, or empty when it may be. The set's
// entries and bytes are held to the received set's budget (core/budget.h).
constexpr qint64 keptFreeBytes = 1LL * 1024 * 1024 * 1024;
QString fetchRefusal(const KClipboardFiles &files, qint64 freeBytes);
// The bytes the set's files announce; -1 when that passes the received set's budget.
qint64 announcedBytes(const KClipboardFiles &files);

// What the clipboard's servers hold at once of what peers send them: per connection the largest
// message (an image) and a few pieces beside it, and for all connections of the process together, so
// that whatever paired peers send at once costs at most about +150 MB. Past either, the connection
// that would go beyond ends.
constexpr qint64 pendingBytesPerConnection = 80LL * 1024 * 1024;
constexpr qint64 pendingBytesPerProcess = 96LL * 1024 * 1024;
void limitReceiving(JQNetworkConnectSettings &settings);

} // namespace KCloudClipboardRules

// The addresses where paired computers of the mouse announce themselves, with their keys; shared
// between the session (GUI thread) and the TLS checks of the clipboard's connections (transport threads).
class KClipboardAllowList
{
public:
    void set(const QSet<QHostAddress> &addresses);
    bool contains(const QHostAddress &address) const;
    QSet<QHostAddress> addresses() const;

    // The key announced at each address; a connection to or from it must show that key.
    void setKeys(const QHash<QHostAddress, QByteArray> &keys);
    QByteArray keyOf(const QHostAddress &address) const;
    bool hasKey(const QByteArray &key) const;

private:
    mutable QReadWriteLock lock_;
    QSet<QHostAddress> addresses_;
    QHash<QHostAddress, QByteArray> keys_;
};
