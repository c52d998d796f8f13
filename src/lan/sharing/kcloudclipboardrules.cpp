/*
 * Builds and reads the dash-separated hex texts that nodes announce, decides from them whose
 * addresses are allowed, and holds received file sets to size limits. The functions in the
 * namespace keep no state. KClipboardAllowList does: one read-write lock guards its addresses and
 * its keys, which are replaced as wholes, each in its own call.
 */
#include "lan/sharing/kcloudclipboardrules.h"

#include "core/budget.h"
#include "lan/network/jqnetworkconnectsettings.h"

namespace KCloudClipboardRules
{

QString addressText(const KLanNode &node)
{
    return node.matchAddress.isNull() ? QString() : node.matchAddress.toString();
}

QStringList markParts(const QString &mark)
{
    return mark.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// With rf 0x0e6f7081, key 0x1a2b and host "pc-a" the mark is "0e6f7081-1a2b-pc-a", which markParts
// cuts into four parts. The host name goes in last, so a "%1" inside it is not taken for a
// placeholder.
QString nodeMark(quint32 rf, quint32 key, const QString &hostName)
{
    return QStringLiteral("%1-%2-%3").arg(rf, 8, 16, QLatin1Char('0')).arg(key, 0, 16).arg(hostName);
}

QString deviceArrayText(const QList<quint32> &rfList, const QVector<int> &order)
{
    QByteArray rfBytes;
    for (const quint32 rf : rfList) {
        rfBytes.append(char((rf >> 24) & 0xff));
        rfBytes.append(char((rf >> 16) & 0xff));
        rfBytes.append(char((rf >> 8) & 0xff));
        rfBytes.append(char(rf & 0xff));
    }
    QByteArray orderBytes;
    for (const int entry : order) {
        orderBytes.append(char(entry & 0xff));
    }
    return QString::fromLatin1(rfBytes.toHex() + '-' + orderBytes.toHex());
}

// "0e6f70811a2b3c4d-0201" gives the RF strings "0e6f7081" and "1a2b3c4d" and the order bytes 2 and
// 1. Text without a dash stays invalid; an empty RF field is valid with no strings, and a last
// piece under 8 digits is kept.
DeviceArray readDeviceArray(const QString &text)
{
    DeviceArray array;
    const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 2) {
        return array;
    }
    array.valid = true;
    const QString &rfField = parts.at(0);
    for (int offset = 0; offset < rfField.size(); offset += 8) {
        array.rfStrings << rfField.mid(offset, 8).toLower();
    }
    array.order = QByteArray::fromHex(parts.at(1).toLatin1());
    return array;
}

bool sameRf(const QString &a, const QString &b)
{
    bool okA = false;
    bool okB = false;
    const qulonglong numberA = a.toULongLong(&okA, 16);
    const qulonglong numberB = b.toULongLong(&okB, 16);
    if (okA && okB) {
        return numberA == numberB;
    }
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int indexOfRf(const QStringList &rfList, const QString &key)
{
    for (int i = 0; i < rfList.size(); ++i) {
        if (sameRf(rfList.at(i), key)) {
            return i;
        }
    }
    return -1;
}

quint32 groupFromRfBuffer(const QList<quint32> &rfBuffer)
{
    for (const quint32 rf : rfBuffer) {
        if (rf != 0) {
            return rf;
        }
    }
    return 0;
}

QSet<QHostAddress> allowedPeers(const QList<KLanNode> &nodes, const QString &group, const QStringList &rfList)
{
    QSet<QHostAddress> allowed;
    for (const KLanNode &node : nodes) {
        if (node.isSelf) {
            continue;
        }
        const QStringList parts = node.dutyMark.split(QLatin1Char('-'));
        if (parts.size() < 2) {
            continue;
        }
        // Two empty texts count as equal in sameRf, so without the isEmpty check an empty group
        // would match a mark whose first part is empty.
        const bool sameGroup = !group.isEmpty() && sameRf(parts.at(0), group);
        if (!sameGroup && indexOfRf(rfList, parts.at(1)) < 0) {
            continue;
        }
        for (const QHostAddress &address : node.ipList) {
            allowed.insert(address);
        }
    }
    return allowed;
}

qint64 announcedBytes(const KClipboardFiles &files)
{
    const qint64 maximumSetBytes = Budget::of(Budget::Input::ReceivedSet).bytes;
    qint64 total = 0;
    for (const KFileInfo &entry : files.list) {
        if (entry.isDir) {
            continue;
        }
        // Two 32-bit halves: at most 2^64 - 1 per entry, so compare before adding.
        const quint64 size = quint64(entry.size());
        // total never exceeds the maximum, so the difference is not negative. With a maximum of
        // 100 and 60 counted, a file of 50 exceeds the remaining 40 and ends the sum.
        if (size > quint64(maximumSetBytes - total)) {
            return -1;
        }
        total += qint64(size);
    }
    return total;
}

QString fetchRefusal(const KClipboardFiles &files, qint64 freeBytes)
{
    const Budget::Limits &limits = Budget::of(Budget::Input::ReceivedSet);
    const Budget::Check entries = Budget::checkEntries(limits, files.list.size());
    if (!entries.ok()) {
        return entries.logText();
    }
    const qint64 total = announcedBytes(files);
    if (total < 0) {
        return Budget::checkBytes(limits, -1).logText();
    }
    // With 3 GiB free, a set of up to exactly 2 GiB is accepted; with under 1 GiB free the right
    // side is negative and even a set of 0 bytes is refused.
    if (total > freeBytes - keptFreeBytes) {
        return QStringLiteral("%1 bytes, %2 free").arg(total).arg(freeBytes);
    }
    return {};
}

void limitReceiving(JQNetworkConnectSettings &settings)
{
    settings.maximumPendingBytesPerConnection = pendingBytesPerConnection;
    settings.maximumPendingBytesPerProcess = pendingBytesPerProcess;
}

} // namespace KCloudClipboardRules

void KClipboardAllowList::set(const QSet<QHostAddress> &addresses)
{
    QWriteLocker locker(&lock_);
    addresses_ = addresses;
}

bool KClipboardAllowList::contains(const QHostAddress &address) const
{
    QReadLocker locker(&lock_);
    if (addresses_.contains(address)) {
        return true;
    }
    // A peer reached over IPv4 may show up as an IPv4-mapped IPv6 address.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 && addresses_.contains(QHostAddress(v4));
}

QSet<QHostAddress> KClipboardAllowList::addresses() const
{
    QReadLocker locker(&lock_);
    return addresses_;
}

void KClipboardAllowList::setKeys(const QHash<QHostAddress, QByteArray> &keys)
{
    QWriteLocker locker(&lock_);
    keys_ = keys;
}

// Looks an IPv4-mapped address up in its plain IPv4 form, so setKeys has to be given that form. An
// address without a key yields an empty array.
QByteArray KClipboardAllowList::keyOf(const QHostAddress &address) const
{
    QReadLocker locker(&lock_);
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return keys_.value(isV4 ? QHostAddress(v4) : address);
}

bool KClipboardAllowList::hasKey(const QByteArray &key) const
{
    QReadLocker locker(&lock_);
    return std::find(keys_.cbegin(), keys_.cend(), key) != keys_.cend();
}
