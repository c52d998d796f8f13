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

void KBRemapManager::setDisplayed(bool value)
{
    if (setIfChanged(m_held.displayed, value))
        emit displayedChanged();
}

void KBRemapManager::setDisplayText(const QString &value)
{
    if (setIfChanged(m_held.displayText, value))
        emit displayTextChanged();
}

void KBRemapManager::setDisplayImage(const QString &value)
{
    if (setIfChanged(m_held.displayImage, value))
        emit displayImageChanged();
}

void KBRemapManager::setX(int value)
{
    if (setIfChanged(m_held.x, value))
        emit xChanged();
}

void KBRemapManager::setY(int value)
{
    if (setIfChanged(m_held.y, value))
        emit yChanged();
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

void KBRemapManager::setDragActive(bool value)
{
    if (setIfChanged(m_held.dragActive, value))
        emit dragActiveChanged();
}

void KBRemapManager::setX1(int value)
{
    if (setIfChanged(m_held.x1, value))
        emit x1Changed();
}

void KBRemapManager::setY1(int value)
{
    if (setIfChanged(m_held.y1, value))
        emit y1Changed();
}

void KBRemapManager::setX2(int value)
{
    if (setIfChanged(m_held.x2, value))
        emit x2Changed();
}

void KBRemapManager::setY2(int value)
{
    if (setIfChanged(m_held.y2, value))
        emit y2Changed();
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
