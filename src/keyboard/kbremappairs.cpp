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

QQuickItem *KBRemapManager::keyByAlias(const QString &alias) const
{
    for (QQuickItem *item : liveKeyItems()) {
        if (item->property("alias").toString() == alias)
            return item;
    }
    return nullptr;
}

bool KBRemapManager::writePair(int type, bool firstPair)
{
    const QStringList letters = keypairs::letters(firstPair);
    QQuickItem *first = keyByAlias(letters.at(0));
    QQuickItem *second = keyByAlias(letters.at(1));
    if (!first || !second) {
        qCDebug(lcKeyboard) << "KBRemapManager::writePair() no key" << letters
                            << "on this layout: pair refused";
        return false;
    }
    const QPointer<QQuickItem> remembered = m_edit.currentKeyItem;
    const int priority = firstPair ? m_pairs->priorityTrigger1() : m_pairs->priorityTrigger2();
    const auto pending = [&](QQuickItem *key, QQuickItem *partner, bool firstKey) {
        QVariantMap info{{field("keyType"), key->property("type").toInt()},
                         {field("keyCode"), key->property("keyCode").toInt()},
                         {field("correlationKeyID"), partner->property("layoutKey").toInt()}};
        if (type == kSocd)
            info.insert(field("priorityTrigger"), keypairs::priorityFlag(firstKey, priority));
        return info;
    };
    // The write may run a nested event loop: hold the caps through it.
    const QPointer<QQuickItem> firstKey = first;
    const QPointer<QQuickItem> secondKey = second;
    m_edit.pendingKeyInfos.insert(type, pending(first, second, true));
    m_edit.type = type;
    m_edit.currentKeyItem = first;
    bool ok = setKeyInfo();
    if (ok && secondKey && firstKey) {
        m_edit.pendingKeyInfos.insert(type, pending(secondKey, firstKey, false));
        m_edit.type = type;
        m_edit.currentKeyItem = secondKey;
        ok = setKeyInfo();
        if (ok) {
            m_edit.currentKeyItem = remembered;
            if (remembered && letters.contains(remembered->property("name").toString())) {
                remembered->setProperty("selected", false);
                m_edit.currentKeyItem.clear();
            }
            return true;
        }
    }
    m_edit.currentKeyItem = remembered;
    return ok;
}

bool KBRemapManager::restoreKeyByName(const QString &name)
{
    QQuickItem *target = nullptr;
    for (QQuickItem *item : liveKeyItems()) {
        if (item->property("name").toString() == name)
            target = item;
    }
    if (!target) {
        qCDebug(lcKeyboard) << "KBRemapManager::restoreKeyByName() no key" << name;
        return false;
    }
    const QPointer<QQuickItem> remembered = m_edit.currentKeyItem;
    m_edit.pendingKeyInfos.insert(kPlain, QVariantMap{{field("code"), target->property("keyCode").toInt()},
                                                      {field("type"), target->property("type").toInt()},
                                                      {field("name"), name},
                                                      {field("url"), QString()}});
    m_edit.type = kPlain;
    m_edit.currentKeyItem = target;
    const bool ok = setKeyInfo();
    m_edit.currentKeyItem = remembered;
    return ok;
}
