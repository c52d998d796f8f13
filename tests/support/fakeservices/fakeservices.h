#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

class QJsonObject;
class QTcpSocket;
class QTcpServer;
class QFile;

#include <memory>

namespace orvane::test
{

class FakeAccounts;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One scripted answer. "{base}" in header values and in the body becomes the server's own
// base URL, so a route can redirect to another route of the same server.
struct FakeRoute {
    QByteArray method; // empty: any method
    QString path;      // exact URL path, without the query
    int status = 200;
    HeaderList headers;
    QByteArray body;
    QString bodyFile;          // relative to the root folder; replaces body
    int delayMs = 0;           // wait before the status line
    QList<QByteArray> chunks;  // the body sent in pieces; replaces body
    int chunkDelayMs = 0;      // wait between two pieces
    bool chunked = false;      // Transfer-Encoding: chunked instead of Content-Length
    qint64 contentLength = -1; // announced length; -1: the real one
    bool stall = false;        // after the pieces, keep the connection open and send nothing more
    bool closeEarly = false;   // after the pieces, close the connection (short of a larger Content-Length)
    bool silent = false;       // never answer at all
};

struct RecordedRequest {
    QByteArray method;
    QString path;
    QString rawPath; // the path as sent, still percent-encoded
    QString query;   // without "?"
    HeaderList headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive; empty when absent
};

// A small HTTP/1.1 server on 127.0.0.1 that stands in for the maker's web services: files by
// URL path below a root folder, scripted routes, optional TLS with a self-signed fixture
// certificate, and a record of every request.
class FakeServices : public QObject
{
    Q_OBJECT
public:
    explicit FakeServices(QObject *parent = nullptr);
    ~FakeServices() override;

    void setRoot(const QString &folder);
    void addRoute(const FakeRoute &route);
    void clearRoutes();
    // A JSON array of route objects (or {"routes": [...]}); see the README beside this file.
    bool loadRoutes(const QString &file, QString *error = nullptr);
    // Appends one JSON line per request.
    bool setLogFile(const QString &file);
    // Users, codes and QR tickets of the account service (fakeaccounts.h); routes still win.
    bool loadAccounts(const QString &file, QString *error = nullptr);
    bool setAccounts(const QJsonObject &accounts, QString *error = nullptr);
    FakeAccounts *accounts() const { return m_accounts.get(); }

    // Listens on 127.0.0.1 at a free port.
    bool listen(bool tls = false);
    quint16 port() const;
    QString baseUrl() const;

    QList<RecordedRequest> requests() const { return m_requests; }
    int requestCount(const QString &path) const;
    void clearRequests() { m_requests.clear(); }
    int openConnections() const;

    static QString fixtureCertificatePath();
    static QString fixtureKeyPath();
    static QSslCertificate fixtureCertificate();

    static bool routeFromJson(const QJsonObject &object, FakeRoute *route, QString *error);

signals:
    void requestReceived(int index);
    void connectionClosed();

private:
    struct Connection;
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    bool parseOne(Connection &c, RecordedRequest *request);
    void answer(QTcpSocket *socket, const RecordedRequest &request);
    void sendRoute(QTcpSocket *socket, const FakeRoute &route);
    enum class BodyEnd { Finish, Stall, Close };
    void sendPieces(QTcpSocket *socket, QList<QByteArray> pieces, bool chunked, int delayMs, BodyEnd end);
    bool fileRoute(const QString &urlPath, FakeRoute *route) const;
    QByteArray expand(const QByteArray &text) const;
    void record(const RecordedRequest &request);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QString m_root;
    QList<FakeRoute> m_routes;
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket *, Connection *> m_connections;
    QFile *m_log = nullptr;
    std::unique_ptr<FakeAccounts> m_accounts;
};

// While it lives, this process trusts the fixture certificate (as if it were a known CA).
class TrustFixtureCertificate
{
public:
    TrustFixtureCertificate();
    ~TrustFixtureCertificate();
    TrustFixtureCertificate(const TrustFixtureCertificate &) = delete;
    TrustFixtureCertificate &operator=(const TrustFixtureCertificate &) = delete;

private:
    QList<QSslCertificate> m_previous;
};

} // namespace orvane::test
