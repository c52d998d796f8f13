#include "platform/tolvodevice/virtualdevice.h"

// Headset sound over state entries named after the getters without "get":
//   plain values   "MainVolume", "LeftVolume", "RightVolume", "LockVolState", "EQState",
//                  "VirtualBassState", "VirtualBassLevel", "VirtualBassCutOffFrequency",
//                  "AudioBrilliantState", "AudioBrilliantLevel", "SurroundOnOff", "SpatialAudioOnOff",
//                  "VirtualSurroundOnOff", "SurroundSync", "RoomType", "XearSurroundMode", "GfsControl",
//                  "MicOnOff", "ENCState", "ENCIntensity", "MagicOnOff", "MagicType", "MicInput",
//                  "MicSensitivityOnOff", "MicSensitivity": a getter without its entry answers -1;
//   "EqValues"     ten band gains, set one band at a time;
//   "SurroundValue" {"0".."7": gain}, by channel.

namespace
{
constexpr int kBands = 10;
constexpr int kSurroundChannels = 8;

int plainValue(const VirtualDeviceState &d, const QString &entry)
{
    const auto it = d.state.constFind(entry);
    return it == d.state.constEnd() ? -1 : it->toInt();
}
} // namespace

#define VIRTUAL_HEADSET_INT(cls, getter, setter, entry)                                                      \
    int cls::getter()                                                                                        \
    {                                                                                                        \
        return call(QStringLiteral(#getter), {}, BaseDevice::getter(),                                       \
                    [](VirtualDeviceState &d) { return plainValue(d, QStringLiteral(entry)); });             \
    }                                                                                                        \
    bool cls::setter(int value)                                                                              \
    {                                                                                                        \
        return call(QStringLiteral(#setter), {value}, BaseDevice::setter(value),                             \
                    [value](VirtualDeviceState &d) {                                                         \
                        d.put(QStringLiteral(entry), value);                                                 \
                        return true;                                                                         \
                    });                                                                                      \
    }

// Switches the device keeps as 1 or 0.
#define VIRTUAL_HEADSET_FLAG(cls, getter, setter, entry)                                                     \
    int cls::getter()                                                                                        \
    {                                                                                                        \
        return call(QStringLiteral(#getter), {}, BaseDevice::getter(),                                       \
                    [](VirtualDeviceState &d) { return plainValue(d, QStringLiteral(entry)); });             \
    }                                                                                                        \
    bool cls::setter(bool on)                                                                                \
    {                                                                                                        \
        return call(QStringLiteral(#setter), {on}, BaseDevice::setter(on), [on](VirtualDeviceState &d) {     \
            d.put(QStringLiteral(entry), on ? 1 : 0);                                                        \
            return true;                                                                                     \
        });                                                                                                  \
    }

VIRTUAL_HEADSET_INT(VirtualAudioOps, getMainVolume, setMainVolume, "MainVolume")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getLockVolState, setLockVolState, "LockVolState")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getEQState, setEQState, "EQState")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getVirtualBassState, setVirtualBassState, "VirtualBassState")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getVirtualBassLevel, setVirtualBassLevel, "VirtualBassLevel")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getVirtualBassCutOffFrequency, setVirtualBassCutOffFrequency,
                    "VirtualBassCutOffFrequency")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getAudioBrilliantState, setAudioBrilliantState, "AudioBrilliantState")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getAudioBrilliantLevel, setAudioBrilliantLevel, "AudioBrilliantLevel")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getSurroundOnOff, setSurroundOnOff, "SurroundOnOff")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getSpatialAudioOnOff, setSpatialAudioOnOff, "SpatialAudioOnOff")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getVirtualSurroundOnOff, setVirtualSurroundOnOff, "VirtualSurroundOnOff")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getRoomType, setRoomType, "RoomType")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getXearSurroundMode, setXearSurroundMode, "XearSurroundMode")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getMicOnOff, setMicOnOff, "MicOnOff")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getENCState, setENCState, "ENCState")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getENCIntensity, setENCIntensity, "ENCIntensity")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getMagicOnOff, setMagicOnOff, "MagicOnOff")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getMagicType, setMagicType, "MagicType")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getMicInput, setMicInput, "MicInput")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getMicSensitivityOnOff, setMicSensitivityOnOff, "MicSensitivityOnOff")
VIRTUAL_HEADSET_INT(VirtualAudioOps, getMicSensitivity, setMicSensitivity, "MicSensitivity")
VIRTUAL_HEADSET_FLAG(VirtualAudioOps, getSurroundSync, setSurroundSync, "SurroundSync")
VIRTUAL_HEADSET_FLAG(VirtualAudioOps, getGfsControl, setGfsControl, "GfsControl")

QVariantMap VirtualAudioOps::getVolumeInfo()
{
    return call(QStringLiteral("getVolumeInfo"), {}, BaseDevice::getVolumeInfo(), [](VirtualDeviceState &d) {
        QVariantMap volumes;
        for (const QString &entry :
             {QStringLiteral("MainVolume"), QStringLiteral("LeftVolume"), QStringLiteral("RightVolume")}) {
            const auto it = d.state.constFind(entry);
            if (it != d.state.constEnd())
                volumes.insert(entry, it->toInt());
        }
        return QVariantMap{{QStringLiteral("code"), 1}, {QStringLiteral("DataMap"), volumes}};
    });
}

bool VirtualAudioOps::setLeftVolume(int volume)
{
    return call(QStringLiteral("setLeftVolume"), {volume}, BaseDevice::setLeftVolume(volume),
                [volume](VirtualDeviceState &d) {
                    d.put(QStringLiteral("LeftVolume"), volume);
                    return true;
                });
}

bool VirtualAudioOps::setRightVolume(int volume)
{
    return call(QStringLiteral("setRightVolume"), {volume}, BaseDevice::setRightVolume(volume),
                [volume](VirtualDeviceState &d) {
                    d.put(QStringLiteral("RightVolume"), volume);
                    return true;
                });
}

QVariantList VirtualAudioOps::getEqValues()
{
    return call(QStringLiteral("getEqValues"), {}, BaseDevice::getEqValues(),
                [](VirtualDeviceState &d) { return d.state.value(QStringLiteral("EqValues")).toList(); });
}

// A band the device does not have is refused; the others keep their gains.
bool VirtualAudioOps::setEqValue(int band, int gain)
{
    return call(QStringLiteral("setEqValue"), {band, gain}, BaseDevice::setEqValue(band, gain),
                [band, gain](VirtualDeviceState &d) {
                    if (band < 0 || band >= kBands)
                        return false;
                    QVariantList gains = d.state.value(QStringLiteral("EqValues")).toList();
                    while (gains.size() < kBands)
                        gains.append(0);
                    gains[band] = gain;
                    d.put(QStringLiteral("EqValues"), gains);
                    return true;
                });
}

int VirtualAudioOps::getSurroundValue(int channel)
{
    return call(QStringLiteral("getSurroundValue"), {channel}, BaseDevice::getSurroundValue(channel),
                [channel](VirtualDeviceState &d) {
                    const QVariantMap gains = d.state.value(QStringLiteral("SurroundValue")).toMap();
                    const QString key = QString::number(channel);
                    return gains.contains(key) ? gains.value(key).toInt() : -1;
                });
}

bool VirtualAudioOps::setSurroundValue(int gain, int channel)
{
    return call(QStringLiteral("setSurroundValue"), {gain, channel},
                BaseDevice::setSurroundValue(gain, channel), [gain, channel](VirtualDeviceState &d) {
                    if (channel < 0 || channel >= kSurroundChannels)
                        return false;
                    d.merge(QStringLiteral("SurroundValue"), {{QString::number(channel), gain}});
                    return true;
                });
}
