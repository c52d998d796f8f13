#pragma once
#include "device/accountlogin.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class ViewHandler;

// The account login as the main window and the scene see it. Signing in against the account
// service comes with the accounts subsystem; until then nobody is ever logged in.
class LoginManager : public AccountLogin
{
    Q_OBJECT
    Q_PROPERTY(bool loginSuccess READ loginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(bool regisSuccess READ regisSuccess WRITE setRegisSuccess NOTIFY regisSuccessChanged)
public:
    explicit LoginManager(ViewHandler *view, QObject *parent = nullptr);

    bool loginSuccess() const { return m_loginSuccess; }
    bool regisSuccess() const { return m_regisSuccess; }

    Q_INVOKABLE void stopScanPolling();
    Q_INVOKABLE void setRegisSuccess(bool newRegisSuccess);

    QVariantMap loginUser(const QString &username, const QString &password) override;
    QString decodeStoredPassword(const QString &stored) override;

signals:
    void loginSuccessChanged();
    void regisSuccessChanged();
    void weixinLoginSuccess();
    void bindSuccessful();

protected:
    ViewHandler *m_view;

private:
    bool m_loginSuccess = false;
    bool m_regisSuccess = false;
};
