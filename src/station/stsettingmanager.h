#pragma once
#include "device/fwupdatemachine.h"
// Complete, so that QML sees the colour model as a model.
#include "device/productcolormodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class BaseDevice;
class ConfigEngine;
class DeviceHandler;
class LanguageManager;
class PromptManager;
class LoginState;

// The settings page of a desk station (also of hubs and of headsets other than ZW5 and ZW1): its
// firmware versions and update with the screen firmware as a third part, the screen brightness,
// the radio band of the "Zizivivaz" edition, the factory reset and the product colour.
class STSettingManager : public QObject, public FwUpdateHost
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    Q_PROPERTY(QString curFWVersion READ curFWVersion WRITE setCurFWVersion NOTIFY curFWVersionChanged)
    Q_PROPERTY(QString curTransFWVersion READ curTransFWVersion WRITE setCurTransFWVersion NOTIFY
                   curTransparentVersionChanged)
    Q_PROPERTY(QString curDongleVersion READ curDongleVersion WRITE setCurDongleVersion NOTIFY
                   curDongleVersionChanged)
    Q_PROPERTY(QString curDongleTransVersion READ curDongleTransVersion WRITE setCurDongleTransVersion NOTIFY
                   curDongleTransVersionChanged)
    Q_PROPERTY(QString curScreenVersion READ curScreenVersion WRITE setCurScreenVersion NOTIFY
                   curScreenVersionChanged)
    Q_PROPERTY(QString lastFWVersion READ lastFWVersion WRITE setLastFWVersion NOTIFY lastFWVersionChanged)
    Q_PROPERTY(QString lastDongleVersion READ lastDongleVersion WRITE setLastDongleVersion NOTIFY
                   lastDongleVersionChanged)
    Q_PROPERTY(bool noVisibleJX READ noVisibleJX WRITE setNoVisibleJX NOTIFY noVisibleJXChanged)
    Q_PROPERTY(bool isRestore READ isRestore WRITE setIsRestore NOTIFY isNeedRestoreChanged)
    Q_PROPERTY(bool isHaveScreen READ isHaveScreen WRITE setIsHaveScreen NOTIFY isDeviceHaveScreenChanged)
    Q_PROPERTY(bool isWired READ isWired WRITE setIsWired NOTIFY isWiredChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString curChipID READ curChipID WRITE setCurChipID NOTIFY curChipIDChanged)
    Q_PROPERTY(
        QString curDongleChipID READ curDongleChipID WRITE setCurDongleChipID NOTIFY curDongleChipIDChanged)
    Q_PROPERTY(ProductColorModel *productColorModel READ productColorModel NOTIFY productColorModelChanged)
    Q_PROPERTY(int prodColorType READ prodColorType WRITE setProdColorType NOTIFY prodColorTypeChanged)
    Q_PROPERTY(int screenLight READ screenLight WRITE setScreenLight NOTIFY screenLightChanged)
    Q_PROPERTY(
        bool hasFrequencyBand READ hasFrequencyBand WRITE setHasFrequencyBand NOTIFY hasFrequencyBandChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)

public:
    // settings: the user settings store; login: who is signed in. Either may be null.
    STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                     BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                     QObject *parent = nullptr);
    // edition: the build's edition text, which decides the frequency band rules.
    STSettingManager(ConfigEngine *settings, const LoginState *login, DeviceHandler *handler,
                     BaseDevice *device, PromptManager *prompt, LanguageManager *language,
                     const QString &edition, QObject *parent = nullptr);
    ~STSettingManager() override;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString &value);
    QString curFWVersion() const { return m_curFWVersion; }
    void setCurFWVersion(const QString &value);
    QString curTransFWVersion() const { return m_curTransFWVersion; }
    void setCurTransFWVersion(const QString &value);
    QString curDongleVersion() const { return m_curDongleVersion; }
    void setCurDongleVersion(const QString &value);
    QString curDongleTransVersion() const { return m_curDongleTransVersion; }
    void setCurDongleTransVersion(const QString &value);
    QString curScreenVersion() const { return m_curScreenVersion; }
    void setCurScreenVersion(const QString &value);
    QString lastFWVersion() const { return m_lastFWVersion; }
    void setLastFWVersion(const QString &value);
    QString lastDongleVersion() const { return m_lastDongleVersion; }
    void setLastDongleVersion(const QString &value);
    bool noVisibleJX() const { return m_noVisibleJX; }
    void setNoVisibleJX(bool value);
    bool isRestore() const { return m_isRestore; }
    void setIsRestore(bool value);
    bool isHaveScreen() const { return m_isHaveScreen; }
    void setIsHaveScreen(bool value);
    bool isWired() const { return m_isWired; }
    void setIsWired(bool value);
    int chipType() const { return m_chipType; }
    void setChipType(int value);
    QString curChipID() const { return m_curChipID; }
    void setCurChipID(const QString &value);
    QString curDongleChipID() const { return m_curDongleChipID; }
    void setCurDongleChipID(const QString &value);
    ProductColorModel *productColorModel() const { return m_productColorModel; }
    int prodColorType() const { return m_prodColorType; }
    void setProdColorType(int value);
    int screenLight() const { return m_screenLight; }
    void setScreenLight(int value);
    bool hasFrequencyBand() const { return m_hasFrequencyBand; }
    void setHasFrequencyBand(bool value);
    int channel() const { return m_channel; }
    void setChannel(int value);

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void openFirmwareUpdateLogPopup();
    Q_INVOKABLE void openDongleUpdateLogPopup();
    Q_INVOKABLE void getRemoteFWVersion();
    Q_INVOKABLE void getRemoteDongleVersion();
    Q_INVOKABLE void downloadFWUpgradeFile();
    Q_INVOKABLE void downloadDongleUpgradeFile();
    Q_INVOKABLE void writeProdColorType(int newColorType);
    Q_INVOKABLE void writeChannel(int channel);
    Q_INVOKABLE bool writeScreenLight(int value);
    Q_INVOKABLE bool resetToDeviceDefaults();

    // The receiver's folder name on the firmware server for a chip type and device name.
    static QString receiverFolder(int chipType, const QString &deviceName);

    // The update machine, for tests.
    FwUpdateMachine *updateMachine() const { return m_machine; }

    // FwUpdateHost
    Family family() const override { return Family::Station; }
    QString updateDeviceName() const override { return m_deviceName; }
    QString receiverName() const override { return m_receiverName; }
    bool updateIsWired() const override { return m_isWired; }
    QString updateConnectType() const override { return m_connectType; }
    int updateChipType() const override { return m_chipType; }
    bool updateHasScreen() const override { return m_isHaveScreen; }
    bool updateIsRestore() const override { return m_isRestore; }
    QString &versionSlot(Slot slot) override;
    void setLastVersion(bool receiver, const QString &version) override;
    QString openBracket() const override;
    QString closeBracket() const override;

signals:
    void emitGetStSetInfoList();
    void firmwareUpdateLogCleared();
    void firmwareUpdateLogPopupOpened();
    void firmwareUpdateLogAppended(QString str);
    void dongleUpdateLogCleared();
    void dongleUpdateLogPopupOpened();
    void dongleUpdateLogAppended(QString str);
    void updateError();
    // The last part of an update is installed (receiver: the receiver's firmware).
    void firmwareInstalled(bool receiver);
    void lastFwVersionTip();
    void lowFwVersionTip();
    void noFwVersionTip();
    void needWiredTip();
    void progressNum(int num);
    void curFWVersionChanged();
    void curTransparentVersionChanged();
    void curScreenVersionChanged();
    void noVisibleJXChanged();
    void isNeedRestoreChanged();
    void isDeviceHaveScreenChanged();
    void chipTypeChanged();
    void deviceNameChanged();
    void isWiredChanged();
    void connectTypeChanged();
    void curChipIDChanged();
    void curDongleVersionChanged();
    void curDongleTransVersionChanged();
    void curDongleChipIDChanged();
    void lastFWVersionChanged();
    void lastDongleVersionChanged();
    void productColorModelChanged();
    void prodColorTypeChanged();
    void screenLightChanged();
    void hasFrequencyBandChanged();
    void channelChanged();

public slots:
    void onStSetInfo(QVariantMap retMap);

private:
    ConfigEngine *config() const;
    bool bandAllowed() const;
    void readDeviceInfo();
    void loadProductColorTypeConfig();
    void connectMachine();
    void prompt(const QString &state, const QString &text) const;

    QPointer<ConfigEngine> m_settings;
    const LoginState *m_login;
    QPointer<DeviceHandler> m_handler;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QPointer<LanguageManager> m_language;
    QString m_edition;
    ProductColorModel *m_productColorModel;
    FwUpdateMachine *m_machine = nullptr;
    QString m_receiverName;

    QString m_deviceName;
    QString m_connectType;
    QString m_curFWVersion;
    QString m_curTransFWVersion;
    QString m_curDongleVersion;
    QString m_curDongleTransVersion;
    QString m_curScreenVersion;
    QString m_lastFWVersion;
    QString m_lastDongleVersion;
    bool m_noVisibleJX = false;
    bool m_isRestore = false;
    bool m_isHaveScreen = false;
    bool m_isWired = false;
    int m_chipType = 0;
    QString m_curChipID;
    QString m_curDongleChipID;
    int m_prodColorType = 0;
    int m_screenLight = 0;
    bool m_hasFrequencyBand = false;
    int m_channel = 0;
};
