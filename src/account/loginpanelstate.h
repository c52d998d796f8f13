#pragma once
#include "device/accountlogin.h"

#include <QJsonObject>
#include <QString>

class Clock;

// What the login overlay shows, published with the login manager as login_manager: the login and
// registration marks, the tips of the last request, the signed-in account's profile and the QR
// code. The account flows write it; the overlay binds to it and resets what it has shown.
class LoginPanelState : public AccountLogin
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
    using AccountLogin::AccountLogin;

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

    // The account, e-mail and nickname of a reply's "data".
    void showAccount(const QJsonObject &data);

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

private:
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

// Clears the pop-up tip, and the success mark too when alsoTureTip, kTipClearMs on.
void clearPoPupTipLater(LoginPanelState &panel, Clock &clock, bool alsoTureTip);
constexpr int kTipClearMs = 4000;
