#pragma once
#include <QObject>
#include <QPointer>

#include <array>

class BaseDevice;
class ConfigEngine;

// The surround panner of a ZW5 or ZW1 headset: eight channel gains, the device's sync switch and the
// one gain the user last gave all channels at once (kept in the user settings). HpSurroundManager
// adds the submodules around it. Device results are not examined.
class HpSurroundPanner : public QObject
{
    Q_OBJECT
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
public:
    static constexpr int channelCount = 8;

    // settings: the user settings store, where the common gain is kept; may be null.
    HpSurroundPanner(ConfigEngine *settings, BaseDevice *device, QObject *parent = nullptr);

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

    Q_INVOKABLE void writeSyncSurroundPanner(int value);
    Q_INVOKABLE void setSurroundValue(int value, int index);

signals:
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

protected:
    ConfigEngine *config() const;
    // The panner's settings besides its switch, from the device and the user settings.
    void readPannerState();

    QPointer<BaseDevice> m_device;

private:
    void setGain(int channel, int value);
    void readSyncSurroundPanner();

    QPointer<ConfigEngine> m_settings;
    std::array<int, channelCount> m_gains{};
    bool m_sync = false;
    int m_syncSurroundPanner = 0;
};
