#include "httpserversynchandler.h"

#include "core/applog.h"
#include "core/transferaddress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkRequest>
#include <QSslError>

#include <climits>
#include <memory>

namespace
{
// Queries carry codes, states and tickets; the log keeps only where a request went.
QString loggedUrl(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}
} // namespace

HttpServerSyncHandler::Result HttpServerSyncHandler::syncGet(const QNetworkRequest &request, int timeoutMs,
                                                             Budget::Input kind)
{
    HttpServerSyncHandler handler(Clock::system());
    handler.setBudget(kind);
    Result result;
    result.ok = handler.get(request, result.body, timeoutMs);
    result.refusal = handler.refusal();
    return result;
}

HttpServerSyncHandler::Result HttpServerSyncHandler::syncPost(const QNetworkRequest &request,
                                                              const QByteArray &body, int timeoutMs)
{
    HttpServerSyncHandler handler(Clock::system());
    Result result;
    HeaderPairs headers;
    result.ok = handler.post(request, body, headers, result.body, timeoutMs);
    result.refusal = handler.refusal();
    return result;
}

HttpServerSyncHandler::Result
HttpServerSyncHandler::syncPostMultiPart(const QNetworkRequest &request,
                                         const QSharedPointer<QHttpMultiPart> &multiPart, int timeoutMs)
{
    HttpServerSyncHandler handler(Clock::system());
    Result result;
    result.ok = handler.post(request, multiPart, result.body, timeoutMs);
    result.refusal = handler.refusal();
    return result;
}

bool HttpServerSyncHandler::refuses(const QNetworkRequest &request)
{
    if (TransferAddress::isAcceptable(request.url()))
        return false;
    qCDebug(lcApp).noquote() << "HttpServerSyncHandler: refused address:" << loggedUrl(request.url());
    return true;
}

bool HttpServerSyncHandler::get(const QNetworkRequest &request, QByteArray &body, int timeoutMs)
{
    body.clear();
    if (refuses(request))
        return false;
    QNetworkReply *reply = m_manager.get(request);
    qCDebug(lcApp).noquote() << "HttpServerSyncHandler::get() get url:" << loggedUrl(reply->url());
    return wait(reply, timeoutMs, nullptr, body);
}

bool HttpServerSyncHandler::post(const QNetworkRequest &request, const QByteArray &data, HeaderPairs &headers,
                                 QByteArray &body, int timeoutMs)
{
    body.clear();
    if (refuses(request))
        return false;
    QNetworkReply *reply = m_manager.post(request, data);
    return wait(reply, timeoutMs, &headers, body);
}

bool HttpServerSyncHandler::post(const QNetworkRequest &request,
                                 const QSharedPointer<QHttpMultiPart> &multiPart, QByteArray &body,
                                 int timeoutMs)
{
    body.clear();
    if (refuses(request) || !multiPart)
        return false;
    QNetworkReply *reply = m_manager.post(request, multiPart.data());
    qCDebug(lcApp).noquote() << "HttpServerSyncHandler::post() post1 url:" << loggedUrl(reply->url());
    return wait(reply, timeoutMs, nullptr, body);
}

bool HttpServerSyncHandler::wait(QNetworkReply *reply, int timeoutMs, HeaderPairs *headers, QByteArray &body)
{
    enum class Outcome { Pending, Succeeded, Failed, TimedOut, Refused };
    Outcome outcome = Outcome::Pending;
    m_refusal.clear();
    QEventLoop loop;
    QByteArray collected; // taken from the reply as it arrives
    {
        // Every connection and the timer of this call die with this object, so nothing that
        // refers to the loop or the out-parameters can run after the call has returned.
        QObject context;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &context, [&loop] { loop.quit(); });
        const auto deliver = [&](Outcome o) {
            return [&, o](const HeaderPairs &h, const QByteArray &b) {
                if (outcome == Outcome::Refused)
                    return;
                if (headers)
                    *headers = h;
                body = collected.isEmpty() ? b : collected + b;
                outcome = o;
                loop.quit();
            };
        };
        handle(reply, &context, timeoutMs, deliver(Outcome::Succeeded), deliver(Outcome::Failed), [&] {
            if (outcome == Outcome::Refused)
                return;
            outcome = Outcome::TimedOut;
            loop.quit();
        });
        // The answer is held in memory until it ends: past its budget (announced or received) the
        // call ends at once.
        const Budget::Limits &limits = Budget::of(m_kind);
        // The network thread holds little for us; what arrives is taken at once, so its size is
        // known as it grows and an endless answer ends just past the budget.
        reply->setReadBufferSize(readBufferBytes);
        const auto checkSize = [&, reply](qint64 size) {
            const Budget::Check check = Budget::checkBytes(limits, size);
            if (check.ok() || outcome != Outcome::Pending)
                return;
            qCInfo(lcApp).noquote() << "HttpServerSyncHandler:" << check.logText() << "from"
                                    << loggedUrl(reply->url());
            m_refusal = check.userText();
            outcome = Outcome::Refused;
            loop.quit();
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &context, [reply, checkSize] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            checkSize(length.isValid() ? length.toLongLong() : 0);
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &context, [reply, &collected, &limits, checkSize] {
            // Room for the whole budget at once: pages are only touched as data comes, and growing
            // in steps would copy what has arrived again and again on the window's thread.
            if (collected.isEmpty() && limits.bytes > 0)
                collected.reserve(int(qMin<qint64>(limits.bytes + readBufferBytes, 1 << 30)));
            // Read in place: a temporary the size of the reply's buffer would be fresh memory to
            // fault in on every turn.
            const int held = collected.size();
            const qint64 available = qMin<qint64>(reply->bytesAvailable(), INT_MAX - held);
            collected.resize(held + int(available));
            const qint64 n = reply->read(collected.data() + held, available);
            collected.resize(held + int(qMax<qint64>(n, 0)));
            checkSize(collected.size());
        });
        // QCoreApplication::exit() ends this loop with outcome still Pending: the call fails.
        if (outcome == Outcome::Pending)
            loop.exec();
    }
    if (outcome != Outcome::Succeeded && outcome != Outcome::Failed)
        body.clear();
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
    return outcome == Outcome::Succeeded;
}

void HttpServerSyncHandler::handle(QNetworkReply *reply, QObject *context, int timeoutMs,
                                   const Delivery &success, const Delivery &failure,
                                   const std::function<void()> &timedOut)
{
    auto done = std::make_shared<bool>(false);

    if (timeoutMs != 0) {
        auto *timer = new Timer(m_clock, context);
        timer->setSingleShot(true);
        QObject::connect(
            timer, &Timer::timeout, context,
            [done, timedOut] {
                if (*done)
                    return;
                *done = true;
                timedOut();
            },
            Qt::DirectConnection);
        timer->start(timeoutMs);
    }

    QObject::connect(
        reply, &QNetworkReply::finished, context,
        [reply, done, success] {
            if (reply->error() != QNetworkReply::NoError) {
                qCDebug(lcApp).noquote() << "HttpServerSyncHandler::handle() Error:" << reply->errorString();
                if (reply->error() == QNetworkReply::RemoteHostClosedError)
                    qCDebug(lcApp)
                        << "HttpServerSyncHandler::handle() Remote host closed the connection unexpectedly";
            }
            if (*done)
                return;
            *done = true;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status >= 300 && status <= 399)
                qCDebug(lcApp).noquote() << "HttpServerSyncHandler::handle() Redirected to:"
                                         << QString::fromLatin1(reply->rawHeader("Location"));
            // One read of what is there: readAll() grows its buffer a few KiB at a time, which on
            // an answer of megabytes holds the window's thread for a noticeable while.
            success(reply->rawHeaderPairs(), reply->read(reply->bytesAvailable()));
        },
        Qt::DirectConnection);

    // Certificate problems are never ignored: the request fails through errorOccurred.
    QObject::connect(
        reply, &QNetworkReply::sslErrors, context,
        [](const QList<QSslError> &errors) {
            QStringList texts;
            for (const QSslError &e : errors)
                texts << e.errorString();
            qCDebug(lcApp).noquote() << "HttpServerSyncHandler::handle() TLS errors:" << texts.join("; ");
        },
        Qt::DirectConnection);

    QObject::connect(
        reply, &QNetworkReply::errorOccurred, context,
        [reply, done, failure](QNetworkReply::NetworkError code) {
            qCDebug(lcApp).noquote() << "HttpServerSyncHandler::handle() error code:" << code
                                     << loggedUrl(reply->url());
            if (*done)
                return;
            *done = true;
            failure(reply->rawHeaderPairs(), reply->readAll());
        },
        Qt::DirectConnection);
}
