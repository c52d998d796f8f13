/*
 * Decides which managers a headset session gets and under which names they are published. Two
 * models have an entry of their own, and an entry without model names serves the rest of the type.
 * Each entry is a function that runs with the session's services, creates its managers and wires
 * them to the session and the task engine where those exist.
 */
#include "headset/headsetsession.h"

#include "core/devicecapabilities.h"
#include "device/devicemanager.h"
#include "device/sessionmanagertable.h"
#include "headset/headsetreads.h"
#include "headset/hpaudiomanager.h"
#include "headset/hpmicrophonemanager.h"
#include "headset/hpsettingsmanager.h"
#include "headset/hpsoundeffectsmanager.h"
#include "headset/hpsurroundmanager.h"
#include "station/stationsession.h"

namespace
{
constexpr int kHeadsetType = 3;
} // namespace

// The two entries of the headset type: further headset managers join these in place.
void registerHeadsetSessions(SessionManagerTable &table)
{
    table.registerEntry(
        kHeadsetType, {QStringLiteral("ZW5"), QStringLiteral("ZW1")},
        [](const SessionServices &s, SessionManagerSet &m) {
            m.publish(QStringLiteral("hp_audio_manager"),
                      new HpAudioManager(s.settings, s.device, s.prompt, s.deviceName, s.session));
            m.publish(QStringLiteral("hp_surround_manager"),
                      new HpSurroundManager(s.settings, s.device, s.deviceName, s.session));
            m.publish(QStringLiteral("hp_microphone_manager"), new HpMicrophoneManager(s.device, s.session));
            // Kept in a variable because the firmware signal and the version task below are both
            // tied to this same object.
            auto *settings =
                new HpSettingsManager(s.settings, s.handler, s.device, s.language, s.prompt, s.session);
            m.publish(QStringLiteral("hp_settings_manager"), settings);
            if (s.session)
                m.pair(settings, &HpSettingsManager::firmwareInstalled, s.session,
                       &DeviceManager::onFirmwareInstalled);
            // Without a task engine the settings manager is still published, but no version read
            // is bound to it.
            if (s.tasks) {
                m.bind(s.tasks, HeadsetReads::settingsBlock, settings,
                       &HpSettingsManager::emitGetHpSetInfoList, &HpSettingsManager::onHpSetInfo);
            }
            // Lighting depends on the model here, while the general entry below adds it without
            // asking.
            if (DeviceCapabilities::ofModel(s.deviceName).has(DeviceCapabilities::HeadsetLight))
                addStationLighting(s, m);
        });
    table.registerEntry(kHeadsetType, [](const SessionServices &s, SessionManagerSet &m) {
        m.publish(QStringLiteral("sound_effects_manager"),
                  new HpSoundEffectsManager(s.device, s.deviceName, s.session));
        addStationLighting(s, m);
        addStationSettings(s, m, s.session);
    });
}
