// RS and SOCD key pairs of the remap page, and the travel limits that scale their heights.
#include "core/promptmanager.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keypairs.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
constexpr int kPlain = 1;
constexpr int kRs = 13;
constexpr int kSocd = 14;

QString field(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

void KBRemapManager::readTravelLimits()
{
    BaseDevice *d = device();
    if (!d)
        return;
    const QVariantMap reply = d->getDeviceParameter();
    if (reply.value(field("code")).toInt() == 0) {
        qCInfo(lcKeyboard) << "KBRemapManager::readTravelLimits() device parameters not read";
        toast(QStringLiteral("error"), tr("Failed to get device parameters"));
        return;
    }
    const QVariantMap data = reply.value(field("DataMap")).toMap();
    const int travel = data.value(field("PhysicalTravel")).toInt();
    // Levels divide by the travel: a device answering none keeps the limits it had.
    if (travel <= 0) {
        qCInfo(lcKeyboard) << "KBRemapManager::readTravelLimits() no physical travel in" << data
                           << "- limits kept";
        return;
    }
    m_pairs->setLimits(travel, data.value(field("MaxTriggerTravel")).toInt(),
                       data.value(field("MinTriggerTravel")).toInt());
}

int KBRemapManager::keyByAlias(const QString &alias) const
{
    for (int cap = 0; cap < keyCount(); ++cap) {
        if (capValue(cap, "alias").toString() == alias)
            return cap;
    }
    return -1;
}

bool KBRemapManager::writePair(int type, bool firstPair)
{
    const QStringList letters = keypairs::letters(firstPair);
    const int first = keyByAlias(letters.at(0));
    const int second = keyByAlias(letters.at(1));
    if (first < 0 || second < 0) {
        qCDebug(lcKeyboard) << "KBRemapManager::writePair() no key" << letters
                            << "on this layout: pair refused";
        return false;
    }
    const int remembered = m_edit.currentKey;
    const int priority = firstPair ? m_pairs->priorityTrigger1() : m_pairs->priorityTrigger2();
    const auto pending = [&](int key, int partner, bool firstKey) {
        QVariantMap info{{field("keyType"), capValue(key, "type").toInt()},
                         {field("keyCode"), capValue(key, "keyCode").toInt()},
                         {field("correlationKeyID"), capValue(partner, "layoutKey").toInt()}};
        if (type == kSocd)
            info.insert(field("priorityTrigger"), keypairs::priorityFlag(firstKey, priority));
        return info;
    };
    m_edit.pendingKeyInfos.insert(type, pending(first, second, true));
    m_edit.type = type;
    m_edit.currentKey = first;
    bool ok = setKeyInfo();
    // The write may run a nested event loop: the caps may be gone after it.
    if (ok && isKey(second) && isKey(first)) {
        m_edit.pendingKeyInfos.insert(type, pending(second, first, false));
        m_edit.type = type;
        m_edit.currentKey = second;
        ok = setKeyInfo();
        if (ok) {
            m_edit.currentKey = remembered;
            if (isKey(remembered) && letters.contains(capValue(remembered, "name").toString())) {
                setCapValue(remembered, "selected", false);
                m_edit.currentKey = -1;
            }
            return true;
        }
    }
    m_edit.currentKey = remembered;
    return ok;
}

bool KBRemapManager::restoreKeyByName(const QString &name)
{
    int target = -1;
    for (int cap = 0; cap < keyCount(); ++cap) {
        if (capValue(cap, "name").toString() == name)
            target = cap;
    }
    if (target < 0) {
        qCDebug(lcKeyboard) << "KBRemapManager::restoreKeyByName() no key" << name;
        return false;
    }
    const int remembered = m_edit.currentKey;
    m_edit.pendingKeyInfos.insert(kPlain, QVariantMap{{field("code"), capValue(target, "keyCode").toInt()},
                                                      {field("type"), capValue(target, "type").toInt()},
                                                      {field("name"), name},
                                                      {field("url"), QString()}});
    m_edit.type = kPlain;
    m_edit.currentKey = target;
    const bool ok = setKeyInfo();
    m_edit.currentKey = remembered;
    return ok;
}
