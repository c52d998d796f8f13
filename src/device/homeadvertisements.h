#pragma once

#include "device/devicedatainfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The home page's advertisement cards as the maker's driver service lists them.
namespace HomeAdvertisements
{

constexpr int deviceType = 99; // the device-list rows of advertisement cards
constexpr int timeoutMs = 30000;

// "v1/ads/openApi/list" below the driver service's root; empty when the service is not configured.
QString requestUrl();
// The terminal type the service expects for an edition and market code.
QString terminalType(const QString &edition, const QString &region);
// {"type": "home_product_list", "terminalType": terminalType}, indented.
QByteArray requestBody(const QString &terminalType);

struct Reply {
    bool ok = false;
    QString error;              // the log line's text when not ok
    QList<DeviceDataInfo> rows; // one row per advertisement, in display order
};

// Parses the service's answer. A missing "code" counts as success; a row's pictures and links come
// in "sort" order; a link or picture address that is not an http or https address with a host is
// dropped (logged): "" stands in its place.
Reply parseReply(const QByteArray &body);

// The picture addresses of the cards (both icons and every material), each once, in order.
QStringList pictureAddresses(const QList<DeviceDataInfo> &rows);

} // namespace HomeAdvertisements
