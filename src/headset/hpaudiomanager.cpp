#include "headset/hpaudiomanager.h"

#include "core/configengine.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "headset/headsetlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <algorithm>

namespace
{
constexpr int kPromptMs = 3000;

int clampVolume(int value)
{
    return std::min(100, std::max(0, value));
}
} // namespace

HpAudioManager::HpAudioManager(ConfigEngine *settings, BaseDevice *device, PromptManager *prompt,
                               const QString &deviceName, QObject *parent)
    : QObject(parent), m_settings(settings), m_device(device), m_prompt(prompt), m_deviceName(deviceName)
{
    loadPresetEffects();
    if (device)
        connect(device, SIGNAL(systemVolumeChanged(int)), this, SLOT(setMainVolVal(int)));
}

ConfigEngine *HpAudioManager::config() const
{
    return m_settings.data();
}

void HpAudioManager::showError(const QString &text)
{
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("error"), text, kPromptMs);
}

// --- Plain writers ------------------------------------------------------------------------------

void HpAudioManager::setLockState(int value)
{
    if (setIfChanged(m_lockState, value))
        emit lockVolStateChanged();
}

void HpAudioManager::setEqState(int value)
{
    if (setIfChanged(m_eqState, value))
        emit eqStateChanged();
}

void HpAudioManager::setMainVolVal(int value)
{
    if (setIfChanged(m_mainVolVal, value))
        emit mainVolValChanged();
}

void HpAudioManager::setLeftVolVal(int value)
{
    if (setIfChanged(m_leftVolVal, value))
        emit leftVolValChanged();
}

void HpAudioManager::setRightVolVal(int value)
{
    if (setIfChanged(m_rightVolVal, value))
        emit rightVolValChanged();
}

void HpAudioManager::setBand(int index, int value)
{
    if (index < 0 || index >= bandCount)
        return;
    if (setIfChanged(m_eq[static_cast<size_t>(index)], value))
        emitBandChanged(index);
}

void HpAudioManager::emitBandChanged(int index)
{
    switch (index) {
    case 0:
        emit eqVal0Changed();
        break;
    case 1:
        emit eqVal1Changed();
        break;
    case 2:
        emit eqVal2Changed();
        break;
    case 3:
        emit eqVal3Changed();
        break;
    case 4:
        emit eqVal4Changed();
        break;
    case 5:
        emit eqVal5Changed();
        break;
    case 6:
        emit eqVal6Changed();
        break;
    case 7:
        emit eqVal7Changed();
        break;
    case 8:
        emit eqVal8Changed();
        break;
    case 9:
        emit eqVal9Changed();
        break;
    default:
        break;
    }
}

void HpAudioManager::setCurrentEffectIndex(int value)
{
    if (setIfChanged(m_currentEffectIndex, value))
        emit currentEffectIndexChanged();
}

void HpAudioManager::setDoNotRemindAgain(bool value)
{
    if (setIfChanged(m_doNotRemindAgain, value))
        emit doNotRemindAgainChanged();
}

void HpAudioManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_deviceName, value))
        emit deviceNameChanged();
}

// --- Volumes ------------------------------------------------------------------------------------

void HpAudioManager::setMainVolumnValue(int value)
{
    const int delta = value - m_mainVolVal;
    if (m_device)
        m_device->setMainVolume(value);
    setMainVolVal(value);
    // The louder channel takes the new volume, the other keeps its distance to it.
    if (m_leftVolVal < m_rightVolVal) {
        if (m_device)
            m_device->setRightVolume(value);
        setRightVolVal(value);
        const int left = clampVolume(m_leftVolVal + delta);
        if (m_device)
            m_device->setLeftVolume(left);
        setLeftVolVal(left);
    } else {
        if (m_device)
            m_device->setLeftVolume(value);
        setLeftVolVal(value);
        const int right = clampVolume(m_rightVolVal + delta);
        if (m_device)
            m_device->setRightVolume(right);
        setRightVolVal(right);
    }
}

void HpAudioManager::setLeftVolumnValue(int value)
{
    const int old = m_leftVolVal;
    if (m_device)
        m_device->setLeftVolume(value);
    setLeftVolVal(value);
    if (m_balanceLocked) {
        const int right = clampVolume(m_rightVolVal + (value - old));
        if (m_device)
            m_device->setRightVolume(right);
        setRightVolVal(right);
    }
    const int main = std::max(m_leftVolVal, m_rightVolVal);
    if (main != m_mainVolVal) {
        if (m_device)
            m_device->setMainVolume(main);
        setMainVolVal(main);
    }
}

void HpAudioManager::setRightVolumnValue(int value)
{
    const int old = m_rightVolVal;
    if (m_device)
        m_device->setRightVolume(value);
    setRightVolVal(value);
    if (m_balanceLocked) {
        const int left = clampVolume(m_leftVolVal + (value - old));
        if (m_device)
            m_device->setLeftVolume(left);
        setLeftVolVal(left);
    }
    const int main = std::max(m_leftVolVal, m_rightVolVal);
    if (main != m_mainVolVal) {
        if (m_device)
            m_device->setMainVolume(main);
        setMainVolVal(main);
    }
}

void HpAudioManager::setLockVolStateValue(int value)
{
    if (m_device)
        m_device->setLockVolState(value);
    setLockState(value);
    m_balanceLocked = value == 1;
}

void HpAudioManager::setEQStateValue(int value)
{
    if (m_device)
        m_device->setEQState(value);
    setEqState(value);
}

void HpAudioManager::setEqValue(int index, int value)
{
    if (m_device)
        m_device->setEqValue(index, value);
    setBand(index, value);
}

QVariantList HpAudioManager::getEqValues()
{
    return m_device ? m_device->getEqValues() : QVariantList();
}

// --- Enhancements -------------------------------------------------------------------------------

#define HP_AUDIO_ENHANCEMENT(property, setter, getter, deviceSetter, deviceGetter, absent)                   \
    void HpAudioManager::setter(int value)                                                                   \
    {                                                                                                        \
        if (m_device)                                                                                        \
            m_device->deviceSetter(value);                                                                   \
        if (setIfChanged(m_##property, value))                                                               \
            emit property##Changed();                                                                        \
    }                                                                                                        \
    int HpAudioManager::getter()                                                                             \
    {                                                                                                        \
        return m_device ? m_device->deviceGetter() : (absent);                                               \
    }

HP_AUDIO_ENHANCEMENT(virtualBassState, setVirtualBassStateValue, getVirtualBassStateValue,
                     setVirtualBassState, getVirtualBassState, 0)
HP_AUDIO_ENHANCEMENT(virtualBassLevel, setVirtualBassLevelValue, getVirtualBassLevelValue,
                     setVirtualBassLevel, getVirtualBassLevel, 0)
HP_AUDIO_ENHANCEMENT(virtualBassCutOffFrequency, setVirtualBassCutOffFrequencyValue,
                     getVirtualBassCutOffFrequencyValue, setVirtualBassCutOffFrequency,
                     getVirtualBassCutOffFrequency, 100)
HP_AUDIO_ENHANCEMENT(audioBrilliantState, setAudioBrilliantStateValue, getAudioBrilliantStateValue,
                     setAudioBrilliantState, getAudioBrilliantState, 0)
HP_AUDIO_ENHANCEMENT(audioBrilliantLevel, setAudioBrilliantLevelValue, getAudioBrilliantLevelValue,
                     setAudioBrilliantLevel, getAudioBrilliantLevel, 0)

// --- Settings -----------------------------------------------------------------------------------

void HpAudioManager::readDoNotRemindAgain()
{
    ConfigEngine *engine = config();
    const bool value = engine && engine->value(QStringLiteral("SurroundDoNotRemindAgain"), false).toBool();
    setDoNotRemindAgain(value);
}

void HpAudioManager::writeDoNotRemindAgain()
{
    if (ConfigEngine *engine = config())
        engine->setValue(QStringLiteral("SurroundDoNotRemindAgain"), true);
    setDoNotRemindAgain(true);
}

// --- Page load ----------------------------------------------------------------------------------

void HpAudioManager::loadInfo()
{
    readDoNotRemindAgain();
    if (m_device) {
        m_device->getVolumeInfo();
        setMainVolVal(m_device->getMainVolume());
    }
    if (m_deviceName == QLatin1String("ZW1")) {
        // The channels are never read back: both start from the main volume as read, which the
        // left channel's rule may move on its way.
        const int main = m_mainVolVal;
        setLeftVolumnValue(main);
        setRightVolumnValue(main);
        const int lock = m_device ? m_device->getLockVolState() : 0;
        qCDebug(lcHeadset) << "lock_state" << lock;
        setLockState(lock);
        m_balanceLocked = lock == 1;
        if (m_balanceLocked) {
            if (m_device)
                m_device->setRightVolume(m_leftVolVal);
            setRightVolVal(m_leftVolVal);
        }
    }
    if (m_device)
        setEqState(m_device->getEQState());

    const QJsonArray *list = categoryList(m_currentCategory);
    if (list && !list->isEmpty()) {
        int index = savedEffectIndex(m_currentCategory);
        if (index < 0 || index >= list->size())
            index = 0;
        loadEffectEqValues(m_currentCategory, index);
    }

    setVirtualBassStateValue(getVirtualBassStateValue());
    setVirtualBassLevelValue(getVirtualBassLevelValue());
    setVirtualBassCutOffFrequencyValue(getVirtualBassCutOffFrequencyValue());
    setAudioBrilliantStateValue(getAudioBrilliantStateValue());
    setAudioBrilliantLevelValue(getAudioBrilliantLevelValue());
}
