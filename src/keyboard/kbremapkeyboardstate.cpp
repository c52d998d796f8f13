/*
 * Holds the keyboard's self-description and signals its changes to the page. The capability list
 * is not stored but derived from device name and chip type, so the setters of both emit
 * capabilitiesChanged next to their own signal.
 */
#include "keyboard/kbremapkeyboardstate.h"

#include "core/devicecapabilities.h"
#include "core/setifchanged.h"

KBRemapKeyboardState::KBRemapKeyboardState(const QString &deviceName, QObject *parent) : QObject(parent)
{
    m_f.deviceName = deviceName;
}

void KBRemapKeyboardState::takeDeviceInfo(const QVariantMap &info)
{
    m_f.deviceType = info.value(QStringLiteral("DeviceType")).toInt();
    const bool renamed = setIfChanged(m_f.deviceName, info.value(QStringLiteral("DeviceName")).toString());
    m_f.connectType = info.value(QStringLiteral("ConnectType")).toString();
    // Runs after the name is stored, so a listener that reads the capabilities on the chip's
    // signal already gets them for the new name.
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    // The name has no signal of its own here, but the flags it gives do.
    if (renamed)
        emit capabilitiesChanged();
}

void KBRemapKeyboardState::setProfileNameList(const QStringList &value)
{
    if (setIfChanged(m_f.profileNameList, value))
        emit profileNameListChanged();
}

void KBRemapKeyboardState::setDeviceName(const QString &value)
{
    if (setIfChanged(m_f.deviceName, value)) {
        emit capabilitiesChanged();
        emit deviceNameChanged();
    }
}

void KBRemapKeyboardState::setChipType(int value)
{
    if (setIfChanged(m_f.chipType, value)) {
        emit capabilitiesChanged();
        emit chipTypeChanged();
    }
}

QStringList KBRemapKeyboardState::capabilities() const
{
    // Worked out anew on each read; code that changes either input has to emit capabilitiesChanged
    // itself.
    return DeviceCapabilities::of(m_f.deviceName, m_f.chipType).names();
}

void KBRemapKeyboardState::setSystemMode(int value)
{
    if (setIfChanged(m_f.systemMode, value))
        emit systemModeChanged();
}
