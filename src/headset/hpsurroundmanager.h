#pragma once
#include "headset/hpsurroundpanner.h"

#include <QString>

// The surround settings of an open ZW5 or ZW1 headset: three mutually exclusive submodules (0 the
// surround panner of its base, 1 spatial audio with its room type, 2 virtual 7.1), and
// on the ZW5 line the Xear mode and the surround enhancement. Device results are not examined.
class HpSurroundManager : public HpSurroundPanner
{
    Q_OBJECT
    Q_PROPERTY(int currentSubmoduleIndex READ currentSubmoduleIndex WRITE setCurrentSubmoduleIndex NOTIFY
                   currentSubmoduleIndexChanged)
    Q_PROPERTY(
        bool surroundSoundOn READ surroundSoundOn WRITE setSurroundSoundOn NOTIFY surroundSoundOnChanged)
    Q_PROPERTY(int spatialAudioOption READ spatialAudioOption WRITE setSpatialAudioOption NOTIFY
                   spatialAudioOptionChanged)
    Q_PROPERTY(
        bool doNotRemindAgain READ doNotRemindAgain WRITE setDoNotRemindAgain NOTIFY doNotRemindAgainChanged)
    Q_PROPERTY(int currentZw5SubmoduleIndex READ currentZw5SubmoduleIndex WRITE setCurrentZw5SubmoduleIndex
                   NOTIFY currentZw5SubmoduleIndexChanged)
    Q_PROPERTY(bool gfsControlOn READ gfsControlOn WRITE setGfsControlOn NOTIFY gfsControlOnChanged)
public:
    // settings: the user settings store, where the reminder choice is kept; may be null.
    HpSurroundManager(ConfigEngine *settings, BaseDevice *device, const QString &deviceName,
                      QObject *parent = nullptr);

    int currentSubmoduleIndex() const { return m_currentSubmoduleIndex; }
    void setCurrentSubmoduleIndex(int value);
    bool surroundSoundOn() const { return m_surroundSoundOn; }
    void setSurroundSoundOn(bool value);
    int spatialAudioOption() const { return m_spatialAudioOption; }
    void setSpatialAudioOption(int value);
    bool doNotRemindAgain() const { return m_doNotRemindAgain; }
    void setDoNotRemindAgain(bool value);
    int currentZw5SubmoduleIndex() const { return m_currentZw5SubmoduleIndex; }
    void setCurrentZw5SubmoduleIndex(int value);
    bool gfsControlOn() const { return m_gfsControlOn; }
    QString deviceName() const { return m_deviceName; }

    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE void setSurroundOnOffValue(int value);
    Q_INVOKABLE void setRoomTypeValue(int value);
    Q_INVOKABLE void writeSpatialAudioOption(int opt);
    Q_INVOKABLE void setXearSurroundMode(int value);
    Q_INVOKABLE void setGfsControlOn(bool on);
    Q_INVOKABLE void writeDoNotRemindAgain();
    void readDoNotRemindAgain();

signals:
    void currentSubmoduleIndexChanged();
    void surroundSoundOnChanged();
    void spatialAudioOptionChanged();
    void doNotRemindAgainChanged();
    void currentZw5SubmoduleIndexChanged();
    void gfsControlOnChanged();

private:
    void switchSubmodule(int submodule);
    void readSubmoduleState(int submodule);

    QString m_deviceName;
    int m_currentSubmoduleIndex = 0;
    int m_currentZw5SubmoduleIndex = 0;
    bool m_gfsControlOn = false;
    bool m_surroundSoundOn = true;
    int m_spatialAudioOption = 1;
    bool m_doNotRemindAgain = false;
};
