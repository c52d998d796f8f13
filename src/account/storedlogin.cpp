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
static_assert(sizeof(kSalt) - 1 == kSaltLength, "the password salt is 14 ASCII characters");
} // namespace

StoredLogin::StoredLogin(ConfigEngine *settings, std::unique_ptr<CredentialStore> credentials)
    : m_settings(settings), m_credentials(std::move(credentials))
{
    moveLegacyPassword();
    if (setting(kIsLogin) == QLatin1String("true")) {
        const QString user = setting(kUserName);
        if (!user.isEmpty() && m_credentials)
            m_credentials->read(user, &m_keyringPassword);
    }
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
    if (current.isString() && current.toString() == value)
        return;
    engine->setValue(key, value);
}

// Earlier builds kept a salted form of the password in the settings file. It moves to the
// keyring when one answers and leaves the file either way.
void StoredLogin::moveLegacyPassword()
{
    const QString stored = setting(kPassWord);
    if (stored.isEmpty())
        return;
    const QString user = setting(kUserName);
    const QString password = decodeStoredPassword(stored);
    if (!user.isEmpty() && !password.isEmpty() && m_credentials && m_credentials->store(user, password))
        qCInfo(lcAccount) << "LoginManager: stored password moved to the keyring";
    else
        qCInfo(lcAccount) << "LoginManager: stored password removed from the settings file (no keyring)";
    writeSetting(kPassWord, QString());
}

bool StoredLogin::rememberPassword(const QString &user, const QString &password)
{
    if (user.isEmpty() || !m_credentials)
        return false;
    if (m_keyringPassword == password && !m_keyringPassword.isEmpty()) {
        QString current;
        if (m_credentials->read(user, &current) && current == password)
            return true;
    }
    if (!m_credentials->store(user, password)) {
        qCInfo(lcAccount) << "LoginManager: no keyring, the login is not remembered";
        return false;
    }
    m_keyringPassword = password;
    return true;
}

void StoredLogin::rememberLogin(const QString &account, const QString &password)
{
    if (!rememberPassword(account, password))
        return;
    const QString isLogin = setting(kIsLogin);
    if (isLogin.isEmpty() || isLogin == QLatin1String("false"))
        writeSetting(kIsLogin, QStringLiteral("true"));
    writeSetting(kUserName, account);
    writeSetting(kPassWord, QString());
}

void StoredLogin::passwordChanged(const QString &newPassword)
{
    const QString user = setting(kUserName);
    if (!user.isEmpty() && setting(kIsLogin) == QLatin1String("true"))
        rememberPassword(user, newPassword);
    writeSetting(kPassWord, QString());
}

void StoredLogin::forget()
{
    const QString user = setting(kUserName);
    if (!user.isEmpty() && m_credentials)
        m_credentials->remove(user);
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
    if (text.size() < kSaltLength)
        return text;
    return text.left(text.size() - kSaltLength);
}
