// DPI, report rates and mouse parameters of the simulated library. DPI limits, sensor-mode labels
// and the battery estimate are in virtualmouse.cpp.
#include "platform/tolvodevice/virtualstatereplies.h"

using namespace virtualstate;

// The entry name given here has to match the one setPerformanceMode writes below, or a written
// mode would not be read back. The same holds for the other pairs of reads and writes in these
// lists.
VIRTUAL_STATE_READ(VirtualPerformanceOps, getPerformanceMode, "PerformanceMode")

VIRTUAL_STATE_READ(VirtualPerformanceOps, getDPIListInfo, "DPIListInfo")

VIRTUAL_STATE_READ(VirtualPerformanceOps, getLowPowerSwitch, "LowPowerSwitch")

VIRTUAL_STATE_READ(VirtualPerformanceOps, getSensorModeInfo, "SensorModeInfo")

VIRTUAL_STATE_READ(VirtualPerformanceOps, getRFStrengthenSwitch, "RFStrengthenSwitch")

// The current level is the "CurDpiGear" of the level list that setCurDpiLevel writes.
QVariantMap VirtualPerformanceOps::getCurDPILevelInfo()
{
    // BaseDevice::getCurDPILevelInfo() is an argument, so it has already run by the time call()
    // starts. This is true of every method here that is written in this form.
    return call(QStringLiteral("getCurDPILevelInfo"), {}, BaseDevice::getCurDPILevelInfo(),
                [](VirtualDeviceState &d) {
                    // A missing entry becomes an empty map, so a device without a level list and
                    // one whose list lacks "CurDpiGear" both end in the unsupported reply.
                    const auto it = d.state.constFind(QStringLiteral("DPIListInfo"));
                    const QVariantMap levels = it == d.state.constEnd() ? QVariantMap() : it->toMap();
                    if (!levels.contains(QStringLiteral("CurDpiGear")))
                        return BaseDevice::unsupportedReply();
                    // Only the level itself is answered, not the DPI lists stored beside it, and
                    // its value is passed on as the state holds it.
                    return replyOf(QVariantMap{
                        {QStringLiteral("CurDpiGear"), levels.value(QStringLiteral("CurDpiGear"))}});
                });
}

int VirtualPerformanceOps::getKeyScanRate()
{
    // The -1 matches the value estimateBatteryLife accepts for a device that has no key scan rate;
    // getSendPackageType does the same for the packet type.
    return call(QStringLiteral("getKeyScanRate"), {}, BaseDevice::getKeyScanRate(),
                [](VirtualDeviceState &d) { return plainInt(d, "KeyScanRate", -1); });
}

int VirtualPerformanceOps::getSendPackageType()
{
    return call(QStringLiteral("getSendPackageType"), {}, BaseDevice::getSendPackageType(),
                [](VirtualDeviceState &d) { return plainInt(d, "SendPackageType", -1); });
}

// Each of these setters names a state entry and one field in it. Several share
// "ParameterListInfo", which getParameterListInfo answers as a whole, so a field name changed here
// also changes what that read returns.
VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setPerformanceMode, "PerformanceMode", "ModeID")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setBtnPressDelay, "ParameterListInfo", "BtnPressDelay")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setBtnLiftDelay, "ParameterListInfo", "BtnLiftDelay")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setGlassOver, "ParameterListInfo", "GlassOver")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setSensorAngle, "ParameterListInfo", "SensorAngle")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setMotionSync, "ParameterListInfo", "MotionSync")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setLinearCorrection, "ParameterListInfo", "Linear")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setRippleCorrection, "ParameterListInfo", "Ripple")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setSilentHeight, "ParameterListInfo", "SilentHeight")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setWireless8KSwitch, "ReturnRate", "Wireless8KSwitch")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setCurDpiLevel, "DPIListInfo", "CurDpiGear")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setRFStrengthenSwitch, "RFStrengthenSwitch", "RFSwitchState")

VIRTUAL_STATE_FIELD(VirtualPerformanceOps, setLowPowerSwitch, "LowPowerSwitch", "SwitchState")

QVariantMap VirtualPerformanceOps::getParameterListInfo()
{
    return call(QStringLiteral("getParameterListInfo"), {}, BaseDevice::getParameterListInfo(),
                [](VirtualDeviceState &d) {
                    QVariantMap reply = d.reply(QStringLiteral("ParameterListInfo"));
                    // The sleep time has an entry of its own and joins the parameters only in the
                    // reply. It replaces a "SleepTime" already in the parameter map, and a reply
                    // without "DataMap" is passed on as it is.
                    const auto sleep = d.state.constFind(QStringLiteral("SleepTime"));
                    if (reply.contains(QStringLiteral("DataMap")) && sleep != d.state.constEnd()) {
                        // toMap() gives a copy, so the changed map has to be inserted into the
                        // reply again.
                        QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
                        data.insert(QStringLiteral("SleepTime"),
                                    sleep->toMap().value(QStringLiteral("SleepTime")));
                        reply.insert(QStringLiteral("DataMap"), data);
                    }
                    return reply;
                });
}

QVariantMap VirtualPerformanceOps::getReturnRate()
{
    return call(QStringLiteral("getReturnRate"), {}, BaseDevice::getReturnRate(), [](VirtualDeviceState &d) {
        QVariantMap reply = d.reply(QStringLiteral("ReturnRate"));
        // Without a "DataMap" this map is empty, neither key is found and the reply goes out
        // unchanged.
        QVariantMap data = reply.value(QStringLiteral("DataMap")).toMap();
        // A scenario may state "ReturnRate" apart; otherwise it is the wired rate.
        if (!data.contains(QStringLiteral("ReturnRate")) &&
            data.contains(QStringLiteral("WiredReturnRate"))) {
            // Only the reply is completed, not the state: a stored {"WiredReturnRate": 3} is
            // answered with "ReturnRate" 3 as well.
            data.insert(QStringLiteral("ReturnRate"), data.value(QStringLiteral("WiredReturnRate")));
            reply.insert(QStringLiteral("DataMap"), data);
        }
        return reply;
    });
}

bool VirtualPerformanceOps::setReturnRate(int which, int rate)
{
    return call(QStringLiteral("setReturnRate"), {which, rate}, BaseDevice::setReturnRate(which, rate),
                [which, rate](VirtualDeviceState &d) {
                    QVariantMap values;
                    // 0 selects the wired rate, 1 the wireless rate and -1 both. For example, (-1,
                    // 4) sets all three keys to 4, while (1, 4) sets only "WirelessReturnRate".
                    if (which == 0 || which == -1) {
                        values.insert(QStringLiteral("WiredReturnRate"), rate);
                        // Written together with the wired rate because getReturnRate prefers a
                        // stored "ReturnRate"; without this line a scenario that states one would
                        // go on answering the old rate.
                        values.insert(QStringLiteral("ReturnRate"), rate);
                    }
                    if (which == 1 || which == -1)
                        values.insert(QStringLiteral("WirelessReturnRate"), rate);
                    // Any other selector has collected nothing, so the call is refused before the
                    // state is touched.
                    if (values.isEmpty())
                        return false;
                    d.merge(QStringLiteral("ReturnRate"), values);
                    return true;
                });
}

bool VirtualPerformanceOps::setDPIListInfo(const QVariantMap &info)
{
    // The lambda holds info by reference, so it must not be kept beyond this call.
    return call(QStringLiteral("setDPIListInfo"), {info}, BaseDevice::setDPIListInfo(info),
                [&info](VirtualDeviceState &d) {
                    // The device takes its DPI keys from whatever map it is given.
                    QVariantMap levels;
                    // Only these four keys are taken over. Others in the map are dropped, and a
                    // key the caller left out is not passed to merge as an empty value.
                    for (const char *key : {"DPIListX", "DPIListY", "CurDpiGear", "Size"}) {
                        const QString k = QString::fromLatin1(key);
                        if (info.contains(k))
                            levels.insert(k, info.value(k));
                    }
                    d.merge(QStringLiteral("DPIListInfo"), levels);
                    return true;
                });
}

bool VirtualPerformanceOps::setSensorMode(int index, int value)
{
    return call(QStringLiteral("setSensorMode"), {index, value}, BaseDevice::setSensorMode(index, value),
                [index, value](VirtualDeviceState &d) {
                    // Without the entry the list is empty, so the first accepted index is 0.
                    QVariantList modes = d.state.value(QStringLiteral("SensorModeInfo")).toList();
                    // An index equal to the size is allowed and appends, so the list grows without
                    // gaps: with two modes stored, index 2 adds a third and index 3 is refused.
                    if (index < 0 || index > modes.size())
                        return false;
                    if (index == modes.size())
                        modes.append(value);
                    else
                        modes[index] = value;
                    // modes is a copy of the stored list, so the change counts only once the whole
                    // list is put back.
                    d.put(QStringLiteral("SensorModeInfo"), modes);
                    return true;
                });
}

bool VirtualPerformanceOps::setKeyScanRate(int rate)
{
    return call(QStringLiteral("setKeyScanRate"), {rate}, BaseDevice::setKeyScanRate(rate),
                [rate](VirtualDeviceState &d) {
                    // Stored as a bare number and not as a map with a field, which is the form
                    // getKeyScanRate reads through plainInt. The rate is not checked against a
                    // range.
                    d.put(QStringLiteral("KeyScanRate"), rate);
                    return true;
                });
}

bool VirtualPerformanceOps::setSendPackageType(int type)
{
    return call(QStringLiteral("setSendPackageType"), {type}, BaseDevice::setSendPackageType(type),
                [type](VirtualDeviceState &d) {
                    // A bare number again, to suit the plainInt read in getSendPackageType.
                    d.put(QStringLiteral("SendPackageType"), type);
                    return true;
                });
}

QString VirtualPerformanceOps::getModeText()
{
    // Answers the text itself without a code or "DataMap" around it; a device without the entry
    // gives an empty string.
    return call(QStringLiteral("getModeText"), {}, BaseDevice::getModeText(),
                [](VirtualDeviceState &d) { return d.state.value(entryName("ModeText")).toString(); });
}
