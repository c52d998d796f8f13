#include "device/versionsread.h"

#include "core/devicecapabilities.h"
#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{

// The device needs a moment after opening before its versions can be read.
constexpr int firmwareReadWaitMs = 1000;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The library's getters answer "code" 1 on success.
bool succeeded(const QVariantMap &reply)
{
    return DeviceReply::ok(reply, DeviceReply::Success::CodeOne);
}

// One version reply's data; empty when the read failed.
QVariantMap versionOf(const QVariantMap &reply)
{
    return succeeded(reply) ? DeviceReply::dataMap(reply) : QVariantMap();
}

QVariant firmwareVersions(TaskCall &call)
{
    call.pause(firmwareReadWaitMs);
    BaseDevice &device = *call.device();
    const DeviceFacts &facts = call.facts();
    QVariantMap block;

    auto readReceiver = [&] {
        if (facts.connectType != QLatin1String("wireless") && facts.oldDeviceType != 5 &&
            facts.oldDeviceType != 6)
            return;
        const QVariantMap v = versionOf(device.getDgFWVersion());
        block.insert(key("CurDongleVersion"), v.value(key("Version")).toString());
        block.insert(key("CurDongleTransVersion"), v.value(key("VersionSec")).toString());
        block.insert(key("curDongleChipID"), v.value(key("ChipID")).toString());
    };
    auto readScreen = [&] {
        const bool hasScreen = device.hasScreen();
        block.insert(key("isHaveScreen"), hasScreen);
        if (!hasScreen)
            return;
        const QVariantMap state = device.getScreenState();
        if (succeeded(state)) {
            block.insert(key("curScreenVersion"),
                         DeviceReply::dataMap(state).value(key("Version")).toString());
        } else {
            // "isBootloader": the screen answers from its restore firmware when its state cannot be read.
            const QVariantMap restore = device.getRestoreState();
            block.insert(key("isBootloader"),
                         succeeded(restore) &&
                             DeviceReply::dataMap(restore).value(key("isRestore")).toBool());
            block.insert(key("curScreenVersion"), QString());
        }
    };
    auto readFirmware = [&] {
        QVariantMap reply;
        if (facts.deviceType == 5)
            reply = device.getDgFWVersion();
        else if (facts.deviceType == 4)
            reply = device.getStationVersion();
        else
            reply = device.getFwVersion();
        const QVariantMap v = versionOf(reply);
        block.insert(key("CurFWVersion"), v.value(key("Version")).toString());
        block.insert(key("CurTransparentVersion"), v.value(key("VersionSec")).toString());
        block.insert(key("CurChipID"), v.value(key("ChipID")).toString());
    };

    // These devices answer their own firmware read only after the receiver and screen were asked.
    if (DeviceCapabilities::ofChip(facts.chipType).has(DeviceCapabilities::FirmwareReadLast)) {
        readReceiver();
        readScreen();
        readFirmware();
    } else {
        readFirmware();
        readReceiver();
        readScreen();
    }
    return block;
}

} // namespace

namespace DeviceReads
{
const TaskKind firmwareVersions{11, QStringLiteral("ReadFwVersion"), TaskRule{}, {}, &::firmwareVersions};
} // namespace DeviceReads
