#pragma once
#include "core/budget.h"
#include "core/clock.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkRequest;

// One HTTP request whose answer comes back later, on the caller's thread: nothing waits for a
// server, so the window goes on and whatever the answer is for may be gone by then. The call lives
// as a child of a context object: when the context goes first, the request is aborted and its
// callback never runs. Every call uses an access manager of its own.
class HttpCall : public QObject
{
    Q_OBJECT
public:
    using HeaderPairs = QList<QNetworkReply::RawHeaderPair>;
    struct Result {
        bool ok = false; // finished without error before the time-out
        QByteArray body; // also the body of an error answer; empty after a time-out
        HeaderPairs headers;
        // The answer passed the budget of its kind and was dropped; the user's text, else empty.
        QString refusal;
    };
    using Done = std::function<void(const Result &result)>;

    // done runs once, on context's thread, a turn of the event loop later at the soonest (also for
    // an address refused at once). timeoutMs 0: no time-out of this layer. An answer longer than
    // the budget of its kind is dropped as soon as that shows: a failure with Result::refusal.
    // done may run while the reply is still signalling: it must not delete context at once (the call
    // and its reply go with it); deleteLater() it instead.
    static void get(const QNetworkRequest &request, int timeoutMs, QObject *context, Done done,
                    Budget::Input kind = Budget::Input::ServiceReply, Clock &clock = Clock::system());
    static void post(const QNetworkRequest &request, const QByteArray &body, int timeoutMs, QObject *context,
                     Done done, Clock &clock = Clock::system());
    // Takes multiPart over.
    static void postMultiPart(const QNetworkRequest &request, QHttpMultiPart *multiPart, int timeoutMs,
                              QObject *context, Done done, Clock &clock = Clock::system());

private:
    HttpCall(QObject *context, Done done, Budget::Input kind, Clock &clock);
    static bool refuses(const QNetworkRequest &request);
    void watch(QNetworkReply *reply, int timeoutMs);
    void onReadyRead();
    void checkSize(qint64 size);
    void finish(Result result);
    void refuse();

    Done m_done;
    const Budget::Limits &m_limits;
    Clock &m_clock;
    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_collected; // taken from the reply as it arrives
    bool m_finished = false;
    static constexpr qint64 readBufferBytes = 1024 * 1024;
};
