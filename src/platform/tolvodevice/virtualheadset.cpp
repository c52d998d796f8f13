/*
 * Answers headset sound calls from the device's stored state, so a value written by a setter is
 * what the matching getter later returns. Two macros produce the plain getter and setter pairs,
 * one for numbers and one for switches. Volumes, equalizer bands and surround channels have
 * methods of their own because they gather several entries or change part of one. Each method
 * passes call() its name, its arguments, the base class result and a lambda that works on the
 * state.
 */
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
// Bounds the bands setEqValue accepts, 0 to 9, and the length to which it fills a short list.
constexpr int kBands = 10;
constexpr int kSurroundChannels = 8;

// Tells a missing entry from a stored zero: absent gives -1, while a stored 0 gives 0. A value
// that cannot be read as a number also gives 0, not -1.
int plainValue(const VirtualDeviceState &d, const QString &entry)
{
    const auto it = d.state.constFind(entry);
    return it == d.state.constEnd() ? -1 : it->toInt();
}
} // namespace

// The getter and setter name the same entry, which is what makes a written value readable again.
// Values are stored as given, with no range check, so a setter called with -1 makes its getter
// answer as if the entry were missing.
#define VIRTUAL_HEADSET_INT(getter, setter, entry)                                                           \
    int VirtualHeadsetCalls::getter()                                                                        \
    {                                                                                                        \
        return call(QStringLiteral(#getter), {}, BaseDevice::getter(),                                       \
                    [](VirtualDeviceState &d) { return plainValue(d, QStringLiteral(entry)); });             \
    }                                                                                                        \
    bool VirtualHeadsetCalls::setter(int value)                                                              \
    {                                                                                                        \
        return call(QStringLiteral(#setter), {value}, BaseDevice::setter(value),                             \
                    [value](VirtualDeviceState &d) {                                                         \
                        d.put(QStringLiteral(entry), value);                                                 \
                        return true;                                                                         \
                    });                                                                                      \
    }

// Switches the device keeps as 1 or 0.
#define VIRTUAL_HEADSET_FLAG(getter, setter, entry)                                                          \
    int VirtualHeadsetCalls::getter()                                                                        \
    {                                                                                                        \
        return call(QStringLiteral(#getter), {}, BaseDevice::getter(),                                       \
                    [](VirtualDeviceState &d) { return plainValue(d, QStringLiteral(entry)); });             \
    }                                                                                                        \
    bool VirtualHeadsetCalls::setter(bool on)                                                                \
    {                                                                                                        \
        return call(QStringLiteral(#setter), {on}, BaseDevice::setter(on), [on](VirtualDeviceState &d) {     \
            d.put(QStringLiteral(entry), on ? 1 : 0);                                                        \
            return true;                                                                                     \
        });                                                                                                  \
    }

// Adding a plain value takes one line here and two declarations in the class. The choice of macro
// must match the setter's declared parameter, int or bool; in both cases the getter returns int.
VIRTUAL_HEADSET_INT(getMainVolume, setMainVolume, "MainVolume")
VIRTUAL_HEADSET_INT(getLockVolState, setLockVolState, "LockVolState")
VIRTUAL_HEADSET_INT(getEQState, setEQState, "EQState")
VIRTUAL_HEADSET_INT(getVirtualBassState, setVirtualBassState, "VirtualBassState")
VIRTUAL_HEADSET_INT(getVirtualBassLevel, setVirtualBassLevel, "VirtualBassLevel")
VIRTUAL_HEADSET_INT(getVirtualBassCutOffFrequency, setVirtualBassCutOffFrequency,
                    "VirtualBassCutOffFrequency")
VIRTUAL_HEADSET_INT(getAudioBrilliantState, setAudioBrilliantState, "AudioBrilliantState")
VIRTUAL_HEADSET_INT(getAudioBrilliantLevel, setAudioBrilliantLevel, "AudioBrilliantLevel")
VIRTUAL_HEADSET_INT(getSurroundOnOff, setSurroundOnOff, "SurroundOnOff")
VIRTUAL_HEADSET_INT(getSpatialAudioOnOff, setSpatialAudioOnOff, "SpatialAudioOnOff")
VIRTUAL_HEADSET_INT(getVirtualSurroundOnOff, setVirtualSurroundOnOff, "VirtualSurroundOnOff")
VIRTUAL_HEADSET_INT(getRoomType, setRoomType, "RoomType")
VIRTUAL_HEADSET_INT(getXearSurroundMode, setXearSurroundMode, "XearSurroundMode")
VIRTUAL_HEADSET_INT(getMicOnOff, setMicOnOff, "MicOnOff")
VIRTUAL_HEADSET_INT(getENCState, setENCState, "ENCState")
VIRTUAL_HEADSET_INT(getENCIntensity, setENCIntensity, "ENCIntensity")
VIRTUAL_HEADSET_INT(getMagicOnOff, setMagicOnOff, "MagicOnOff")
VIRTUAL_HEADSET_INT(getMagicType, setMagicType, "MagicType")
VIRTUAL_HEADSET_INT(getMicInput, setMicInput, "MicInput")
VIRTUAL_HEADSET_INT(getMicSensitivityOnOff, setMicSensitivityOnOff, "MicSensitivityOnOff")
VIRTUAL_HEADSET_INT(getMicSensitivity, setMicSensitivity, "MicSensitivity")
VIRTUAL_HEADSET_FLAG(getSurroundSync, setSurroundSync, "SurroundSync")
VIRTUAL_HEADSET_FLAG(getGfsControl, setGfsControl, "GfsControl")

QVariantMap VirtualHeadsetCalls::getVolumeInfo()
{
    // Unlike the single getters, this leaves a missing volume out instead of reporting -1. With
    // only MainVolume stored, DataMap holds just that one. The code is 1 even when DataMap is
    // empty.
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

// Changes this side alone; MainVolume and RightVolume are not adjusted to it. The value is read
// back through getVolumeInfo.
bool VirtualHeadsetCalls::setLeftVolume(int volume)
{
    return call(QStringLiteral("setLeftVolume"), {volume}, BaseDevice::setLeftVolume(volume),
                [volume](VirtualDeviceState &d) {
                    d.put(QStringLiteral("LeftVolume"), volume);
                    return true;
                });
}

// Stored apart from LeftVolume, so setting both sides takes two calls.
bool VirtualHeadsetCalls::setRightVolume(int volume)
{
    return call(QStringLiteral("setRightVolume"), {volume}, BaseDevice::setRightVolume(volume),
                [volume](VirtualDeviceState &d) {
                    d.put(QStringLiteral("RightVolume"), volume);
                    return true;
                });
}

// Returns the stored list as it is, so it is empty before the entry exists and may be shorter than
// ten until setEqValue fills it up.
QVariantList VirtualHeadsetCalls::getEqValues()
{
    return call(QStringLiteral("getEqValues"), {}, BaseDevice::getEqValues(),
                [](VirtualDeviceState &d) { return d.state.value(QStringLiteral("EqValues")).toList(); });
}

// A band the device does not have is refused; the others keep their gains.
bool VirtualHeadsetCalls::setEqValue(int band, int gain)
{
    return call(QStringLiteral("setEqValue"), {band, gain}, BaseDevice::setEqValue(band, gain),
                [band, gain](VirtualDeviceState &d) {
                    // The refusal comes before the list is read or filled, so a bad band such as
                    // 10 leaves the state untouched.
                    if (band < 0 || band >= kBands)
                        return false;
                    QVariantList gains = d.state.value(QStringLiteral("EqValues")).toList();
                    // A missing or short list is filled with zeros first, since assigning past its
                    // end would be out of range. With no entry, setEqValue(3, 5) stores 0, 0, 0, 5
                    // and six more zeros.
                    while (gains.size() < kBands)
                        gains.append(0);
                    gains[band] = gain;
                    // The list read above is a copy, so the change reaches the device only when it
                    // is put back.
                    d.put(QStringLiteral("EqValues"), gains);
                    return true;
                });
}

// The channel is not checked against the limit, as any channel without a stored gain answers -1. A
// stored gain of -1 therefore looks the same as a missing one.
int VirtualHeadsetCalls::getSurroundValue(int channel)
{
    return call(QStringLiteral("getSurroundValue"), {channel}, BaseDevice::getSurroundValue(channel),
                [channel](VirtualDeviceState &d) {
                    const QVariantMap gains = d.state.value(QStringLiteral("SurroundValue")).toMap();
                    // Channels are map keys in text form, so the number must be converted the same
                    // way here and in setSurroundValue.
                    const QString key = QString::number(channel);
                    return gains.contains(key) ? gains.value(key).toInt() : -1;
                });
}

// Takes the gain first and the channel second, the reverse of setEqValue; both are int, so swapped
// arguments still compile.
bool VirtualHeadsetCalls::setSurroundValue(int gain, int channel)
{
    return call(QStringLiteral("setSurroundValue"), {gain, channel},
                BaseDevice::setSurroundValue(gain, channel), [gain, channel](VirtualDeviceState &d) {
                    // Accepts channels 0 to 7 and refuses the rest before anything is written.
                    if (channel < 0 || channel >= kSurroundChannels)
                        return false;
                    // Merging one key keeps the gains of the other channels; a put() here would
                    // drop them.
                    d.merge(QStringLiteral("SurroundValue"), {{QString::number(channel), gain}});
                    return true;
                });
}
