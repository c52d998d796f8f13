#pragma once

#include "keyboard/travelkeys.h"

#include <QObject>
#include <QVariantMap>

// The travel values the page shows for the chosen key or preset set: trigger travel, the rapid
// trigger's sensitivities and switches, and the bottom dead zone. Hundredths of a millimetre.
// Writing the dead zone goes to the device, which the travel manager does.
class TravelValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actuationSensitivity READ actuationSensitivity WRITE setActuationSensitivity NOTIFY
                   actuationSensitivityChanged)
    Q_PROPERTY(
        int resetSensitivity READ resetSensitivity WRITE setResetSensitivity NOTIFY resetSensitivityChanged)
    Q_PROPERTY(int travel READ travel WRITE setTravel NOTIFY travelChanged)
    Q_PROPERTY(double minimumSensitivity READ minimumSensitivity WRITE setMinimumSensitivity NOTIFY
                   minimumSensitivityChanged)
    Q_PROPERTY(int maximumSensitivity READ maximumSensitivity WRITE setMaximumSensitivity NOTIFY
                   maximumSensitivityChanged)
    Q_PROPERTY(bool conRTriggerSwitch READ conRTriggerSwitch WRITE setConRTriggerSwitch NOTIFY
                   conRTriggerSwitchChanged)
    Q_PROPERTY(bool limitingTriggerSwitch READ limitingTriggerSwitch WRITE setLimitingTriggerSwitch NOTIFY
                   limitingTriggerSwitchChanged)
    Q_PROPERTY(int deadLevel READ deadLevel WRITE setDeadLevel NOTIFY deadLevelChanged)
    Q_PROPERTY(int deadZone READ deadZone WRITE setDeadZone NOTIFY deadZoneChanged)
    Q_PROPERTY(bool symmetric READ symmetric WRITE setSymmetric NOTIFY symmetricChanged)

public:
    explicit TravelValues(QObject *parent = nullptr) : QObject(parent) {}

    int actuationSensitivity() const { return m_actuationSensitivity; }
    void setActuationSensitivity(int value);
    int resetSensitivity() const { return m_resetSensitivity; }
    void setResetSensitivity(int value);
    int travel() const { return m_travel; }
    void setTravel(int value);
    double minimumSensitivity() const { return m_minimumSensitivity; }
    void setMinimumSensitivity(double value);
    int maximumSensitivity() const { return m_maximumSensitivity; }
    void setMaximumSensitivity(int value);
    bool conRTriggerSwitch() const { return m_conRTriggerSwitch; }
    void setConRTriggerSwitch(bool on);
    bool limitingTriggerSwitch() const { return m_limitingTriggerSwitch; }
    void setLimitingTriggerSwitch(bool on);
    int deadLevel() const { return m_deadLevel; }
    void setDeadLevel(int value);
    int deadZone() const { return m_deadZone; }
    // Writes the dead zone of the selected keys or the active set.
    Q_INVOKABLE virtual void setDeadZone(int newDeadZone) = 0;
    bool symmetric() const { return m_symmetric; }
    void setSymmetric(bool on);

    Q_INVOKABLE void setSensitivityForSlider(int pressValue, int releaseValue);
    Q_INVOKABLE void setLimitingSwitch(bool on);

signals:
    void actuationSensitivityChanged();
    void resetSensitivityChanged();
    void travelChanged();
    void minimumSensitivityChanged();
    void maximumSensitivityChanged();
    void conRTriggerSwitchChanged();
    void limitingTriggerSwitchChanged();
    void deadLevelChanged();
    void deadZoneChanged();
    void symmetricChanged();

protected:
    void setBothSensitivities(int press, int release);
    void showDeadZone(int value);
    // Shows a key's or a set's values (keyboard field names).
    void showDisplayedValues(const QVariantMap &values);
    // The values of a page opened afresh.
    void resetShownValues(bool zizivivaz);

private:
    int m_storedActuation = 7;
    int m_storedReset = 7;
    int m_actuationSensitivity = 7;
    int m_resetSensitivity = 7;
    int m_travel = 30;
    double m_minimumSensitivity = 0.5;
    int m_maximumSensitivity = TravelKeys::kMaxTriggerTravel;
    bool m_conRTriggerSwitch = false;
    bool m_limitingTriggerSwitch = false;
    int m_deadZone = 10;
    int m_deadLevel = 0;
    bool m_symmetric = true;
};
