#pragma once
#include "mouse/liftoffheights.h"
#include "mouse/mouseidentity.h"
#include "mouse/systempointer.h"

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
// angle, lift-off height, debounce, report rate, wireless 8K); what it knows of the mouse
// (identity), its lift-off heights (liftOff) and the system's pointer speed and wheel lines
// (pointer) are objects of their own. Setters take (value, flag): QML's one-argument call writes to
// the device even when the value is unchanged; the manager's own reads pass false and only update
// the property.
class MsParameterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int motionSync READ motionSync WRITE setMotionSync NOTIFY motionSyncChanged)
    Q_PROPERTY(
        int linearCorrection READ linearCorrection WRITE setLinearCorrection NOTIFY linearCorrectionChanged)
    Q_PROPERTY(
        int rippleCorrection READ rippleCorrection WRITE setRippleCorrection NOTIFY rippleCorrectionChanged)
    Q_PROPERTY(int glassOver READ glassOver WRITE setGlassOver NOTIFY glassOverChanged)
    Q_PROPERTY(int sensorAngle READ sensorAngle WRITE setSensorAngle NOTIFY sensorAngleChanged)
    Q_PROPERTY(int returnRate READ returnRate WRITE setReturnRate NOTIFY returnRateChanged)
    Q_PROPERTY(
        int buttonPressDelay READ buttonPressDelay WRITE setBtnPressDelay NOTIFY buttonPressDelayChanged)
    Q_PROPERTY(int btnLiftDelay READ btnLiftDelay WRITE setBtnLiftDelay NOTIFY btnLiftDelayChanged)
    Q_PROPERTY(bool wireless8kSwitch READ wireless8kSwitch WRITE setWireless8kSwitchBool NOTIFY
                   wireless8kSwitchChanged)
    Q_PROPERTY(MouseIdentity *identity READ identity CONSTANT FINAL)
    Q_PROPERTY(LiftOffHeights *liftOff READ liftOff CONSTANT FINAL)
    Q_PROPERTY(SystemPointer *pointer READ pointer CONSTANT FINAL)
    Q_PROPERTY(bool dcSwitchState READ dcSwitchState WRITE setDcSwitchState NOTIFY dcSwitchStateChanged)

public:
    // converters: where the settings are recorded in the stored profile, may be null; pointer: the
    // system pointer values, null leaves the pointer panels at their defaults.
    MsParameterManager(BaseDevice *device, PromptManager *prompt, ConfigConverters *converters,
                       std::shared_ptr<PointerSettings> pointer = nullptr, QObject *parent = nullptr);
    ~MsParameterManager() override;

    int motionSync() const { return m_sensor.motionSync; }
    int linearCorrection() const { return m_sensor.linearCorrection; }
    int rippleCorrection() const { return m_sensor.rippleCorrection; }
    int glassOver() const { return m_sensor.glassOver; }
    int sensorAngle() const { return m_sensor.sensorAngle; }
    int returnRate() const { return m_returnRate; }
    int buttonPressDelay() const { return m_sensor.buttonPressDelay; }
    int btnLiftDelay() const { return m_sensor.btnLiftDelay; }
    MouseIdentity *identity() const { return m_identity; }
    LiftOffHeights *liftOff() const { return m_liftOff; }
    SystemPointer *pointer() const { return m_pointer; }
    bool wireless8kSwitch() const { return m_wireless8kSwitch != 0; }
    void setWireless8kSwitchBool(bool value) { setWireless8kSwitch(value ? 1 : 0); }
    bool dcSwitchState() const { return m_dcSwitchState; }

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
    Q_INVOKABLE void setDcSwitchState(bool on);

signals:
    void emitGetMsParameterInfoList();
    void motionSyncChanged();
    void linearCorrectionChanged();
    void rippleCorrectionChanged();
    void glassOverChanged();
    void sensorAngleChanged();
    void returnRateChanged();
    void buttonPressDelayChanged();
    void btnLiftDelayChanged();
    void wireless8kSwitchChanged();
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
    void record(const QString &key, const QVariant &value) const;
    void prompt(const QString &text) const;

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    ConfigConverters *m_converters = nullptr;
    // The sensor and button values as the device last confirmed them.
    struct Sensor {
        int motionSync = 0;
        int linearCorrection = 0;
        int rippleCorrection = 0;
        int glassOver = 0;
        int sensorAngle = 0;
        int buttonPressDelay = 2;
        int btnLiftDelay = 8;
    } m_sensor;
    int m_returnRate = 0;
    int m_wireless8kSwitch = 0;
    bool m_dcSwitchState = false;
    MouseIdentity *m_identity = nullptr;
    LiftOffHeights *m_liftOff = nullptr;
    SystemPointer *m_pointer = nullptr;
    QMetaObject::Connection m_customChange;
};
