#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class BaseDevice;
class ConfigEngine;

// The surround settings of an open ZW5 or ZW1 headset: three mutually exclusive submodules (0 the
// surround panner with eight channel gains, 1 spatial audio with its room type, 2 virtual 7.1), and
// on the ZW5 line the Xear mode and the surround enhancement. Device results are not examined.
class HpSurroundManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentSubmoduleIndex READ currentSubmoduleIndex WRITE setCurrentSubmoduleIndex NOTIFY
                   currentSubmoduleIndexChanged)
    Q_PROPERTY(int l READ l WRITE set_l NOTIFY lChanged)
    Q_PROPERTY(int r READ r WRITE set_r NOTIFY rChanged)
    Q_PROPERTY(int c READ c WRITE set_c NOTIFY cChanged)
    Q_PROPERTY(int w READ w WRITE set_w NOTIFY wChanged)
    Q_PROPERTY(int ls READ ls WRITE set_ls NOTIFY lsChanged)
    Q_PROPERTY(int rs READ rs WRITE set_rs NOTIFY rsChanged)
    Q_PROPERTY(int lb READ lb WRITE set_lb NOTIFY lbChanged)
    Q_PROPERTY(int rb READ rb WRITE set_rb NOTIFY rbChanged)
    Q_PROPERTY(int syncSurroundPanner READ syncSurroundPanner WRITE setSyncSurroundPanner NOTIFY
                   syncSurroundPannerChanged)
    Q_PROPERTY(bool sync READ sync WRITE setSync NOTIFY syncChanged)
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
    static constexpr int channelCount = 8;

    // settings: the user settings store, where the reminder choice is kept; may be null.
    HpSurroundManager(ConfigEngine *settings, BaseDevice *device, const QString &deviceName,
                      QObject *parent = nullptr);

    int currentSubmoduleIndex() const { return m_currentSubmoduleIndex; }
    void setCurrentSubmoduleIndex(int value);
    int l() const { return m_gains[0]; }
    void set_l(int value) { setGain(0, value); }
    int r() const { return m_gains[1]; }
    void set_r(int value) { setGain(1, value); }
    int c() const { return m_gains[2]; }
    void set_c(int value) { setGain(2, value); }
    int w() const { return m_gains[3]; }
    void set_w(int value) { setGain(3, value); }
    int ls() const { return m_gains[4]; }
    void set_ls(int value) { setGain(4, value); }
    int rs() const { return m_gains[5]; }
    void set_rs(int value) { setGain(5, value); }
    int lb() const { return m_gains[6]; }
    void set_lb(int value) { setGain(6, value); }
    int rb() const { return m_gains[7]; }
    void set_rb(int value) { setGain(7, value); }
    int syncSurroundPanner() const { return m_syncSurroundPanner; }
    void setSyncSurroundPanner(int value);
    bool sync() const { return m_sync; }
    void setSync(bool value);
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
    Q_INVOKABLE void writeSyncSurroundPanner(int value);
    Q_INVOKABLE void setSurroundOnOffValue(int value);
    Q_INVOKABLE void setSurroundValue(int value, int index);
    Q_INVOKABLE void setRoomTypeValue(int value);
    Q_INVOKABLE void writeSpatialAudioOption(int opt);
    Q_INVOKABLE void setXearSurroundMode(int value);
    Q_INVOKABLE void setGfsControlOn(bool on);
    Q_INVOKABLE void writeDoNotRemindAgain();
    void readDoNotRemindAgain();

signals:
    void currentSubmoduleIndexChanged();
    void lChanged();
    void rChanged();
    void cChanged();
    void wChanged();
    void lsChanged();
    void rsChanged();
    void lbChanged();
    void rbChanged();
    void syncSurroundPannerChanged();
    void syncChanged();
    void surroundSoundOnChanged();
    void spatialAudioOptionChanged();
    void doNotRemindAgainChanged();
    void currentZw5SubmoduleIndexChanged();
    void gfsControlOnChanged();

private:
    ConfigEngine *config() const;
    void setGain(int channel, int value);
    void switchSubmodule(int submodule);
    void readSubmoduleState(int submodule);
    void readPannerState();
    void readSyncSurroundPanner();

    QPointer<ConfigEngine> m_settings;
    QPointer<BaseDevice> m_device;
    QString m_deviceName;
    int m_currentSubmoduleIndex = 0;
    int m_currentZw5SubmoduleIndex = 0;
    bool m_gfsControlOn = false;
    std::array<int, channelCount> m_gains{};
    bool m_sync = false;
    bool m_surroundSoundOn = true;
    int m_syncSurroundPanner = 0;
    int m_spatialAudioOption = 1;
    bool m_doNotRemindAgain = false;
};
