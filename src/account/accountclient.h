#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class QNetworkRequest;

// The requests of the maker's account service: the shared headers, the bearer of the signed-in
// user and one request at a time. Requests wait for their answer (at most kRequestTimeoutMs).
class AccountClient
{
public:
    static constexpr int kRequestTimeoutMs = 30000;

    struct Reply {
        bool sent = false; // false: the service root is not set, nothing went out
        bool ok = false;
        QByteArray body;
    };
    enum Header { NoExtra = 0, Lang = 1, Authorization = 2 };

    // Marks one operation as waiting for its reply; steps it chains run under the same mark.
    class Busy
    {
    public:
        explicit Busy(AccountClient &client) : m_client(client) { m_client.m_busy = true; }
        ~Busy() { m_client.m_busy = false; }
        Busy(const Busy &) = delete;
        Busy &operator=(const Busy &) = delete;

    private:
        AccountClient &m_client;
    };

    // False, logged, while another operation waits for its reply.
    bool enter(const char *operation) const;
    bool isBusy() const { return m_busy; }

    QString token() const { return m_token; }
    // Requests with Authorization carry it from here on; empty: none does.
    void setToken(const QString &token) { m_token = token; }

    Reply get(const QString &path, int headers, const QByteArray &contentType,
              const QString &query = QString());
    Reply post(const QString &path, const QVariantMap &body, int headers, bool compact);

    // The headers, timeout and TLS floor every account request goes out with.
    static void applyConvention(QNetworkRequest &request, const QByteArray &contentType);

private:
    QNetworkRequest request(const QString &path, int headers, const QByteArray &contentType) const;

    QString m_token;
    bool m_busy = false;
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
