#pragma once
// Complete, so that QML can read the part properties.
#include "headset/hpaudioeffects.h"
#include "headset/hpequalizer.h"
#include "headset/hptoneenhancements.h"
#include "headset/hpvolume.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class BaseDevice;
class ConfigEngine;
class PromptManager;

// The sound page of an open ZW5 or ZW1 headset (hp_audio_manager): the volumes with the balance lock,
// the equaliser, the equaliser effects and the two tone enhancements, each in its own object, and
// the surround notice the user may silence. Writes go straight to the device on the GUI thread; their
// results are not examined, so a property follows what was asked.
class HpAudioManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(HpVolume *volume READ volume CONSTANT)
    Q_PROPERTY(HpEqualizer *equalizer READ equalizer CONSTANT)
    Q_PROPERTY(HpAudioEffects *effects READ effects CONSTANT)
    Q_PROPERTY(HpToneEnhancements *enhancements READ enhancements CONSTANT)
    Q_PROPERTY(
        bool doNotRemindAgain READ doNotRemindAgain WRITE setDoNotRemindAgain NOTIFY doNotRemindAgainChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    // The names of the capability flags of deviceName (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY deviceNameChanged)
public:
    // settings: the user settings store, where the surround notice choice is kept; may be null.
    HpAudioManager(ConfigEngine *settings, BaseDevice *device, PromptManager *prompt,
                   const QString &deviceName, QObject *parent = nullptr);

    HpVolume *volume() const { return m_volume; }
    HpEqualizer *equalizer() const { return m_equalizer; }
    HpAudioEffects *effects() const { return m_effects; }
    HpToneEnhancements *enhancements() const { return m_enhancements; }
    bool doNotRemindAgain() const { return m_doNotRemindAgain; }
    void setDoNotRemindAgain(bool value);
    QString deviceName() const { return m_deviceName; }
    QStringList capabilities() const;
    void setDeviceName(const QString &value);

    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE void readDoNotRemindAgain();
    Q_INVOKABLE void writeDoNotRemindAgain();

signals:
    void doNotRemindAgainChanged();
    void deviceNameChanged();

private:
    QPointer<ConfigEngine> m_settings;
    QString m_deviceName;
    bool m_doNotRemindAgain = false;
    HpVolume *m_volume;
    HpEqualizer *m_equalizer;
    HpAudioEffects *m_effects;
    HpToneEnhancements *m_enhancements;
};
