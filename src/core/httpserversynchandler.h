#pragma once
#include "core/budget.h"
#include "core/clock.h"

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
    // The time-outs of its calls run on clock. The static calls below use the system clock.
    explicit HttpServerSyncHandler(Clock &clock) : m_clock(clock) {}

    struct Result {
        bool ok = false; // finished without error before the time-out
        QByteArray body; // also the body of an error answer; empty after a time-out
        // The answer passed the budget of its kind and was dropped; the user's text, else empty.
        QString refusal;
    };
    using HeaderPairs = QList<QNetworkReply::RawHeaderPair>;

    // timeoutMs 0: no time-out of this layer. An answer longer than the budget of its kind is
    // dropped as soon as that shows: the call fails with an empty body and Result::refusal.
    static Result syncGet(const QNetworkRequest &request, int timeoutMs,
                          Budget::Input kind = Budget::Input::ServiceReply);
    static Result syncPost(const QNetworkRequest &request, const QByteArray &body, int timeoutMs);
    static Result syncPostMultiPart(const QNetworkRequest &request,
                                    const QSharedPointer<QHttpMultiPart> &multiPart, int timeoutMs);

    bool get(const QNetworkRequest &request, QByteArray &body, int timeoutMs);
    bool post(const QNetworkRequest &request, const QByteArray &data, HeaderPairs &headers, QByteArray &body,
              int timeoutMs);
    bool post(const QNetworkRequest &request, const QSharedPointer<QHttpMultiPart> &multiPart,
              QByteArray &body, int timeoutMs);
    // For the next calls of this handler; ServiceReply unless set.
    void setBudget(Budget::Input kind) { m_kind = kind; }
    // Why the last call's answer was dropped, translated; empty when it was not.
    QString refusal() const { return m_refusal; }

private:
    using Delivery = std::function<void(const HeaderPairs &headers, const QByteArray &body)>;

    static bool refuses(const QNetworkRequest &request);
    void handle(QNetworkReply *reply, QObject *context, int timeoutMs, const Delivery &success,
                const Delivery &failure, const std::function<void()> &timedOut);
    bool wait(QNetworkReply *reply, int timeoutMs, HeaderPairs *headers, QByteArray &body);

    Clock &m_clock;
    QNetworkAccessManager m_manager;
    Budget::Input m_kind = Budget::Input::ServiceReply;
    QString m_refusal;
    static constexpr qint64 readBufferBytes = 1024 * 1024;
};
