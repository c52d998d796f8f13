#include "core/httpcall.h"

#include "core/applog.h"
#include "core/transferaddress.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslError>

#include <climits>

namespace
{
// Queries carry codes, states and tickets; the log keeps only where a request went.
QString loggedUrl(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}
} // namespace

HttpCall::HttpCall(QObject *context, Done done, Budget::Input kind, Clock &clock)
    : QObject(context), m_done(std::move(done)), m_limits(Budget::of(kind)), m_clock(clock),
      m_manager(new QNetworkAccessManager(this))
{
}

void HttpCall::get(const QNetworkRequest &request, int timeoutMs, QObject *context, Done done,
                   Budget::Input kind, Clock &clock)
{
    auto *call = new HttpCall(context, std::move(done), kind, clock);
    if (refuses(request))
        return call->refuse();
    QNetworkReply *reply = call->m_manager->get(request);
    qCDebug(lcApp).noquote() << "HttpCall::get()" << loggedUrl(reply->url());
    call->watch(reply, timeoutMs);
}

void HttpCall::post(const QNetworkRequest &request, const QByteArray &body, int timeoutMs, QObject *context,
                    Done done, Clock &clock)
{
    auto *call = new HttpCall(context, std::move(done), Budget::Input::ServiceReply, clock);
    if (refuses(request))
        return call->refuse();
    QNetworkReply *reply = call->m_manager->post(request, body);
    qCDebug(lcApp).noquote() << "HttpCall::post()" << loggedUrl(reply->url());
    call->watch(reply, timeoutMs);
}

void HttpCall::postMultiPart(const QNetworkRequest &request, QHttpMultiPart *multiPart, int timeoutMs,
                             QObject *context, Done done, Clock &clock)
{
    auto *call = new HttpCall(context, std::move(done), Budget::Input::ServiceReply, clock);
    if (multiPart)
        multiPart->setParent(call);
    if (refuses(request) || !multiPart)
        return call->refuse();
    QNetworkReply *reply = call->m_manager->post(request, multiPart);
    qCDebug(lcApp).noquote() << "HttpCall::postMultiPart()" << loggedUrl(reply->url());
    call->watch(reply, timeoutMs);
}

bool HttpCall::refuses(const QNetworkRequest &request)
{
    if (TransferAddress::isAcceptable(request.url()))
        return false;
    qCDebug(lcApp).noquote() << "HttpCall: refused address:" << loggedUrl(request.url());
    return true;
}

// Refused before anything was sent: the failure still arrives later, as every answer does.
void HttpCall::refuse()
{
    QMetaObject::invokeMethod(
        this, [this] { finish(Result()); }, Qt::QueuedConnection);
}

void HttpCall::watch(QNetworkReply *reply, int timeoutMs)
{
    m_reply = reply;
    if (timeoutMs != 0) {
        auto *timer = new Timer(m_clock, this);
        timer->setSingleShot(true);
        connect(timer, &Timer::timeout, this, [this] {
            qCDebug(lcApp).noquote() << "HttpCall: no answer in time from" << loggedUrl(m_reply->url());
            finish(Result());
        });
        timer->start(timeoutMs);
    }
    // The network thread holds little for us; what arrives is taken at once, so its size is known as
    // it grows and an endless answer ends just past the budget.
    reply->setReadBufferSize(readBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        checkSize(length.isValid() ? length.toLongLong() : 0);
    });
    connect(reply, &QNetworkReply::readyRead, this, &HttpCall::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, [this] {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status <= 399)
            qCDebug(lcApp).noquote() << "HttpCall: redirected to:"
                                     << QString::fromLatin1(m_reply->rawHeader("Location"));
        Result result;
        result.ok = m_reply->error() == QNetworkReply::NoError;
        result.headers = m_reply->rawHeaderPairs();
        // One read of what is there: readAll() grows its buffer a few KiB at a time.
        result.body = m_collected + m_reply->read(m_reply->bytesAvailable());
        finish(result);
    });
    // Certificate problems are never ignored: the request fails through errorOccurred.
    connect(reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError> &errors) {
        QStringList texts;
        for (const QSslError &e : errors)
            texts << e.errorString();
        qCDebug(lcApp).noquote() << "HttpCall: TLS errors:" << texts.join("; ");
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError code) {
        qCDebug(lcApp).noquote() << "HttpCall: error code:" << code << loggedUrl(m_reply->url());
        Result result;
        result.headers = m_reply->rawHeaderPairs();
        result.body = m_collected + m_reply->readAll();
        finish(result);
    });
}

void HttpCall::onReadyRead()
{
    // Room for the whole budget at once: pages are only touched as data comes, and growing in
    // steps would copy what has arrived again and again on the window's thread.
    if (m_collected.isEmpty() && m_limits.bytes > 0)
        m_collected.reserve(int(qMin<qint64>(m_limits.bytes + readBufferBytes, 1 << 30)));
    // Read in place: a temporary the size of the reply's buffer would be fresh memory to fault in
    // on every turn.
    const int held = m_collected.size();
    const qint64 available = qMin<qint64>(m_reply->bytesAvailable(), INT_MAX - held);
    m_collected.resize(held + int(available));
    const qint64 n = m_reply->read(m_collected.data() + held, available);
    m_collected.resize(held + int(qMax<qint64>(n, 0)));
    checkSize(m_collected.size());
}

// The answer is held in memory until it ends: past its budget (announced or received) the call
// ends at once.
void HttpCall::checkSize(qint64 size)
{
    const Budget::Check check = Budget::checkBytes(m_limits, size);
    if (check.ok() || m_finished)
        return;
    qCInfo(lcApp).noquote() << "HttpCall:" << check.logText() << "from" << loggedUrl(m_reply->url());
    Result result;
    result.refusal = check.userText();
    finish(result);
}

void HttpCall::finish(Result result)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_reply) {
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
    }
    // A time-out or a refusal keeps nothing of what had come.
    if (!result.ok && result.body.isEmpty())
        result.headers.clear();
    m_collected.clear();
    const Done done = std::move(m_done);
    deleteLater();
    if (done)
        done(result);
}
