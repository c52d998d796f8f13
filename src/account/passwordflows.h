#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

#include "account/accountclient.h"

#include <functional>

class Clock;
class LoginPanelState;
class StoredLogin;

// Registration, the signed-in user's password change and the e-mail flows of a forgotten password:
// the verification code sent, the code checked and the new password set. Their outcome is shown in
// the overlay's tips.
class PasswordFlows
{
    Q_DECLARE_TR_FUNCTIONS(LoginManager)
public:
    PasswordFlows(LoginPanelState &panel, AccountClient &client, StoredLogin &stored, Clock &clock);

    // done gets the service's reply, or an error map, once it is in.
    using Done = std::function<void(const QVariantMap &reply)>;
    void registerUser(const QString &username, const QString &password, const QString &rePassword,
                      const QString &email, Done done);
    void updatePassword(const QString &originPassword, const QString &newPassword, const QString &rePassword,
                        Done done);
    void receiveCode(const QString &email);
    void vaildateCode(const QString &email, const QString &code);
    void findPassword(const QString &email, const QString &vcode, const QString &newPassword);

private:
    enum class EmailStep { ReceiveCode, ValidateCode, FindPassword };
    void emailStep(EmailStep step, const QString &path, const QVariantMap &body);
    QVariantMap registered(const AccountClient::Reply &reply);
    QVariantMap passwordUpdated(const AccountClient::Reply &reply, const QString &newPassword);
    void emailStepAnswered(EmailStep step, const AccountClient::Reply &reply);

    LoginPanelState &m_panel;
    AccountClient &m_client;
    StoredLogin &m_stored;
    Clock &m_clock;
};
