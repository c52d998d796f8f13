/*
 * Defines the mouse's task kinds, each joining a number, a name, a rule and the function that
 * queries the device. Three of them pass a single library reply through unchanged, and the DPI key
 * read does so with two parameters taken from the call. The settings and performance reads join
 * several replies into one flat map, where a failed part shows up as a default value or a missing
 * key.
 */
#include "mouse/mousereads.h"

#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// The library's getters answer "code" 1 on success.
bool succeeded(const QVariantMap &reply)
{
    return DeviceReply::ok(reply, DeviceReply::Success::CodeOne);
}

// A failed reply gives an invalid QVariant, which the callers' conversions turn into an empty
// string or 0, so one failed query does not spoil the rest of a block.
QVariant dataValue(const QVariantMap &reply, const char *name)
{
    return succeeded(reply) ? DeviceReply::dataMap(reply).value(key(name)) : QVariant();
}

QVariant settingsBlock(TaskCall &call)
{
    BaseDevice &device = *call.device();
    QVariantMap block;
    const QVariantMap fw = device.getFwVersion();
    block.insert(key("CurFWVersion"), dataValue(fw, "Version").toString());
    block.insert(key("CurTransparentVersion"), dataValue(fw, "VersionSec").toString());
    block.insert(key("CurChipID"), dataValue(fw, "ChipID").toString());
    // The receiver is asked only on a wireless connection; otherwise the three dongle keys are
    // absent from the block, not empty.
    if (call.facts().connectType == QLatin1String("wireless")) {
        const QVariantMap receiver = device.getDgFWVersion();
        block.insert(key("CurDongleVersion"), dataValue(receiver, "Version").toString());
        block.insert(key("CurDongleTransVersion"), dataValue(receiver, "VersionSec").toString());
        block.insert(key("curDongleChipID"), dataValue(receiver, "ChipID").toString());
    }
    block.insert(key("SleepTime"), dataValue(device.getSleepTime(), "SleepTime").toInt());
    block.insert(key("SwitchState"), dataValue(device.getLowPowerSwitch(), "SwitchState").toInt());
    return block;
}

QVariant performance(TaskCall &call)
{
    BaseDevice &device = *call.device();
    QVariantMap block;

    block.insert(key("VersionSec"), dataValue(device.getDgFWVersion(), "VersionSec").toString());
    // ConnectType is read from the top level of the device information, not from a nested data
    // map, and without a check of the reply's code.
    block.insert(key("ConnectType"), device.getDeviceInfo().value(key("ConnectType")).toString());

    const QVariantMap rate = device.getReturnRate();
    // Without a report rate the block ends here with -1, an empty list and false, and the
    // remaining queries are not sent.
    if (!succeeded(rate)) {
        block.insert(key("returnRate"), -1);
        block.insert(key("rateVariantList"), QVariantList());
        block.insert(key("rfStrength"), false);
        return block;
    }
    block.insert(key("returnRate"), DeviceReply::dataMap(rate).value(key("ReturnRate")).toInt());

    const QVariantMap modes = device.getSensorModeInfo();
    // DataList lies beside the code in this reply, not inside its data map. On failure the key
    // stays absent, unlike the empty list inserted above.
    if (succeeded(modes))
        block.insert(key("rateVariantList"), modes.value(key("DataList")).toList());

    block.insert(key("rfStrength"), dataValue(device.getRFStrengthenSwitch(), "RFSwitchState").toInt());

    const int keyScanRate = device.getKeyScanRate();
    // -1 means no answer here, so the key is left out and the receiver can tell that from a real
    // value.
    if (keyScanRate != -1)
        block.insert(key("keyScanRate"), keyScanRate);
    const int sendPackageType = device.getSendPackageType();
    if (sendPackageType != -1)
        block.insert(key("SendPackageType"), sendPackageType);
    return block;
}

TaskRule layered()
{
    TaskRule r = TaskRules::latestRead();
    r.tracksLayer = true;
    return r;
}

} // namespace

namespace MouseReads
{

const TaskKind dpiList{20, key("ReadCurDPIListInfo"), TaskRules::latestRead(), {}, [](TaskCall &c) {
                           return QVariant(c.device()->getDPIListInfo());
                       }};
// The leading :: is needed: inside this namespace the plain name would mean the TaskKind being
// defined, not the function above.
const TaskKind settingsBlock{21, key("ReadMsSetInfoList"), TaskRules::latestBlock(), {}, &::settingsBlock};
const TaskKind performance{22, key("ReadMsPerformance"), TaskRules::latestRead(), {}, &::performance};
const TaskKind parameters{23, key("ReadMsParameter"), TaskRules::latestRead(), {}, [](TaskCall &c) {
                              return QVariant(c.device()->getParameterListInfo());
                          }};
const TaskKind dpiLevel{24, key("ReadCurDPILevelInfo"), TaskRules::latestRead(), {}, [](TaskCall &c) {
                            return QVariant(c.device()->getCurDPILevelInfo());
                        }};
const TaskKind dpiKeyList{
    25, key("ReadDPIKeyInfoList"), layered(), {key("Keylist"), key("LayerID")}, [](TaskCall &c) {
        return QVariant(
            c.device()->getDPIKeyInfoList(c.value("Keylist").toList(), c.value("LayerID").toInt()));
    }};

} // namespace MouseReads
