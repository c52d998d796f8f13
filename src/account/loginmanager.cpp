#include "account/loginmanager.h"

#include "account/accountlog.h"
#include "account/credentialstore.h"
#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/httpserversynchandler.h"
#include "core/loginstate.h"
#include "core/serviceurls.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include <algorithm>

namespace
{
const QString kIsLogin = QStringLiteral("IsLogin");
const QString kUserName = QStringLiteral("UserName");
const QString kPassWord = QStringLiteral("PassWord");
const QString kUserGroup = QStringLiteral("tolvo");
const char kSalt[] = OrvanePasswordSalt;
constexpr int kSaltLength = 14;
static_assert(sizeof(kSalt) - 1 == kSaltLength, "the password salt is 14 ASCII characters");

struct CodeText {
    int code;
    const char *text;
};

const CodeText kLoginTexts[] = {
    {10001, QT_TRANSLATE_NOOP("LoginManager", "User does not exist")},
    {10003, QT_TRANSLATE_NOOP("LoginManager", "Incorrect username or password")},
    {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
    {10010, QT_TRANSLATE_NOOP("LoginManager", "Invalid email format")},
    {10020, QT_TRANSLATE_NOOP("LoginManager", "Account is frozen or has been deactivated")},
};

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

const CodeText kChangePasswordTexts[] = {
    {0, QT_TRANSLATE_NOOP("LoginManager", "Update successful")},
    {1, QT_TRANSLATE_NOOP("LoginManager", "Update failed")},
    {10007, QT_TRANSLATE_NOOP("LoginManager", "New password is the same as the old one")},
    {10008, QT_TRANSLATE_NOOP("LoginManager", "You are not a member, please register first")},
    {10009, QT_TRANSLATE_NOOP("LoginManager", "The passwords you entered do not match")},
    {10011, QT_TRANSLATE_NOOP("LoginManager", "User login timeout")},
    {10012, QT_TRANSLATE_NOOP("LoginManager", "Incorrect original password")},
};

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

const CodeText kQrLoginTexts[] = {
    {10001, QT_TRANSLATE_NOOP("LoginManager", "User ID cannot be empty")},
    {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
    {10020, QT_TRANSLATE_NOOP("LoginManager", "User is frozen or deactivated")},
    {10103, QT_TRANSLATE_NOOP("LoginManager", "Failed to fetch WeChat user info")},
};

const CodeText kBindTexts[] = {
    {10001, QT_TRANSLATE_NOOP("LoginManager", "User does not exist")},
    {10002, QT_TRANSLATE_NOOP("LoginManager", "Invalid user")},
    {10003, QT_TRANSLATE_NOOP("LoginManager", "Incorrect username or password")},
    {10014, QT_TRANSLATE_NOOP("LoginManager", "Password cannot be empty")},
    {10101, QT_TRANSLATE_NOOP("LoginManager", "WeChat authorization expired")},
    {10102, QT_TRANSLATE_NOOP("LoginManager", "Username cannot be empty")},
    {10103, QT_TRANSLATE_NOOP("LoginManager", "Failed to fetch WeChat user info")},
};

template <size_t N> const char *textFor(const CodeText (&table)[N], int code)
{
    for (const CodeText &entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}

QString unknownCode(int code)
{
    return QStringLiteral("未知错误 (%1)").arg(code);
}

// The reply's "code"; a reply without one reads as `missing`.
int replyCode(const QJsonObject &reply, int missing)
{
    return reply.contains(QStringLiteral("code")) ? reply.value(QStringLiteral("code")).toInt() : missing;
}

// The smallest role id, or -1 when there is none.
int smallestRole(const QJsonObject &data)
{
    const QJsonArray roles = data.value(QStringLiteral("roleIds")).toArray();
    if (roles.isEmpty())
        return -1;
    int smallest = roles.first().toVariant().toInt();
    for (const QJsonValue &role : roles)
        smallest = std::min(smallest, role.toVariant().toInt());
    return smallest;
}

QVariantMap networkError(const QByteArray &body)
{
    return {{QStringLiteral("error"), QStringLiteral("network_error")},
            {QStringLiteral("error_description"), body}};
}

QVariantMap busyReply()
{
    return {{QStringLiteral("error"), QStringLiteral("busy")}};
}

void applyConvention(QNetworkRequest &request, const QByteArray &contentType)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("User-Agent",
                         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                         "Gecko) Chrome/91.0.4472.124 Safari/537.36");
    request.setRawHeader("Accept", "application/xml, text/xml, */*; q=0.01");
    request.setRawHeader("Accept-Language", "en-US,en;q=0.9");
    request.setRawHeader("Connection", "keep-alive");
    request.setTransferTimeout(LoginManager::kRequestTimeoutMs);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_1OrLater);
    request.setSslConfiguration(tls);
}
} // namespace

// Marks one operation of the manager as waiting for its reply. Steps an operation chains run
// under the same mark.
class BusyMark
{
public:
    explicit BusyMark(bool &busy) : m_busy(busy) { m_busy = true; }
    ~BusyMark() { m_busy = false; }
    BusyMark(const BusyMark &) = delete;
    BusyMark &operator=(const BusyMark &) = delete;

private:
    bool &m_busy;
};

LoginManager::LoginManager(ConfigEngine *settings, LoginState *state, QObject *parent)
    : LoginManager(settings, state, std::make_unique<KeychainCredentialStore>(), Clock::system(), parent)
{
}

LoginManager::LoginManager(ConfigEngine *settings, LoginState *state,
                           std::unique_ptr<CredentialStore> credentials, Clock &clock, QObject *parent)
    : AccountLogin(parent), m_settings(settings), m_state(state), m_clock(clock),
      m_credentials(std::move(credentials))
{
    setStateLogin(false);
    moveLegacyPassword();
    if (setting(kIsLogin) == QLatin1String("true")) {
        const QString user = setting(kUserName);
        if (!user.isEmpty() && m_credentials)
            m_credentials->read(user, &m_keyringPassword);
    }
}

LoginManager::~LoginManager()
{
    if (m_pollTimer)
        m_pollTimer->stop();
}

// --- Properties ----------------------------------------------------------------------------------

#define ORVANE_SETTER(Name, member, signal)                                                                  \
    if (member == Name)                                                                                      \
        return;                                                                                              \
    member = Name;                                                                                           \
    emit signal();

void LoginManager::setLoginSuccess(bool newLoginSuccess)
{
    ORVANE_SETTER(newLoginSuccess, m_loginSuccess, loginSuccessChanged)
}
void LoginManager::setRegisSuccess(bool newRegisSuccess)
{
    ORVANE_SETTER(newRegisSuccess, m_regisSuccess, regisSuccessChanged)
}
void LoginManager::setRegisterTip(const QString &newRegisterTip)
{
    ORVANE_SETTER(newRegisterTip, m_registerTip, registerTipChanged)
}
void LoginManager::setPoPupTip(const QString &newPoPupTip)
{
    ORVANE_SETTER(newPoPupTip, m_poPupTip, poPupTipChanged)
}
void LoginManager::setScanBind(bool newScanBind)
{
    ORVANE_SETTER(newScanBind, m_scanBind, scanBindChanged)
}
void LoginManager::setVerifySuccess(bool newVerifySuccess)
{
    ORVANE_SETTER(newVerifySuccess, m_verifySuccess, verifySuccessChanged)
}
void LoginManager::setUserAccount(const QString &newUserAccount)
{
    ORVANE_SETTER(newUserAccount, m_userAccount, userAccountChanged)
}
void LoginManager::setUseEmail(const QString &newUseEmail)
{
    ORVANE_SETTER(newUseEmail, m_useEmail, useEmailChanged)
}
void LoginManager::setWeixinBind(bool value)
{
    ORVANE_SETTER(value, m_weixinBind, weixinBindChanged)
}
void LoginManager::setWeixinLogin(bool value)
{
    ORVANE_SETTER(value, m_weixinLogin, weixinLoginChanged)
}
void LoginManager::setNickName(const QString &value)
{
    ORVANE_SETTER(value, m_nickName, nickNameChanged)
}
void LoginManager::setWechatQRUrl(const QString &value)
{
    ORVANE_SETTER(value, m_wechatQRUrl, wechatQRUrlChanged)
}
void LoginManager::setQrNotice(const QString &value)
{
    ORVANE_SETTER(value, m_qrNotice, qrNoticeChanged)
}
void LoginManager::setTureTip(bool value)
{
    ORVANE_SETTER(value, m_tureTip, tureTipChanged)
}

#undef ORVANE_SETTER

// --- Window and settings -------------------------------------------------------------------------

bool LoginManager::enter(const char *operation)
{
    if (!m_busy)
        return true;
    qCDebug(lcAccount) << "LoginManager:" << operation << "refused, a request is still waiting";
    return false;
}

ConfigEngine *LoginManager::configEngine() const
{
    return m_settings.data();
}

QString LoginManager::setting(const QString &key) const
{
    ConfigEngine *engine = configEngine();
    return engine ? engine->value(key, false).toString() : QString();
}

// Writes only a changed value, so a repeated login leaves the settings file as it is.
void LoginManager::writeSetting(const QString &key, const QString &value)
{
    ConfigEngine *engine = configEngine();
    if (!engine)
        return;
    const QJsonValue current = engine->value(key, false);
    if (current.isString() && current.toString() == value)
        return;
    engine->setValue(key, value);
}

void LoginManager::setStateLogin(bool in)
{
    if (m_state)
        m_state->setLoginSuccess(in);
}

void LoginManager::setStateToken(const QString &token)
{
    if (m_state)
        m_state->setToken(token);
}

void LoginManager::setStatePermission(int permission)
{
    if (m_state)
        m_state->setPermission(permission);
}

int LoginManager::statePermission() const
{
    return m_state ? m_state->permission() : LoginState::kNoPermission;
}

// Earlier builds kept a salted form of the password in the settings file. It moves to the
// keyring when one answers and leaves the file either way.
void LoginManager::moveLegacyPassword()
{
    const QString stored = setting(kPassWord);
    if (stored.isEmpty())
        return;
    const QString user = setting(kUserName);
    const QString password = decodeStoredPassword(stored);
    if (!user.isEmpty() && !password.isEmpty() && m_credentials && m_credentials->store(user, password))
        qCInfo(lcAccount) << "LoginManager: stored password moved to the keyring";
    else
        qCInfo(lcAccount) << "LoginManager: stored password removed from the settings file (no keyring)";
    writeSetting(kPassWord, QString());
}

// The keyring gets the password; without one nothing is kept, so the next start asks again.
bool LoginManager::rememberPassword(const QString &user, const QString &password)
{
    if (user.isEmpty() || !m_credentials)
        return false;
    if (m_keyringPassword == password && !m_keyringPassword.isEmpty()) {
        QString current;
        if (m_credentials->read(user, &current) && current == password)
            return true;
    }
    if (!m_credentials->store(user, password)) {
        qCInfo(lcAccount) << "LoginManager: no keyring, the login is not remembered";
        return false;
    }
    m_keyringPassword = password;
    return true;
}

QString LoginManager::encodeStoredPassword(const QString &password) const
{
    return QString::fromLatin1((password.toUtf8() + QByteArray(kSalt)).toBase64());
}

QString LoginManager::decodeStoredPassword(const QString &stored)
{
    if (stored.isEmpty())
        return m_keyringPassword;
    QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes);
    if (text.size() < kSaltLength)
        return text;
    return text.left(text.size() - kSaltLength);
}

// --- Requests ------------------------------------------------------------------------------------

QNetworkRequest LoginManager::accountRequest(const QString &path, int headers,
                                             const QByteArray &contentType) const
{
    QNetworkRequest request(QUrl(ServiceUrls::base(ServiceUrls::Service::Auth) + path));
    applyConvention(request, contentType);
    if (headers & Lang)
        request.setRawHeader("lang", "zh");
    // No token, no header: an empty bearer would only be refused.
    if ((headers & Authorization) && !m_token.isEmpty())
        request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(m_token).toUtf8());
    return request;
}

LoginManager::Reply LoginManager::accountGet(const QString &path, int headers, const QByteArray &contentType,
                                             const QString &query)
{
    Reply reply;
    if (ServiceUrls::base(ServiceUrls::Service::Auth).isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: service unavailable (ORVANE_URL_AUTH not set)";
        return reply;
    }
    QNetworkRequest request = accountRequest(path, headers, contentType);
    if (!query.isEmpty()) {
        QUrl url = request.url();
        url.setQuery(query);
        request.setUrl(url);
    }
    reply.sent = true;
    const HttpServerSyncHandler::Result result = HttpServerSyncHandler::syncGet(request, kRequestTimeoutMs);
    reply.ok = result.ok;
    reply.body = result.body;
    return reply;
}

LoginManager::Reply LoginManager::accountPost(const QString &path, const QVariantMap &body, int headers,
                                              bool compact)
{
    Reply reply;
    if (ServiceUrls::base(ServiceUrls::Service::Auth).isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: service unavailable (ORVANE_URL_AUTH not set)";
        return reply;
    }
    const QNetworkRequest request = accountRequest(path, headers, "application/json;charset=UTF-8");
    const QByteArray data = QJsonDocument(QJsonObject::fromVariantMap(body))
                                .toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    reply.sent = true;
    const HttpServerSyncHandler::Result result =
        HttpServerSyncHandler::syncPost(request, data, kRequestTimeoutMs);
    reply.ok = result.ok;
    reply.body = result.body;
    return reply;
}

void LoginManager::clearPoPupTipLater(bool alsoTureTip)
{
    m_clock.singleShot(kTipClearMs, this, [this, alsoTureTip] {
        setPoPupTip(QString());
        if (alsoTureTip)
            setTureTip(false);
    });
}

// --- Login and logout ----------------------------------------------------------------------------

QVariantMap LoginManager::loginUser(const QString &username, const QString &password)
{
    if (!enter("loginUser"))
        return busyReply();
    if (username.isEmpty() || password.isEmpty()) {
        qCDebug(lcAccount) << "LoginManager: login without account or password, nothing sent";
        return {};
    }
    BusyMark mark(m_busy);
    const Reply reply = accountPost(
        QStringLiteral("authLogin/login"),
        {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}}, Lang, false);
    if (!reply.sent) {
        // Nothing can ever answer: the page says so, where the login's other messages stand.
        setRegisterTip(tr("The account service is not configured."));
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
        setRegisterTip(tr("Data parsing failed"));
        return {};
    }
    const QJsonObject object = doc.object();
    const QVariantMap result = object.toVariantMap();
    const int code = replyCode(object, -1);
    if (code != 0) {
        const char *text = textFor(kLoginTexts, code);
        setRegisterTip(text ? tr(text) : unknownCode(code));
        qCInfo(lcAccount) << "LoginManager: login refused, code" << code;
        return result;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    const QString token = data.value(QStringLiteral("token")).toString();
    if (token.isEmpty()) {
        // A success without an account or token would show a login nothing can use.
        qCInfo(lcAccount) << "LoginManager: login reply without data or token";
        setRegisterTip(tr("Data parsing failed"));
        return result;
    }

    setRegisSuccess(false);
    setLoginSuccess(true);
    setWeixinLogin(false);
    setUserAccount(data.value(QStringLiteral("username")).toString());
    setUseEmail(data.value(QStringLiteral("email")).toString());
    setNickName(data.value(QStringLiteral("nickname")).toString());
    if (data.contains(QStringLiteral("isBindVx")))
        setWeixinBind(data.value(QStringLiteral("isBindVx")).toVariant().toBool());
    const int permission = smallestRole(data);
    if (permission >= 0) {
        setStatePermission(permission);
        emit logStateChanged(permission, true);
    }
    m_token = token;
    setStateToken(token);
    setStateLogin(true);

    const QString account = data.value(QStringLiteral("username")).toString();
    if (rememberPassword(account, password)) {
        const QString isLogin = setting(kIsLogin);
        if (isLogin.isEmpty() || isLogin == QLatin1String("false"))
            writeSetting(kIsLogin, QStringLiteral("true"));
        writeSetting(kUserName, account);
        writeSetting(kPassWord, QString());
    }
    return result;
}

void LoginManager::logOutSign()
{
    if (!enter("logOutSign"))
        return;
    BusyMark mark(m_busy);
    logOut();
}

void LoginManager::logOut()
{
    const Reply reply = accountGet(QStringLiteral("authLogin/logout"), Authorization, "application/json");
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
        setPoPupTip(tr("Failed to log out"));
        m_clock.singleShot(kTipClearMs, this, [this] { setPoPupTip(QString()); });
        return;
    }
    emit logStateChanged(statePermission(), false);
    setStatePermission(3);
    setStateLogin(false);
    setLoginSuccess(false);
    setScanBind(false);
    // The token leaves with the user, so no later request carries it.
    m_token.clear();
    setStateToken(QString());

    const QString user = setting(kUserName);
    if (!user.isEmpty() && m_credentials)
        m_credentials->remove(user);
    m_keyringPassword.clear();
    writeSetting(kIsLogin, QStringLiteral("false"));
    writeSetting(kUserName, QString());
    writeSetting(kPassWord, QString());
}

// --- Registration and password -------------------------------------------------------------------

QVariantMap LoginManager::registerUser(const QString &username, const QString &password,
                                       const QString &rePassword, const QString &email)
{
    if (!enter("registerUser"))
        return busyReply();
    BusyMark mark(m_busy);
    const Reply reply = accountPost(QStringLiteral("authLogin/register"),
                                    {{QStringLiteral("username"), username},
                                     {QStringLiteral("password"), password},
                                     {QStringLiteral("rePassword"), rePassword},
                                     {QStringLiteral("email"), email},
                                     {QStringLiteral("userGroup"), kUserGroup}},
                                    Lang, false);
    QJsonParseError error{};
    const QJsonDocument doc = reply.ok ? QJsonDocument::fromJson(reply.body, &error) : QJsonDocument();
    if (!reply.ok || error.error != QJsonParseError::NoError || !doc.isObject()) {
        if (reply.ok)
            qCInfo(lcAccount) << "JSON parse error:" << error.errorString();
        else
            qCInfo(lcAccount).noquote() << "LoginManager: registration failed in transfer:" << reply.body;
        setRegisterTip(tr("Data parsing failed"));
        return {};
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    if (code == 0) {
        setLoginSuccess(false);
        setRegisSuccess(true);
    } else {
        const char *text = textFor(kRegisterTexts, code);
        setRegisterTip(text ? tr(text) : unknownCode(code));
        qCInfo(lcAccount) << "LoginManager: registration refused, code" << code;
    }
    return object.toVariantMap();
}

QVariantMap LoginManager::updatePassword(const QString &originPassword, const QString &newPassword,
                                         const QString &rePassword)
{
    if (!enter("updatePassword"))
        return busyReply();
    BusyMark mark(m_busy);
    const Reply reply = accountPost(QStringLiteral("authLogin/changePassword"),
                                    {{QStringLiteral("password"), originPassword},
                                     {QStringLiteral("newPassword"), newPassword},
                                     {QStringLiteral("rePassword"), rePassword}},
                                    Authorization, true);
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "OAuth Network Error:" << reply.body;
        setPoPupTip(tr("UpdatePassword Network Error:"));
        return networkError(reply.body);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCCritical(lcAccount) << "OAuth JSON Parse Error:" << error.errorString();
        setPoPupTip(tr("UpdatePassword response Error:"));
        return {{QStringLiteral("error"), QStringLiteral("invalid_response")},
                {QStringLiteral("error_description"), error.errorString()}};
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    if (code == 0) {
        const QString user = setting(kUserName);
        if (!user.isEmpty() && setting(kIsLogin) == QLatin1String("true"))
            rememberPassword(user, newPassword);
        writeSetting(kPassWord, QString());
        setTureTip(true);
    } else {
        qCInfo(lcAccount) << "LoginManager: password change refused, code" << code;
    }
    const char *text = textFor(kChangePasswordTexts, code);
    setPoPupTip(text ? tr(text) : unknownCode(code));
    clearPoPupTipLater(true);
    return object.toVariantMap();
}

void LoginManager::emailStep(const char *operation, const QString &path, const QVariantMap &body)
{
    const bool receive = qstrcmp(operation, "receiveCode") == 0;
    const bool validate = qstrcmp(operation, "vaildateCode") == 0;
    const Reply reply = accountPost(path, body, NoExtra, false);
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "[" << operation << "] network error:" << reply.body;
        setPoPupTip(receive    ? tr("ReceiveCode network error")
                    : validate ? tr("VerificationCode post network error")
                               : tr("FindPassword post network error"));
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "[" << operation << "] JSON parse error:" << error.errorString();
        setPoPupTip(receive    ? tr("ReceiveCode network error")
                    : validate ? tr("VerificationCode get network error")
                               : tr("FindPassword get network error"));
        return;
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    const QString msg = object.value(QStringLiteral("msg")).toString();
    const char *text = receive    ? textFor(kReceiveCodeTexts, code)
                       : validate ? textFor(kValidateTexts, code)
                                  : textFor(kFindPasswordTexts, code);
    if (code == 0)
        setTureTip(true);
    if (validate && code == 0)
        setVerifySuccess(true);
    if (validate && code == 1)
        qCInfo(lcAccount) << "[receiveCode] Verification code failed";
    if (text) {
        setPoPupTip(tr(text));
    } else {
        qCInfo(lcAccount) << "[receiveCode] Unknown error code:" << code;
        setPoPupTip(msg.isEmpty() ? QStringLiteral("未知错误") : msg);
    }
    if (receive)
        qCInfo(lcAccount).noquote() << "[receiveCode] Response code:" << code << "Message:" << msg;
    clearPoPupTipLater(true);
}

void LoginManager::receiveCode(const QString &email)
{
    if (!enter("receiveCode"))
        return;
    BusyMark mark(m_busy);
    emailStep("receiveCode", QStringLiteral("authLogin/findPassword"), {{QStringLiteral("email"), email}});
}

void LoginManager::vaildateCode(const QString &email, const QString &code)
{
    if (!enter("vaildateCode"))
        return;
    BusyMark mark(m_busy);
    emailStep("vaildateCode", QStringLiteral("authLogin/validatePassword"),
              {{QStringLiteral("email"), email}, {QStringLiteral("captcha"), code}});
}

void LoginManager::findPassword(const QString &email, const QString &vcode, const QString &newPassword)
{
    if (!enter("findPassword"))
        return;
    BusyMark mark(m_busy);
    emailStep("findPassword", QStringLiteral("authLogin/newPassword"),
              {{QStringLiteral("email"), email},
               {QStringLiteral("captcha"), vcode},
               {QStringLiteral("password"), newPassword}});
}

// --- QR code -------------------------------------------------------------------------------------

void LoginManager::getWechatQRcode()
{
    if (!enter("getWechatQRcode"))
        return;
    BusyMark mark(m_busy);
    fetchQrCode();
}

void LoginManager::stopScanPolling()
{
    if (m_pollTimer)
        m_pollTimer->stop();
}

void LoginManager::fetchQrCode()
{
    stopScanPolling();
    // Without the account service and the QR hosts nothing can be asked: the tab says why it is empty.
    if (ServiceUrls::base(ServiceUrls::Service::Auth).isEmpty() ||
        ServiceUrls::root(ServiceUrls::Service::Qr).isEmpty() ||
        ServiceUrls::root(ServiceUrls::Service::QrPoll).isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: no QR code, the account service is not configured";
        setWechatQRUrl(QString());
        setQrNotice(tr("No QR code can be shown: the account service is not configured."));
        return;
    }
    setQrNotice(QString());
    const Reply reply = accountGet(QStringLiteral("v1/vxAuth/getAuthUrl/xml"), NoExtra, "application/json");
    if (!reply.ok) {
        setWechatQRUrl(QString());
        qCInfo(lcAccount).noquote() << "Failed to get WeChat auth parameters. Error:" << reply.body;
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        setWechatQRUrl(QString());
        qCInfo(lcAccount) << "JSON parse error:" << error.errorString();
        return;
    }
    const QJsonObject object = doc.object();
    if (!object.contains(QStringLiteral("code")) || replyCode(object, -1) != 0 ||
        !object.contains(QStringLiteral("data"))) {
        setWechatQRUrl(QString());
        qCInfo(lcAccount) << "Invalid API response structure";
        return;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    const QString url = data.value(QStringLiteral("url")).toString();
    m_qrState = data.value(QStringLiteral("state")).toString();
    if (url.isEmpty() || m_qrState.isEmpty()) {
        setWechatQRUrl(QString());
        qCInfo(lcAccount) << "Missing required parameters in response";
        return;
    }
    QNetworkRequest pageRequest{QUrl(url)};
    pageRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/xml"));
    const HttpServerSyncHandler::Result page = HttpServerSyncHandler::syncGet(pageRequest, kRequestTimeoutMs);
    if (!page.ok) {
        setWechatQRUrl(QString());
        qCInfo(lcAccount) << "WeChat QR code request failed";
        return;
    }
    m_qrTicket = parseQrUuid(page.body);
    if (m_qrTicket.isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: the QR page holds no ticket";
        return;
    }
    const QString origin = ServiceUrls::root(ServiceUrls::Service::Qr);
    if (origin.isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: service unavailable (ORVANE_URL_QR not set)";
        setWechatQRUrl(QString());
        return;
    }
    setWechatQRUrl(origin + QStringLiteral("/connect/qrcode/") + m_qrTicket);
    startScanPolling();
}

QString LoginManager::parseQrUuid(const QByteArray &page) const
{
    QXmlStreamReader xml(page);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("uuid")) {
            if (xml.readNext() == QXmlStreamReader::Characters)
                return xml.text().toString();
        }
    }
    return {};
}

void LoginManager::startScanPolling()
{
    if (!m_pollTimer) {
        m_pollTimer = new Timer(m_clock, this);
        m_pollTimer->setInterval(kPollIntervalMs);
        connect(m_pollTimer, &Timer::timeout, this, &LoginManager::checkScanStatus);
    }
    m_pollTimer->start(kPollIntervalMs);
}

void LoginManager::checkScanStatus()
{
    // A tick during a waiting request would overlap it; the next tick comes in 3000 ms.
    if (!enter("checkScanStatus"))
        return;
    BusyMark mark(m_busy);
    if (m_qrTicket.isEmpty()) {
        qCInfo(lcAccount) << "UUID is empty, cannot check scan status";
        return;
    }
    QString host = ServiceUrls::root(ServiceUrls::Service::QrPoll);
    const QString origin = ServiceUrls::root(ServiceUrls::Service::Qr);
    if (host.isEmpty() || origin.isEmpty()) {
        qCInfo(lcAccount) << "LoginManager: service unavailable (ORVANE_URL_QR not set)";
        return;
    }
    QUrl url(host + QStringLiteral("/connect/l/qrconnect"));
    url.setQuery(QStringLiteral("uuid=%1&last=404").arg(m_qrTicket));
    QNetworkRequest request(url);
    applyConvention(request, "application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
    request.setRawHeader("Referer", (origin + QStringLiteral("/")).toUtf8());
    const HttpServerSyncHandler::Result result = HttpServerSyncHandler::syncGet(request, kRequestTimeoutMs);
    if (!result.ok) {
        qCInfo(lcAccount).noquote() << "WeChat scan check failed:" << result.body;
        return;
    }
    QByteArray bytes = result.body;
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes);
    static const QRegularExpression errcodeForm(QStringLiteral("window\\.wx_errcode=(\\d+);"));
    static const QRegularExpression codeForm(QStringLiteral("window\\.wx_code='([^']+)'"));
    const QRegularExpressionMatch errMatch = errcodeForm.match(text);
    bool ok = false;
    int errcode = errMatch.hasMatch() ? errMatch.captured(1).toInt(&ok) : -1;
    if (errMatch.hasMatch() && !ok)
        errcode = -1;
    const QRegularExpressionMatch codeMatch = codeForm.match(text);
    const QString code = codeMatch.hasMatch() ? codeMatch.captured(1) : QString();
    // The authorisation code is a secret of this login; the log shows only whether there is one.
    qCDebug(lcAccount) << "WeChat scan status - errcode:" << errcode
                       << "code:" << (code.isEmpty() ? "" : "<redacted>");
    switch (errcode) {
    case 402:
        qCInfo(lcAccount) << "QR code expired, regenerating...";
        fetchQrCode();
        break;
    case 403:
    case 404:
    case 408:
        break;
    case 405:
        qCInfo(lcAccount) << "QR code scanned, getting final result...";
        getAuthResult(code);
        break;
    default:
        qCInfo(lcAccount) << "Unknown WeChat scan status:" << errcode;
        break;
    }
}

void LoginManager::getAuthResult(const QString &code)
{
    if (m_qrState.isEmpty()) {
        qCInfo(lcAccount) << "WeChat state is empty, cannot verify";
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("code"), code);
    query.addQueryItem(QStringLiteral("state"), m_qrState);
    qCDebug(lcAccount) << "Final verify URL:"
                       << "<redacted>";
    const Reply reply = accountGet(QStringLiteral("v1/vxAuth/getAuthResult"),
                                   Lang | (m_bindMode == 2 ? Authorization : NoExtra),
                                   "application/json;charset=UTF-8", query.toString(QUrl::FullyEncoded));
    if (!reply.ok) {
        qCInfo(lcAccount) << "网络出错";
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "JSON解析错误:" << error.errorString();
        return;
    }
    const QJsonObject object = doc.object();
    const int result = replyCode(object, -1);
    switch (result) {
    case 0: {
        if (!object.contains(QStringLiteral("data")))
            return;
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        if (data.isEmpty()) {
            qCInfo(lcAccount) << "Error: 'data' array is empty!";
            return;
        }
        m_qrUserId = data.first().toObject().value(QStringLiteral("id")).toVariant().toInt();
        stopScanPolling();
        if (m_scanBind)
            bindUser(2, QString(), QString());
        else
            WechatLogin();
        return;
    }
    case 2:
        setRegisterTip(tr("Not scanned"));
        fetchQrCode();
        return;
    case 10101:
        setRegisterTip(tr("WeChat authorization expired"));
        fetchQrCode();
        return;
    case 10103:
        setRegisterTip(tr("Failed to fetch WeChat user info"));
        fetchQrCode();
        return;
    default:
        setRegisterTip(unknownCode(result));
        return;
    }
}

void LoginManager::WechatLogin()
{
    if (m_qrUserId < 1) {
        qCInfo(lcAccount) << "用户ID无效" << m_qrUserId;
        return;
    }
    if (m_qrState.isEmpty()) {
        qCInfo(lcAccount) << "微信state为空";
        return;
    }
    const Reply reply = accountPost(
        QStringLiteral("v1/vxAuth/login"),
        {{QStringLiteral("state"), m_qrState}, {QStringLiteral("id"), m_qrUserId}}, NoExtra, false);
    QJsonParseError error{};
    const QJsonDocument doc = reply.ok ? QJsonDocument::fromJson(reply.body, &error) : QJsonDocument();
    if (!reply.ok || error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "LoginManager: QR login failed in transfer or reply";
        setRegisterTip(tr("WeChat login network error"));
        return;
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    const QString msg = object.value(QStringLiteral("msg")).toString();
    if (code != 0) {
        fetchQrCode();
        if (const char *text = textFor(kQrLoginTexts, code)) {
            setRegisterTip(tr(text));
        } else {
            qCInfo(lcAccount).noquote() << "[WechatLogin] 未知错误码：" << code << "信息：" << msg;
            setRegisterTip(msg.isEmpty() ? QStringLiteral("未知错误") : msg);
        }
        return;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    setUserAccount(data.value(QStringLiteral("username")).toString());
    setNickName(data.value(QStringLiteral("nickname")).toString());
    setUseEmail(data.value(QStringLiteral("email")).toString());
    const int permission = smallestRole(data);
    if (permission >= 0) {
        setStatePermission(permission);
        emit logStateChanged(permission, true);
    }
    setWeixinBind(data.value(QStringLiteral("isBindVx")).toVariant().toBool());
    setRegisSuccess(false);
    setLoginSuccess(true);
    setWeixinLogin(true);
    m_token = data.value(QStringLiteral("token")).toString();
    setStateToken(m_token);
    // The window follows the manager, so the profile requests see the same login.
    setStateLogin(true);
    setRegisterTip(QStringLiteral("登录成功"));
    emit weixinLoginSuccess();
}

void LoginManager::wechatBindUser(int bind, const QString &account, const QString &password)
{
    if (!enter("wechatBindUser"))
        return;
    BusyMark mark(m_busy);
    bindUser(bind, account, password);
}

void LoginManager::bindUser(int bind, const QString &account, const QString &password)
{
    if (m_qrState.isEmpty()) {
        qCInfo(lcAccount) << "Error: WeChat state is empty";
        return;
    }
    if (bind == 1 && (account.isEmpty() || password.isEmpty())) {
        qCInfo(lcAccount) << "Error: Account or password is empty for bind operation";
        return;
    }
    m_bindMode = bind;
    QVariantMap body{{QStringLiteral("state"), m_qrState}};
    if (bind == 1) {
        body.insert(QStringLiteral("userName"), account);
        body.insert(QStringLiteral("password"), password);
    }
    const Reply reply = accountPost(QStringLiteral("v1/vxAuth/bind"), body, Authorization, true);
    if (!reply.ok) {
        qCInfo(lcAccount).noquote() << "Network request failed:" << reply.body;
        setPoPupTip(tr("Network connection failed"));
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCInfo(lcAccount) << "LoginManager: bind reply is not JSON:" << error.errorString();
        setPoPupTip(tr("Server data error"));
        return;
    }
    const QJsonObject object = doc.object();
    const int code = replyCode(object, -1);
    const QString msg = object.value(QStringLiteral("msg")).toString();
    if (code != 0 && bind == 2)
        fetchQrCode();
    if (code == 0) {
        if (object.contains(QStringLiteral("data"))) {
            const QJsonObject data = object.value(QStringLiteral("data")).toObject();
            setUserAccount(data.value(QStringLiteral("username")).toString());
            setUseEmail(data.value(QStringLiteral("email")).toString());
            setNickName(data.value(QStringLiteral("nickname")).toString());
            setWeixinBind(data.value(QStringLiteral("isBindVx")).toVariant().toBool());
            const int permission = smallestRole(data);
            if (permission >= 0)
                setStatePermission(permission);
            // A mode-2 bind carries no credentials; the stored login stays as it was.
            if (bind == 1 && rememberPassword(account, password)) {
                const QString isLogin = setting(kIsLogin);
                if (isLogin.isEmpty() || isLogin == QLatin1String("false"))
                    writeSetting(kIsLogin, QStringLiteral("true"));
                writeSetting(kUserName, account);
                writeSetting(kPassWord, QString());
            }
        }
        emit bindSuccessful();
    } else if (const char *text = textFor(kBindTexts, code)) {
        setPoPupTip(tr(text));
    } else {
        qCInfo(lcAccount) << "[WechatBind] Unknown error code:" << code;
        setPoPupTip(msg.isEmpty() ? QStringLiteral("未知错误") : msg);
    }
    clearPoPupTipLater(false);
}
