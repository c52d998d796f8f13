/*
 * Runs a scripted HTTP server on the Qt event loop and records what clients send. Bytes from a
 * socket collect in its Connection until a whole request can be cut out, which is then recorded
 * and answered from the scripted routes, the accounts, the root folder or a 404, in that order.
 * The answer is written piece by piece, with timers for the delays, so nothing here blocks. The
 * shared state is the busy flag: while it is set, further requests on that connection stay in the
 * buffer, which keeps answers in request order.
 */
#include "fakeservices.h"

#include "fakeaccounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

namespace orvane::test
{

namespace
{

// Requests larger than this are cut off: the fake only ever sees small JSON bodies.
constexpr qint64 maxRequestBytes = 16 * 1024 * 1024;

// Hands out encrypted sockets through the usual pending queue, so the code that accepts and reads
// connections is the same with and without TLS.
class TlsServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Certificate and key have to be in place before the handshake starts below, as the server
        // side presents them during it.
        socket->setLocalCertificate(FakeServices::fixtureCertificatePath());
        socket->setPrivateKey(FakeServices::fixtureKeyPath());
        addPendingConnection(socket);
        socket->startServerEncryption();
    }
};

// Codes not listed still give a well-formed status line: 503 goes out as "HTTP/1.1 503 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Goes by the text after the last dot, in any case: "a.b.JSON" is JSON, and a name without a
// suffix is plain bytes.
QByteArray contentTypeFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return "application/json";
    if (suffix == QLatin1String("zip"))
        return "application/zip";
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("log"))
        return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

bool hasHeader(const HeaderList &headers, const QByteArray &name)
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// One per open socket, owned by m_connections: created on accept, freed when the socket
// disconnects or the server is destroyed.
struct FakeServices::Connection {
    QByteArray buffer;
    bool busy = false; // an answer is being sent; later requests wait
};

// Changes the process-wide default configuration and keeps the earlier CA list for the destructor.
TrustFixtureCertificate::TrustFixtureCertificate()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    m_previous = config.caCertificates();
    config.addCaCertificate(FakeServices::fixtureCertificate());
    QSslConfiguration::setDefaultConfiguration(config);
}

// Puts back just the CA list, so other changes made to the default configuration meanwhile
// survive. Nested instances must end in reverse order, because each restores the list it found.
TrustFixtureCertificate::~TrustFixtureCertificate()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(m_previous);
    QSslConfiguration::setDefaultConfiguration(config);
}

// With a repeated header the first one sent is returned.
QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

FakeServices::FakeServices(QObject *parent) : QObject(parent) {}

// Defined here, where FakeAccounts is a complete type, because m_accounts deletes it. Sockets are
// not freed here: they belong to the server, which is a child of this object.
FakeServices::~FakeServices()
{
    qDeleteAll(m_connections);
    if (m_log)
        m_log->close();
    delete m_log;
}

// Stored absolute and without ".." parts, because fileRoute() compares cleaned paths with it as a
// prefix.
void FakeServices::setRoot(const QString &folder)
{
    m_root = QDir(folder).absolutePath();
}

// Order matters: answer() takes the first route that matches, so a later one for the same path and
// method is not reached.
void FakeServices::addRoute(const FakeRoute &route)
{
    m_routes.append(route);
}

void FakeServices::clearRoutes()
{
    m_routes.clear();
}

// Needs only "path"; other keys fall back to defaults. On failure the route is left untouched. A
// missing "method" becomes empty, which answer() takes as any method.
bool FakeServices::routeFromJson(const QJsonObject &o, FakeRoute *r, QString *error)
{
    if (!o.value("path").isString()) {
        if (error)
            *error = QStringLiteral("route without \"path\"");
        return false;
    }
    r->path = o.value("path").toString();
    r->method = o.value("method").toString().toUpper().toLatin1();
    r->status = o.value("status").toInt(200);
    const QJsonObject headers = o.value("headers").toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it)
        r->headers.append({it.key().toLatin1(), it.value().toString().toUtf8()});
    // A string body is sent as it stands, while an object or array is serialised to compact JSON.
    // Other kinds leave the body empty.
    if (o.value("body").isString())
        r->body = o.value("body").toString().toUtf8();
    else if (o.value("body").isObject() || o.value("body").isArray())
        r->body = o.value("body").isObject()
                      ? QJsonDocument(o.value("body").toObject()).toJson(QJsonDocument::Compact)
                      : QJsonDocument(o.value("body").toArray()).toJson(QJsonDocument::Compact);
    r->bodyFile = o.value("bodyFile").toString();
    r->delayMs = o.value("delayMs").toInt(0);
    for (const QJsonValue &c : o.value("chunks").toArray())
        r->chunks.append(c.toString().toUtf8());
    r->chunkDelayMs = o.value("chunkDelayMs").toInt(0);
    r->chunked = o.value("chunked").toBool(false);
    r->contentLength = static_cast<qint64>(o.value("contentLength").toDouble(-1));
    r->stall = o.value("stall").toBool(false);
    r->silent = o.value("silent").toBool(false);
    return true;
}

// Adds to the routes already present, which therefore win over those of the file.
bool FakeServices::loadRoutes(const QString &file, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read ") + file;
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    if (doc.isNull()) {
        if (error)
            *error = file + QStringLiteral(": ") + parseError.errorString();
        return false;
    }
    const QJsonArray routes = doc.isArray() ? doc.array() : doc.object().value("routes").toArray();
    // An entry that is not an object turns into an empty one here and so fails for its missing
    // path.
    for (const QJsonValue &v : routes) {
        FakeRoute route;
        if (!routeFromJson(v.toObject(), &route, error))
            return false;
        m_routes.append(route);
    }
    return true;
}

// Closes any earlier log first. When the new file can't be opened, m_log ends up null and record()
// skips logging.
bool FakeServices::setLogFile(const QString &file)
{
    delete m_log;
    m_log = new QFile(file);
    if (!m_log->open(QIODevice::WriteOnly | QIODevice::Append)) {
        delete m_log;
        m_log = nullptr;
        return false;
    }
    return true;
}

// Port 0 lets the system choose a free port, so servers can run side by side; port() and baseUrl()
// are meaningful only after this succeeds.
bool FakeServices::listen(bool tls)
{
    m_tls = tls;
    m_server = tls ? new TlsServer(this) : new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &FakeServices::onNewConnection);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeServices::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString FakeServices::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(port());
}

// Compares the decoded path without the query: "/a%20b?x=1" is counted under "/a b".
int FakeServices::requestCount(const QString &path) const
{
    int n = 0;
    for (const auto &r : m_requests)
        n += r.path == path ? 1 : 0;
    return n;
}

int FakeServices::openConnections() const
{
    return m_connections.size();
}

QString FakeServices::fixtureCertificatePath()
{
    return QStringLiteral(ORVANE_FAKE_SERVICES_FIXTURES "/localhost.crt");
}

QString FakeServices::fixtureKeyPath()
{
    return QStringLiteral(ORVANE_FAKE_SERVICES_FIXTURES "/localhost.key");
}

// Gives a null certificate when the file is missing or holds none.
QSslCertificate FakeServices::fixtureCertificate()
{
    const auto certs = QSslCertificate::fromPath(fixtureCertificatePath());
    return certs.isEmpty() ? QSslCertificate() : certs.first();
}

// Loops because several clients may be waiting by the time the signal is handled.
void FakeServices::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        m_connections.insert(socket, new Connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The entry leaves the map before the socket goes, so timers that still fire find no
            // Connection and stop. The socket is deleted later because this runs inside its own
            // signal.
            delete m_connections.take(socket);
            socket->deleteLater();
            emit connectionClosed();
        });
    }
}

// Called for new data and also by sendPieces() once an answer is done, to take up requests that
// were already buffered.
void FakeServices::onReadyRead(QTcpSocket *socket)
{
    Connection *c = m_connections.value(socket);
    if (!c)
        return;
    c->buffer += socket->readAll();
    if (c->buffer.size() > maxRequestBytes) {
        // Aborting can emit disconnected at once and free c, so it must not be used afterwards.
        socket->abort();
        return;
    }
    RecordedRequest request;
    while (!c->busy && parseOne(*c, &request)) {
        record(request);
        answer(socket, request);
        // Looked up again because answering may have closed the connection and freed its entry.
        c = m_connections.value(socket);
        if (!c)
            return;
    }
}

// Cuts one complete request off the front of the buffer. Until it is complete the buffer stays as
// it is and parsing starts over with the next data.
bool FakeServices::parseOne(Connection &c, RecordedRequest *request)
{
    const int end = c.buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = c.buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    *request = RecordedRequest();
    request->method = requestLine.value(0);
    // For "/a%20b?x=1" this gives path "/a b", rawPath "/a%20b" and query "x=1".
    const QUrl target(QString::fromLatin1(requestLine.value(1)));
    request->path = target.path(QUrl::FullyDecoded);
    request->rawPath = QString::fromLatin1(requestLine.value(1)).section(QLatin1Char('?'), 0, 0);
    request->query = target.query(QUrl::FullyEncoded);
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request->headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    if (length < 0 || length > maxRequestBytes)
        length = 0;
    // The 4 is the blank-line marker. With end at 50 and a length of 10, 64 bytes must be there;
    // anything beyond them belongs to the next request.
    if (c.buffer.size() < end + 4 + length)
        return false;
    request->body = c.buffer.mid(end + 4, length);
    c.buffer.remove(0, end + 4 + length);
    return true;
}

// Runs before answer(), so a slot connected directly to requestReceived sees the request before
// its reply is sent.
void FakeServices::record(const RecordedRequest &request)
{
    m_requests.append(request);
    if (m_log) {
        QJsonObject headers;
        // Repeated header names collapse to the last value in the log; m_requests keeps them all.
        for (const auto &h : request.headers)
            headers.insert(QString::fromLatin1(h.first), QString::fromLatin1(h.second));
        const QJsonObject line{{"method", QString::fromLatin1(request.method)},
                               {"path", request.path},
                               {"query", request.query},
                               {"headers", headers},
                               {"body", QString::fromUtf8(request.body)}};
        m_log->write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        // Flushed per request so that another process can follow the log while the server runs.
        m_log->flush();
    }
    emit requestReceived(m_requests.size() - 1);
}

bool FakeServices::fileRoute(const QString &urlPath, FakeRoute *route) const
{
    if (m_root.isEmpty())
        return false;
    const QString cleaned = QDir::cleanPath(m_root + QLatin1Char('/') + urlPath);
    // With root "/srv/www", "/../x" cleans to "/srv/x" and is refused. The trailing slash also
    // rules out a sibling such as "/srv/www2".
    if (!cleaned.startsWith(m_root + QLatin1Char('/')))
        return false;
    QFile f(cleaned);
    if (!QFileInfo(cleaned).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    route->status = 200;
    route->body = f.readAll();
    route->headers.append(qMakePair(QByteArray("Content-Type"), QByteArray(contentTypeFor(cleaned))));
    return true;
}

// Scripted routes come first so that a test can override a single account call or file.
void FakeServices::answer(QTcpSocket *socket, const RecordedRequest &request)
{
    for (const FakeRoute &r : qAsConst(m_routes)) {
        if (r.path == request.path && (r.method.isEmpty() || r.method == request.method)) {
            sendRoute(socket, r);
            return;
        }
    }
    FakeRoute route;
    if (m_accounts && m_accounts->answer(request, baseUrl(), &route)) {
        sendRoute(socket, route);
        return;
    }
    if (!fileRoute(request.path, &route)) {
        route.status = 404;
        route.body = R"({"code":404,"msg":"not found","data":null})";
        route.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    }
    sendRoute(socket, route);
}

bool FakeServices::loadAccounts(const QString &file, QString *error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read ") + file;
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = file + QStringLiteral(": ") + parseError.errorString();
        return false;
    }
    return setAccounts(doc.object(), error);
}

// Loads into a new object and swaps it in only on success, so a bad file leaves the current
// accounts working.
bool FakeServices::setAccounts(const QJsonObject &accounts, QString *error)
{
    auto next = std::make_unique<FakeAccounts>();
    if (!next->load(accounts, error))
        return false;
    m_accounts = std::move(next);
    return true;
}

QByteArray FakeServices::expand(const QByteArray &text) const
{
    QByteArray out = text;
    return out.replace("{base}", baseUrl().toLatin1());
}

// Handles silence first, then the delay, then builds the head and hands the body to sendPieces().
void FakeServices::sendRoute(QTcpSocket *socket, const FakeRoute &route)
{
    if (route.silent) {
        // Never cleared again, so later requests on this connection go unanswered too.
        m_connections.value(socket)->busy = true;
        return;
    }
    if (route.delayMs > 0) {
        m_connections.value(socket)->busy = true;
        // The timer works on a copy, as the route list may change while waiting. Its delay is
        // zeroed, or the second call would wait again.
        FakeRoute now = route;
        now.delayMs = 0;
        QTimer::singleShot(route.delayMs, socket, [this, socket, now] {
            if (Connection *c = m_connections.value(socket)) {
                c->busy = false;
                sendRoute(socket, now);
            }
        });
        return;
    }

    // Chunks win over bodyFile, and bodyFile over body; an unreadable bodyFile falls back to body.
    // Only the single-piece form has "{base}" replaced, before its size is taken.
    QList<QByteArray> pieces = route.chunks;
    if (pieces.isEmpty()) {
        QByteArray body = route.body;
        if (!route.bodyFile.isEmpty()) {
            QFile f(QDir(m_root).filePath(route.bodyFile));
            if (f.open(QIODevice::ReadOnly))
                body = f.readAll();
        }
        pieces.append(expand(body));
    }
    qint64 total = 0;
    for (const auto &p : pieces)
        total += p.size();

    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
    for (const auto &h : route.headers)
        head += h.first + ": " + expand(h.second) + "\r\n";
    if (route.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (!hasHeader(route.headers, "Content-Length"))
        head +=
            "Content-Length: " + QByteArray::number(route.contentLength >= 0 ? route.contentLength : total) +
            "\r\n";
    head += "\r\n";
    socket->write(head);
    m_connections.value(socket)->busy = true;
    const BodyEnd end = route.stall ? BodyEnd::Stall : route.closeEarly ? BodyEnd::Close : BodyEnd::Finish;
    sendPieces(socket, pieces, route.chunked, route.chunkDelayMs, end);
}

// Sends the first piece and calls itself with the rest, directly or through a timer; the call with
// no pieces left ends the body and decides what happens to the connection.
void FakeServices::sendPieces(QTcpSocket *socket, QList<QByteArray> pieces, bool chunked, int delayMs,
                              BodyEnd end)
{
    Connection *c = m_connections.value(socket);
    if (!c)
        return;
    if (pieces.isEmpty()) {
        if (chunked)
            socket->write("0\r\n\r\n");
        socket->flush();
        if (end == BodyEnd::Stall)
            return; // stays busy: nothing more is ever sent on this connection
        if (end == BodyEnd::Close) {
            socket->disconnectFromHost();
            return;
        }
        c->busy = false;
        // Bytes already read raise no new readyRead, so parsing is resumed by hand, through the
        // event loop rather than inside this call.
        if (!c->buffer.isEmpty())
            QTimer::singleShot(0, socket, [this, socket] { onReadyRead(socket); });
        return;
    }
    const QByteArray piece = pieces.takeFirst();
    // The size goes out in hexadecimal: a piece of 26 bytes is preceded by "1a".
    if (chunked && !piece.isEmpty()) // an empty chunk would end the body
        socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    else if (!chunked)
        socket->write(piece);
    socket->flush();
    // After the last piece there is no wait, so the delay falls only between pieces.
    if (pieces.isEmpty() || delayMs <= 0) {
        sendPieces(socket, pieces, chunked, delayMs, end);
        return;
    }
    QTimer::singleShot(delayMs, socket, [this, socket, pieces, chunked, delayMs, end] {
        sendPieces(socket, pieces, chunked, delayMs, end);
    });
}

} // namespace orvane::test
