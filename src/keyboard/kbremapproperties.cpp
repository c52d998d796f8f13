// The remap page's plain properties: each setter stores the value and tells QML when it changed.
#include "core/setifchanged.h"
#include "keyboard/kbremapmanager.h"

void KBRemapManager::setType(int value)
{
    if (setIfChanged(m_edit.type, value))
        emit typeChanged();
}
