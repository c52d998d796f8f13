#include "account/loginmanager.h"

LoginManager::LoginManager(ViewHandler *view, QObject *parent) : AccountLogin(parent), m_view(view) {}

void LoginManager::stopScanPolling() {}

void LoginManager::setRegisSuccess(bool newRegisSuccess)
{
    if (m_regisSuccess == newRegisSuccess)
        return;
    m_regisSuccess = newRegisSuccess;
    emit regisSuccessChanged();
}

QVariantMap LoginManager::loginUser(const QString &, const QString &)
{
    return {};
}

QString LoginManager::decodeStoredPassword(const QString &)
{
    return {};
}
