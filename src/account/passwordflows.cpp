/*
 * Sends the account requests that deal with passwords and turns the answers into panel tips and
 * marks. registerUser and updatePassword also hand the reply to the caller's done, while the three
 * e-mail steps share emailStep and emailStepAnswered and report through the panel alone. Nothing
 * is kept between those steps, so the caller passes the e-mail, and later the code, again each
 * time. Each answer goes through the same stages: transfer, JSON object, then the code looked up
 * in the table of its request. Only an accepted updatePassword touches the stored login.
 */
#include "account/passwordflows.h"

#include "account/accountclient.h"
#include "account/accountlog.h"
#include "account/loginpanelstate.h"
#include "account/storedlogin.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

using namespace AccountReplies;

namespace
{
// Goes out as userGroup with each registration; code 7 below is the refusal of that field.
const QString kUserGroup = QStringLiteral("tolvo");

// Each request has its own table because the service's codes do not read the same everywhere:
// 10013 is about the username here and about the e-mail in kReceiveCodeTexts. There is no entry
// for 0, as a successful registration sets marks and shows no tip.
const CodeText kRegisterTexts[] = {
    {7, QT_TRANSLATE_NOOP("LoginManager", "Invalid user group parameter")},
    {10005, QT_TRANSLATE_NOOP("LoginManager", "Registration failed")},
    {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
    {10009, QT_TRANSLATE_NOOP("LoginManager", "Passwords do not match")},
    {10010, QT_TRANSLATE_NOOP("LoginManager", "Invalid email format")},
    {10013, QT_TRANSLATE_NOOP("LoginManager", "Username cannot be empty")},
    {10014, QT_TRANSLATE_NOOP("LoginManager", "Password cannot be empty")},
    {10021, QT_TRANSLATE_NOOP("LoginManager", "Phone number length cannot exceed 20 characters")},
    {10022, QT_TRANSLATE_NOOP("LoginManager", "Email length cannot exceed 50 characters")},
    {10023, QT_TRANSLATE_NOOP("LoginManager", "Nickname length cannot exceed 50 characters")},
    {10024, QT_TRANSLATE_NOOP("LoginManager", "Username length cannot exceed 50 characters")},
    {10025, QT_TRANSLATE_NOOP("LoginManager", "Password length cannot exceed 20 characters")},
    {10026, QT_TRANSLATE_NOOP("LoginManager", "Invalid platform parameter")},
    {10029, QT_TRANSLATE_NOOP("LoginManager", "Verification code cannot be empty")},
    {10036, QT_TRANSLATE_NOOP("LoginManager", "Invalid phone or email format")},
    {10045, QT_TRANSLATE_NOOP("LoginManager", "Phone number already in use")},
    {10050, QT_TRANSLATE_NOOP("LoginManager", "Username too long")},
    {10056, QT_TRANSLATE_NOOP("LoginManager", "Nickname contains sensitive words")},
};

// Has an entry for 0, unlike the registration table, since success is shown as a tip through the
// same lookup.
const CodeText kChangePasswordTexts[] = {
    {0, QT_TRANSLATE_NOOP("LoginManager", "Update successful")},
    {1, QT_TRANSLATE_NOOP("LoginManager", "Update failed")},
    {10007, QT_TRANSLATE_NOOP("LoginManager", "New password is the same as the old one")},
    {10008, QT_TRANSLATE_NOOP("LoginManager", "You are not a member, please register first")},
    {10009, QT_TRANSLATE_NOOP("LoginManager", "The passwords you entered do not match")},
    {10011, QT_TRANSLATE_NOOP("LoginManager", "User login timeout")},
    {10012, QT_TRANSLATE_NOOP("LoginManager", "Incorrect original password")},
};

// Answers to the request that sends the code. A code missing here falls back to the reply's own
// "msg".
const CodeText kReceiveCodeTexts[] = {
    {0, QT_TRANSLATE_NOOP("LoginManager", "Verification code sent successfully")},
    {10013, QT_TRANSLATE_NOOP("LoginManager", "Email cannot be empty")},
    {10016, QT_TRANSLATE_NOOP("LoginManager", "Verification code attempts exceeded (5 times)")},
    {10022, QT_TRANSLATE_NOOP("LoginManager", "Email length cannot exceed 50 characters")},
    {10031, QT_TRANSLATE_NOOP("LoginManager", "Too many attempts, please try again later")},
    {10036, QT_TRANSLATE_NOOP("LoginManager", "Invalid email format")},
    {10037, QT_TRANSLATE_NOOP("LoginManager", "System error, please retry")},
    {10047, QT_TRANSLATE_NOOP("LoginManager", "This email is not linked to an account")},
    {10048, QT_TRANSLATE_NOOP("LoginManager", "This phone number is not linked to an account")},
    {20002, QT_TRANSLATE_NOOP("LoginManager", "Exceeded verification code sending limit")},
};

// Answers to the check of the code. 10031 speaks of a locked account here and of too many attempts
// in kReceiveCodeTexts, so the two tables cannot be merged.
const CodeText kValidateTexts[] = {
    {0, QT_TRANSLATE_NOOP("LoginManager", "Verification successful")},
    {1, QT_TRANSLATE_NOOP("LoginManager", "validation failed")},
    {10013, QT_TRANSLATE_NOOP("LoginManager", "Email cannot be empty")},
    {10015, QT_TRANSLATE_NOOP("LoginManager", "Invalid phone or email format")},
    {10017, QT_TRANSLATE_NOOP("LoginManager", "Incorrect verification code")},
    {10029, QT_TRANSLATE_NOOP("LoginManager", "Verification code cannot be empty")},
    {10031, QT_TRANSLATE_NOOP("LoginManager", "Account temporarily locked due to excessive attempts")},
    {10036, QT_TRANSLATE_NOOP("LoginManager", "Invalid phone or email format")},
    {20004, QT_TRANSLATE_NOOP("LoginManager", "Already verified, no need to repeat")},
};

// Answers to setting the new password. 10015 means expired here, but a malformed phone or e-mail
// in kValidateTexts.
const CodeText kFindPasswordTexts[] = {
    {0, QT_TRANSLATE_NOOP("LoginManager", "Update successful")},
    {1, QT_TRANSLATE_NOOP("LoginManager", "Update failed")},
    {10008, QT_TRANSLATE_NOOP("LoginManager", "You are not a member, please register first")},
    {10015, QT_TRANSLATE_NOOP("LoginManager", "Expired")},
    {10017, QT_TRANSLATE_NOOP("LoginManager", "Incorrect verification code")},
    {10029, QT_TRANSLATE_NOOP("LoginManager", "Verification code cannot be empty")},
    {20005,
     QT_TRANSLATE_NOOP("LoginManager",
                       "Incorrect verification code: Please enter the correct code you previously verified")},
};
} // namespace

// Keeps references only: the panel, client, stored login and clock have to outlive this object.
PasswordFlows::PasswordFlows(LoginPanelState &panel, AccountClient &client, StoredLogin &stored, Clock &clock)
    : m_panel(panel), m_client(client), m_stored(stored), m_clock(clock)
{
}

void PasswordFlows::registerUser(const QString &username, const QString &password, const QString &rePassword,
                                 const QString &email, Done done)
{
    // Nothing is checked before sending. Empty fields or two different passwords are left to the
    // service, which answers with codes such as 10013, 10014 or 10009.
    m_client.post(QStringLiteral("authLogin/register"),
                  {{QStringLiteral("username"), username},
                   {QStringLiteral("password"), password},
                   {QStringLiteral("rePassword"), rePassword},
                   {QStringLiteral("email"), email},
                   {QStringLiteral("userGroup"), kUserGroup}},
                  AccountClient::Lang, false,
                  [this, done](const AccountClient::Reply &reply) { done(registered(reply)); });
}

QVariantMap PasswordFlows::registered(const AccountClient::Reply &reply)
{
    QJsonParseError error{};
    // The body is parsed only when the transfer succeeded. A failed transfer and an unreadable
    // body then share one branch, with the same tip and an empty map; only the log tells them
    // apart.
    const QJsonDocument doc = reply.ok ? QJsonDocument::fromJson(reply.body, &error) : QJsonDocument();
    if (!reply.ok || error.error != QJsonParseError::NoError || !doc.isObject()) {
        if (reply.ok)
            qCInfo(lcAccount) << "JSON parse error:" << error.errorString();
        else
            qCInfo(lcAccount).noquote() << "LoginManager: registration failed in transfer:" << reply.body;
        m_panel.setRegisterTip(tr("Data parsing failed"));
        return {};
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    if (code == 0) {
        // Registering does not sign the user in: no token is taken and nothing is stored. The two
        // marks are set against each other here, and a later login turns them round.
        m_panel.setLoginSuccess(false);
        m_panel.setRegisSuccess(true);
    } else {
        const char *text = textFor(kRegisterTexts, code);
        m_panel.setRegisterTip(text ? translated(text) : unknownCode(code));
        qCInfo(lcAccount) << "LoginManager: registration refused, code" << code;
    }
    // A refusal returns the full reply too, so done has to look at its code to tell success from
    // failure.
    return object.toVariantMap();
}

void PasswordFlows::updatePassword(const QString &originPassword, const QString &newPassword,
                                   const QString &rePassword, Done done)
{
    // The new password is captured because the stored login needs it once the service has accepted
    // the change.
    m_client.post(QStringLiteral("authLogin/changePassword"),
                  {{QStringLiteral("password"), originPassword},
                   {QStringLiteral("newPassword"), newPassword},
                   {QStringLiteral("rePassword"), rePassword}},
                  AccountClient::Authorization, true,
                  [this, newPassword, done](const AccountClient::Reply &reply) {
                      done(passwordUpdated(reply, newPassword));
                  });
}

QVariantMap PasswordFlows::passwordUpdated(const AccountClient::Reply &reply, const QString &newPassword)
{
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "OAuth Network Error:" << reply.body;
        m_panel.setPoPupTip(tr("UpdatePassword Network Error:"));
        // Unlike a failed registration, this gives done an error map.
        return networkError(reply.body);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    // A body such as [] parses without error yet is no object, so both conditions are tested.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCCritical(lcAccount) << "OAuth JSON Parse Error:" << error.errorString();
        m_panel.setPoPupTip(tr("UpdatePassword response Error:"));
        return {{QStringLiteral("error"), QStringLiteral("invalid_response")},
                {QStringLiteral("error_description"), error.errorString()}};
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    if (code == 0) {
        // Called only on code 0, so a refused change leaves the stored login alone.
        m_stored.passwordChanged(newPassword);
        m_panel.setTureTip(true);
    } else {
        qCInfo(lcAccount) << "LoginManager: password change refused, code" << code;
    }
    // Success and refusal both take their tip from here: 0 gives "Update successful", 10012
    // "Incorrect original password", and an unlisted code goes to unknownCode.
    const char *text = textFor(kChangePasswordTexts, code);
    m_panel.setPoPupTip(text ? translated(text) : unknownCode(code));
    // Runs for either outcome; true has the mark set by a success cleared along with the tip, 4000
    // ms on.
    clearPoPupTipLater(m_panel, m_clock, true);
    return object.toVariantMap();
}

void PasswordFlows::emailStep(EmailStep step, const QString &path, const QVariantMap &body)
{
    // Sent with NoExtra where updatePassword uses Authorization, since these steps serve a user
    // who cannot sign in. The step travels with the callback, as the reply itself does not say
    // which request it answers.
    m_client.post(path, body, AccountClient::NoExtra, false,
                  [this, step](const AccountClient::Reply &reply) { emailStepAnswered(step, reply); });
}

void PasswordFlows::emailStepAnswered(EmailStep step, const AccountClient::Reply &reply)
{
    // Two flags tell three steps apart: with both false the step is FindPassword. A value added to
    // EmailStep would silently get the FindPassword texts until it has a branch in each of the
    // choices below.
    const bool receive = step == EmailStep::ReceiveCode;
    const bool validate = step == EmailStep::ValidateCode;
    const char *operation = receive ? "receiveCode" : validate ? "vaildateCode" : "findPassword";
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "[" << operation << "] network error:" << reply.body;
        m_panel.setPoPupTip(receive    ? tr("ReceiveCode network error")
                            : validate ? tr("VerificationCode post network error")
                                       : tr("FindPassword post network error"));
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "[" << operation << "] JSON parse error:" << error.errorString();
        m_panel.setPoPupTip(receive    ? tr("ReceiveCode network error")
                            : validate ? tr("VerificationCode get network error")
                                       : tr("FindPassword get network error"));
        return;
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    const QString msg = object.value(QStringLiteral("msg")).toString();
    // The same code can be known to one step and not to another: 10047 has a text for ReceiveCode,
    // but gives null for ValidateCode and then falls back to msg.
    const char *text = receive    ? textFor(kReceiveCodeTexts, code)
                       : validate ? textFor(kValidateTexts, code)
                                  : textFor(kFindPasswordTexts, code);
    if (code == 0)
        m_panel.setTureTip(true);
    // Set only when the code was checked and accepted. It is separate from tureTip, which any
    // successful step sets and which the timed clearing takes back.
    if (validate && code == 0)
        m_panel.setVerifySuccess(true);
    if (validate && code == 1)
        qCInfo(lcAccount) << "[receiveCode] Verification code failed";
    // The table's translated text comes first, then the service's msg as received, and the fixed
    // text only when msg is empty too.
    if (text) {
        m_panel.setPoPupTip(translated(text));
    } else {
        qCInfo(lcAccount) << "[receiveCode] Unknown error code:" << code;
        m_panel.setPoPupTip(msg.isEmpty() ? QStringLiteral("未知错误") : msg);
    }
    if (receive)
        qCInfo(lcAccount).noquote() << "[receiveCode] Response code:" << code << "Message:" << msg;
    clearPoPupTipLater(m_panel, m_clock, true);
}

void PasswordFlows::receiveCode(const QString &email)
{
    // Despite its path this request only has the code sent; the new password is set through
    // authLogin/newPassword, in findPassword.
    emailStep(EmailStep::ReceiveCode, QStringLiteral("authLogin/findPassword"),
              {{QStringLiteral("email"), email}});
}

void PasswordFlows::vaildateCode(const QString &email, const QString &code)
{
    // The code the user typed goes out as "captcha", here and in findPassword.
    emailStep(EmailStep::ValidateCode, QStringLiteral("authLogin/validatePassword"),
              {{QStringLiteral("email"), email}, {QStringLiteral("captcha"), code}});
}

void PasswordFlows::findPassword(const QString &email, const QString &vcode, const QString &newPassword)
{
    // The code is sent once more with the new password, and 20005 is the answer when it is not the
    // one verified before. The caller therefore has to keep the code it gave to vaildateCode.
    emailStep(EmailStep::FindPassword, QStringLiteral("authLogin/newPassword"),
              {{QStringLiteral("email"), email},
               {QStringLiteral("captcha"), vcode},
               {QStringLiteral("password"), newPassword}});
}
