#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class AccountClient;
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

    QVariantMap registerUser(const QString &username, const QString &password, const QString &rePassword,
                             const QString &email);
    QVariantMap updatePassword(const QString &originPassword, const QString &newPassword,
                               const QString &rePassword);
    void receiveCode(const QString &email);
    void vaildateCode(const QString &email, const QString &code);
    void findPassword(const QString &email, const QString &vcode, const QString &newPassword);

private:
    enum class EmailStep { ReceiveCode, ValidateCode, FindPassword };
    void emailStep(EmailStep step, const QString &path, const QVariantMap &body);

    LoginPanelState &m_panel;
    AccountClient &m_client;
    StoredLogin &m_stored;
    Clock &m_clock;
};
