#pragma once
#include <QString>

// Where a logged-in user's password is kept between runs: the desktop keyring, never a file.
// Every call answers false when no keyring answered, so callers store nothing and ask again.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    virtual bool store(const QString &user, const QString &password) = 0;
    // False as well when the keyring holds no entry for the user.
    virtual bool read(const QString &user, QString *password) = 0;
    virtual bool remove(const QString &user) = 0;
};

// The desktop keyring through QtKeychain (Secret Service on Linux), service "Orvane", one entry
// per account name. The plain-text fallback stays off.
class KeychainCredentialStore : public CredentialStore
{
public:
    // A keyring that does not answer within this time counts as absent.
    static constexpr int kAnswerMs = 2000;

    bool store(const QString &user, const QString &password) override;
    bool read(const QString &user, QString *password) override;
    bool remove(const QString &user) override;
};
