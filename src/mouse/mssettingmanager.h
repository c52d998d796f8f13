#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
class PromptManager;
class QQuickView;

// The mouse settings page: wireless sleep time, the low-battery warning and the factory reset.
class MSSettingManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    Q_PROPERTY(int sleepTime READ sleepTime WRITE setSleepTime NOTIFY sleepTimeChanged)
    Q_PROPERTY(bool isWired READ isWired WRITE setIsWired NOTIFY isWiredChanged)
    Q_PROPERTY(int lowBatteryWarn READ lowBatteryWarn WRITE setLowBatteryWarn NOTIFY lowBatteryWarnChanged)
    Q_PROPERTY(bool noVisibleJX READ noVisibleJX WRITE setNoVisibleJX NOTIFY noVisibleJXChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(bool permission READ permission WRITE setPermission NOTIFY permissionChanged)

public:
    MSSettingManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device, PromptManager *prompt,
                     LanguageManager *language, QObject *parent = nullptr);
    // edition: the build's edition text, which decides the internet-cafe rules.
    MSSettingManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device, PromptManager *prompt,
                     LanguageManager *language, const QString &edition, QObject *parent = nullptr);
    ~MSSettingManager() override;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString &value);
    int sleepTime() const { return m_sleepTime; }
    void setSleepTime(int value);
    bool isWired() const { return m_isWired; }
    void setIsWired(bool value);
    int lowBatteryWarn() const { return m_lowBatteryWarn; }
    void setLowBatteryWarn(int value);
    bool noVisibleJX() const { return m_noVisibleJX; }
    void setNoVisibleJX(bool value);
    int chipType() const { return m_chipType; }
    void setChipType(int value);
    bool permission() const { return m_permission; }
    void setPermission(bool value);

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE bool writeSleepTime(int value);
    Q_INVOKABLE int readSleepTime();
    Q_INVOKABLE bool resetToDeviceDefaults();
    Q_INVOKABLE bool writeLowBatteryWarn(int value);

signals:
    void sleepTimeChanged();
    void isWiredChanged();
    void deviceNameChanged();
    void connectTypeChanged();
    void lowBatteryWarnChanged();
    void permissionChanged();
    void emitGetMsSetInfoList();
    void noVisibleJXChanged();
    void chipTypeChanged();

public slots:
    void onMsSetInfo(QVariantMap retMap);

private:
    void readDeviceInfo();
    void prompt(const QString &state, const QString &text) const;

    QPointer<QQuickView> m_view;
    QPointer<DeviceHandler> m_handler;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QPointer<LanguageManager> m_language;
    QString m_edition;
    int m_chipType = 0;
    QString m_connectType;
    QString m_deviceName;
    int m_sleepTime = 0;
    bool m_isWired = false;
    int m_lowBatteryWarn = 0;
    bool m_noVisibleJX = false;
    bool m_permission = false;
};
