#pragma once
#include "account/credentialstore.h"
#include "account/loginmanager.h"
#include "core/configengine.h"
#include "core/loginstate.h"
#include "fakeaccounts.h"
#include "fakeservices.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace orvane::test
{

// A keyring in memory; `available` false acts as a desktop without one.
class FakeCredentialStore : public CredentialStore
{
public:
    struct State {
        bool available = true;
        QMap<QString, QString> entries;
        int writes = 0;
    };
    explicit FakeCredentialStore(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool store(const QString &user, const QString &password) override
    {
        if (!m_state->available)
            return false;
        ++m_state->writes;
        m_state->entries.insert(user, password);
        return true;
    }
    bool read(const QString &user, QString *password) override
    {
        password->clear();
        if (!m_state->available || !m_state->entries.contains(user))
            return false;
        *password = m_state->entries.value(user);
        return true;
    }
    bool remove(const QString &user) override
    {
        if (!m_state->available)
            return false;
        m_state->entries.remove(user);
        return true;
    }

private:
    std::shared_ptr<State> m_state;
};

inline QJsonObject defaultAccounts()
{
    return QJsonObject{{QStringLiteral("users"),
                        QJsonArray{QJsonObject{{QStringLiteral("username"), QStringLiteral("alice")},
                                               {QStringLiteral("password"), QStringLiteral("pw123456")},
                                               {QStringLiteral("email"), QStringLiteral("a@x.io")},
                                               {QStringLiteral("nickname"), QStringLiteral("Alice")},
                                               {QStringLiteral("roleIds"), QJsonArray{5, 2, 9}},
                                               {QStringLiteral("isBindVx"), false}},
                                   QJsonObject{{QStringLiteral("username"), QStringLiteral("bob")},
                                               {QStringLiteral("password"), QStringLiteral("pw2")},
                                               {QStringLiteral("email"), QStringLiteral("b@x.io")},
                                               {QStringLiteral("roleIds"), QJsonArray{2}}}}}};
}

// A settings store and the login state the manager writes, a fake account service on loopback
// whose address is the account root, a keyring in memory and the manager under test.
class AccountSession
{
public:
    AccountSession()
    {
        engine.setAppPaths({{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")}});
        QFile::remove(engine.userConfigFilePath());
        engine.createConfigFile();
        services.setAccounts(defaultAccounts());
        services.listen();
        qputenv("ORVANE_URL_AUTH", services.baseUrl().toUtf8());
        qputenv("ORVANE_URL_QR", services.baseUrl().toUtf8());
        qunsetenv("ORVANE_URL_QR_POLL");
    }

    ~AccountSession() { manager.reset(); }

    LoginManager *start()
    {
        manager =
            std::make_unique<LoginManager>(&engine, &login, std::make_unique<FakeCredentialStore>(keyring));
        return manager.get();
    }

    // Replaces the fake's answer to one path with a fixed reply.
    void script(const QString &path, const QByteArray &body, int status = 200, int delayMs = 0)
    {
        FakeRoute route;
        route.path = path;
        route.status = status;
        route.body = body;
        route.delayMs = delayMs;
        services.addRoute(route);
    }

    QByteArray configBytes() const
    {
        QFile f(engine.userConfigFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString stored(const QString &key) { return engine.value(key, false).toString(); }

    QList<RecordedRequest> requestsTo(const QString &path) const
    {
        QList<RecordedRequest> out;
        for (const RecordedRequest &r : services.requests())
            if (r.path == path)
                out.append(r);
        return out;
    }

    LoginState login;
    ConfigEngine engine;
    FakeServices services;
    std::shared_ptr<FakeCredentialStore::State> keyring = std::make_shared<FakeCredentialStore::State>();
    std::unique_ptr<LoginManager> manager;
};

} // namespace orvane::test
