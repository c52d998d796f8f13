/*
 * Holds the travel values the page shows and signals their changes. The two sensitivities exist
 * twice: a stored pair, which the slider can set quietly, and the shown pair, which
 * setLimitingSwitch fills from the stored one. Values read from the keyboard come in through
 * showDisplayedValues, which sets both pairs together.
 */
#include "keyboard/travelvalues.h"

#include <QtGlobal>

using namespace TravelKeys;

void TravelValues::setBothSensitivities(int press, int release)
{
    // Both pairs are set, so a later setLimitingSwitch does not bring back older values. The first
    // signal goes out before the release value is changed: a slot that reads both there still sees
    // the old release.
    m_storedActuation = press;
    m_actuationSensitivity = press;
    emit actuationSensitivityChanged();
    m_storedReset = release;
    m_resetSensitivity = release;
    emit resetSensitivityChanged();
}

void TravelValues::showDeadZone(int value)
{
    if (m_deadZone == value)
        return;
    m_deadZone = value;
    emit deadZoneChanged();
}

void TravelValues::showDisplayedValues(const QVariantMap &values)
{
    const int press = values.value(kPSensitivity).toInt();
    const int release = values.value(kRSensitivity).toInt();
    setBothSensitivities(press, release);
    // One low value is enough to turn the limit on: 5 and 9 do, 7 and 7 do not.
    setLimitingTriggerSwitch(press < kLowestUnlimitedSensitivity || release < kLowestUnlimitedSensitivity);
    // Rounded down for the page: 47 becomes 45, while 28 stays, since values up to 30 are left
    // alone.
    setTravel(shownTravel(values.value(kTTravel).toInt()));
    setConRTriggerSwitch(values.value(kCRTSwitch).toInt() != 0);
    showDeadZone(values.value(kDeadZone).toInt());
}

void TravelValues::resetShownValues(bool zizivivaz)
{
    setTravel(30);
    // These keyboards start at 10 with a minimum of 1.0, the others at 7 with 0.5.
    const int sensitivity = zizivivaz ? 10 : kLowestUnlimitedSensitivity;
    setMinimumSensitivity(zizivivaz ? 1.0 : 0.5);
    setBothSensitivities(sensitivity, sensitivity);
    setMaximumSensitivity(kMaxTriggerTravel);
}

void TravelValues::setSensitivityForSlider(int pressValue, int releaseValue)
{
    // No signal: the shown pair keeps its values until setLimitingSwitch takes these over.
    m_storedActuation = pressValue;
    m_storedReset = releaseValue;
}

void TravelValues::setLimitingSwitch(bool on)
{
    if (!on) {
        // Without the limit nothing below 7 is allowed: 4 and 9 become 7 and 9. The stored value
        // itself is raised, so turning the limit on again does not bring the 4 back.
        m_storedActuation = qMax(m_storedActuation, kLowestUnlimitedSensitivity);
        m_storedReset = qMax(m_storedReset, kLowestUnlimitedSensitivity);
    }
    m_actuationSensitivity = m_storedActuation;
    emit actuationSensitivityChanged();
    m_resetSensitivity = m_storedReset;
    emit resetSensitivityChanged();
}

void TravelValues::setActuationSensitivity(int value)
{
    // Signals even when the value is unchanged, unlike the setters made by the macro below.
    m_actuationSensitivity = value;
    m_storedActuation = value;
    emit actuationSensitivityChanged();
}

void TravelValues::setResetSensitivity(int value)
{
    m_resetSensitivity = value;
    m_storedReset = value;
    emit resetSensitivityChanged();
}

// Returning on an equal value keeps a property that is bound both ways from signalling in circles.
#define TRAVEL_PLAIN_SETTER(setter, type, member, signal)                                                    \
    void TravelValues::setter(type value)                                                                    \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal();                                                                                       \
    }

TRAVEL_PLAIN_SETTER(setTravel, int, m_travel, travelChanged)
TRAVEL_PLAIN_SETTER(setMaximumSensitivity, int, m_maximumSensitivity, maximumSensitivityChanged)
TRAVEL_PLAIN_SETTER(setConRTriggerSwitch, bool, m_conRTriggerSwitch, conRTriggerSwitchChanged)
TRAVEL_PLAIN_SETTER(setDeadLevel, int, m_deadLevel, deadLevelChanged)
TRAVEL_PLAIN_SETTER(setSymmetric, bool, m_symmetric, symmetricChanged)

#undef TRAVEL_PLAIN_SETTER

void TravelValues::setMinimumSensitivity(double value)
{
    // The comparison is relative to the size of the numbers, so it suits values such as 0.5 and
    // 1.0 but not zero.
    if (qFuzzyCompare(m_minimumSensitivity, value))
        return;
    m_minimumSensitivity = value;
    emit minimumSensitivityChanged();
}

void TravelValues::setLimitingTriggerSwitch(bool on)
{
    m_limitingTriggerSwitch = on;
    emit limitingTriggerSwitchChanged();
}
