#include "account/credentialstore.h"

#include "account/accountlog.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <memory>
#include <qt5keychain/keychain.h>

namespace
{
const QString kService = QStringLiteral("Orvane");

// Starts the job; then runs once with the job (null when the keyring did not answer in time), on
// context's thread, unless context goes first. A late answer lands nowhere: the job deletes itself.
void runJob(QKeychain::Job *job, QObject *context, std::function<void(QKeychain::Job *answered)> then)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // One listener for the answer and the time-out: whichever comes first ends it.
    auto *listener = new QObject(context);
    auto ended = std::make_shared<bool>(false);
    const auto end = [listener, ended, then](QKeychain::Job *answered) {
        if (*ended)
            return;
        *ended = true;
        listener->deleteLater();
        then(answered);
    };
    QObject::connect(job, &QKeychain::Job::finished, listener, [end](QKeychain::Job *done) {
        if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound)
            qCInfo(lcAccount).noquote() << "CredentialStore: keyring not available:" << done->errorString();
        end(done);
    });
    QTimer::singleShot(KeychainCredentialStore::kAnswerMs, listener, [end] {
        qCInfo(lcAccount) << "CredentialStore: keyring did not answer within"
                          << KeychainCredentialStore::kAnswerMs << "ms";
        end(nullptr);
    });
    job->start();
}

// A call refused before the keyring is asked still answers later, as the keyring would.
void answerLater(QObject *context, std::function<void()> answer)
{
    QMetaObject::invokeMethod(context, std::move(answer), Qt::QueuedConnection);
}
} // namespace

void KeychainCredentialStore::store(const QString &user, const QString &password, QObject *context, Done done)
{
    if (user.isEmpty())
        return answerLater(context, [done] { done(false); });
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(user);
    job->setTextData(password);
    runJob(job, context,
           [done](QKeychain::Job *answered) { done(answered && answered->error() == QKeychain::NoError); });
}

void KeychainCredentialStore::read(const QString &user, QObject *context, Read done)
{
    if (user.isEmpty())
        return answerLater(context, [done] { done(false, QString()); });
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(user);
    runJob(job, context, [done](QKeychain::Job *answered) {
        if (!answered || answered->error() != QKeychain::NoError)
            return done(false, QString());
        done(true, static_cast<QKeychain::ReadPasswordJob *>(answered)->textData());
    });
}

void KeychainCredentialStore::remove(const QString &user, QObject *context, Done done)
{
    if (user.isEmpty())
        return answerLater(context, [done] { done(false); });
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(user);
    runJob(job, context, [done](QKeychain::Job *answered) {
        done(answered &&
             (answered->error() == QKeychain::NoError || answered->error() == QKeychain::EntryNotFound));
    });
}
