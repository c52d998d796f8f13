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
