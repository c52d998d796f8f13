#pragma once
#include "core/devicecapabilities.h"
#include "device/firmwareoffer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class ConfigConverters;
class LoginState;

// The mouse settings page: wireless sleep time, the low-battery warning, the factory reset, the
// product colour, and the firmware and receiver update of mice with its logs.
class MSSettingManager : public FirmwareOffer
{
    Q_OBJECT
    Q_PROPERTY(int sleepTime READ sleepTime WRITE setSleepTime NOTIFY sleepTimeChanged)
    Q_PROPERTY(int lowBatteryWarn READ lowBatteryWarn WRITE setLowBatteryWarn NOTIFY lowBatteryWarnChanged)
    Q_PROPERTY(bool permission READ permission WRITE setPermission NOTIFY permissionChanged)

public:
    // settings: the user settings store (the product colour); login: who is signed in; converters:
    // the open device's converter. Each may be null.
    MSSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                     BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                     ConfigConverters *converters, QObject *parent = nullptr);
    // edition: the build's edition text, which decides the internet-cafe rules.
    MSSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                     BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                     ConfigConverters *converters, const QString &edition, QObject *parent = nullptr);
    MSSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                     BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                     ConfigConverters *converters, const QString &edition, const Platform &platform,
                     QObject *parent = nullptr);
    ~MSSettingManager() override;

    int sleepTime() const { return m_sleepTime; }
    void setSleepTime(int value);
    int lowBatteryWarn() const { return m_lowBatteryWarn; }
    void setLowBatteryWarn(int value);
    bool permission() const { return m_permission; }
    void setPermission(bool value);

    // The receiver's folder on the firmware server.
    QString receiverKind() const { return m_receiverKind; }

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE bool writeSleepTime(int value);
    Q_INVOKABLE int readSleepTime();
    Q_INVOKABLE bool resetToDeviceDefaults();
    Q_INVOKABLE bool writeLowBatteryWarn(int value);

    // A chip-6 mouse with an old second part is reminded to update its receiver first.
    Q_INVOKABLE void getRemoteFWVersion() override;

    // FirmwareHost
    QString firmwareFolder(bool receiver) const override { return receiver ? m_receiverKind : m_realName; }
    bool updateNeedsWire() const override { return m_oldDeviceType == 5 || m_oldDeviceType == 6; }

signals:
    void sleepTimeChanged();
    void lowBatteryWarnChanged();
    void permissionChanged();
    void emitGetMsSetInfoList();

public slots:
    void onMsSetInfo(QVariantMap retMap);

protected:
    void firmwareUpdated() override;

private:
    // Whether the mouse of the name and chip read has flag.
    bool can(DeviceCapabilities::Capability flag) const;
    void readDeviceInfo();
    void applyReceiverRules();

    const LoginState *m_login;
    QPointer<BaseDevice> m_device;
    ConfigConverters *m_converters;
    QString m_edition;
    int m_sleepTime = 0;
    int m_lowBatteryWarn = 0;
    bool m_permission = false;

    QString m_realName;
    int m_oldDeviceType = -1;
    QString m_dongleChipId;
    QString m_receiverKind;
};
