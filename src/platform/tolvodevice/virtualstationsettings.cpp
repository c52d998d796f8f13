#include "platform/tolvodevice/virtualdevice.h"

// Station settings of the simulated library. State entries:
//   "ScreenLight"     int, the screen brightness (getScreenLight reads it)
//   "FrequencyBand"   int 0-255, the radio band; without it getFrequencyBand answers 255 (unknown)
// resetStation puts the scenario's state back, which the state file then holds.

bool VirtualStationCalls::setScreenLight(int value)
{
    return call(QStringLiteral("setScreenLight"), {value}, BaseDevice::setScreenLight(value),
                [value](VirtualDeviceState &d) {
                    if (value < 0 || value > 100)
                        return false;
                    d.put(QStringLiteral("ScreenLight"), value);
                    return true;
                });
}

// The station keeps one byte: a wider value is stored as its low byte, as the radio takes it.
bool VirtualStationCalls::setFrequencyBand(int band)
{
    return call(QStringLiteral("setFrequencyBand"), {band}, BaseDevice::setFrequencyBand(band),
                [band](VirtualDeviceState &d) {
                    d.put(QStringLiteral("FrequencyBand"), band & 0xFF);
                    return true;
                });
}

int VirtualStationCalls::getFrequencyBand()
{
    return call(QStringLiteral("getFrequencyBand"), {}, BaseDevice::getFrequencyBand(),
                [](VirtualDeviceState &d) {
                    const auto it = d.state.constFind(QStringLiteral("FrequencyBand"));
                    return it == d.state.constEnd() ? 255 : it->toInt();
                });
}

bool VirtualStationCalls::resetStation()
{
    return call(QStringLiteral("resetStation"), {}, BaseDevice::resetStation(), [](VirtualDeviceState &d) {
        d.state = d.definition.state;
        d.dirty = true;
        return true;
    });
}
