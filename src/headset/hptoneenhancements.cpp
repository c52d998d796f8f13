/*
 * Carries five integer tone settings between QML and the headset, each through a setter that
 * writes the device and then its cached property, and a getter that queries the device. One macro
 * generates every pair, so all five treat a missing device and an unchanged value alike. load()
 * joins the halves by passing each getter's answer to the matching setter.
 */
#include "headset/hptoneenhancements.h"

#include "core/setifchanged.h"
#include "platform/tolvodevice/basedevice.h"

HpToneEnhancements::HpToneEnhancements(BaseDevice *device, QObject *parent)
    : QObject(parent), m_device(device)
{
}

// Each call reaches the device even when value equals the cached one; only the Changed signal
// needs a difference. The getter leaves the cache alone, and with no device it answers with
// absent.
#define HP_TONE_ENHANCEMENT(property, setter, getter, deviceSetter, deviceGetter, absent)                    \
    void HpToneEnhancements::setter(int value)                                                               \
    {                                                                                                        \
        if (m_device)                                                                                        \
            m_device->deviceSetter(value);                                                                   \
        if (setIfChanged(m_##property, value))                                                               \
            emit property##Changed();                                                                        \
    }                                                                                                        \
    int HpToneEnhancements::getter()                                                                         \
    {                                                                                                        \
        return m_device ? m_device->deviceGetter() : (absent);                                               \
    }

// With no device, load() moves virtualBassLevel from its initial 2 to the 0 given here, while the
// cut-off frequency stays at 100.
HP_TONE_ENHANCEMENT(virtualBassState, setVirtualBassStateValue, getVirtualBassStateValue, setVirtualBassState,
                    getVirtualBassState, 0)
HP_TONE_ENHANCEMENT(virtualBassLevel, setVirtualBassLevelValue, getVirtualBassLevelValue, setVirtualBassLevel,
                    getVirtualBassLevel, 0)
HP_TONE_ENHANCEMENT(virtualBassCutOffFrequency, setVirtualBassCutOffFrequencyValue,
                    getVirtualBassCutOffFrequencyValue, setVirtualBassCutOffFrequency,
                    getVirtualBassCutOffFrequency, 100)
HP_TONE_ENHANCEMENT(audioBrilliantState, setAudioBrilliantStateValue, getAudioBrilliantStateValue,
                    setAudioBrilliantState, getAudioBrilliantState, 0)
HP_TONE_ENHANCEMENT(audioBrilliantLevel, setAudioBrilliantLevelValue, getAudioBrilliantLevelValue,
                    setAudioBrilliantLevel, getAudioBrilliantLevel, 0)

void HpToneEnhancements::load()
{
    // Going through the setter fills the property and notifies: for the level, a reading of 3 over
    // a cached 2 signals a change, a reading of 2 does not.
    setVirtualBassStateValue(getVirtualBassStateValue());
    setVirtualBassLevelValue(getVirtualBassLevelValue());
    setVirtualBassCutOffFrequencyValue(getVirtualBassCutOffFrequencyValue());
    setAudioBrilliantStateValue(getAudioBrilliantStateValue());
    setAudioBrilliantLevelValue(getAudioBrilliantLevelValue());
}
