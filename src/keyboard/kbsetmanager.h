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
class PromptManager;
class QQuickView;

// The keyboard settings page (kb_set_manager): report rate, wireless sleep time, factory reset, the
// hidden key switches, the product colour, and the firmware and receiver update with its logs.
// Writes go straight to the device; the versions, report rate and sleep time are read through the
// task engine (TaskType 8). GUI thread only.
class KBSetManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        int wasdSwitchState READ wasdSwitchState WRITE setWasdSwitchState NOTIFY wasdSwitchStateChanged)
    Q_PROPERTY(int winLockState READ winLockState WRITE setWinLockState NOTIFY winLockStateChanged)
    Q_PROPERTY(
        int fullKeyLockState READ fullKeyLockState WRITE setFullKeyLockState NOTIFY fullKeyLockStateChanged)
    Q_PROPERTY(int sleepTime READ sleepTime WRITE setSleepTime NOTIFY sleepTimeChanged)
    Q_PROPERTY(bool isWired READ isWired WRITE setIsWired NOTIFY isWiredChanged)
    Q_PROPERTY(int filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterLevelChanged)
    Q_PROPERTY(int evaluationMode READ evaluationMode WRITE setEvaluationMode NOTIFY evaluationModeChanged)
    Q_PROPERTY(int usbReport READ usbReport WRITE setUsbReport NOTIFY usbReportChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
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
    Q_PROPERTY(int prodColorType READ prodColorType WRITE setProdColorType NOTIFY prodColorTypeChanged)
    Q_PROPERTY(ProductColorModel *productColorModel READ productColorModel NOTIFY productColorModelChanged)
public:
    // The modal boxes of the update flow; null members show real message boxes.
    struct Platform {
        std::function<void(const QString &title, const QString &text)> information;
    };

    // view: the window, whose scale places the pop-ups; settings: the user settings store (the
    // product colour); converters: the open device's converter. Each may be null.
    KBSetManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device, PromptManager *prompt,
                 LanguageManager *language, ConfigEngine *settings, ConfigConverters *converters,
                 QObject *parent = nullptr);
    // edition: the build's edition text, which decides whether a reset removes the stored profiles.
    KBSetManager(QQuickView *view, DeviceHandler *handler, BaseDevice *device, PromptManager *prompt,
                 LanguageManager *language, ConfigEngine *settings, ConfigConverters *converters,
                 const QString &edition, const Platform &platform, QObject *parent = nullptr);
    ~KBSetManager() override;

    int wasdSwitchState() const { return m_wasdSwitchState; }
    void setWasdSwitchState(int value);
    int winLockState() const { return m_winLockState; }
    void setWinLockState(int value);
    int fullKeyLockState() const { return m_fullKeyLockState; }
    void setFullKeyLockState(int value);
    int sleepTime() const { return m_sleepTime; }
    void setSleepTime(int value);
    bool isWired() const { return m_isWired; }
    void setIsWired(bool value);
    int filterLevel() const { return m_filterLevel; }
    void setFilterLevel(int value);
    int evaluationMode() const { return m_evaluationMode; }
    void setEvaluationMode(int value);
    int usbReport() const { return m_usbReport; }
    void setUsbReport(int value);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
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
    int prodColorType() const { return m_prodColorType; }
    Q_INVOKABLE void setProdColorType(int newColorType);
    ProductColorModel *productColorModel() const;

    // The receiver's folder on the firmware server; the update flow of the tests.
    QString receiverKind() const { return m_receiverKind; }
    FirmwareUpdateFlow *firmwareFlow() const { return m_flow; }

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE bool setWASDSwitch(int value);
    Q_INVOKABLE bool setWinLock(int value);
    Q_INVOKABLE bool setFullKeyLock(int value);
    Q_INVOKABLE bool setFilterLvl(int value);
    Q_INVOKABLE bool setEvlMode(int value);
    Q_INVOKABLE bool writeSleepTime(int value);
    Q_INVOKABLE bool setUsbRp(int value);
    Q_INVOKABLE bool resetToDeviceDefaults();
    Q_INVOKABLE int getWASDSwitch();
    Q_INVOKABLE int getWinLock();
    Q_INVOKABLE int getFullKeyLock();
    Q_INVOKABLE int readSleepTime();
    Q_INVOKABLE int getFilterLevel();
    Q_INVOKABLE int getEvlMode();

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

    // The high byte, ".", the low byte, each in lower-case hexadecimal without leading zeros.
    static QString formatVersion(int version);

public slots:
    void onKBSetInfo(QVariantMap retMap);

signals:
    void wasdSwitchStateChanged();
    void winLockStateChanged();
    void fullKeyLockStateChanged();
    void sleepTimeChanged();
    void isWiredChanged();
    void filterLevelChanged();
    void evaluationModeChanged();
    void usbReportChanged();
    void deviceNameChanged();
    void curFWVersionChanged();
    void curTransparentVersionChanged();
    void curDongleVersionChanged();
    void curDongleTransVersionChanged();
    void lastFWVersionChanged();
    void lastDongleVersionChanged();
    void prodColorTypeChanged();
    void productColorModelChanged();
    void emitGetKBSetInfoList();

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

private:
    void readDeviceInfo();
    bool canCheck(FirmwareUpdateFlow::Target target);
    void onVersionFile(FirmwareUpdateFlow::Target target, const QJsonArray &entries);
    void startNextTransfer();
    bool beginTransfer(const QString &name, QString *folder, QVariantMap *info);
    void runMainTransfer();
    void runSecondPartTransfer();
    void onLogFile(int selector, const QString &file);
    void prompt(const QString &state, const QString &text) const;
    void information(const QString &title, const QString &text) const;
    double windowScale() const;
    int readState(QVariantMap (BaseDevice::*getter)(), const char *key);

    QPointer<QQuickView> m_view;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QPointer<LanguageManager> m_language;
    QPointer<ConfigEngine> m_settings;
    ConfigConverters *m_converters;
    QString m_edition;
    Platform m_platform;
    FirmwareUpdateFlow *m_flow = nullptr;
    QPointer<ProductColorModel> m_productColorModel;

    int m_wasdSwitchState = 0;
    int m_winLockState = 0;
    int m_fullKeyLockState = 0;
    int m_sleepTime = 0;
    bool m_isWired = false;
    int m_filterLevel = 3;
    int m_evaluationMode = 0;
    int m_usbReport = -1;
    QString m_deviceName;
    QString m_curFWVersion;
    QString m_curTransFWVersion;
    QString m_curDongleVersion;
    QString m_curDongleTransVersion;
    QString m_lastFWVersion;
    QString m_lastDongleVersion;
    int m_prodColorType = 0;

    QString m_receiverKind;
    QString m_connectType;
    int m_chipType = 0;
    int m_wirelessChipType = 0;
    QString m_lightMcuPid;
};
