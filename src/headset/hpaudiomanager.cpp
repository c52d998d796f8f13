/*
 * Ties the parts of the headset sound page together: it creates them as its children, loads them
 * when the page opens, and keeps the surround notice choice in the settings store.
 */
#include "headset/hpaudiomanager.h"

#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/setifchanged.h"

// The effects receive m_equalizer, so that member must stay declared before m_effects in the
// class, as members are initialised in that order.
HpAudioManager::HpAudioManager(ConfigEngine *settings, BaseDevice *device, PromptManager *prompt,
                               const QString &deviceName, QObject *parent)
    : QObject(parent), m_settings(settings), m_deviceName(deviceName), m_volume(new HpVolume(device, this)),
      m_equalizer(new HpEqualizer(device, this)),
      m_effects(new HpAudioEffects(m_equalizer, prompt, deviceName, this)),
      m_enhancements(new HpToneEnhancements(device, this))
{
}

ORVANE_PLAIN_SETTER(HpAudioManager, bool, setDoNotRemindAgain, m_doNotRemindAgain, doNotRemindAgainChanged)
ORVANE_PLAIN_SETTER(HpAudioManager, const QString &, setDeviceName, m_deviceName, deviceNameChanged)

void HpAudioManager::readDoNotRemindAgain()
{
    // Without a settings store the answer is false, so the notice stays on.
    const bool value =
        m_settings && m_settings->value(QStringLiteral("SurroundDoNotRemindAgain"), false).toBool();
    setDoNotRemindAgain(value);
}

void HpAudioManager::writeDoNotRemindAgain()
{
    if (m_settings)
        m_settings->setValue(QStringLiteral("SurroundDoNotRemindAgain"), true);
    // Set even without a store, and then the choice lasts only as long as this object.
    setDoNotRemindAgain(true);
}

// The page opens: the headset is read in the order the page has always asked it.
void HpAudioManager::loadInfo()
{
    readDoNotRemindAgain();
    m_volume->load(DeviceCapabilities::ofModel(m_deviceName).has(DeviceCapabilities::ChannelVolumes));
    m_equalizer->load();
    m_effects->load();
    m_enhancements->load();
}

QStringList HpAudioManager::capabilities() const
{
    return DeviceCapabilities::ofModel(m_deviceName).names();
}
