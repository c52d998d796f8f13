// The remap page's plain properties: each setter stores the value and tells QML when it changed.
#include "core/setifchanged.h"
#include "keyboard/kbremapmanager.h"

void KBRemapManager::setSubmoduleNameList(const QStringList &value)
{
    if (setIfChanged(m_page.submoduleNameList, value))
        emit submoduleNameListChanged();
}

void KBRemapManager::setType(int value)
{
    if (setIfChanged(m_edit.type, value))
        emit typeChanged();
}

void KBRemapManager::setEnabled(bool value)
{
    if (setIfChanged(m_page.enabled, value))
        emit enabledChanged();
}

void KBRemapManager::setProfileNameList(const QStringList &value)
{
    if (setIfChanged(m_kb.profileNameList, value))
        emit profileNameListChanged();
}

void KBRemapManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_kb.deviceName, value))
        emit deviceNameChanged();
}

void KBRemapManager::setChipType(int value)
{
    if (setIfChanged(m_kb.chipType, value))
        emit chipTypeChanged();
}

void KBRemapManager::setSystemMode(int value)
{
    if (setIfChanged(m_kb.systemMode, value))
        emit systemModeChanged();
}
