/*
 * Holds the panel state's setters, which store a value and signal only when it differs from the
 * one held, so setting the same value twice is quiet. showAccount fills the account fields from a
 * JSON object through these setters, and clearPoPupTipLater uses them to take a tip down after a
 * delay on the given clock.
 */
#include "account/loginpanelstate.h"

#include "core/clock.h"

// The member is written before the signal goes out, so a slot that reads the property gets the new
// value, and one that sets the same value again stops at the comparison instead of looping. It
// expands to several statements with an early return, so it has to be the whole body of a void
// setter.
#define ORVANE_SETTER(Name, member, signal)                                                                  \
    if (member == Name)                                                                                      \
        return;                                                                                              \
    member = Name;                                                                                           \
    emit signal();

void LoginPanelState::setLoginSuccess(bool newLoginSuccess)
{
    ORVANE_SETTER(newLoginSuccess, m_loginSuccess, loginSuccessChanged)
}
void LoginPanelState::setRegisSuccess(bool newRegisSuccess)
{
    ORVANE_SETTER(newRegisSuccess, m_regisSuccess, regisSuccessChanged)
}
void LoginPanelState::setRegisterTip(const QString &newRegisterTip)
{
    ORVANE_SETTER(newRegisterTip, m_registerTip, registerTipChanged)
}
void LoginPanelState::setPoPupTip(const QString &newPoPupTip)
{
    ORVANE_SETTER(newPoPupTip, m_poPupTip, poPupTipChanged)
}
void LoginPanelState::setScanBind(bool newScanBind)
{
    ORVANE_SETTER(newScanBind, m_scanBind, scanBindChanged)
}
void LoginPanelState::setVerifySuccess(bool newVerifySuccess)
{
    ORVANE_SETTER(newVerifySuccess, m_verifySuccess, verifySuccessChanged)
}
void LoginPanelState::setUserAccount(const QString &newUserAccount)
{
    ORVANE_SETTER(newUserAccount, m_userAccount, userAccountChanged)
}
void LoginPanelState::setUseEmail(const QString &newUseEmail)
{
    ORVANE_SETTER(newUseEmail, m_useEmail, useEmailChanged)
}
void LoginPanelState::setWeixinBind(bool value)
{
    ORVANE_SETTER(value, m_weixinBind, weixinBindChanged)
}
void LoginPanelState::setWeixinLogin(bool value)
{
    ORVANE_SETTER(value, m_weixinLogin, weixinLoginChanged)
}
void LoginPanelState::setNickName(const QString &value)
{
    ORVANE_SETTER(value, m_nickName, nickNameChanged)
}
void LoginPanelState::setWechatQRUrl(const QString &value)
{
    ORVANE_SETTER(value, m_wechatQRUrl, wechatQRUrlChanged)
}
void LoginPanelState::setQrNotice(const QString &value)
{
    ORVANE_SETTER(value, m_qrNotice, qrNoticeChanged)
}
void LoginPanelState::setTureTip(bool value)
{
    ORVANE_SETTER(value, m_tureTip, tureTipChanged)
}

#undef ORVANE_SETTER

// A key that is missing or not a string reads as an empty string, so a field of the account shown
// before is cleared, not left standing. The fields change one at a time: a slot on
// userAccountChanged still sees the previous email and nickname.
void LoginPanelState::showAccount(const QJsonObject &data)
{
    setUserAccount(data.value(QStringLiteral("username")).toString());
    setUseEmail(data.value(QStringLiteral("email")).toString());
    setNickName(data.value(QStringLiteral("nickname")).toString());
}

void clearPoPupTipLater(LoginPanelState &panel, Clock &clock, bool alsoTureTip)
{
    LoginPanelState *target = &panel;
    // Returns at once; the callback runs kTipClearMs later with the panel as its context. With
    // alsoTureTip false only the text is emptied and the tureTip flag keeps its value.
    clock.singleShot(kTipClearMs, target, [target, alsoTureTip] {
        target->setPoPupTip(QString());
        if (alsoTureTip)
            target->setTureTip(false);
    });
}
