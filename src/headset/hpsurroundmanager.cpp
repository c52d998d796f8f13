/*
 * Keeps a surround page in step with a headset that has three surround modes behind one visible
 * switch. The current submodule index decides which device switch surroundSoundOn stands for, so
 * changing the index re-reads the state, and setSurroundOnOffValue() routes its value by it.
 * loadInfo() derives the index from what the device has switched on. Some setters change just the
 * cached property while others also write the device, so check which kind a caller needs.
 */
#include "headset/hpsurroundmanager.h"

#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/setifchanged.h"
#include "platform/tolvodevice/basedevice.h"

HpSurroundManager::HpSurroundManager(ConfigEngine *settings, BaseDevice *device, const QString &deviceName,
                                     QObject *parent)
    : HpSurroundPanner(settings, device, parent), m_deviceName(deviceName)
{
}

void HpSurroundManager::setCurrentSubmoduleIndex(int value)
{
    if (value != m_currentSubmoduleIndex)
        switchSubmodule(value);
}

void HpSurroundManager::setSurroundSoundOn(bool value)
{
    if (setIfChanged(m_surroundSoundOn, value))
        emit surroundSoundOnChanged();
}

void HpSurroundManager::setSpatialAudioOption(int value)
{
    if (setIfChanged(m_spatialAudioOption, value))
        emit spatialAudioOptionChanged();
}

void HpSurroundManager::setDoNotRemindAgain(bool value)
{
    if (setIfChanged(m_doNotRemindAgain, value))
        emit doNotRemindAgainChanged();
}

// Unlike setSpatialAudioOption(), this property setter also writes the device. The early return
// keeps an unchanged mode from being sent again.
void HpSurroundManager::setCurrentZw5SubmoduleIndex(int value)
{
    if (value == m_currentZw5SubmoduleIndex)
        return;
    m_currentZw5SubmoduleIndex = value;
    if (m_device)
        m_device->setXearSurroundMode(value);
    emit currentZw5SubmoduleIndexChanged();
}

void HpSurroundManager::setXearSurroundMode(int value)
{
    setCurrentZw5SubmoduleIndex(value);
}

void HpSurroundManager::setGfsControlOn(bool on)
{
    if (on == m_gfsControlOn)
        return;
    m_gfsControlOn = on;
    if (m_device)
        m_device->setGfsControl(on);
    emit gfsControlOnChanged();
}

// The value goes to the switch of the current submodule; no call is made here for the other two.
// The device gets the number as given, while the property treats any nonzero value as on.
void HpSurroundManager::setSurroundOnOffValue(int value)
{
    if (m_device) {
        switch (m_currentSubmoduleIndex) {
        case 0:
            m_device->setSurroundOnOff(value);
            break;
        case 1:
            m_device->setSpatialAudioOnOff(value);
            break;
        case 2:
            m_device->setVirtualSurroundOnOff(value);
            break;
        default:
            break;
        }
    }
    setSurroundSoundOn(value != 0);
}

void HpSurroundManager::setRoomTypeValue(int value)
{
    if (m_device)
        m_device->setRoomType(value);
    setSpatialAudioOption(value);
}

// Changes the property alone; setRoomTypeValue() is the call that also reaches the device.
void HpSurroundManager::writeSpatialAudioOption(int opt)
{
    setSpatialAudioOption(opt);
}

void HpSurroundManager::writeDoNotRemindAgain()
{
    if (ConfigEngine *engine = config())
        engine->setValue(QStringLiteral("SurroundDoNotRemindAgain"), true);
    setDoNotRemindAgain(true);
}

void HpSurroundManager::readDoNotRemindAgain()
{
    ConfigEngine *engine = config();
    // Gives false without a settings store.
    setDoNotRemindAgain(engine && engine->value(QStringLiteral("SurroundDoNotRemindAgain"), false).toBool());
}

// Loads the new submodule's state before signalling, so a listener to currentSubmoduleIndexChanged
// finds surroundSoundOn already read from the device. It does not test for an unchanged index; its
// callers do.
void HpSurroundManager::switchSubmodule(int submodule)
{
    m_currentSubmoduleIndex = submodule;
    readSubmoduleState(submodule);
    emit currentSubmoduleIndexChanged();
}

// surroundSoundOn is shared by the three submodules, so it must be read again from the matching
// device switch whenever the index changes.
void HpSurroundManager::readSubmoduleState(int submodule)
{
    if (!m_device)
        return;
    switch (submodule) {
    case 0:
        setSurroundSoundOn(m_device->getSurroundOnOff() != 0);
        readPannerState();
        break;
    case 1:
        setSurroundSoundOn(m_device->getSpatialAudioOnOff() != 0);
        setSpatialAudioOption(m_device->getRoomType());
        break;
    case 2:
        setSurroundSoundOn(m_device->getVirtualSurroundOnOff() != 0);
        break;
    default:
        break;
    }
}

void HpSurroundManager::loadInfo()
{
    // Comes before the device test, as it needs just the settings store.
    readDoNotRemindAgain();
    if (!m_device)
        return;
    const int panner = m_device->getSurroundOnOff();
    const int spatial = m_device->getSpatialAudioOnOff();
    const int virtual71 = m_device->getVirtualSurroundOnOff();
    // In the order panner, spatial, virtual: 1,1,0 shows submodule 0, 0,1,0 shows 1, 0,0,1 shows
    // 2, and 0,0,0 falls back to 0.
    if (panner != 0 || (spatial == 0 && virtual71 == 0)) {
        // The panner on, or everything off: the panner is shown, switched as the device says.
        if (m_currentSubmoduleIndex != 0)
            switchSubmodule(0);
        // Needed although switchSubmodule() reads the same state: when submodule 0 was already
        // current, that call was skipped.
        setSurroundSoundOn(panner != 0);
        readPannerState();
    } else {
        if (spatial != 0) {
            if (m_currentSubmoduleIndex != 1)
                switchSubmodule(1);
            setSpatialAudioOption(m_device->getRoomType());
            setSurroundSoundOn(true);
        }
        // Virtual 7.1 wins over spatial audio when both are on.
        if (virtual71 != 0) {
            // With both on and submodule 0 shown before, the index passes through 1 to 2 and
            // signals twice; the room type read on the way is kept.
            if (m_currentSubmoduleIndex != 2)
                switchSubmodule(2);
            setSurroundSoundOn(true);
        }
    }
    setGfsControlOn(m_device->getGfsControl() != 0);
    if (DeviceCapabilities::ofModel(m_deviceName).has(DeviceCapabilities::XearSurround)) {
        // Stored directly, since setCurrentZw5SubmoduleIndex() would write the value just read
        // back to the device. The signal therefore goes out even when the mode is the same.
        m_currentZw5SubmoduleIndex = m_device->getXearSurroundMode();
        emit currentZw5SubmoduleIndexChanged();
        // On these models the room type is read whichever submodule is current.
        setSpatialAudioOption(m_device->getRoomType());
    }
}
