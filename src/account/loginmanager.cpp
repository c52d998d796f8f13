/*
 * Hands the panel's operations to three parts, for the session, the password flows and the QR
 * login, which share one client and one stored login. An operation that may start a request first
 * asks the client's enter() under its own name and goes no further when refused. Login,
 * registration and password change then answer busy through replied, while the others return
 * without a signal. The parts receive this object too, as the panel state they work on.
 */
#include "account/loginmanager.h"

#include "account/accountclient.h"
#include "account/credentialstore.h"
#include "account/loginsession.h"
#include "account/passwordflows.h"
#include "account/qrlogin.h"
#include "account/storedlogin.h"
#include "core/clock.h"

// The header only forward-declares the parts and so repeats their numbers; the build stops here if
// a pair drifts apart.
static_assert(LoginManager::kRequestTimeoutMs == AccountClient::kRequestTimeoutMs, "one request timeout");
static_assert(LoginManager::kPollIntervalMs == QrLogin::kPollIntervalMs, "one poll interval");

using AccountReplies::busyReply;

// Delegates with the desktop keyring and the system clock; the longer constructor takes both from
// the caller.
LoginManager::LoginManager(ConfigEngine *settings, LoginState *state, QObject *parent)
    : LoginManager(settings, state, std::make_unique<KeychainCredentialStore>(), Clock::system(), parent)
{
}

LoginManager::LoginManager(ConfigEngine *settings, LoginState *state,
                           std::unique_ptr<CredentialStore> credentials, Clock &clock, QObject *parent)
    : LoginPanelState(parent), m_client(std::make_unique<AccountClient>())
{
    // The order matters: each part takes references to those made before it, and the QR login
    // needs the session as well as the client and the store. The members are declared in the same
    // order, so they are destroyed in reverse and no part outlives what it refers to.
    m_stored = std::make_unique<StoredLogin>(settings, std::move(credentials));
    m_session = std::make_unique<LoginSession>(*this, state, *m_client, *m_stored, clock);
    m_passwords = std::make_unique<PasswordFlows>(*this, *m_client, *m_stored, clock);
    m_qr = std::make_unique<QrLogin>(*this, *m_session, *m_client, *m_stored, clock);
    // Signal to signal: the QR part's results are emitted again as this object's own, so listeners
    // need not know the part.
    connect(m_qr.get(), &QrLogin::loggedIn, this, &LoginManager::weixinLoginSuccess);
    connect(m_qr.get(), &QrLogin::bound, this, &LoginManager::bindSuccessful);
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header has only forward declarations.
LoginManager::~LoginManager() = default;

QString LoginManager::token() const
{
    return m_client->token();
}

bool LoginManager::isBusy() const
{
    return m_client->isBusy();
}

QString LoginManager::encodeStoredPassword(const QString &password) const
{
    return m_stored->encodeStoredPassword(password);
}

QString LoginManager::decodeStoredPassword(const QString &stored)
{
    return m_stored->decodeStoredPassword(stored);
}

void LoginManager::whenStoredLoginRead(QObject *context, std::function<void()> then)
{
    m_stored->whenRead(context, std::move(then));
}

void LoginManager::loginUser(const QString &username, const QString &password)
{
    // On refusal the busy reply is emitted before this call returns, so a caller has to be
    // connected to replied beforehand.
    if (!m_client->enter("loginUser"))
        return emit replied(QStringLiteral("loginUser"), busyReply());
    m_session->login(username, password,
                     [this](const QVariantMap &reply) { emit replied(QStringLiteral("loginUser"), reply); });
}

void LoginManager::logOutSign()
{
    // A refused logout leaves the session untouched and emits nothing from here.
    if (!m_client->enter("logOutSign"))
        return;
    m_session->logOut();
}

void LoginManager::registerUser(const QString &username, const QString &password, const QString &rePassword,
                                const QString &email)
{
    if (!m_client->enter("registerUser"))
        return emit replied(QStringLiteral("registerUser"), busyReply());
    m_passwords->registerUser(username, password, rePassword, email, [this](const QVariantMap &reply) {
        emit replied(QStringLiteral("registerUser"), reply);
    });
}

void LoginManager::updatePassword(const QString &originPassword, const QString &newPassword,
                                  const QString &rePassword)
{
    if (!m_client->enter("updatePassword"))
        return emit replied(QStringLiteral("updatePassword"), busyReply());
    m_passwords->updatePassword(originPassword, newPassword, rePassword, [this](const QVariantMap &reply) {
        emit replied(QStringLiteral("updatePassword"), reply);
    });
}

void LoginManager::receiveCode(const QString &email)
{
    // No reply signal belongs to this operation, so a refusal is not announced through replied,
    // unlike in registerUser.
    if (!m_client->enter("receiveCode"))
        return;
    m_passwords->receiveCode(email);
}

void LoginManager::vaildateCode(const QString &email, const QString &code)
{
    if (!m_client->enter("vaildateCode"))
        return;
    m_passwords->vaildateCode(email, code);
}

void LoginManager::findPassword(const QString &email, const QString &vcode, const QString &newPassword)
{
    if (!m_client->enter("findPassword"))
        return;
    m_passwords->findPassword(email, vcode, newPassword);
}

void LoginManager::getWechatQRcode()
{
    if (!m_client->enter("getWechatQRcode"))
        return;
    m_qr->fetchQrCode();
}

void LoginManager::stopScanPolling()
{
    // Does not ask enter(), so the stop reaches the QR part even while another request is out.
    m_qr->stopScanPolling();
}

void LoginManager::checkScanStatus()
{
    // The tick is passed on without enter() at this level; a busy client does not hold it back
    // here.
    m_qr->checkScanStatus();
}

void LoginManager::wechatBindUser(int bind, const QString &account, const QString &password)
{
    if (!m_client->enter("wechatBindUser"))
        return;
    m_qr->bindUser(bind, account, password);
}
