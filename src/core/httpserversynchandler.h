#pragma once
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSharedPointer>

#include <functional>

class QHttpMultiPart;
class QNetworkRequest;

// One HTTP request whose answer the caller waits for, while the GUI keeps running in a local
// event loop. Every call uses an access manager of its own.
class HttpServerSyncHandler
{
public:
    struct Result {
        bool ok = false; // finished without error before the time-out
        QByteArray body; // also the body of an error answer; empty after a time-out
    };
    using HeaderPairs = QList<QNetworkReply::RawHeaderPair>;

    // timeoutMs 0: no time-out of this layer.
    static Result syncGet(const QNetworkRequest &request, int timeoutMs);
    static Result syncPost(const QNetworkRequest &request, const QByteArray &body, int timeoutMs);
    static Result syncPostMultiPart(const QNetworkRequest &request,
                                    const QSharedPointer<QHttpMultiPart> &multiPart, int timeoutMs);

    bool get(const QNetworkRequest &request, QByteArray &body, int timeoutMs);
    bool post(const QNetworkRequest &request, const QByteArray &data, HeaderPairs &headers, QByteArray &body,
              int timeoutMs);
    bool post(const QNetworkRequest &request, const QSharedPointer<QHttpMultiPart> &multiPart,
              QByteArray &body, int timeoutMs);

private:
    using Delivery = std::function<void(const HeaderPairs &headers, const QByteArray &body)>;

    static bool refuses(const QNetworkRequest &request);
    static void handle(QNetworkReply *reply, QObject *context, int timeoutMs, const Delivery &success,
                       const Delivery &failure, const std::function<void()> &timedOut);
    static bool wait(QNetworkReply *reply, int timeoutMs, HeaderPairs *headers, QByteArray &body);

    QNetworkAccessManager m_manager;
};
