#pragma once
#include "device/firmwareflow.h"
#include "device/productcolormodel.h"

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class BaseDevice;
class ConfigConverters;
class ConfigEngine;
class DeviceHandler;
class LanguageManager;
class LoginState;
class PromptManager;

// The mouse settings page: wireless sleep time, the low-battery warning, the factory reset, the
// product colour, and the firmware and receiver update of mice with its logs.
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
    Q_PROPERTY(QString curFWVersion READ curFWVersion WRITE setCurFWVersion NOTIFY curFWVersionChanged)
    Q_PROPERTY(QString curTransFWVersion READ curTransFWVersion WRITE setCurTransFWVersion NOTIFY
                   curTransparentVersionChanged)
    Q_PROPERTY(QString curDongleVersion READ curDongleVersion WRITE setCurDongleVersion NOTIFY
                   curDongleVersionChanged)
    Q_PROPERTY(QString curDongleTransVersion READ curDongleTransVersion WRITE setCurDongleTransVersion NOTIFY
                   curDongleTransVersionChanged)
    Q_PROPERTY(QString lastFWVersion READ lastFWVersion WRITE setLastFWVersion NOTIFY lastFWVersionChanged)
    Q_PROPERTY(QString lastDongleVersion READ lastDongleVersion WRITE setLastDongleVersion NOTIFY
                   lastDongleVersionChanged)
    Q_PROPERTY(QString curChipID READ curChipID WRITE setCurChipID NOTIFY curChipIDChanged)
    Q_PROPERTY(int prodColorType READ prodColorType WRITE setProdColorType NOTIFY prodColorTypeChanged)
    Q_PROPERTY(ProductColorModel *productColorModel READ productColorModel NOTIFY productColorModelChanged)

public:
    // The modal boxes of the update flow; null members show real message boxes.
    struct Platform {
        std::function<void(const QString &title, const QString &text)> information;
    };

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
    QString curFWVersion() const { return m_curFWVersion; }
    void setCurFWVersion(const QString &value);
    QString curTransFWVersion() const { return m_curTransFWVersion; }
    void setCurTransFWVersion(const QString &value);
    QString curDongleVersion() const { return m_curDongleVersion; }
    void setCurDongleVersion(const QString &value);
    QString curDongleTransVersion() const { return m_curDongleTransVersion; }
    void setCurDongleTransVersion(const QString &value);
    QString lastFWVersion() const { return m_lastFWVersion; }
    void setLastFWVersion(const QString &value);
    QString lastDongleVersion() const { return m_lastDongleVersion; }
    void setLastDongleVersion(const QString &value);
    QString curChipID() const { return m_curChipID; }
    void setCurChipID(const QString &value);
    int prodColorType() const { return m_prodColorType; }
    Q_INVOKABLE void setProdColorType(int newColorType);
    ProductColorModel *productColorModel() const;

    // The receiver's folder on the firmware server; the update flow of the tests.
    QString receiverKind() const { return m_receiverKind; }
    FirmwareUpdateFlow *firmwareFlow() const { return m_flow; }

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE bool writeSleepTime(int value);
    Q_INVOKABLE int readSleepTime();
    Q_INVOKABLE bool resetToDeviceDefaults();
    Q_INVOKABLE bool writeLowBatteryWarn(int value);

    Q_INVOKABLE void writeProdColorType(int newColorType);
    void loadProductColorTypeConfig();
    void loadProdColorType();

    Q_INVOKABLE void getRemoteFWVersion();
    Q_INVOKABLE void getRemoteDongleVersion();
    Q_INVOKABLE void downloadFWUpgradeFile();
    Q_INVOKABLE void downloadDongleUpgradeFile();
    Q_INVOKABLE void openFirmwareUpdateLogPopup();
    Q_INVOKABLE void openDongleUpdateLogPopup();
    Q_INVOKABLE void noUpdatingPop();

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
    void curFWVersionChanged();
    void curTransparentVersionChanged();
    void curDongleVersionChanged();
    void curDongleTransVersionChanged();
    void lastFWVersionChanged();
    void lastDongleVersionChanged();
    void curChipIDChanged();
    void prodColorTypeChanged();
    void productColorModelChanged();

    void progressNum(int num);
    void updateError();
    // The last part of an update is installed (receiver: the receiver's firmware).
    void firmwareInstalled(bool receiver);
    void lowFwVersionTip();
    void lastFwVersionTip();
    void noFwVersionTip();
    void needWiredTip();

    void firmwareUpdateLogCleared();
    void firmwareUpdateLogPopupOpened();
    void firmwareUpdateLogAppended(QString str);
    void dongleUpdateLogCleared();
    void dongleUpdateLogPopupOpened();
    void dongleUpdateLogAppended(QString str);

public slots:
    void onMsSetInfo(QVariantMap retMap);

private:
    void readDeviceInfo();
    void applyReceiverRules();
    bool canCheck(FirmwareUpdateFlow::Target target);
    void onVersionFileFailed(FirmwareUpdateFlow::Target target);
    void onVersionFile(FirmwareUpdateFlow::Target target, const QJsonArray &entries);
    void startNextTransfer();
    void runMainTransfer();
    void runSecondPartTransfer();
    bool newerThanLegacyReceiver() const;
    void onLogFile(int selector, const QString &file);
    void information(const QString &title, const QString &text) const;
    void prompt(const QString &state, const QString &text) const;

    QPointer<ConfigEngine> m_settings;
    const LoginState *m_login;
    QPointer<DeviceHandler> m_handler;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QPointer<LanguageManager> m_language;
    ConfigConverters *m_converters;
    QString m_edition;
    int m_chipType = 0;
    QString m_connectType;
    QString m_deviceName;
    int m_sleepTime = 0;
    bool m_isWired = false;
    int m_lowBatteryWarn = 0;
    bool m_noVisibleJX = false;
    bool m_permission = false;

    Platform m_platform;
    FirmwareUpdateFlow *m_flow = nullptr;
    QPointer<ProductColorModel> m_productColorModel;
    QString m_curFWVersion;
    QString m_curTransFWVersion;
    QString m_curDongleVersion;
    QString m_curDongleTransVersion;
    QString m_lastFWVersion;
    QString m_lastDongleVersion;
    QString m_curChipID;
    int m_prodColorType = 0;
    QString m_realName;
    int m_oldDeviceType = -1;
    QString m_dongleChipId;
    QString m_receiverKind;
};
