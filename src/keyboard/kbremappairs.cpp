// The travel limits that scale the heights of the remap page's RS and SOCD pairs.
#include "core/promptmanager.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
QString field(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

void KBRemapManager::readTravelLimits()
{
    BaseDevice *d = m_links.openDevice();
    if (!d)
        return;
    const QVariantMap reply = d->getDeviceParameter();
    if (reply.value(field("code")).toInt() == 0) {
        qCInfo(lcKeyboard) << "KBRemapManager::readTravelLimits() device parameters not read";
        m_links.toast(QStringLiteral("error"), tr("Failed to get device parameters"));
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
    m_page.pairs->setLimits(travel, data.value(field("MaxTriggerTravel")).toInt(),
                            data.value(field("MinTriggerTravel")).toInt());
}
