/*
 * Signs the user in with a password and out again. login posts the credentials and passes the
 * answer to loginAnswered, which ends a failure in a panel tip, an error map or both, and on
 * success fills the panel, the client, the shared LoginState and the stored login. logOut takes
 * these back only once the service has confirmed with code 0, so until then the user stays signed
 * in. The token lives in two places, the client and the LoginState, and takeToken keeps them in
 * step.
 */
#include "account/loginsession.h"

#include "account/accountclient.h"
#include "account/accountlog.h"
#include "account/loginpanelstate.h"
#include "account/storedlogin.h"
#include "core/clock.h"
#include "core/loginstate.h"

#include <QDebug>
#include <QJsonDocument>

using namespace AccountReplies;

namespace
{
// Refusals of a login that have a text of their own; another code is shown through unknownCode.
// The macro only marks a text for the translation tools, so it still has to go through
// translated() before it is shown.
const CodeText kLoginTexts[] = {
    {10001, QT_TRANSLATE_NOOP("LoginManager", "User does not exist")},
    {10003, QT_TRANSLATE_NOOP("LoginManager", "Incorrect username or password")},
    {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
    {10010, QT_TRANSLATE_NOOP("LoginManager", "Invalid email format")},
    {10020, QT_TRANSLATE_NOOP("LoginManager", "Account is frozen or has been deactivated")},
};
} // namespace

LoginSession::LoginSession(LoginPanelState &panel, LoginState *state, AccountClient &client,
                           StoredLogin &stored, Clock &clock)
    : m_panel(panel), m_state(state), m_client(client), m_stored(stored), m_clock(clock)
{
    // Sets only the signed-in mark; a token or permission already in the LoginState is left as it
    // is.
    setSignedIn(false);
}

void LoginSession::setSignedIn(bool in)
{
    // m_state is a QPointer and turns null when the LoginState is destroyed, so it is tested at
    // each use and not just once in the constructor.
    if (m_state)
        m_state->setLoginSuccess(in);
}

void LoginSession::takeToken(const QString &token)
{
    // The client gets the token even without a LoginState, so requests do not depend on one.
    m_client.setToken(token);
    if (m_state)
        m_state->setToken(token);
}

void LoginSession::setPermission(int permission)
{
    if (m_state)
        m_state->setPermission(permission);
}

int LoginSession::permission() const
{
    return m_state ? m_state->permission() : LoginState::kNoPermission;
}

void LoginSession::takePermission(const QJsonObject &data, bool announce)
{
    // With roles 2 and 3 the permission becomes 2. A negative result leaves the old permission in
    // place and announces nothing, even with announce set.
    const int permission = smallestRole(data);
    if (permission < 0)
        return;
    setPermission(permission);
    if (announce)
        emit m_panel.logStateChanged(permission, true);
}

void LoginSession::login(const QString &username, const QString &password,
                         std::function<void(const QVariantMap &reply)> done)
{
    // Here done runs before login returns, with an empty map and no tip set.
    if (username.isEmpty() || password.isEmpty()) {
        qCDebug(lcAccount) << "LoginManager: login without account or password, nothing sent";
        return done({});
    }
    // The password is captured by value because the answer comes later and rememberLogin still
    // needs it then.
    m_client.post(QStringLiteral("authLogin/login"),
                  {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}},
                  AccountClient::Lang, false, [this, password, done](const AccountClient::Reply &reply) {
                      done(loginAnswered(reply, password));
                  });
}

QVariantMap LoginSession::loginAnswered(const AccountClient::Reply &reply, const QString &password)
{
    if (!reply.sent) {
        // Nothing can ever answer: the page says so, where the login's other messages stand.
        m_panel.setRegisterTip(tr("The account service is not configured."));
        return networkError(reply.body);
    }
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "[login] Network error:" << reply.body;
        return networkError(reply.body);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "JSON parse error:" << error.errorString();
        m_panel.setRegisterTip(tr("Data parsing failed"));
        return {};
    }
    const QJsonObject object = doc.object();
    const QVariantMap result = object.toVariantMap();
    const int code = replyCode(object, -1);
    if (code != 0) {
        const char *text = textFor(kLoginTexts, code);
        m_panel.setRegisterTip(text ? translated(text) : unknownCode(code));
        qCInfo(lcAccount) << "LoginManager: login refused, code" << code;
        return result;
    }
    // A missing or mistyped "data" becomes an empty object and its token an empty string, so the
    // one test below covers both.
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    const QString token = data.value(QStringLiteral("token")).toString();
    if (token.isEmpty()) {
        // A success without an account or token would show a login nothing can use.
        qCInfo(lcAccount) << "LoginManager: login reply without data or token";
        m_panel.setRegisterTip(tr("Data parsing failed"));
        return result;
    }

    m_panel.setRegisSuccess(false);
    m_panel.setLoginSuccess(true);
    m_panel.setWeixinLogin(false);
    m_panel.showAccount(data);
    // A reply without the field keeps the earlier mark. Going through QVariant lets a number count
    // as well: 1 gives true, where QJsonValue::toBool would give false.
    if (data.contains(QStringLiteral("isBindVx")))
        m_panel.setWeixinBind(data.value(QStringLiteral("isBindVx")).toVariant().toBool());
    // Permission and token are set before the signed-in mark, so whoever reacts to that mark in
    // the LoginState finds both. logStateChanged goes out earlier, before the new token is taken.
    takePermission(data, true);
    takeToken(token);
    setSignedIn(true);
    m_stored.rememberLogin(data.value(QStringLiteral("username")).toString(), password);
    return result;
}

void LoginSession::logOut()
{
    m_client.get(QStringLiteral("authLogin/logout"), AccountClient::Authorization, "application/json",
                 QString(), [this](const AccountClient::Reply &reply) { logOutAnswered(reply); });
}

void LoginSession::logOutAnswered(const AccountClient::Reply &reply)
{
    // The first and second failure each send the request again at once; the third finds the
    // counter at 2, resets it and gives up. That makes three requests, after which the user is
    // still signed in.
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "Failed to logOutSign. Error:" << reply.body;
        if (m_logoutRetries >= 2) {
            m_logoutRetries = 0;
            return;
        }
        ++m_logoutRetries;
        qCInfo(lcAccount) << "retryCount:" << m_logoutRetries;
        logOut();
        return;
    }
    m_logoutRetries = 0;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "JSON解析错误:" << error.errorString();
        return;
    }
    const int code = replyCode(doc.object(), -1);
    if (code != 0) {
        qCInfo(lcAccount) << "退出登陆失败" << code;
        m_panel.setPoPupTip(tr("Failed to log out"));
        // The callback holds the panel and not this, so clearing the tip does not need the
        // session.
        LoginPanelState *panel = &m_panel;
        m_clock.singleShot(kTipClearMs, panel, [panel] { panel->setPoPupTip(QString()); });
        return;
    }
    // Announced before the permission is overwritten, so the signal carries the one the user had:
    // with permission 1 it sends (1, false), and only then is 3 stored.
    emit m_panel.logStateChanged(permission(), false);
    setPermission(3);
    setSignedIn(false);
    m_panel.setLoginSuccess(false);
    m_panel.setScanBind(false);
    // The token leaves with the user, so no later request carries it.
    takeToken(QString());
    m_stored.forget();
}
