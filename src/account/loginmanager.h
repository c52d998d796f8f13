#pragma once
#include "account/loginpanelstate.h"

#include <QString>
#include <QVariantMap>

#include <memory>

class AccountClient;
class Clock;
class ConfigEngine;
class CredentialStore;
class LoginSession;
class LoginState;
class PasswordFlows;
class QrLogin;
class StoredLogin;

// The user's login with the maker's account service, published as login_manager: the overlay's
// operations (password login, logout, registration, password recovery, QR-code login and binding),
// one request at a time, over the state the overlay shows. Nothing waits for the service: answers
// change the state when they come. The session part is the only writer of
// the login state; the password is kept in the desktop keyring, never in the settings file.
class LoginManager : public LoginPanelState
{
    Q_OBJECT
public:
    // settings: the user settings store; state: the login state this manager writes. Neither is
    // owned; either may be null. clock: what the scan poll and the tips' clearing run on.
    LoginManager(ConfigEngine *settings, LoginState *state, QObject *parent = nullptr);
    LoginManager(ConfigEngine *settings, LoginState *state, std::unique_ptr<CredentialStore> credentials,
                 Clock &clock, QObject *parent = nullptr);
    ~LoginManager() override;

    static constexpr int kRequestTimeoutMs = 30000;
    static constexpr int kTipClearMs = ::kTipClearMs;
    static constexpr int kPollIntervalMs = 3000;

    QString token() const;
    bool isBusy() const;

    // Each answers through replied once the service's answer is in (at once when nothing was sent);
    // the overlay follows the state meanwhile.
    Q_INVOKABLE void loginUser(const QString &username, const QString &password) override;
    Q_INVOKABLE void logOutSign();
    Q_INVOKABLE void registerUser(const QString &username, const QString &password, const QString &rePassword,
                                  const QString &email);
    Q_INVOKABLE void updatePassword(const QString &originPassword, const QString &newPassword,
                                    const QString &rePassword);
    Q_INVOKABLE void receiveCode(const QString &email);
    Q_INVOKABLE void vaildateCode(const QString &email, const QString &code);
    Q_INVOKABLE void findPassword(const QString &email, const QString &vcode, const QString &newPassword);

    Q_INVOKABLE void getWechatQRcode();
    Q_INVOKABLE void stopScanPolling();
    Q_INVOKABLE void wechatBindUser(int bind, const QString &account, const QString &password);

    QString encodeStoredPassword(const QString &password) const;
    // An empty text answers the keyring's entry for the stored account, read at start.
    QString decodeStoredPassword(const QString &stored) override;
    void whenStoredLoginRead(QObject *context, std::function<void()> then) override;

    // One poll tick; the poll timer calls it every 3000 ms.
    void checkScanStatus();

signals:
    void weixinLoginSuccess();
    void bindSuccessful();
    // A login, registration or password change ended: the service's reply, or an error map
    // ({"error": "busy"}, {"error": "network_error", ...}, empty when nothing was sent).
    void replied(const QString &operation, const QVariantMap &reply);

private:
    std::unique_ptr<AccountClient> m_client;
    std::unique_ptr<StoredLogin> m_stored;
    std::unique_ptr<LoginSession> m_session;
    std::unique_ptr<PasswordFlows> m_passwords;
    std::unique_ptr<QrLogin> m_qr;
};
