#pragma once

#include "core/httpcall.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QNetworkRequest;
class QObject;

// The requests of the maker's account service: the shared headers, the bearer of the signed-in
// user and one request at a time. Answers come back later, through a callback, at most
// kRequestTimeoutMs after the request; the client counts as busy until then.
class AccountClient
{
public:
    static constexpr int kRequestTimeoutMs = 30000;

    struct Reply {
        bool sent = false; // false: the service root is not set, nothing went out
        bool ok = false;
        QByteArray body;
    };
    using Done = std::function<void(const Reply &reply)>;
    enum Header { NoExtra = 0, Lang = 1, Authorization = 2 };

    AccountClient();
    ~AccountClient();

    // False, logged, while another operation waits for its reply.
    bool enter(const char *operation) const;
    bool isBusy() const { return m_busy; }

    QString token() const { return m_token; }
    // Requests with Authorization carry it from here on; empty: none does.
    void setToken(const QString &token) { m_token = token; }

    // done runs with the answer, or at once (not sent) when the service root is not set. It is
    // dropped when the client goes first. A step done starts runs under the same busy mark.
    void get(const QString &path, int headers, const QByteArray &contentType, const QString &query,
             Done done);
    void post(const QString &path, const QVariantMap &body, int headers, bool compact, Done done);
    // A request to another host of the account's flows (the QR pages), under the same busy mark.
    void send(const QNetworkRequest &request, Done done);

    // The headers, timeout and TLS floor every account request goes out with.
    static void applyConvention(QNetworkRequest &request, const QByteArray &contentType);

private:
    QNetworkRequest request(const QString &path, int headers, const QByteArray &contentType) const;
    bool serviceSet() const;
    void answer(const Done &done, const HttpCall::Result &result);

    QString m_token;
    bool m_busy = false;
    // The callbacks' context: what is still on its way when the client goes is dropped.
    std::unique_ptr<QObject> m_calls;
};

// Reading the service's answers.
namespace AccountReplies
{

struct CodeText {
    int code;
    const char *text;
};

template <size_t N> const char *textFor(const CodeText (&table)[N], int code)
{
    for (const CodeText &entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}

// A table's text in the user's language.
QString translated(const char *text);
QString unknownCode(int code);
// The reply's "code"; a reply without one reads as `missing`.
int replyCode(const QJsonObject &reply, int missing);
// The smallest role id, or -1 when there is none.
int smallestRole(const QJsonObject &data);
QVariantMap networkError(const QByteArray &body);
QVariantMap busyReply();

} // namespace AccountReplies
