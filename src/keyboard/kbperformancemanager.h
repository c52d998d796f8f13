#pragma once
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class BaseDevice;
class ConfigConverters;
class KBServiceManager;
class PromptManager;

// The keyboard's performance mode (kb_performance_manager): Hyper Core, Fire or Standard, and the
// automatic switch into Hyper Core while the keyboard is wired or charging. The page numbers the
// modes 1 Hyper Core, 2 Fire, 3 Standard; the device numbers them 1, 0 and 2.
class KBPerformanceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(
        bool autoSupernucleus READ autoSupernucleus WRITE setAutoSupernucleus NOTIFY autoSupernucleusChanged)
    Q_PROPERTY(bool autoTopSpeed READ autoTopSpeed WRITE setAutoTopSpeed NOTIFY autoTopSpeedChanged)
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged)
    Q_PROPERTY(bool charged READ charged WRITE setCharged NOTIFY chargedChanged)
public:
    // converters: where the mode is recorded in the stored profile; may be null.
    KBPerformanceManager(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                         ConfigConverters *converters, QObject *parent = nullptr);

    int mode() const { return m_mode; }
    void setMode(int value);
    bool autoSupernucleus() const { return m_autoSupernucleus; }
    void setAutoSupernucleus(bool value);
    bool autoTopSpeed() const { return m_autoTopSpeed; }
    void setAutoTopSpeed(bool value);
    bool wired() const { return m_wired; }
    void setWired(bool value);
    bool charged() const { return m_charged; }
    void setCharged(bool value);

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void setPerformanceMode(int mode);
    Q_INVOKABLE void writeAutoSupernucleus(int value);
    Q_INVOKABLE void writeAutoTopSpeed(int value);

public slots:
    void onGetPerformanceMode(QVariantMap map);
    void onEmitCustomChange(QVariantMap customData);

signals:
    void emitGetPerformanceMode();
    void modeChanged();
    void autoSupernucleusChanged();
    void autoTopSpeedChanged();
    void wiredChanged();
    void chargedChanged();

private:
    void error(const QString &text) const;

    QPointer<KBServiceManager> m_service;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    int m_mode = 3;
    bool m_autoSupernucleus = false;
    bool m_autoTopSpeed = false;
    bool m_wired = false;
    bool m_charged = false;
};
