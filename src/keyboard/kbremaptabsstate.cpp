/*
 * Stores the tab names and the enabled flag, and signals QML only when a value really changed.
 */
#include "keyboard/kbremaptabsstate.h"

#include "core/setifchanged.h"

void KBRemapTabsState::setSubmoduleNameList(const QStringList &value)
{
    if (setIfChanged(m_f.submoduleNameList, value))
        emit submoduleNameListChanged();
}

void KBRemapTabsState::setEnabled(bool value)
{
    if (setIfChanged(m_f.enabled, value))
        emit enabledChanged();
}
