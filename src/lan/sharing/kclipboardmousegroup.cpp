/*
 * Matches the nodes heard on the LAN against this computer's mark and the RF list, and derives the
 * device map and the allow list from the matches. Both results depend on the RF list, so they have
 * to be rebuilt after it changes. The allow list object is created once and refilled in place, so
 * holders of its pointer see the new content.
 */
#include "lan/sharing/kclipboardmousegroup.h"

using namespace KCloudClipboardRules;

KClipboardMouseGroup::KClipboardMouseGroup() : mAllowList(QSharedPointer<KClipboardAllowList>::create()) {}

bool KClipboardMouseGroup::setMark(const QString &mark)
{
    const QStringList parts = markParts(mark);
    if (parts.size() < 3) {
        return false;
    }
    mRf = parts.at(0);
    mPid = parts.at(1).toLower();
    mMark = mark;
    return true;
}

// The own mark and the device array text stay, so a later start can announce the same mark.
void KClipboardMouseGroup::clear()
{
    mRfList.clear();
    mDeviceMap.clear();
    mAllowList->set({});
    mAllowList->setKeys({});
}

bool KClipboardMouseGroup::isOfTheMouse(const KLanNode &node) const
{
    const QStringList parts = markParts(node.dutyMark);
    if (node.isSelf || parts.size() < 3) {
        return false;
    }
    return (!mRf.isEmpty() && sameRf(parts.at(0), mRf)) || indexOfRf(mRfList, parts.at(1)) >= 0;
}

bool KClipboardMouseGroup::rebuildDeviceMap(const QList<KLanNode> &nodes, const IsPaired &isPaired,
                                            const std::function<QString()> &localIp)
{
    if (mRfList.isEmpty()) {
        return false;
    }
    mDeviceMap.clear();
    for (const KLanNode &node : nodes) {
        const QStringList parts = markParts(node.dutyMark);
        const QString ip = addressText(node);
        // Computers not paired show as asking to pair, not as computers of the mouse.
        if (parts.size() <= 2 || ip.isEmpty() || (!node.isSelf && !isPaired(node))) {
            continue;
        }
        const int i = indexOfRf(mRfList, parts.at(1).toLower());
        if (i < 0) {
            continue;
        }
        // The host name is joined again from the third part on: "my" and "pc" give "my-pc". Of two
        // nodes with the same list index, the later one stays.
        mDeviceMap.insert(i, {ip, parts.mid(2).join(QLatin1Char('-'))});
    }
    if (mDeviceMap.isEmpty()) {
        return false;
    }
    const QString lip = localIp();
    bool mine = lip.isEmpty();
    for (auto it = mDeviceMap.cbegin(); !mine && it != mDeviceMap.cend(); ++it) {
        mine = it.value().value(0) == lip;
    }
    return mine;
}

void KClipboardMouseGroup::renewAllowList(const QList<KLanNode> &nodes, const IsPaired &isPaired)
{
    QSet<QHostAddress> allowed;
    QHash<QHostAddress, QByteArray> keys;
    for (const KLanNode &node : nodes) {
        if (!isPaired(node)) {
            continue;
        }
        // Asked for one node at a time, so that each address can be tied to that node's key.
        const QSet<QHostAddress> addresses = KCloudClipboardRules::allowedPeers({node}, mRf, mRfList);
        for (const QHostAddress &address : addresses) {
            keys.insert(address, node.fingerprint);
        }
        allowed.unite(addresses);
    }
    mAllowList->set(allowed);
    mAllowList->setKeys(keys);
}
