#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ConfigEngine;
class CredentialStore;

// The login remembered between starts: the account and the "IsLogin" mark in the settings file, the
// password in the desktop keyring, never in the settings file. Earlier builds' salted passwords in
// the file move to the keyring on construction. The keyring answers later; what depends on its
// answer runs then.
class StoredLogin
{
public:
    // settings: not owned, may be null; credentials: the keyring, may be null (nothing remembered).
    StoredLogin(ConfigEngine *settings, std::unique_ptr<CredentialStore> credentials);
    ~StoredLogin();

    QString setting(const QString &key) const;
    // Writes only a changed value, so a repeated login leaves the settings file as it is.
    void writeSetting(const QString &key, const QString &value);

    // The keyring gets the password; without one nothing is kept, so the next start asks again.
    // done (may be empty) learns whether the keyring took it.
    void rememberPassword(const QString &user, const QString &password, std::function<void(bool)> done);
    // A login with a password: remembered as the account to sign in at start once the keyring took
    // the password.
    void rememberLogin(const QString &account, const QString &password);
    // The signed-in user changed the password.
    void passwordChanged(const QString &newPassword);
    // Logout: the keyring entry and the stored account go.
    void forget();

    QString encodeStoredPassword(const QString &password) const;
    // An empty text answers the keyring's entry for the stored account, read at start.
    QString decodeStoredPassword(const QString &stored) const;
    // Runs then once the keyring has answered the read at start (at once when it has), unless
    // context goes first.
    void whenRead(QObject *context, std::function<void()> then);

private:
    void moveLegacyPassword(std::function<void()> then);
    void readAtStart();

    QPointer<ConfigEngine> m_settings;
    std::unique_ptr<CredentialStore> m_credentials;
    QString m_keyringPassword; // the stored account's entry, read at start
    bool m_read = false;
    // Counts the logouts, so that a keyring answer for a login made before one keeps nothing.
    quint64 m_forgets = 0;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_afterRead;
    // The keyring's answers come to this; they are dropped once it is gone.
    QObject m_answers;
};
