#include "platform/tolvodevice/virtualdevice.h"

#include <QtMath>

// Mouse operations of the simulated library. State entries:
//   "DpiRange", "DpiStep"   the DPI limits as the device reports them over a receiver or cable, and
//                           over Bluetooth ("DataMap")
//   "SensorModeNames"       {"<report-rate index>": [one label per mode id]}
//   "BatteryLife"           the battery-life text; without it the estimate below is computed
//   "KeyLimits"             {"MaxCodeNum", "MaxModifyNum"} of a key combination ("DataMap")
//   "LowBatteryWarn"        {"State": 0/1}, set by setLowBatteryWarn
// resetToFactory puts the scenario's state back, which the state file then holds.

QVariantMap VirtualMouseCalls::getDpiRange()
{
    return call(QStringLiteral("getDpiRange"), {}, BaseDevice::getDpiRange(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("DpiRange")); });
}

QVariantMap VirtualMouseCalls::getDpiStep()
{
    return call(QStringLiteral("getDpiStep"), {}, BaseDevice::getDpiStep(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("DpiStep")); });
}

QVariantMap VirtualInputCalls::getKeyLimits()
{
    return call(QStringLiteral("getKeyLimits"), {}, BaseDevice::getKeyLimits(),
                [](VirtualDeviceState &d) { return d.reply(QStringLiteral("KeyLimits")); });
}

// A rate without labels answers an empty list: the device knows the rate but names no mode.
QVariantMap VirtualMouseCalls::getSensorModeNames(int rate)
{
    return call(QStringLiteral("getSensorModeNames"), {rate}, BaseDevice::getSensorModeNames(rate),
                [rate](VirtualDeviceState &d) {
                    const QVariantList names = d.state.value(QStringLiteral("SensorModeNames"))
                                                   .toMap()
                                                   .value(QString::number(rate))
                                                   .toList();
                    return QVariantMap{{QStringLiteral("code"), 1}, {QStringLiteral("DataList"), names}};
                });
}

namespace
{
bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Hours of a full charge: 400 h at 125 Hz in the office mode, each doubling of the report rate
// costs a fifth, each mode step a tenth, maximum RF a quarter, each doubling of the key scan rate
// above 1000 Hz a tenth and the efficient protocol a twentieth. Rounded down to 5 h.
int estimatedHours(int rate, int mode, int rfStrength, int keyScanRate, int packetType)
{
    double hours = 400.0 * qPow(0.8, rate) * qPow(0.9, mode);
    if (rfStrength == 1)
        hours *= 0.75;
    if (keyScanRate > 3)
        hours *= qPow(0.9, keyScanRate - 3);
    if (packetType == 0)
        hours *= 0.95;
    return qMax(5, static_cast<int>(hours) / 5 * 5);
}
} // namespace

// Values out of their scales give "" (the page then shows nothing after "~"); -1 for the key scan
// rate and the packet type means the device has none.
QString VirtualMouseCalls::estimateBatteryLife(int rate, int mode, int rfStrength, int keyScanRate,
                                               int packetType)
{
    return call(QStringLiteral("estimateBatteryLife"), {rate, mode, rfStrength, keyScanRate, packetType},
                BaseDevice::estimateBatteryLife(rate, mode, rfStrength, keyScanRate, packetType),
                [=](VirtualDeviceState &d) {
                    if (!inRange(rate, 0, 6) || !inRange(mode, 0, 5) || !inRange(rfStrength, 0, 1) ||
                        !inRange(keyScanRate, -1, 6) || !inRange(packetType, -1, 1))
                        return QString();
                    const auto stated = d.state.constFind(QStringLiteral("BatteryLife"));
                    if (stated != d.state.constEnd())
                        return stated->toString();
                    return QStringLiteral("%1 hours")
                        .arg(estimatedHours(rate, mode, rfStrength, keyScanRate, packetType));
                });
}

bool VirtualMouseCalls::setLowBatteryWarn(bool on)
{
    return call(QStringLiteral("setLowBatteryWarn"), {on}, BaseDevice::setLowBatteryWarn(on),
                [on](VirtualDeviceState &d) {
                    d.merge(QStringLiteral("LowBatteryWarn"), {{QStringLiteral("State"), on ? 1 : 0}});
                    return true;
                });
}

bool VirtualDeviceCore::resetToFactory()
{
    return call(QStringLiteral("resetToFactory"), {}, BaseDevice::resetToFactory(),
                [](VirtualDeviceState &d) {
                    d.state = d.definition.state;
                    d.dirty = true;
                    return true;
                });
}
