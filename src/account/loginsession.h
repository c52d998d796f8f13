#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "account/accountclient.h"

#include <functional>

class Clock;
class LoginPanelState;
class LoginState;
class StoredLogin;

// The signed-in session: the password login and the logout, and the only writer of the login state
// (signed in, token and permission) the rest of the program reads.
class LoginSession
{
    Q_DECLARE_TR_FUNCTIONS(LoginManager)
public:
    // state: not owned, may be null.
    LoginSession(LoginPanelState &panel, LoginState *state, AccountClient &client, StoredLogin &stored,
                 Clock &clock);

    // done gets the service's reply, or an error map; at once when nothing could be sent.
    void login(const QString &username, const QString &password,
               std::function<void(const QVariantMap &reply)> done);
    // Retries twice when the service does not answer.
    void logOut();

    // The smallest of a reply's roles becomes the permission; announce: the device side hears of
    // the login.
    void takePermission(const QJsonObject &data, bool announce);
    // Requests carry the token from here on, and the window sees it.
    void takeToken(const QString &token);
    void setSignedIn(bool in);

private:
    void setPermission(int permission);
    int permission() const;
    QVariantMap loginAnswered(const AccountClient::Reply &reply, const QString &password);
    void logOutAnswered(const AccountClient::Reply &reply);

    LoginPanelState &m_panel;
    QPointer<LoginState> m_state;
    AccountClient &m_client;
    StoredLogin &m_stored;
    Clock &m_clock;
    int m_logoutRetries = 0;
};
