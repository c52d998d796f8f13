/*
 * Keeps the state of a calibration run and of the live key level, and offers it to the page as
 * properties with change signals. Reports from the keyboard enter through onEmitCalibrationData,
 * and the page starts, saves or leaves a run through the invokable methods. Derived classes reach
 * the device, the toasts and the report connections through the protected part, while the
 * calibration fields themselves stay private.
 */
#pragma once

#include "keyboard/keycaps.h"
#include "keyboard/travelvalues.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>

class BaseDevice;
class PromptManager;

// Travel calibration and the live key depth of the travel page: starting, following and saving a
// calibration, the depth of the key pressed in demo mode, and what the keyboard tells of itself
// (physical travel, wired). The travel manager derives from here for the device and the key caps.
class TravelCalibration : public TravelValues
{
    Q_OBJECT
    Q_PROPERTY(int pressKeyLevel READ pressKeyLevel WRITE setPressKeyLevel NOTIFY pressKeyLevelChanged)
    Q_PROPERTY(int ttTravel READ ttTravel WRITE setTtTravel NOTIFY ttTravelChanged)
    Q_PROPERTY(int physicalTravel READ physicalTravel WRITE setPhysicalTravel NOTIFY physicalTravelChanged)
    Q_PROPERTY(bool isCalibration READ isCalibration WRITE setIsCalibration NOTIFY isCalibrationChanged)
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged)
    Q_PROPERTY(
        bool adapCalibration READ adapCalibration WRITE setAdapCalibration NOTIFY adapCalibrationChanged)

public:
    TravelCalibration(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                      QObject *parent = nullptr);

    int pressKeyLevel() const { return m_pressKeyLevel; }
    void setPressKeyLevel(int value);
    int ttTravel() const { return m_ttTravel; }
    void setTtTravel(int value);
    // The value is held as a double and the cast drops the fraction: 349.9 would read as 349.
    int physicalTravel() const { return int(m_physicalTravel); }
    void setPhysicalTravel(int value);
    bool isCalibration() const { return m_isCalibration; }
    void setIsCalibration(bool on);
    bool wired() const { return m_wired; }
    void setWired(bool on);
    bool adapCalibration() const { return m_adapCalibration; }
    void setAdapCalibration(bool on);

    // A call without arguments passes true for both modes; pass false for a mode that has to go
    // on.
    Q_INVOKABLE void exitCalibOrDemoMode(bool quitCalibMode = true, bool quitDemoMode = true);
    Q_INVOKABLE bool startCalib();
    Q_INVOKABLE bool saveCalib();

    int calibrationKind() const { return m_calibrationKind; }
    // Returned by value, so a caller's set does not follow keys added later.
    QSet<int> calibratedKeys() const { return m_calibratedKeys; }
    bool demoActive() const { return m_demoActive; }

public slots:
    void onEmitCalibrationData(QVariantList dataList);

signals:
    void pressKeyLevelChanged();
    void ttTravelChanged();
    void physicalTravelChanged();
    void isCalibrationChanged();
    void wiredChanged();
    void adapCalibrationChanged();
    void emitExitDemoMode();

protected:
    // Check the result for null before use, as writeToPreset does.
    BaseDevice *device() const;
    void toast(const QString &state, const QString &text) const;
    void loadPhysicalTravel();
    void loadDeviceInfo();
    void connectReports();
    void disconnectReports();
    // Leaves a running calibration; false when the device refused.
    bool leaveCalibration();
    int levelOf(int value) const;

    // Turns null by itself once the service is destroyed, so test it before each use. It does not
    // own the service.
    QPointer<KBServiceManager> m_service;
    KeyCaps m_caps;
    bool m_demoActive = false;

private:
    void handleCalibrationReport(const QVariantMap &report);
    int travelOfKey(int keyId) const;

    // Not owned either: the device can go away while the page is still open.
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QString m_deviceName;
    int m_pressKeyLevel = 0;
    int m_ttTravel = 0;
    double m_physicalTravel = TravelKeys::kDefaultPhysicalTravel;
    bool m_wired = false;
    int m_calibrationKind = 0;
    bool m_isCalibration = false;
    QSet<int> m_calibratedKeys;
    bool m_adapCalibration = false;
};
