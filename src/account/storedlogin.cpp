/*
 * Keeps the remembered login in two places: account name and login mark in the settings, password
 * in the credential store. Construction first moves a password out of the settings, then reads the
 * stored entry, and only then releases the callbacks queued by whenRead(). Store answers arrive
 * through callbacks tied to m_answers, so settings that depend on one are written inside its
 * callback. m_forgets lets such a callback notice that a logout happened in the meantime.
 */
#include "account/storedlogin.h"

#include "account/accountlog.h"
#include "account/credentialstore.h"
#include "core/buildconstants.h"
#include "core/configengine.h"

#include <QDebug>
#include <QJsonValue>

namespace
{
const QString kIsLogin = QStringLiteral("IsLogin");
const QString kUserName = QStringLiteral("UserName");
const QString kPassWord = QStringLiteral("PassWord");
const char kSalt[] = OrvanePasswordSalt;
constexpr int kSaltLength = 14;
// sizeof counts the terminating NUL, hence the minus 1. decodeStoredPassword() cuts off exactly
// kSaltLength characters, so a salt of another length would damage each decoded password; this
// stops the build instead.
static_assert(sizeof(kSalt) - 1 == kSaltLength, "the password salt is 14 ASCII characters");
} // namespace

StoredLogin::StoredLogin(ConfigEngine *settings, std::unique_ptr<CredentialStore> credentials)
    : m_settings(settings), m_credentials(std::move(credentials))
{
    // The entry is read once a password moved from the file is in the keyring.
    moveLegacyPassword([this] { readAtStart(); });
}

void StoredLogin::readAtStart()
{
    const QString user = setting(kUserName);
    const auto done = [this] {
        // m_read is set and the list moved out before any callback runs. A callback that calls
        // whenRead() again is then run at once and does not change the list being walked.
        m_read = true;
        const auto waiting = std::move(m_afterRead);
        m_afterRead.clear();
        for (const auto &entry : waiting) {
            if (entry.first)
                entry.second();
        }
    };
    // With no remembered login or no store there is nothing to read, but the waiting callbacks
    // still have to run; they then find an empty password.
    if (setting(kIsLogin) != QLatin1String("true") || user.isEmpty() || !m_credentials)
        return done();
    m_credentials->read(user, &m_answers, [this, done](bool ok, const QString &password) {
        if (ok)
            m_keyringPassword = password;
        done();
    });
}

void StoredLogin::whenRead(QObject *context, std::function<void()> then)
{
    if (m_read)
        then();
    else
        m_afterRead.append({QPointer<QObject>(context), std::move(then)});
}

StoredLogin::~StoredLogin() = default;

QString StoredLogin::setting(const QString &key) const
{
    ConfigEngine *engine = m_settings.data();
    return engine ? engine->value(key, false).toString() : QString();
}

void StoredLogin::writeSetting(const QString &key, const QString &value)
{
    ConfigEngine *engine = m_settings.data();
    if (!engine)
        return;
    const QJsonValue current = engine->value(key, false);
    // The type check matters for an absent or non-text value: toString() gives "" for it, which
    // would look equal to an empty new value and skip the write.
    if (current.isString() && current.toString() == value)
        return;
    engine->setValue(key, value);
}

// Earlier builds kept a salted form of the password in the settings file. It moves to the
// keyring when one answers and leaves the file either way.
void StoredLogin::moveLegacyPassword(std::function<void()> then)
{
    const QString stored = setting(kPassWord);
    if (stored.isEmpty())
        return then();
    const QString user = setting(kUserName);
    const QString password = decodeStoredPassword(stored);
    // The user and password are read before this line clears the entry, and it is cleared before
    // the store answers, so the settings lose it whatever the answer is.
    writeSetting(kPassWord, QString());
    if (user.isEmpty() || password.isEmpty() || !m_credentials) {
        qCInfo(lcAccount) << "LoginManager: stored password removed from the settings file (no keyring)";
        return then();
    }
    m_credentials->store(user, password, &m_answers, [then](bool ok) {
        if (ok)
            qCInfo(lcAccount) << "LoginManager: stored password moved to the keyring";
        else
            qCInfo(lcAccount) << "LoginManager: stored password removed from the settings file (no keyring)";
        then();
    });
}

void StoredLogin::rememberPassword(const QString &user, const QString &password,
                                   std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    if (user.isEmpty() || !m_credentials)
        return done(false);
    // A logout while the keyring answers wins: nothing of this login is kept.
    const quint64 forgets = m_forgets;
    const auto write = [this, user, password, done, forgets] {
        m_credentials->store(user, password, &m_answers, [this, user, password, done, forgets](bool ok) {
            // For example, a login starts with m_forgets at 0 and a logout raises it to 1 before
            // the store answers. The values differ, so an entry just stored is removed again and
            // the login counts as not kept.
            if (forgets != m_forgets) {
                if (ok)
                    m_credentials->remove(user, &m_answers, [](bool) {});
                return done(false);
            }
            if (!ok) {
                qCInfo(lcAccount) << "LoginManager: no keyring, the login is not remembered";
                return done(false);
            }
            m_keyringPassword = password;
            done(true);
        });
    };
    // The same password again is written only when the keyring no longer holds it.
    if (m_keyringPassword == password && !m_keyringPassword.isEmpty()) {
        // The cached copy alone is no proof, since the entry can have been changed or deleted
        // elsewhere. It is read back, and write() runs only if it is missing or different.
        m_credentials->read(user, &m_answers,
                            [this, password, done, write, forgets](bool ok, const QString &current) {
                                if (forgets != m_forgets)
                                    done(false);
                                else if (ok && current == password)
                                    done(true);
                                else
                                    write();
                            });
        return;
    }
    write();
}

void StoredLogin::rememberLogin(const QString &account, const QString &password)
{
    // The settings change only after the password was kept, so they never name an account for
    // automatic sign-in whose password was refused by the store.
    rememberPassword(account, password, [this, account](bool kept) {
        if (!kept)
            return;
        const QString isLogin = setting(kIsLogin);
        if (isLogin.isEmpty() || isLogin == QLatin1String("false"))
            writeSetting(kIsLogin, QStringLiteral("true"));
        writeSetting(kUserName, account);
        writeSetting(kPassWord, QString());
    });
}

void StoredLogin::passwordChanged(const QString &newPassword)
{
    const QString user = setting(kUserName);
    if (!user.isEmpty() && setting(kIsLogin) == QLatin1String("true"))
        rememberPassword(user, newPassword, nullptr);
    writeSetting(kPassWord, QString());
}

void StoredLogin::forget()
{
    // Read first, because the account name is the key of the entry to remove and is blanked below.
    const QString user = setting(kUserName);
    if (!user.isEmpty() && m_credentials) {
        m_credentials->remove(user, &m_answers, [](bool ok) {
            if (!ok)
                qCInfo(lcAccount) << "LoginManager: the keyring entry could not be removed";
        });
    }
    // Makes any rememberPassword() answer still on its way see a different count and keep nothing.
    ++m_forgets;
    m_keyringPassword.clear();
    writeSetting(kIsLogin, QStringLiteral("false"));
    writeSetting(kUserName, QString());
    writeSetting(kPassWord, QString());
}

QString StoredLogin::encodeStoredPassword(const QString &password) const
{
    return QString::fromLatin1((password.toUtf8() + QByteArray(kSalt)).toBase64());
}

QString StoredLogin::decodeStoredPassword(const QString &stored) const
{
    if (stored.isEmpty())
        return m_keyringPassword;
    QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes);
    // The salt is ASCII, so it is 14 characters after UTF-8 decoding whatever the password
    // contains. A 3-character password gives 17 characters in all, and left(3) restores it. A text
    // shorter than the salt cannot contain it and is returned whole.
    if (text.size() < kSaltLength)
        return text;
    return text.left(text.size() - kSaltLength);
}
