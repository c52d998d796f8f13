/*
 * Builds the request for the home page's advertisement cards and turns the service's JSON answer
 * into device-list rows. parseReply() checks the answer as a whole and passes its entries to
 * cardOf(), which filters addresses and orders the materials; pictureAddresses() then collects
 * from the finished rows what has to be downloaded. The functions keep no state between calls. A
 * bad field becomes an empty value in its row, while a bad answer yields an error text and no
 * rows.
 */
#include "device/homeadvertisements.h"

#include "core/serviceurls.h"
#include "device/devicelog.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

#include <algorithm>

namespace HomeAdvertisements
{

QString requestUrl()
{
    const QString base = ServiceUrls::base(ServiceUrls::Service::DriverApi2);
    // The path is added without a slash, so the base has to end in one.
    return base.isEmpty() ? QString() : base + QStringLiteral("v1/ads/openApi/list");
}

QString terminalType(const QString &edition, const QString &region)
{
    // The region matters for "General" alone: region "1" gives "global_isvel", while "Game" gives
    // "china_game" whatever the region. An unknown pair gives "", which is still sent.
    if (edition == QLatin1String("General")) {
        if (region == QLatin1String("0"))
            return QStringLiteral("china_isvel");
        if (region == QLatin1String("1"))
            return QStringLiteral("global_isvel");
        return QStringLiteral("");
    }
    if (edition == QLatin1String("Game"))
        return QStringLiteral("china_game");
    if (edition == QLatin1String("Office"))
        return QStringLiteral("china_office");
    if (edition == QLatin1String("Zizivivaz"))
        return QStringLiteral("china_zizivivaz");
    return QStringLiteral("");
}

QByteArray requestBody(const QString &terminal)
{
    const QJsonObject body{{QStringLiteral("type"), QStringLiteral("home_product_list")},
                           {QStringLiteral("terminalType"), terminal}};
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

namespace
{
// Keeps a picture and its link together while the list is sorted.
struct Material {
    QString imageUrl;
    QString jumpUrl;
    int sort = 0;
};

// Links are opened by the desktop: only web pages may be handed on.
QString webLinkOnly(const QString &link)
{
    if (link.isEmpty())
        return link;
    const QString scheme = QUrl(link).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return link;
    qCInfo(lcDevice).noquote() << "DeviceListManager::getHomeAdInfo(): link dropped, not http(s):" << link;
    return QStringLiteral("");
}

// Pictures are fetched by the program itself: only from the web, never a local file or resource.
QString webPictureOnly(const QString &address)
{
    if (address.isEmpty())
        return address;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return address;
    qCInfo(lcDevice).noquote() << "DeviceListManager::getHomeAdInfo(): picture dropped, not http(s):"
                               << address;
    return QStringLiteral("");
}

DeviceDataInfo cardOf(const QJsonObject &ad)
{
    QList<Material> materials;
    for (const QJsonValue &value : ad.value(QStringLiteral("materials")).toArray()) {
        const QJsonObject m = value.toObject();
        // A refused picture leaves "" but keeps its entry, so its link is not lost. The sort value
        // may be a number or numeric text; when missing it counts as 0.
        materials.append({webPictureOnly(m.value(QStringLiteral("imageUrl")).toString()),
                          webLinkOnly(m.value(QStringLiteral("jumpUrl")).toString()),
                          m.value(QStringLiteral("sort")).toVariant().toInt()});
    }
    // Stable, so equal values keep the answer's order: sorts 2, 0, none, 1 come out as 0, none, 1,
    // 2.
    std::stable_sort(materials.begin(), materials.end(),
                     [](const Material &a, const Material &b) { return a.sort < b.sort; });

    DeviceDataInfo card;
    card.deviceType = deviceType;
    card.deviceName = ad.value(QStringLiteral("title")).toString(QStringLiteral(""));
    card.subTitle = ad.value(QStringLiteral("subtitle")).toString(QStringLiteral(""));
    card.imageSource = webPictureOnly(ad.value(QStringLiteral("iconLightUrl")).toString(QStringLiteral("")));
    card.imageSourceDark =
        webPictureOnly(ad.value(QStringLiteral("iconDarkUrl")).toString(QStringLiteral("")));
    // Both lists grow together, so the same index in imageUrls and jumpUrls belongs to one
    // material.
    for (const Material &m : qAsConst(materials)) {
        card.imageUrls << m.imageUrl;
        card.jumpUrls << m.jumpUrl;
    }
    return card;
}
} // namespace

Reply parseReply(const QByteArray &body)
{
    Reply reply;
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        reply.error =
            QStringLiteral("[ERROR] DeviceListManager::getHomeAdInfo(): ") + parseError.errorString();
        return reply;
    }
    const QJsonObject object = document.object();
    // An answer whose top level is an array gives an empty object, passes here as code 0 and ends
    // at the data check below.
    if (object.value(QStringLiteral("code")).toVariant().toInt() != 0) {
        reply.error = QStringLiteral("[ERROR] DeviceListManager::getHomeAdInfo(): Invalid code, ") +
                      object.value(QStringLiteral("msg")).toVariant().toString();
        return reply;
    }
    const QJsonValue data = object.value(QStringLiteral("data"));
    // An empty list counts as not ok, so the caller logs the notice and adds no cards.
    if (!data.isArray() || data.toArray().isEmpty()) {
        reply.error = QStringLiteral("[NOTICE] DeviceListManager::getHomeAdInfo(): \"Data\" array is empty, "
                                     "no need to display ad.");
        return reply;
    }
    for (const QJsonValue &ad : data.toArray())
        reply.rows.append(cardOf(ad.toObject()));
    reply.ok = true;
    return reply;
}

QStringList pictureAddresses(const QList<DeviceDataInfo> &rows)
{
    QStringList addresses;
    for (const DeviceDataInfo &row : rows) {
        // Light icon, dark icon, then materials. The order matters because the fetcher cuts an
        // overlong queue at its end. Addresses A, A, "", B give A, B.
        for (const QString &address : QStringList{row.imageSource, row.imageSourceDark} + row.imageUrls) {
            if (!address.isEmpty() && !addresses.contains(address))
                addresses << address;
        }
    }
    return addresses;
}

} // namespace HomeAdvertisements
