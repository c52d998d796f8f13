#pragma once
#include "device/firmwareoffer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class ConfigConverters;
class QQuickView;

// The keyboard settings page (kb_set_manager): report rate, wireless sleep time, factory reset, the
// hidden key switches, the product colour, and the firmware and receiver update with its logs.
// Writes go straight to the device; the versions, report rate and sleep time are read through the
// task engine (TaskType 8). GUI thread only.
class KBSetManager : public FirmwareOffer
{
    Q_OBJECT
    Q_PROPERTY(
        int wasdSwitchState READ wasdSwitchState WRITE setWasdSwitchState NOTIFY wasdSwitchStateChanged)
    Q_PROPERTY(int winLockState READ winLockState WRITE setWinLockState NOTIFY winLockStateChanged)
    Q_PROPERTY(
        int fullKeyLockState READ fullKeyLockState WRITE setFullKeyLockState NOTIFY fullKeyLockStateChanged)
    Q_PROPERTY(int sleepTime READ sleepTime WRITE setSleepTime NOTIFY sleepTimeChanged)
    Q_PROPERTY(int filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterLevelChanged)
    Q_PROPERTY(int evaluationMode READ evaluationMode WRITE setEvaluationMode NOTIFY evaluationModeChanged)
    Q_PROPERTY(int usbReport READ usbReport WRITE setUsbReport NOTIFY usbReportChanged)
public:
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

    int wasdSwitchState() const { return m_values.wasdSwitchState; }
    void setWasdSwitchState(int value);
    int winLockState() const { return m_values.winLockState; }
    void setWinLockState(int value);
    int fullKeyLockState() const { return m_values.fullKeyLockState; }
    void setFullKeyLockState(int value);
    int sleepTime() const { return m_values.sleepTime; }
    void setSleepTime(int value);
    int filterLevel() const { return m_values.filterLevel; }
    void setFilterLevel(int value);
    int evaluationMode() const { return m_values.evaluationMode; }
    void setEvaluationMode(int value);
    int usbReport() const { return m_values.usbReport; }
    void setUsbReport(int value);

    // The receiver's folder on the firmware server.
    QString receiverKind() const { return m_receiverKind; }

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

    // The high byte, ".", the low byte, each in lower-case hexadecimal without leading zeros.
    static QString formatVersion(int version) { return FirmwareEngine::lightVersion(version); }

    // FirmwareHost
    QString firmwareFolder(bool receiver) const override { return receiver ? m_receiverKind : deviceName(); }
    QString lightControllerPid() const override { return m_lightMcuPid; }
    double logScale(bool device) const override;

public slots:
    void onKBSetInfo(QVariantMap retMap);

signals:
    void wasdSwitchStateChanged();
    void winLockStateChanged();
    void fullKeyLockStateChanged();
    void sleepTimeChanged();
    void filterLevelChanged();
    void evaluationModeChanged();
    void usbReportChanged();
    void emitGetKBSetInfoList();

protected:
    void firmwareUpdated() override;

private:
    void readDeviceInfo();
    int readState(QVariantMap (BaseDevice::*getter)(), const char *key);

    QPointer<QQuickView> m_view;
    QPointer<BaseDevice> m_device;
    ConfigConverters *m_converters;
    QString m_edition;

    // The settings as the device last reported them (or as the page last set them).
    struct Values {
        int wasdSwitchState = 0;
        int winLockState = 0;
        int fullKeyLockState = 0;
        int sleepTime = 0;
        int filterLevel = 3;
        int evaluationMode = 0;
        int usbReport = -1;
    };
    Values m_values;

    QString m_receiverKind;
    QString m_lightMcuPid;
};
