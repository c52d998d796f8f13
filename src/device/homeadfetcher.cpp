#include "device/homeadfetcher.h"

#include "core/buildconstants.h"
#include "core/configengine.h"
#include "device/devicelog.h"
#include "device/devicemodel.h"
#include "device/homeadvertisements.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HomeAdFetcher::HomeAdFetcher(ConfigEngine *settings, DeviceModel &model, QObject *parent)
    : QObject(parent), m_settings(settings), m_model(model), m_network(new QNetworkAccessManager(this))
{
}

void HomeAdFetcher::setAdCount(int count)
{
    if (m_adCount == count)
        return;
    m_adCount = count;
    emit adCountChanged();
}

void HomeAdFetcher::clear()
{
    for (int i = m_model.count() - 1; i >= 0; --i) {
        if (m_model.get(i).value(QStringLiteral("deviceType")).toInt() == HomeAdvertisements::deviceType)
            m_model.removeDevice(i);
    }
    setAdCount(0);
}

void HomeAdFetcher::fetch()
{
    clear();
    // A fetch still on its way is out of date now.
    const quint64 generation = ++m_generation;
    if (m_reply)
        m_reply->abort();

    if (ConfigEngine *engine = m_settings.data()) {
        if (engine->value(QStringLiteral("HomepageAdDisplay"), true).toString() == QLatin1String("false")) {
            if (engine->value(QStringLiteral("PreviousRecordedVersion"), true).toString() ==
                QLatin1String(AppVersion)) {
                qCDebug(lcDevice) << "[NOTION] DeviceListManager::getHomeAdInfo(): "
                                  << "\"HomepageAdDisplay\" is set to off.";
                return;
            }
            // The application was updated since the user switched the cards off.
            engine->setValue(QStringLiteral("HomepageAdDisplay"), QStringLiteral("true"));
        }
    }

    const QString url = HomeAdvertisements::requestUrl();
    if (url.isEmpty()) {
        qCDebug(lcDevice) << "DeviceListManager::getHomeAdInfo(): advertisement service unavailable";
        return;
    }
    const QString terminal =
        HomeAdvertisements::terminalType(QStringLiteral(AppEdition), QStringLiteral(AppRegion));
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json;charset=UTF-8"));
    request.setTransferTimeout(HomeAdvertisements::timeoutMs);
    QNetworkReply *reply = m_network->post(request, HomeAdvertisements::requestBody(terminal));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, generation, terminal] { onReply(reply, generation, terminal); });
}

void HomeAdFetcher::onReply(QNetworkReply *reply, quint64 generation, const QString &terminal)
{
    reply->deleteLater();
    if (generation != m_generation)
        return;
    m_reply.clear();
    const QByteArray body = reply->readAll();
    const QString terminalLine = QStringLiteral("terminal_type: ") + terminal;
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcDevice).noquote() << "[ERROR] DeviceListManager::getHomeAdInfo(): " +
                                           QString::fromUtf8(body)
                                    << reply->errorString();
        qCDebug(lcDevice).noquote() << terminalLine;
        return;
    }
    const HomeAdvertisements::Reply ads = HomeAdvertisements::parseReply(body);
    if (!ads.ok) {
        qCDebug(lcDevice).noquote() << ads.error;
        qCDebug(lcDevice).noquote() << terminalLine;
        return;
    }
    // One step: the cards of an earlier answer go, the new ones follow the devices.
    clear();
    for (const DeviceDataInfo &card : ads.rows)
        m_model.appendDevice(card);
    setAdCount(ads.rows.size());
}
