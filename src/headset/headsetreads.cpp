/*
 * Collects the headset's version strings into one map, as a task run against the opened device. On
 * a wireless link the receiver is asked first, then the headset itself, and both answers land in
 * the same block.
 */
#include "headset/headsetreads.h"

#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The reply's data when the library answered "code" 1, else nothing.
QVariantMap dataOf(const QVariantMap &reply)
{
    return DeviceReply::ok(reply, DeviceReply::Success::CodeOne) ? DeviceReply::dataMap(reply)
                                                                 : QVariantMap();
}

QVariant settingsBlock(TaskCall &call)
{
    BaseDevice &device = *call.device();
    QVariantMap block;
    if (call.facts().connectType == QLatin1String("wireless")) {
        // On any other link these two keys are absent from the block, not empty.
        const QVariantMap receiver = dataOf(device.getDgFWVersion());
        block.insert(key("CurDongleVersion"), receiver.value(key("Version")).toString());
        block.insert(key("CurDongleTransVersion"), receiver.value(key("VersionSec")).toString());
    }
    // A failed read yields an empty map, so the three keys below are still inserted, each with an
    // empty string.
    const QVariantMap fw = dataOf(device.getFwVersion());
    block.insert(key("CurFWVersion"), fw.value(key("Version")).toString());
    block.insert(key("CurTransparentVersion"), fw.value(key("VersionSec")).toString());
    block.insert(key("CurChipID"), fw.value(key("ChipID")).toString());
    return block;
}

} // namespace

namespace HeadsetReads
{
const TaskKind settingsBlock{41, key("ReadHpSetInfoList"), TaskRules::latestBlock(), {}, &::settingsBlock};
} // namespace HeadsetReads
