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

int KBRemapManager::heightToLevel(double height) const
{
    return keypairs::heightToLevel(height, m_physicalTravel);
}

int KBRemapManager::levelToHeight(int level) const
{
    return keypairs::levelToHeight(level, m_physicalTravel);
}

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
    setPhysicalTravel(travel);
    setMaxActuationHeight(data.value(field("MaxTriggerTravel")).toInt());
    setMinActuationHeight(data.value(field("MinTriggerTravel")).toInt());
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
    const QPointer<QQuickItem> remembered = m_currentKeyItem;
    const int priority = firstPair ? m_priorityTrigger1 : m_priorityTrigger2;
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
    m_pendingKeyInfos.insert(type, pending(first, second, true));
    m_type = type;
    m_currentKeyItem = first;
    bool ok = setKeyInfo();
    if (ok && secondKey && firstKey) {
        m_pendingKeyInfos.insert(type, pending(secondKey, firstKey, false));
        m_type = type;
        m_currentKeyItem = secondKey;
        ok = setKeyInfo();
        if (ok) {
            m_currentKeyItem = remembered;
            if (remembered && letters.contains(remembered->property("name").toString())) {
                remembered->setProperty("selected", false);
                m_currentKeyItem.clear();
            }
            return true;
        }
    }
    m_currentKeyItem = remembered;
    return ok;
}

bool KBRemapManager::setRS(bool ifSetWOrSKey)
{
    return writePair(kRs, ifSetWOrSKey);
}

bool KBRemapManager::setSOCD(bool ifSetWOrSKey)
{
    return writePair(kSocd, ifSetWOrSKey);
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
    const QPointer<QQuickItem> remembered = m_currentKeyItem;
    m_pendingKeyInfos.insert(kPlain, QVariantMap{{field("code"), target->property("keyCode").toInt()},
                                                 {field("type"), target->property("type").toInt()},
                                                 {field("name"), name},
                                                 {field("url"), QString()}});
    m_type = kPlain;
    m_currentKeyItem = target;
    const bool ok = setKeyInfo();
    m_currentKeyItem = remembered;
    return ok;
}

// A pair is RS or SOCD, never both: switching one on takes the other off, switching off writes the
// keys back to their own codes unless the other function still holds them.
bool KBRemapManager::switchPair(bool on, bool rs, bool firstPair)
{
    bool &own = rs ? (firstPair ? m_rsBtn1On : m_rsBtn2On) : (firstPair ? m_socdBtn1On : m_socdBtn2On);
    bool &other = rs ? (firstPair ? m_socdBtn1On : m_socdBtn2On) : (firstPair ? m_rsBtn1On : m_rsBtn2On);
    if (own == on)
        return false;
    bool stored = on;
    if (on) {
        stored = rs ? setRS(firstPair) : setSOCD(firstPair);
        if (stored && other) {
            other = false;
            if (rs)
                firstPair ? emit socdBtn1OnChanged() : emit socdBtn2OnChanged();
            else
                firstPair ? emit rsBtn1OnChanged() : emit rsBtn2OnChanged();
        }
    } else if (!other) {
        // The switch stays on while either key still carries the pair.
        const QStringList letters = keypairs::letters(firstPair);
        const bool restored = restoreKeyByName(letters.at(0)) && restoreKeyByName(letters.at(1));
        if (!restored) {
            qCInfo(lcKeyboard) << "KBRemapManager: keys" << letters << "not restored, pair stays on";
            stored = true;
        }
    }
    own = stored;
    return true;
}

void KBRemapManager::setRsBtn1On(bool value)
{
    if (switchPair(value, true, true))
        emit rsBtn1OnChanged();
}

void KBRemapManager::setRsBtn2On(bool value)
{
    if (switchPair(value, true, false))
        emit rsBtn2OnChanged();
}

void KBRemapManager::setSocdBtn1On(bool value)
{
    if (switchPair(value, false, true))
        emit socdBtn1OnChanged();
}

void KBRemapManager::setSocdBtn2On(bool value)
{
    if (switchPair(value, false, false))
        emit socdBtn2OnChanged();
}

// Options of a function re-write the pairs that carry it.
void KBRemapManager::setRsQuickTriggerBtnOn(bool value)
{
    if (value == m_rsQuickTriggerBtnOn)
        return;
    m_rsQuickTriggerBtnOn = value;
    emit rsQuickTriggerBtnOnChanged();
    if (m_rsBtn1On)
        setRS(true);
    if (m_rsBtn2On)
        setRS(false);
}

void KBRemapManager::setRsActuationHeight(int value)
{
    if (value == m_rsActuationHeight)
        return;
    m_rsActuationHeight = value;
    emit rsActuationHeightChanged();
    if (m_rsBtn1On)
        setRS(true);
    if (m_rsBtn2On)
        setRS(false);
}

void KBRemapManager::rewriteSocdPairs()
{
    if (m_socdBtn1On)
        setSOCD(true);
    if (m_socdBtn2On)
        setSOCD(false);
}

void KBRemapManager::setSocdQuickTriggerBtnOn(bool value)
{
    if (value == m_socdQuickTriggerBtnOn)
        return;
    m_socdQuickTriggerBtnOn = value;
    emit socdQuickTriggerBtnOnChanged();
    rewriteSocdPairs();
}

void KBRemapManager::setSocdActuationHeight(int value)
{
    if (value == m_socdActuationHeight)
        return;
    m_socdActuationHeight = value;
    emit socdActuationHeightChanged();
    rewriteSocdPairs();
}

void KBRemapManager::setSocdMode(int value)
{
    if (value == m_socdMode)
        return;
    m_socdMode = value;
    emit socdModeChanged();
    rewriteSocdPairs();
}

void KBRemapManager::setSimultaneousTriggerBtnOn(bool value)
{
    if (value == m_simultaneousTriggerBtnOn)
        return;
    m_simultaneousTriggerBtnOn = value;
    emit simultaneousTriggerBtnOnChanged();
    rewriteSocdPairs();
}

void KBRemapManager::setPriorityTrigger1(int value)
{
    if (value == m_priorityTrigger1)
        return;
    m_priorityTrigger1 = value;
    emit priorityTrigger1Changed();
    if (m_socdBtn1On)
        setSOCD(true);
}

void KBRemapManager::setPriorityTrigger2(int value)
{
    if (value == m_priorityTrigger2)
        return;
    m_priorityTrigger2 = value;
    emit priorityTrigger2Changed();
    if (m_socdBtn2On)
        setSOCD(false);
}
