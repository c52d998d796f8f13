#pragma once
#include <QString>

#include <functional>

class QObject;

// Where a logged-in user's password is kept between runs: the desktop keyring, never a file. The
// keyring answers later, through a callback on the calling thread; nothing waits for it. Every call
// answers false when no keyring answered, so callers store nothing and ask again. A callback whose
// context is gone by then does not run.
class CredentialStore
{
public:
    using Done = std::function<void(bool ok)>;
    // ok false as well when the keyring holds no entry for the user.
    using Read = std::function<void(bool ok, const QString &password)>;

    virtual ~CredentialStore() = default;

    virtual void store(const QString &user, const QString &password, QObject *context, Done done) = 0;
    virtual void read(const QString &user, QObject *context, Read done) = 0;
    virtual void remove(const QString &user, QObject *context, Done done) = 0;
};

// The desktop keyring through QtKeychain (Secret Service on Linux), service "Orvane", one entry
// per account name. The plain-text fallback stays off.
class KeychainCredentialStore : public CredentialStore
{
public:
    // A keyring that does not answer within this time counts as absent.
    static constexpr int kAnswerMs = 2000;

    void store(const QString &user, const QString &password, QObject *context, Done done) override;
    void read(const QString &user, QObject *context, Read done) override;
    void remove(const QString &user, QObject *context, Done done) override;
};
