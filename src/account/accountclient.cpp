/*
 * Sends the account service's GET and POST requests through HttpCall and hands each answer back
 * through a callback. The order is enter, then get or post, which check the service root, build
 * the request and set m_busy; answer takes the mark off and runs the callback. enter only reads
 * the mark, and get, post and send do not test it, so an operation has to ask enter before its
 * first request. The AccountReplies functions keep no state: they turn the service's JSON into
 * codes, role ids, texts and error maps.
 */
#include "account/accountclient.h"

#include "account/accountlog.h"
#include "core/httpcall.h"
#include "core/serviceurls.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <algorithm>

AccountClient::AccountClient() : m_calls(std::make_unique<QObject>()) {}

// Defaulted here, where QObject is a complete type, which the deletion of m_calls needs.
AccountClient::~AccountClient() = default;

bool AccountClient::enter(const char *operation) const
{
    if (!m_busy)
        return true;
    qCDebug(lcAccount) << "LoginManager:" << operation << "refused, a request is still waiting";
    return false;
}

// Values already set under these names are replaced, so a caller's own headers go on after this
// call, as request does with lang and the bearer.
void AccountClient::applyConvention(QNetworkRequest &request, const QByteArray &contentType)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("User-Agent",
                         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                         "Gecko) Chrome/91.0.4472.124 Safari/537.36");
    request.setRawHeader("Accept", "application/xml, text/xml, */*; q=0.01");
    request.setRawHeader("Accept-Language", "en-US,en;q=0.9");
    request.setRawHeader("Connection", "keep-alive");
    request.setTransferTimeout(kRequestTimeoutMs);
    // Only this copy of the default is changed; requests made elsewhere keep the program's
    // settings.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_1OrLater);
    request.setSslConfiguration(tls);
}

// headers is a set of bits: 3 (Lang and Authorization) adds both headers, 0 neither. path is
// joined to the root as it stands, so one of the two has to bring the slash.
QNetworkRequest AccountClient::request(const QString &path, int headers, const QByteArray &contentType) const
{
    QNetworkRequest request(QUrl(ServiceUrls::base(ServiceUrls::Service::Auth) + path));
    applyConvention(request, contentType);
    if (headers & Lang)
        request.setRawHeader("lang", "zh");
    // No token, no header: an empty bearer would only be refused.
    if ((headers & Authorization) && !m_token.isEmpty())
        request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(m_token).toUtf8());
    return request;
}

bool AccountClient::serviceSet() const
{
    if (!ServiceUrls::base(ServiceUrls::Service::Auth).isEmpty())
        return true;
    qCInfo(lcAccount) << "LoginManager: service unavailable (ORVANE_URL_AUTH not set)";
    return false;
}

// The mark comes off before done runs, so that a step done starts can go out.
void AccountClient::answer(const Done &done, const HttpCall::Result &result)
{
    // Clearing the mark after done would also wipe the one set by a request that done had just
    // sent.
    m_busy = false;
    Reply reply;
    reply.sent = true;
    reply.ok = result.ok;
    reply.body = result.body;
    done(reply);
}

void AccountClient::get(const QString &path, int headers, const QByteArray &contentType, const QString &query,
                        Done done)
{
    // done runs here, before get returns, with sent false and m_busy untouched.
    if (!serviceSet())
        return done(Reply());
    QNetworkRequest request = this->request(path, headers, contentType);
    if (!query.isEmpty()) {
        // url() gives a copy, so the changed address has to be set back. setQuery replaces a query
        // already in path; with query empty, that one stays.
        QUrl url = request.url();
        url.setQuery(query);
        request.setUrl(url);
    }
    send(request, std::move(done));
}

void AccountClient::post(const QString &path, const QVariantMap &body, int headers, bool compact, Done done)
{
    if (!serviceSet())
        return done(Reply());
    const QNetworkRequest request = this->request(path, headers, "application/json;charset=UTF-8");
    const QByteArray data = QJsonDocument(QJsonObject::fromVariantMap(body))
                                .toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    m_busy = true;
    HttpCall::post(request, data, kRequestTimeoutMs, m_calls.get(),
                   [this, done = std::move(done)](const HttpCall::Result &r) { answer(done, r); });
}

// Takes the request as it is: no root check, no headers or bearer added. get ends here too, after
// adding them.
void AccountClient::send(const QNetworkRequest &request, Done done)
{
    m_busy = true;
    HttpCall::get(request, kRequestTimeoutMs, m_calls.get(),
                  [this, done = std::move(done)](const HttpCall::Result &r) { answer(done, r); });
}

// "LoginManager" is the context the texts are looked up under; with another one no translation is
// found and text comes back unchanged.
QString AccountReplies::translated(const char *text)
{
    return QCoreApplication::translate("LoginManager", text);
}

QString AccountReplies::unknownCode(int code)
{
    return QStringLiteral("未知错误 (%1)").arg(code);
}

// missing stands in only for an absent "code". One that is there but is no number reads as 0:
// {"code":"200"} gives 0.
int AccountReplies::replyCode(const QJsonObject &reply, int missing)
{
    return reply.contains(QStringLiteral("code")) ? reply.value(QStringLiteral("code")).toInt() : missing;
}

int AccountReplies::smallestRole(const QJsonObject &data)
{
    const QJsonArray roles = data.value(QStringLiteral("roleIds")).toArray();
    if (roles.isEmpty())
        return -1;
    // toVariant() also reads numbers sent as text: [5,"2",9] gives 2, where QJsonValue::toInt()
    // would read "2" as 0.
    int smallest = roles.first().toVariant().toInt();
    for (const QJsonValue &role : roles)
        smallest = std::min(smallest, role.toVariant().toInt());
    return smallest;
}

QVariantMap AccountReplies::networkError(const QByteArray &body)
{
    return {{QStringLiteral("error"), QStringLiteral("network_error")},
            {QStringLiteral("error_description"), body}};
}

QVariantMap AccountReplies::busyReply()
{
    return {{QStringLiteral("error"), QStringLiteral("busy")}};
}
