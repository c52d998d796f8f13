/*
 * Stores the login values and emits a value's change signal only when it really differs, so
 * repeated writes cause no needless updates.
 */
#include "core/loginstate.h"

#include "core/setifchanged.h"

void LoginState::setLoginSuccess(bool success)
{
    if (setIfChanged(m_loginSuccess, success))
        emit loginSuccessChanged();
}

void LoginState::setToken(const QString &token)
{
    if (setIfChanged(m_token, token))
        emit tokenChanged();
}

void LoginState::setPermission(int permission)
{
    if (setIfChanged(m_permission, permission))
        emit permissionChanged();
}
