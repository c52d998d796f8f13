#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>

// What the device list asks of the account login: the sign-in at start and the login state. The
// account layer implements it; the composition root hands the instance to the device list.
class AccountLogin : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QVariantMap loginUser(const QString &username, const QString &password) = 0;
    virtual QString decodeStoredPassword(const QString &stored) = 0;

signals:
    void logStateChanged(int permission, bool in);
};
