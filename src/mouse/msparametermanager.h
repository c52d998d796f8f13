#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class BaseDevice;
class ConfigConverters;
class PointerSettings;
class PromptManager;

// The sensor and button parameters of the open mouse (motion sync, corrections, glass mode, sensor
// angle, lift-off height, debounce, report rate, wireless 8K) and the system's pointer speed and
// wheel lines. Setters take (value, flag): QML's one-argument call writes to the device even when
// the value is unchanged; the manager's own reads pass false and only update the property.
class MsParameterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged)
    Q_PROPERTY(int motionSync READ motionSync WRITE setMotionSync NOTIFY motionSyncChanged)
    Q_PROPERTY(
        int linearCorrection READ linearCorrection WRITE setLinearCorrection NOTIFY linearCorrectionChanged)
    Q_PROPERTY(
        int rippleCorrection READ rippleCorrection WRITE setRippleCorrection NOTIFY rippleCorrectionChanged)
    Q_PROPERTY(int glassOver READ glassOver WRITE setGlassOver NOTIFY glassOverChanged)
    Q_PROPERTY(int sensorAngle READ sensorAngle WRITE setSensorAngle NOTIFY sensorAngleChanged)
    Q_PROPERTY(int silentHeight READ silentHeight WRITE setSilentHeight NOTIFY silentHeightChanged)
    Q_PROPERTY(int returnRate READ returnRate WRITE setReturnRate NOTIFY returnRateChanged)
    Q_PROPERTY(
        int buttonPressDelay READ buttonPressDelay WRITE setBtnPressDelay NOTIFY buttonPressDelayChanged)
    Q_PROPERTY(int btnLiftDelay READ btnLiftDelay WRITE setBtnLiftDelay NOTIFY btnLiftDelayChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(bool wireless8kSwitch READ wireless8kSwitch WRITE setWireless8kSwitchBool NOTIFY
                   wireless8kSwitchChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(bool dcSwitchState READ dcSwitchState WRITE setDcSwitchState NOTIFY dcSwitchStateChanged)
    Q_PROPERTY(
        int wheelScrollLine READ wheelScrollLine WRITE setWheelScrollLine NOTIFY wheelScrollLineChanged)
    Q_PROPERTY(int mouseSpeed READ mouseSpeed WRITE setMouseSpeed NOTIFY mouseSpeedChanged)
    Q_PROPERTY(
        int wheelScrollType READ wheelScrollType WRITE setWheelScrollType NOTIFY wheelScrollTypeChanged)
    Q_PROPERTY(QVariantList silentHeightList READ silentHeightList WRITE setSilentHeightList NOTIFY
                   silentHeightListChanged)
    Q_PROPERTY(bool supGlassOver READ supGlassOver WRITE setSupGlassOver NOTIFY supGlassOverChanged)

public:
    // converters: where the settings are recorded in the stored profile, may be null; pointer: the
    // system pointer values, null leaves the pointer panels at their defaults.
    MsParameterManager(BaseDevice *device, PromptManager *prompt, ConfigConverters *converters,
                       std::shared_ptr<PointerSettings> pointer = nullptr, QObject *parent = nullptr);
    ~MsParameterManager() override;

    bool wired() const { return m_wired; }
    void setWired(bool value);
    int motionSync() const { return m_motionSync; }
    int linearCorrection() const { return m_linearCorrection; }
    int rippleCorrection() const { return m_rippleCorrection; }
    int glassOver() const { return m_glassOver; }
    int sensorAngle() const { return m_sensorAngle; }
    int silentHeight() const { return m_silentHeight; }
    int returnRate() const { return m_returnRate; }
    int buttonPressDelay() const { return m_buttonPressDelay; }
    int btnLiftDelay() const { return m_btnLiftDelay; }
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString &value);
    bool wireless8kSwitch() const { return m_wireless8kSwitch != 0; }
    void setWireless8kSwitchBool(bool value) { setWireless8kSwitch(value ? 1 : 0); }
    int chipType() const { return m_chipType; }
    void setChipType(int value);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    bool dcSwitchState() const { return m_dcSwitchState; }
    int wheelScrollLine() const { return m_wheelScrollLine; }
    int mouseSpeed() const { return m_mouseSpeed; }
    int wheelScrollType() const { return m_wheelScrollType; }
    QVariantList silentHeightList() const { return m_silentHeightList; }
    void setSilentHeightList(const QVariantList &list);
    bool supGlassOver() const { return m_supGlassOver; }
    void setSupGlassOver(bool value);

    Q_INVOKABLE void loadInfo(int pageIndex);
    Q_INVOKABLE bool getParameterListInfo();
    Q_INVOKABLE void wirteSlientHeight(double value);
    Q_INVOKABLE void setMotionSync(int value, bool flag = true);
    Q_INVOKABLE void setLinearCorrection(int value, bool flag = true);
    Q_INVOKABLE void setRippleCorrection(int value, bool flag = true);
    Q_INVOKABLE void setGlassOver(int value, bool flag = true);
    Q_INVOKABLE void setSensorAngle(int value, bool flag = true);
    Q_INVOKABLE void setBtnPressDelay(int value, bool flag = true);
    Q_INVOKABLE void setBtnLiftDelay(int value, bool flag = true);
    Q_INVOKABLE void setWireless8kSwitch(int value, bool flag = true);
    Q_INVOKABLE void setSilentHeight(int value, bool flag = true);
    Q_INVOKABLE void setReturnRate(int value, bool flag = true);
    Q_INVOKABLE bool getReturnRate();
    Q_INVOKABLE void setMouseSpeed(int value, bool flag = true);
    Q_INVOKABLE void setWheelScrollType(int type, bool flag = true);
    Q_INVOKABLE void setWheelScrollLine(int value, bool flag = true);
    Q_INVOKABLE void setDcSwitchState(bool on);

signals:
    void emitGetMsParameterInfoList();
    void motionSyncChanged();
    void linearCorrectionChanged();
    void rippleCorrectionChanged();
    void glassOverChanged();
    void sensorAngleChanged();
    void silentHeightChanged();
    void wiredChanged();
    void returnRateChanged();
    void buttonPressDelayChanged();
    void btnLiftDelayChanged();
    void wheelScrollLineChanged();
    void mouseSpeedChanged();
    void wheelScrollTypeChanged();
    void silentHeightListChanged();
    void supGlassOverChanged();
    void productSeriesChanged();
    void wireless8kSwitchChanged();
    void chipTypeChanged();
    void deviceNameChanged();
    void dcSwitchStateChanged();

public slots:
    void slot_CustomChange(QVariantMap customData);
    void onMsParameterInfo(QVariantMap retMap);

private:
    using DeviceWrite = bool (BaseDevice::*)(int);
    // The shared shape of the parameter setters: write, toast or record, then the plain store.
    void setParameter(int value, bool flag, DeviceWrite write, const char *key, const char *failure,
                      int &member, void (MsParameterManager::*changed)());
    bool applyParameters(const QVariantMap &retMap);
    void readDeviceInfo();
    void readSupportGlassOver();
    void loadProductSeries();
    bool readSystemMouseSettings();
    void record(const QString &key, const QVariant &value) const;
    void prompt(const QString &text) const;

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    std::shared_ptr<PointerSettings> m_pointer;
    QString m_deviceName;
    int m_chipType = 0;
    int m_motionSync = 0;
    int m_linearCorrection = 0;
    int m_rippleCorrection = 0;
    int m_glassOver = 0;
    int m_sensorAngle = 0;
    int m_silentHeight = -1;
    bool m_wired = false;
    int m_returnRate = 0;
    int m_buttonPressDelay = 2;
    int m_btnLiftDelay = 8;
    int m_wireless8kSwitch = 0;
    int m_mouseSpeed = 0;
    int m_wheelScrollType = 0;
    int m_wheelScrollLine = 1;
    QVariantList m_silentHeightList;
    bool m_supGlassOver = false;
    QString m_productSeries;
    bool m_dcSwitchState = false;
    QMetaObject::Connection m_customChange;
};
