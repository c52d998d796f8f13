/*
 * Relays a login state's values and change signals, keeping no copy.
 */
#include "loginview.h"

#include "core/loginstate.h"

// The raw pointer requires the state to outlive every read through this view.
LoginView::LoginView(const LoginState *login, QObject *parent) : QObject(parent), m_login(login)
{
    // Without a state, no change signal is relayed and getters give signed-out defaults.
    if (!m_login)
        return;
    connect(m_login, &LoginState::loginSuccessChanged, this, &LoginView::loginSuccessChanged);
    connect(m_login, &LoginState::tokenChanged, this, &LoginView::tokenChanged);
    connect(m_login, &LoginState::permissionChanged, this, &LoginView::permissionChanged);
}

bool LoginView::loginSuccess() const
{
    return m_login && m_login->loginSuccess();
}

QString LoginView::token() const
{
    return m_login ? m_login->token() : QString();
}

int LoginView::permission() const
{
    return m_login ? m_login->permission() : LoginState::kNoPermission;
}
