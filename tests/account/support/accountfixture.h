#pragma once
#include "account/credentialstore.h"
#include "account/loginmanager.h"
#include "core/configengine.h"
#include "core/loginstate.h"
#include "fakeaccounts.h"
#include "fakeservices.h"
#include "manualclock.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace orvane::test
{

// A keyring in memory that answers at once, or, while `held`, when released; `available` false
// acts as a desktop without one. An answer whose context is gone by then is dropped, as the real
// keyring's is.
class FakeCredentialStore : public CredentialStore
{
public:
    struct State {
        bool available = true;
        QMap<QString, QString> entries;
        int writes = 0;
        bool held = false;
        QList<std::function<void()>> pending;

        // Answers what waits, in order, and every later call at once.
        void release()
        {
            held = false;
            const QList<std::function<void()>> waiting = std::move(pending);
            pending.clear();
            for (const auto &answer : waiting)
                answer();
        }
    };
    explicit FakeCredentialStore(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void store(const QString &user, const QString &password, QObject *context, Done done) override
    {
        answer(context, [state = m_state, user, password, done] {
            if (!state->available)
                return done(false);
            ++state->writes;
            state->entries.insert(user, password);
            done(true);
        });
    }
    void read(const QString &user, QObject *context, Read done) override
    {
        answer(context, [state = m_state, user, done] {
            if (!state->available || !state->entries.contains(user))
                return done(false, QString());
            done(true, state->entries.value(user));
        });
    }
    void remove(const QString &user, QObject *context, Done done) override
    {
        answer(context, [state = m_state, user, done] {
            if (!state->available)
                return done(false);
            state->entries.remove(user);
            done(true);
        });
    }

private:
    void answer(QObject *context, std::function<void()> work)
    {
        const auto run = [guard = QPointer<QObject>(context), work = std::move(work)] {
            if (guard)
                work();
        };
        if (m_state->held)
            m_state->pending.append(run);
        else
            run();
    }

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
        manager = std::make_unique<LoginManager>(&engine, &login,
                                                 std::make_unique<FakeCredentialStore>(keyring), clock);
        return manager.get();
    }

    // Runs call and waits until the manager has no request waiting any more, the steps their
    // answers start included; the last reply it gave meanwhile, if any.
    QVariantMap run(const std::function<void()> &call)
    {
        QSignalSpy replied(manager.get(), &LoginManager::replied);
        call();
        settle();
        return replied.isEmpty() ? QVariantMap() : replied.last().at(1).toMap();
    }
    void settle()
    {
        [this] { QVERIFY(QTest::qWaitFor([this] { return !manager->isBusy(); }, 15000)); }();
    }

    // One tick of the scan poll: the status request and whatever its answer starts are done on return.
    void poll()
    {
        clock.advance(LoginManager::kPollIntervalMs);
        settle();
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

    ManualClock clock;
    LoginState login;
    ConfigEngine engine;
    FakeServices services;
    std::shared_ptr<FakeCredentialStore::State> keyring = std::make_shared<FakeCredentialStore::State>();
    std::unique_ptr<LoginManager> manager;
};

} // namespace orvane::test
