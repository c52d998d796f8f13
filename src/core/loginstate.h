#pragma once
#include <QObject>
#include <QString>

// Who is signed in to the maker's account, as every layer reads it: the login manager writes it,
// the main window shows it to QML (window.login: loginSuccess, token, permission) and the
// device pages choose login-bound profiles and settings by it. Permission 3: no rights, nobody in.
class LoginState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNoPermission = 3;

    using QObject::QObject;

    bool loginSuccess() const { return m_loginSuccess; }
    void setLoginSuccess(bool success);
    QString token() const { return m_token; }
    void setToken(const QString &token);
    int permission() const { return m_permission; }
    void setPermission(int permission);

signals:
    void loginSuccessChanged();
    void tokenChanged();
    void permissionChanged();

private:
    bool m_loginSuccess = false;
    QString m_token;
    int m_permission = kNoPermission;
};
