#pragma once
#include <QObject>
#include <QPointer>

class BaseDevice;

// The two tone enhancements of an open headset (hp_audio_manager.enhancements): the virtual bass
// with its level and cut-off frequency, and the brilliance with its level. Writes go straight to the
// device, from QML too; a property follows what was asked.
class HpToneEnhancements : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int virtualBassState READ virtualBassState WRITE setVirtualBassStateValue NOTIFY
                   virtualBassStateChanged)
    Q_PROPERTY(int virtualBassLevel READ virtualBassLevel WRITE setVirtualBassLevelValue NOTIFY
                   virtualBassLevelChanged)
    Q_PROPERTY(int virtualBassCutOffFrequency READ virtualBassCutOffFrequency WRITE
                   setVirtualBassCutOffFrequencyValue NOTIFY virtualBassCutOffFrequencyChanged)
    Q_PROPERTY(int audioBrilliantState READ audioBrilliantState WRITE setAudioBrilliantStateValue NOTIFY
                   audioBrilliantStateChanged)
    Q_PROPERTY(int audioBrilliantLevel READ audioBrilliantLevel WRITE setAudioBrilliantLevelValue NOTIFY
                   audioBrilliantLevelChanged)
public:
    explicit HpToneEnhancements(BaseDevice *device, QObject *parent = nullptr);

    int virtualBassState() const { return m_virtualBassState; }
    int virtualBassLevel() const { return m_virtualBassLevel; }
    int virtualBassCutOffFrequency() const { return m_virtualBassCutOffFrequency; }
    int audioBrilliantState() const { return m_audioBrilliantState; }
    int audioBrilliantLevel() const { return m_audioBrilliantLevel; }

    Q_INVOKABLE void setVirtualBassStateValue(int value);
    Q_INVOKABLE void setVirtualBassLevelValue(int value);
    Q_INVOKABLE void setVirtualBassCutOffFrequencyValue(int value);
    Q_INVOKABLE void setAudioBrilliantStateValue(int value);
    Q_INVOKABLE void setAudioBrilliantLevelValue(int value);
    Q_INVOKABLE int getVirtualBassStateValue();
    Q_INVOKABLE int getVirtualBassLevelValue();
    Q_INVOKABLE int getVirtualBassCutOffFrequencyValue();
    Q_INVOKABLE int getAudioBrilliantStateValue();
    Q_INVOKABLE int getAudioBrilliantLevelValue();

    // The page opens: each value is read from the headset and written back to it.
    void load();

signals:
    void virtualBassStateChanged();
    void virtualBassLevelChanged();
    void virtualBassCutOffFrequencyChanged();
    void audioBrilliantStateChanged();
    void audioBrilliantLevelChanged();

private:
    QPointer<BaseDevice> m_device;
    int m_virtualBassState = 0;
    int m_virtualBassLevel = 2;
    int m_virtualBassCutOffFrequency = 100;
    int m_audioBrilliantState = 0;
    int m_audioBrilliantLevel = 1;
};
