#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class ConfigEngine;
class CredentialStore;

// The login remembered between starts: the account and the "IsLogin" mark in the settings file, the
// password in the desktop keyring, never in the settings file. Earlier builds' salted passwords in
// the file move to the keyring on construction.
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
    bool rememberPassword(const QString &user, const QString &password);
    // A login with a password: remembered as the account to sign in at start when the keyring
    // took the password.
    void rememberLogin(const QString &account, const QString &password);
    // The signed-in user changed the password.
    void passwordChanged(const QString &newPassword);
    // Logout: the keyring entry and the stored account go.
    void forget();

    QString encodeStoredPassword(const QString &password) const;
    // An empty text answers the keyring's entry for the stored account, read at start.
    QString decodeStoredPassword(const QString &stored) const;

private:
    void moveLegacyPassword();

    QPointer<ConfigEngine> m_settings;
    std::unique_ptr<CredentialStore> m_credentials;
    QString m_keyringPassword; // the stored account's entry, read at start
};
