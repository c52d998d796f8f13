/*
 * Mirrors the microphone settings of a headset as properties. loadInfo() pulls the values from the
 * device through the property setters, while the invokable setters push a value to the device and
 * then into those same setters, so both directions end in one change check and one signal. The
 * property setters themselves do not touch the device. The on/off value is inverted on both paths;
 * the other values pass through unchanged.
 */
#include "headset/hpmicrophonemanager.h"

#include "core/setifchanged.h"
#include "headset/headsetlog.h"
#include "platform/tolvodevice/basedevice.h"

HpMicrophoneManager::HpMicrophoneManager(BaseDevice *device, QObject *parent)
    : QObject(parent), m_device(device)
{
}

void HpMicrophoneManager::setENCState(int value)
{
    if (setIfChanged(m_ENCState, value))
        emit ENCStateChanged();
}

void HpMicrophoneManager::setMicState(int value)
{
    if (setIfChanged(m_micState, value))
        emit micStateChanged();
}

void HpMicrophoneManager::setMagicState(int value)
{
    if (setIfChanged(m_magicState, value))
        emit magicStateChanged();
}

void HpMicrophoneManager::setEncVal(int value)
{
    if (setIfChanged(m_encVal, value))
        emit encValChanged();
}

void HpMicrophoneManager::setMagicType(int value)
{
    if (setIfChanged(m_magicType, value))
        emit magicTypeChanged();
}

void HpMicrophoneManager::setMicInputVal(int value)
{
    if (setIfChanged(m_micInputVal, value))
        emit micInputValChanged();
}

void HpMicrophoneManager::setMicSenVal(int value)
{
    if (setIfChanged(m_micSenVal, value))
        emit micSenValChanged();
}

void HpMicrophoneManager::setMicSenState(int value)
{
    if (setIfChanged(m_micSenState, value))
        emit micSenStateChanged();
}

void HpMicrophoneManager::loadInfo()
{
    // With no device the properties keep the values they already have.
    if (!m_device)
        return;
    // Turns the headset's muted flag round: a reading of 1 becomes micState 0, and 0 becomes 1.
    // Any reading other than 1 counts as on.
    setMicState(m_device->getMicOnOff() != 1 ? 1 : 0);
    setENCState(m_device->getENCState());
    setEncVal(m_device->getENCIntensity());
    setMagicState(m_device->getMagicOnOff());
    setMagicType(m_device->getMagicType());
    setMicInputVal(m_device->getMicInput());
    setMicSenState(m_device->getMicSensitivityOnOff());
    setMicSenVal(m_device->getMicSensitivity());
}

// Builds a setter that writes the device, if there is one, and then the property. Just the device
// call is inside the if, so setENCStateValue(1) with no device still sets ENCState to 1.
#define HP_MIC_SETTER(name, deviceSetter, property)                                                          \
    void HpMicrophoneManager::name(int v)                                                                    \
    {                                                                                                        \
        if (m_device)                                                                                        \
            m_device->deviceSetter(v);                                                                       \
        property(v);                                                                                         \
    }

// The arguments are the method to define, the device call and the local property setter. The last
// two can share a name, because one is called on m_device and the other on this object.
HP_MIC_SETTER(setENCStateValue, setENCState, setENCState)
HP_MIC_SETTER(setENCIntensityValue, setENCIntensity, setEncVal)
HP_MIC_SETTER(setMagicOnOffValue, setMagicOnOff, setMagicState)
HP_MIC_SETTER(writeMagicType, setMagicType, setMagicType)
HP_MIC_SETTER(setMicSensitivityValue, setMicSensitivity, setMicSenVal)
HP_MIC_SETTER(setMicSensitivityOnOffValue, setMicSensitivityOnOff, setMicSenState)

void HpMicrophoneManager::setMicOnOffValue(int v)
{
    // The headset's value means "muted".
    if (m_device)
        m_device->setMicOnOff(v != 1 ? 1 : 0);
    // micState keeps the caller's sense: v = 1 sends 0 to the headset and stores 1 here.
    setMicState(v);
}

void HpMicrophoneManager::setMicInputValue(int v)
{
    // Both ends are accepted: 0 and 100 pass, while 101 is logged and dropped before the device or
    // the property changes.
    if (v < 0 || v > 100) {
        qCDebug(lcHeadset) << "setMicInputValue"
                           << ": Invalid value";
        return;
    }
    if (m_device)
        m_device->setMicInput(v);
    setMicInputVal(v);
}
