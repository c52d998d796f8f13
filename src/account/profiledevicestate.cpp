/*
 * Stores what the panel writes and signals real changes only: each setter returns early on an
 * equal value, which also stops two-way bindings from calling each other without end. The value is
 * stored before the signal goes out, so a slot that reads it back gets the new one. No setter
 * touches another field.
 */
#include "account/profiledevicestate.h"

#include "core/devicecapabilities.h"

void ProfileDeviceState::setDeviceName(const QString &value)
{
    if (m_deviceName == value)
        return;
    m_deviceName = value;
    emit deviceNameChanged();
}

void ProfileDeviceState::setDeviceType(int value)
{
    if (m_deviceType == value)
        return;
    m_deviceType = value;
    emit deviceTypeChanged();
}

void ProfileDeviceState::setConnectType(const QString &value)
{
    if (m_connectType == value)
        return;
    m_connectType = value;
    emit connectTypeChanged();
}

void ProfileDeviceState::setProductSeries(const QString &value)
{
    if (m_productSeries == value)
        return;
    m_productSeries = value;
    emit productSeriesChanged();
}

void ProfileDeviceState::setConfigType(int value)
{
    if (m_configType == value)
        return;
    m_configType = value;
    emit configTypeChanged();
}

void ProfileDeviceState::setMaxConfigNum(int value)
{
    if (m_maxConfigNum == value)
        return;
    m_maxConfigNum = value;
    emit maxConfigNumChanged();
}

void ProfileDeviceState::setCurrentDeviceID(int value)
{
    if (m_currentDeviceID == value)
        return;
    m_currentDeviceID = value;
    emit currentDeviceIDChanged();
}

void ProfileDeviceState::setShowKeyboardList(bool value)
{
    if (m_showKeyboardList == value)
        return;
    m_showKeyboardList = value;
    emit showKeyboardListChanged();
}

void ProfileDeviceState::setShowMouseList(bool value)
{
    if (m_showMouseList == value)
        return;
    m_showMouseList = value;
    emit showMouseListChanged();
}

// Worked out from the current name on each call and not cached, so it cannot lag behind
// setDeviceName.
QStringList ProfileDeviceState::capabilities() const
{
    return DeviceCapabilities::ofModel(m_deviceName).names();
}
