#pragma once
#include <QObject>
#include <QString>

class LoginState;

// Who is signed in, as the pages read it (window.login); the login manager writes the state.
class LoginView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loginSuccess READ loginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged)
    Q_PROPERTY(int permission READ permission NOTIFY permissionChanged)

public:
    // login may be null: nobody is signed in.
    explicit LoginView(const LoginState *login, QObject *parent = nullptr);

    bool loginSuccess() const;
    QString token() const;
    int permission() const;

signals:
    void loginSuccessChanged();
    void tokenChanged();
    void permissionChanged();

private:
    const LoginState *m_login;
};
