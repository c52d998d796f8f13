#pragma once
#include "device/accountlogin.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class Clock;
class ConfigEngine;
class CredentialStore;
class LoginState;
class Timer;
class QNetworkRequest;

// The user's login with the maker's account service: password, registration, password recovery,
// QR-code login and binding. It is the only writer of the login state (loginSuccess, token and
// permission), and keeps the password in the desktop keyring, never in the settings file.
class LoginManager : public AccountLogin
{
    Q_OBJECT
    Q_PROPERTY(bool loginSuccess READ loginSuccess WRITE setLoginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(bool regisSuccess READ regisSuccess WRITE setRegisSuccess NOTIFY regisSuccessChanged)
    Q_PROPERTY(QString registerTip READ registerTip WRITE setRegisterTip NOTIFY registerTipChanged)
    Q_PROPERTY(QString poPupTip READ poPupTip WRITE setPoPupTip NOTIFY poPupTipChanged)
    Q_PROPERTY(bool weixinBind READ weixinBind WRITE setWeixinBind NOTIFY weixinBindChanged)
    Q_PROPERTY(bool weixinLogin READ weixinLogin WRITE setWeixinLogin NOTIFY weixinLoginChanged)
    Q_PROPERTY(bool scanBind READ scanBind WRITE setScanBind NOTIFY scanBindChanged)
    Q_PROPERTY(bool verifySuccess READ verifySuccess WRITE setVerifySuccess NOTIFY verifySuccessChanged)
    Q_PROPERTY(QString userAccount READ userAccount WRITE setUserAccount NOTIFY userAccountChanged)
    Q_PROPERTY(QString useEmail READ useEmail WRITE setUseEmail NOTIFY useEmailChanged)
    Q_PROPERTY(QString nickName READ nickName WRITE setNickName NOTIFY nickNameChanged)
    Q_PROPERTY(QString wechatQRUrl READ wechatQRUrl WRITE setWechatQRUrl NOTIFY wechatQRUrlChanged)
    Q_PROPERTY(bool tureTip READ tureTip WRITE setTureTip NOTIFY tureTipChanged)
    // Why the scan tab shows no QR code; empty while one can be asked for.
    Q_PROPERTY(QString qrNotice READ qrNotice NOTIFY qrNoticeChanged)
public:
    // settings: the user settings store; state: the login state this manager writes. Neither is
    // owned; either may be null. clock: what the scan poll and the tips' clearing run on.
    LoginManager(ConfigEngine *settings, LoginState *state, QObject *parent = nullptr);
    LoginManager(ConfigEngine *settings, LoginState *state, std::unique_ptr<CredentialStore> credentials,
                 Clock &clock, QObject *parent = nullptr);
    ~LoginManager() override;

    static constexpr int kRequestTimeoutMs = 30000;
    static constexpr int kTipClearMs = 4000;
    static constexpr int kPollIntervalMs = 3000;

    bool loginSuccess() const { return m_loginSuccess; }
    bool regisSuccess() const { return m_regisSuccess; }
    QString registerTip() const { return m_registerTip; }
    QString poPupTip() const { return m_poPupTip; }
    bool weixinBind() const { return m_weixinBind; }
    bool weixinLogin() const { return m_weixinLogin; }
    bool scanBind() const { return m_scanBind; }
    bool verifySuccess() const { return m_verifySuccess; }
    QString userAccount() const { return m_userAccount; }
    Q_INVOKABLE QString useEmail() const { return m_useEmail; }
    QString nickName() const { return m_nickName; }
    QString wechatQRUrl() const { return m_wechatQRUrl; }
    bool tureTip() const { return m_tureTip; }
    QString qrNotice() const { return m_qrNotice; }
    QString token() const { return m_token; }
    bool isBusy() const { return m_busy; }

    Q_INVOKABLE void setLoginSuccess(bool newLoginSuccess);
    Q_INVOKABLE void setRegisSuccess(bool newRegisSuccess);
    Q_INVOKABLE void setRegisterTip(const QString &newRegisterTip);
    Q_INVOKABLE void setPoPupTip(const QString &newPoPupTip);
    Q_INVOKABLE void setScanBind(bool newScanBind);
    Q_INVOKABLE void setVerifySuccess(bool newVerifySuccess);
    Q_INVOKABLE void setUserAccount(const QString &newUserAccount);
    Q_INVOKABLE void setUseEmail(const QString &newUseEmail);
    void setWeixinBind(bool value);
    void setWeixinLogin(bool value);
    void setNickName(const QString &value);
    void setWechatQRUrl(const QString &value);
    void setTureTip(bool value);
    void setQrNotice(const QString &value);

    Q_INVOKABLE QVariantMap loginUser(const QString &username, const QString &password) override;
    Q_INVOKABLE void logOutSign();
    Q_INVOKABLE QVariantMap registerUser(const QString &username, const QString &password,
                                         const QString &rePassword, const QString &email);
    Q_INVOKABLE QVariantMap updatePassword(const QString &originPassword, const QString &newPassword,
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

    // One poll tick; the poll timer calls it every 3000 ms.
    void checkScanStatus();

signals:
    void loginSuccessChanged();
    void regisSuccessChanged();
    void registerTipChanged();
    void poPupTipChanged();
    void weixinBindChanged();
    void weixinLoginChanged();
    void scanBindChanged();
    void verifySuccessChanged();
    void userAccountChanged();
    void useEmailChanged();
    void nickNameChanged();
    void wechatQRUrlChanged();
    void tureTipChanged();
    void qrNoticeChanged();
    void weixinLoginSuccess();
    void bindSuccessful();

protected:
    QPointer<ConfigEngine> m_settings;
    QPointer<LoginState> m_state;

private:
    struct Reply {
        bool sent = false; // false: the service root is not set, nothing went out
        bool ok = false;
        QByteArray body;
    };
    enum Header { NoExtra = 0, Lang = 1, Authorization = 2 };

    bool enter(const char *operation);
    ConfigEngine *configEngine() const;
    QString setting(const QString &key) const;
    void writeSetting(const QString &key, const QString &value);
    void setStateLogin(bool in);
    void setStateToken(const QString &token);
    void setStatePermission(int permission);
    int statePermission() const;
    void moveLegacyPassword();
    bool rememberPassword(const QString &user, const QString &password);

    QNetworkRequest accountRequest(const QString &path, int headers, const QByteArray &contentType) const;
    Reply accountGet(const QString &path, int headers, const QByteArray &contentType,
                     const QString &query = QString());
    Reply accountPost(const QString &path, const QVariantMap &body, int headers, bool compact);
    void clearPoPupTipLater(bool alsoTureTip);
    void emailStep(const char *operation, const QString &path, const QVariantMap &body);

    void logOut();
    void fetchQrCode();
    QString parseQrUuid(const QByteArray &page) const;
    void startScanPolling();
    void getAuthResult(const QString &code);
    void WechatLogin();
    void bindUser(int bind, const QString &account, const QString &password);

    QString m_qrState;
    int m_qrUserId = -1;
    Clock &m_clock;
    Timer *m_pollTimer = nullptr;
    QString m_qrTicket;
    QString m_token;
    int m_bindMode = -1;
    int m_logoutRetries = 0;
    bool m_busy = false;
    std::unique_ptr<CredentialStore> m_credentials;
    QString m_keyringPassword; // the stored account's entry, read at start

    bool m_loginSuccess = false;
    bool m_regisSuccess = false;
    QString m_registerTip;
    QString m_poPupTip;
    bool m_weixinBind = false;
    bool m_weixinLogin = false;
    bool m_scanBind = false;
    bool m_verifySuccess = false;
    QString m_userAccount;
    QString m_useEmail;
    QString m_nickName;
    QString m_wechatQRUrl;
    QString m_qrNotice;
    bool m_tureTip = false;
};
