// The readers that assemble an information block from several device reads.
#include "tasks/readdatahandler.h"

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

using DeviceReply::dataMap;

// One version reply as texts; all empty when the read failed.
struct Version {
    QString version;
    QString versionSec;
    QString chipId;
};

// A failed read and a missing field both come out as empty text, so callers can insert the result
// without checking it first.
Version versionOf(const QVariantMap &reply)
{
    if (!succeeded(reply))
        return {};
    const QVariantMap data = dataMap(reply);
    return {data.value(key("Version")).toString(), data.value(key("VersionSec")).toString(),
            data.value(key("ChipID")).toString()};
}

// The three keys go in even when the read failed, then with empty texts, so the block has the same
// shape either way.
void insertVersion(QVariantMap &block, const Version &v)
{
    block.insert(key("CurFWVersion"), v.version);
    block.insert(key("CurTransparentVersion"), v.versionSec);
    block.insert(key("CurChipID"), v.chipId);
}

// With withChip false the chip ID key is left out altogether, as the keyboard and headset blocks
// want it; a failed read would leave it present but empty.
void insertReceiverVersion(QVariantMap &block, const Version &v, bool withChip)
{
    block.insert(key("CurDongleVersion"), v.version);
    block.insert(key("CurDongleTransVersion"), v.versionSec);
    // This key starts with a small c, unlike its two neighbours. Map lookups are case-sensitive,
    // so whoever reads the block must use this exact spelling.
    if (withChip)
        block.insert(key("curDongleChipID"), v.chipId);
}

// A result of 0 can mean a failed read, a missing field or a device that reports 0; the block does
// not tell them apart.
int sleepTimeOf(BaseDevice &device)
{
    const QVariantMap reply = device.getSleepTime();
    return succeeded(reply) ? dataMap(reply).value(key("SleepTime")).toInt() : 0;
}

// "isBootloader": the screen answers from its restore firmware when its state cannot be read.
bool isRestoring(BaseDevice &device)
{
    // A failed read counts as not restoring, because the data is not looked at unless the reply
    // succeeded.
    const QVariantMap reply = device.getRestoreState();
    return succeeded(reply) && dataMap(reply).value(key("isRestore")).toBool();
}

// The match is exact and case-sensitive: "Wireless" or an empty text counts as not wireless.
bool isWireless(const QString &connectType)
{
    return connectType == QLatin1String("wireless");
}

} // namespace

// Builds one block from three steps that each add their own keys to it. The steps are lambdas so
// that the chip type can change the order of the device calls without repeating them.
void ReadDataHandler::readFwVersion()
{
    if (!m_runDevice)
        return;
    BaseDevice &device = *m_runDevice;
    const DeviceCache &cache = m_runCache;
    QVariantMap block;

    auto readReceiver = [&] {
        // The old device type can call for the receiver read by itself: a "wired" device of old
        // type 5 is still asked, one of old type 4 is not. When the test fails the receiver keys
        // are absent, not empty.
        if (isWireless(cache.connectType) || cache.oldDeviceType == 5 || cache.oldDeviceType == 6)
            insertReceiverVersion(block, versionOf(device.getDgFWVersion()), true);
    };
    auto readScreen = [&] {
        const bool hasScreen = device.hasScreen();
        block.insert(key("isHaveScreen"), hasScreen);
        // This leaves the lambda alone; the remaining steps still run and the block is still sent.
        if (!hasScreen)
            return;
        const QVariantMap state = device.getScreenState();
        if (succeeded(state)) {
            block.insert(key("curScreenVersion"), dataMap(state).value(key("Version")).toString());
        } else {
            // The key "isBootloader" exists only after a failed state read, so its absence means
            // the screen answered normally.
            block.insert(key("isBootloader"), isRestoring(device));
            block.insert(key("curScreenVersion"), QString());
        }
    };
    // Device type 5 has its firmware version read with the receiver's call. If such a device is
    // also wireless, that call is made twice, once for the receiver keys and once for the firmware
    // keys.
    auto readFirmware = [&] {
        QVariantMap reply;
        if (cache.deviceType == 5)
            reply = device.getDgFWVersion();
        else if (cache.deviceType == 4)
            reply = device.getStationVersion();
        else
            reply = device.getFwVersion();
        insertVersion(block, versionOf(reply));
    };

    // These devices answer their own firmware read only after the receiver and screen were asked.
    if (cache.chipType == 12) {
        // Only the order of the device calls matters here. The block is sorted by key, so both
        // branches give the same layout.
        readReceiver();
        readScreen();
        readFirmware();
    } else {
        readFirmware();
        readReceiver();
        readScreen();
    }
    emit emitFwVersionChanged(block);
}

void ReadDataHandler::readKBSetInfoList()
{
    if (!m_runDevice)
        return;
    BaseDevice &device = *m_runDevice;
    const DeviceCache &cache = m_runCache;
    QVariantMap block;

    const Version fw = versionOf(device.getFwVersion());
    // The two versions are inserted directly rather than through insertVersion, which would add
    // the chip ID to this block as well.
    block.insert(key("CurFWVersion"), fw.version);
    block.insert(key("CurTransparentVersion"), fw.versionSec);

    // These models report the light controller's version in place of the second firmware version.
    if (cache.deviceName == QLatin1String("Y45") || cache.deviceName == QLatin1String("Y32")) {
        const QVariantMap light = device.getLightMcuVersion();
        QString pid;
        if (succeeded(light)) {
            pid = dataMap(light).value(key("Pid")).toString();
            // A pid of "0" is replaced by a fixed number: "0" becomes "23369", "17" stays "17",
            // and a failed read leaves the text empty.
            if (pid == QLatin1String("0"))
                pid = QStringLiteral("23369");
        }
        // Inserting under an existing key replaces its value, so this must come after the firmware
        // versions. If the light controller's read failed, the second version ends up empty
        // instead of keeping the firmware's.
        block.insert(key("CurTransparentVersion"), versionOf(light).version);
        block.insert(key("LightMCUPid"), pid);
    }

    if (isWireless(cache.connectType))
        insertReceiverVersion(block, versionOf(device.getDgFWVersion()), false);

    // The first test matches any name containing "N200diy", while the second needs the full name.
    // "Y45 Air" is not caught by the exact "Y45" test further up, so it gets no light controller
    // read.
    if (cache.deviceName.contains(QLatin1String("N200diy")) || cache.deviceName == QLatin1String("Y45 Air")) {
        const QVariantMap rate = device.getReturnRate();
        int usbReport = 0;
        if (succeeded(rate)) {
            // Any connect type other than exactly "wired", an empty one included, takes the
            // wireless rate.
            const char *rateKey =
                cache.connectType == QLatin1String("wired") ? "WiredReturnRate" : "WirelessReturnRate";
            usbReport = dataMap(rate).value(key(rateKey)).toInt();
        }
        block.insert(key("UsbReport"), usbReport);
    }

    block.insert(key("SleepTime"), sleepTimeOf(device));
    emit emitKBSetInfoListChanged(block);
}

void ReadDataHandler::readMsSetInfoList()
{
    if (!m_runDevice)
        return;
    BaseDevice &device = *m_runDevice;
    QVariantMap block;

    insertVersion(block, versionOf(device.getFwVersion()));
    if (isWireless(m_runCache.connectType))
        insertReceiverVersion(block, versionOf(device.getDgFWVersion()), true);
    block.insert(key("SleepTime"), sleepTimeOf(device));
    const QVariantMap lowPower = device.getLowPowerSwitch();
    // As with the sleep time, 0 stands both for a failed read and for a reported 0.
    block.insert(key("SwitchState"),
                 succeeded(lowPower) ? dataMap(lowPower).value(key("SwitchState")).toInt() : 0);
    emit emitMsSetInfoListChanged(block);
}

void ReadDataHandler::readMsPerformance(const QVariantMap &request)
{
    if (!m_runDevice)
        return;
    BaseDevice &device = *m_runDevice;
    QVariantMap block;

    // The receiver is asked here whatever the connect type is, and just its second version is
    // kept.
    block.insert(key("VersionSec"), versionOf(device.getDgFWVersion()).versionSec);
    // The connect type comes from the device's information map at this moment, not from the copy
    // in m_runCache.
    block.insert(key("ConnectType"), device.getDeviceInfo().value(key("ConnectType")).toString());

    const QVariantMap rate = device.getReturnRate();
    // The rate read decides about the rest: when it fails, fixed values are filled in and the
    // device is asked nothing more.
    if (!succeeded(rate)) {
        // The value -1 marks the failed read. A successful reply without the field would give 0
        // instead.
        block.insert(key("returnRate"), -1);
        block.insert(key("rateVariantList"), QVariantList());
        block.insert(key("rfStrength"), false);
    } else {
        block.insert(key("returnRate"), dataMap(rate).value(key("ReturnRate")).toInt());

        // The list is taken from the reply itself, not from its data map like the other values. If
        // this read fails the key is left out, whereas a failed rate read gives an empty list.
        const QVariantMap modes = device.getSensorModeInfo();
        if (succeeded(modes))
            block.insert(key("rateVariantList"), modes.value(key("DataList")).toList());

        const QVariantMap rf = device.getRFStrengthenSwitch();
        block.insert(key("rfStrength"), succeeded(rf) ? dataMap(rf).value(key("RFSwitchState")).toInt() : 0);

        const int keyScanRate = device.getKeyScanRate();
        // Here -1 means there is no value, and the key is then left out; 0 is a real value and is
        // passed on. The package type below follows the same rule.
        if (keyScanRate != -1)
            block.insert(key("keyScanRate"), keyScanRate);
        const int sendPackageType = device.getSendPackageType();
        if (sendPackageType != -1)
            block.insert(key("SendPackageType"), sendPackageType);
    }

    if (!isAnswerable(request))
        return;
    emit emitMsPerformanceChanged(block);
}

void ReadDataHandler::readStSetInfoList()
{
    if (!m_runDevice)
        return;
    BaseDevice &device = *m_runDevice;
    QVariantMap block;

    QVariantMap firmware;
    // The chip type picks which call gives the firmware: type 2 uses the station's, types 6, 9 and
    // 11 the receiver's.
    switch (m_runCache.chipType) {
    case 2:
        firmware = device.getStationVersion();
        break;
    case 6:
    case 9:
    case 11:
        firmware = device.getDgFWVersion();
        break;
    default:
        break; // no firmware to read: the keys stay empty
    }
    insertVersion(block, versionOf(firmware));

    const bool hasScreen = device.hasScreen();
    block.insert(key("isHaveScreen"), hasScreen);
    if (hasScreen) {
        const QVariantMap state = device.getScreenState();
        if (succeeded(state)) {
            block.insert(key("curScreenVersion"), dataMap(state).value(key("Version")).toString());
            // The brightness is asked for only after the screen has answered its state. A result
            // of 0 or below leaves the key out, so the block never carries a brightness of 0.
            const int light = device.getScreenLight();
            if (light > 0)
                block.insert(key("screenLight"), light);
        } else {
            block.insert(key("isBootloader"), isRestoring(device));
            block.insert(key("curScreenVersion"), QString());
        }
    }
    emit emitStSetInfoListChanged(block);
}

void ReadDataHandler::readHpSetInfoList()
{
    if (!m_runDevice)
        return;
    BaseDevice &device = *m_runDevice;
    QVariantMap block;

    // The receiver is asked before the headset's own firmware, the reverse of the mouse and
    // keyboard readers. Its chip ID is not reported.
    if (isWireless(m_runCache.connectType))
        insertReceiverVersion(block, versionOf(device.getDgFWVersion()), false);
    insertVersion(block, versionOf(device.getFwVersion()));
    emit emitHpSetInfoListChanged(block);
}
