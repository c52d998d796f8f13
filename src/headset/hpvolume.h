#pragma once
#include <QObject>
#include <QPointer>

class BaseDevice;

// The volumes of an open headset (hp_audio_manager.volume): main, left and right channel, and the
// balance lock that moves both channels together. Writes go straight to the device; a property
// follows what was asked.
class HpVolume : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int lockState READ lockState WRITE setLockState NOTIFY lockVolStateChanged)
    Q_PROPERTY(int mainVolVal READ mainVolVal WRITE setMainVolVal NOTIFY mainVolValChanged)
    Q_PROPERTY(int leftVolVal READ leftVolVal WRITE setLeftVolVal NOTIFY leftVolValChanged)
    Q_PROPERTY(int rightVolVal READ rightVolVal WRITE setRightVolVal NOTIFY rightVolValChanged)
public:
    explicit HpVolume(BaseDevice *device, QObject *parent = nullptr);

    int lockState() const { return m_lockState; }
    void setLockState(int value);
    int mainVolVal() const { return m_mainVolVal; }
    int leftVolVal() const { return m_leftVolVal; }
    void setLeftVolVal(int value);
    int rightVolVal() const { return m_rightVolVal; }
    void setRightVolVal(int value);

    Q_INVOKABLE void setMainVolumnValue(int value);
    Q_INVOKABLE void setLeftVolumnValue(int value);
    Q_INVOKABLE void setRightVolumnValue(int value);
    Q_INVOKABLE void setLockVolStateValue(int value);

    // The page opens: the main volume as the headset reads it; a headset with channels ("ZW1")
    // also aligns them to it and reads the lock.
    void load(bool hasChannels);

public slots:
    void setMainVolVal(int value);

signals:
    void lockVolStateChanged();
    void mainVolValChanged();
    void leftVolValChanged();
    void rightVolValChanged();

private:
    // Writes one channel; under the lock the other follows by the same step. Main is the louder.
    void writeChannel(bool left, int value);

    QPointer<BaseDevice> m_device;
    int m_lockState = 0;
    int m_mainVolVal = 10;
    int m_leftVolVal = 10;
    int m_rightVolVal = 10;
    bool m_balanceLocked = false;
};
