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

// The settings page of a ZW5 or ZW1 headset: the headset's and its receiver's firmware versions
// and their updates, the update logs, and the product colour chosen for the device picture.
class HpSettingsManager : public QObject, public FwUpdateHost
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(ProductColorModel *productColorModel READ productColorModel NOTIFY productColorModelChanged)
    Q_PROPERTY(int prodColorType READ prodColorType WRITE setProdColorType NOTIFY prodColorTypeChanged)
    Q_PROPERTY(QString curFWVersion READ curFWVersion WRITE setCurFWVersion NOTIFY curFWVersionChanged)
    Q_PROPERTY(QString curTransFWVersion READ curTransFWVersion WRITE setCurTransFWVersion NOTIFY
                   curTransFWVersionChanged)
    Q_PROPERTY(QString curDongleVersion READ curDongleVersion WRITE setCurDongleVersion NOTIFY
                   curDongleVersionChanged)
    Q_PROPERTY(QString curDongleTransVersion READ curDongleTransVersion WRITE setCurDongleTransVersion NOTIFY
                   curDongleTransVersionChanged)
    Q_PROPERTY(QString lastFWVersion READ lastFWVersion WRITE setLastFWVersion NOTIFY lastFWVersionChanged)
    Q_PROPERTY(QString lastDongleVersion READ lastDongleVersion WRITE setLastDongleVersion NOTIFY
                   lastDongleVersionChanged)
    Q_PROPERTY(bool isWired READ isWired WRITE setIsWired NOTIFY isWiredChanged)

public:
    // settings: the user settings store (the product colour); may be null.
    HpSettingsManager(ConfigEngine *settings, DeviceHandler *handler, BaseDevice *device,
                      LanguageManager *language, PromptManager *prompt, QObject *parent = nullptr);
    ~HpSettingsManager() override;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    ProductColorModel *productColorModel() const { return m_productColorModel; }
    int prodColorType() const { return m_prodColorType; }
    void setProdColorType(int value);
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
    bool isWired() const { return m_isWired; }
    void setIsWired(bool value);

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE void writeProdColorType(int newColorType);
    Q_INVOKABLE void getRemoteFWVersion();
    Q_INVOKABLE void getRemoteDongleVersion();
    Q_INVOKABLE void openFirmwareUpdateLogPopup();
    Q_INVOKABLE void openDongleUpdateLogPopup();
    Q_INVOKABLE void downloadFWUpgradeFile();
    Q_INVOKABLE void downloadDongleUpgradeFile();

    // The update machine, for tests.
    FwUpdateMachine *updateMachine() const { return m_machine; }

    // FwUpdateHost
    Family family() const override { return Family::Headset; }
    QString updateDeviceName() const override { return m_deviceName; }
    QString receiverName() const override { return m_receiverName; }
    bool updateIsWired() const override { return m_isWired; }
    QString updateConnectType() const override { return m_connectType; }
    int updateChipType() const override { return m_chipType; }
    QString &versionSlot(Slot slot) override;
    void setLastVersion(bool receiver, const QString &version) override;
    QString openBracket() const override;
    QString closeBracket() const override;

signals:
    void emitGetHpSetInfoList();
    void productColorModelChanged();
    void prodColorTypeChanged();
    void deviceNameChanged();
    void curFWVersionChanged();
    void curTransFWVersionChanged();
    void curDongleVersionChanged();
    void curDongleTransVersionChanged();
    void lastFWVersionChanged();
    void lastDongleVersionChanged();
    void isWiredChanged();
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
    void lowFwVersionDeviceTip();
    void noFwVersionTip();
    void needWiredTip();
    void progressNum(int num);

public slots:
    void onHpSetInfo(QVariantMap retMap);

private:
    ConfigEngine *config() const;
    void readDeviceInfo();
    void loadProductColorTypeConfig();
    void connectMachine();

    QPointer<ConfigEngine> m_settings;
    QPointer<DeviceHandler> m_handler;
    QPointer<BaseDevice> m_device;
    QPointer<LanguageManager> m_language;
    QPointer<PromptManager> m_prompt;
    // Owned through the QObject tree only: a second owner would delete it twice.
    ProductColorModel *m_productColorModel;
    FwUpdateMachine *m_machine = nullptr;

    int m_prodColorType = 1;
    QString m_deviceName;
    QString m_connectType;
    int m_chipType = 0;
    QString m_receiverName;
    QString m_curFWVersion;
    QString m_curTransFWVersion;
    QString m_curDongleVersion;
    QString m_curDongleTransVersion;
    QString m_lastFWVersion;
    QString m_lastDongleVersion;
    bool m_isWired = true;
};
