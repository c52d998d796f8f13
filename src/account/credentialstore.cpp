#include "account/credentialstore.h"

#include "account/accountlog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace
{
const QString kService = QStringLiteral("Orvane");

// Runs the job and waits for its answer without blocking the window; false when it did not
// answer in time. The job is deleted later either way, so a late answer lands nowhere.
bool runJob(QKeychain::Job *job, QKeychain::Error *error)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    bool answered = false;
    QEventLoop loop;
    QObject context;
    QObject::connect(job, &QKeychain::Job::finished, &context, [&](QKeychain::Job *) {
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(KeychainCredentialStore::kAnswerMs, &context, [&loop] { loop.quit(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &context, [&loop] { loop.quit(); });
    job->start();
    if (!answered)
        loop.exec();
    *error = answered ? job->error() : QKeychain::OtherError;
    if (answered && job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        qCInfo(lcAccount).noquote() << "CredentialStore: keyring not available:" << job->errorString();
    else if (!answered)
        qCInfo(lcAccount) << "CredentialStore: keyring did not answer within"
                          << KeychainCredentialStore::kAnswerMs << "ms";
    job->deleteLater();
    return answered;
}
} // namespace

bool KeychainCredentialStore::store(const QString &user, const QString &password)
{
    if (user.isEmpty())
        return false;
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(user);
    job->setTextData(password);
    QKeychain::Error error;
    return runJob(job, &error) && error == QKeychain::NoError;
}

bool KeychainCredentialStore::read(const QString &user, QString *password)
{
    password->clear();
    if (user.isEmpty())
        return false;
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(user);
    QKeychain::Error error;
    if (!runJob(job, &error) || error != QKeychain::NoError)
        return false;
    *password = job->textData();
    return true;
}

bool KeychainCredentialStore::remove(const QString &user)
{
    if (user.isEmpty())
        return false;
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(user);
    QKeychain::Error error;
    return runJob(job, &error) && (error == QKeychain::NoError || error == QKeychain::EntryNotFound);
}
