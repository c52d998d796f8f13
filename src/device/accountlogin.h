#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// What the device list asks of the account login: the sign-in at start and the login state. The
// account layer implements it; the composition root hands the instance to the device list.
class AccountLogin : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The answer comes later, as logStateChanged when the login succeeded.
    virtual void loginUser(const QString &username, const QString &password) = 0;
    virtual QString decodeStoredPassword(const QString &stored) = 0;
    // Runs then once the stored account's password has been read at start (the keyring answers
    // later), unless context goes first.
    virtual void whenStoredLoginRead(QObject *context, std::function<void()> then) = 0;

signals:
    void logStateChanged(int permission, bool in);
};
