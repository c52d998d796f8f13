/*
 * Runs one HTTP download at a time into a file, writing pieces as they arrive instead of holding
 * the body in memory. A download opens the target file, then issues a request; each redirect is
 * followed by hand through a new request into the same, emptied file. Control then comes back
 * through the reply's signals until one final result is emitted. A non-null m_reply marks a
 * running download, and the paths that end one clear it, so late calls and cleanup test it first.
 * Failures after the file is open also remove the partial file.
 */
#include "httpserverhandler.h"

#include "core/applog.h"
#include "core/transferaddress.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpServerHandler::HttpServerHandler(QObject *parent) : QObject(parent)
{
    // Text that is no number, or a negative one such as "-1", keeps the default of 30000 ms. "0"
    // is accepted and switches the time-out off.
    bool ok = false;
    const int timeout = qEnvironmentVariableIntValue("ORVANE_HTTP_TIMEOUT_MS", &ok);
    if (ok && timeout >= 0)
        m_transferTimeoutMs = timeout;
}

HttpServerHandler::~HttpServerHandler()
{
    // Destroying the handler in mid-download removes the partial file and emits no result.
    abandonCurrent();
}

void HttpServerHandler::download(const QString &address, const QString &filePath, Budget::Input kind)
{
    // Has to come before m_file and m_filePath change, because it closes and removes the file of
    // the previous download through them.
    abandonCurrent();
    // Reset here and not in start(), which runs again for every hop and would otherwise never let
    // the count reach its limit.
    m_redirects = 0;
    m_kind = kind;
    m_errorText.clear();
    const QUrl url(address);
    // This failure and the next are emitted before download() returns, so a caller must be
    // connected beforehand.
    if (!TransferAddress::isAcceptable(url)) {
        qCDebug(lcApp).noquote() << "HttpServerHandler::download() refused address:" << address;
        emit downloadFinished(false, QString());
        return;
    }
    m_file.setFileName(filePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qCDebug(lcApp).noquote() << "HttpServerHandler::download() cannot open" << filePath
                                 << m_file.errorString();
        emit downloadFinished(false, filePath);
        return;
    }
    // Set only once the file is open: fail() and abandonCurrent() delete whatever this path names.
    m_filePath = filePath;
    start(url);
}

void HttpServerHandler::start(const QUrl &url)
{
    // Runs once per hop, so the byte count starts at zero and the budget applies to each response
    // by itself.
    m_address = url.toString();
    m_received = 0;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Without it a server that stops sending leaves the download, and whoever waits on it, stuck.
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setRawHeader("Accept", "application/zip, application/x-zip-compressed, application/x-zip");
    request.setRawHeader("User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                                       "like Gecko) Chrome/58.0.3029.110 Safari/537.36");
    m_reply = manager().get(request);
    // What the network thread may hold for us while the window's thread is busy: without it an
    // endless body piles up in memory faster than it is written.
    m_reply->setReadBufferSize(readBufferBytes);
    // An announced length past the budget ends the download before a byte of the body is kept.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        // A response without a length counts as 0 here; its real size is then checked in
        // onReadyRead() as it grows.
        const QVariant length = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
        const Budget::Check check =
            Budget::checkBytes(Budget::of(m_kind), length.isValid() ? length.toLongLong() : 0);
        if (!check.ok())
            refuse(check.userText(), check.logText());
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpServerHandler::onDownloadProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpServerHandler::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpServerHandler::onDownloadFinished);
}

void HttpServerHandler::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Counts belong to the current request and start again after a redirect. Qt passes -1 as the
    // total while the length is unknown.
    emit downloadProgress(bytesReceived, bytesTotal);
}

void HttpServerHandler::onReadyRead()
{
    // refuse() clears m_reply and closes the file, which also ends this loop after a failed write.
    while (m_reply && m_file.isOpen()) {
        const ReplyPieces::Piece piece = m_pieces.next(m_reply);
        if (piece.size == 0)
            return;
        // Counted before writing, so the piece that crosses the budget never reaches the disk:
        // with a limit of 10 bytes, 8 received and a piece of 4, the check sees 12 and nothing of
        // the piece is written.
        m_received += piece.size;
        const Budget::Check check = Budget::checkBytes(Budget::of(m_kind), m_received);
        if (!check.ok()) {
            refuse(check.userText(), check.logText());
            return;
        }
        // A short write is no error yet: the next one tells why (a full disk).
        qint64 written = 0;
        while (written < piece.size) {
            const qint64 n = m_file.write(piece.data + written, piece.size - written);
            if (n <= 0)
                break;
            written += n;
        }
        if (written != piece.size) {
            const QString why = m_file.errorString();
            refuse(tr("The download could not be saved: %1").arg(why),
                   QStringLiteral("cannot write %1: %2").arg(m_filePath, why));
        }
    }
}

// Ends the download now: the reply is dropped, the partial file removed, and the reason reported.
void HttpServerHandler::refuse(const QString &userText, const QString &logText)
{
    if (!m_reply)
        return;
    qCInfo(lcApp).noquote() << "HttpServerHandler::download()" << logText << "from" << m_address;
    // abort() emits finished; still connected, that would enter onDownloadFinished() and report
    // the failure a second time.
    m_reply->disconnect(this);
    m_reply->abort();
    // Stored before the signals go out, so slots of either one can already read errorText().
    m_errorText = userText;
    emit downloadRefused(userText);
    fail();
}

// The process's first network manager starts Qt's network layer, a few milliseconds that a start
// which downloads nothing should not wait for.
QNetworkAccessManager &HttpServerHandler::manager()
{
    if (!m_manager) {
        m_manager = std::make_unique<QNetworkAccessManager>();
        connect(m_manager.get(), &QNetworkAccessManager::sslErrors, this, &HttpServerHandler::sslErrors);
    }
    return *m_manager;
}

void HttpServerHandler::releaseReply()
{
    m_pieces.release();
    if (m_manager) {
        m_manager->clearConnectionCache();
        m_manager->clearAccessCache();
    }
    if (m_reply) {
        m_reply->disconnect(this);
        // Deleted later because this often runs inside a slot called by the reply's own signal.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
}

void HttpServerHandler::fail()
{
    m_file.close();
    if (!m_filePath.isEmpty())
        QFile::remove(m_filePath);
    releaseReply();
    emit downloadFinished(false, QString());
}

void HttpServerHandler::abandonCurrent()
{
    // With no reply there is nothing to undo, and a file completed earlier stays on disk.
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    releaseReply();
    m_file.close();
    QFile::remove(m_filePath);
}

void HttpServerHandler::onDownloadFinished()
{
    // Network errors and the transfer time-out end here; errorText() stays empty for them.
    if (!m_reply || m_reply->error() != QNetworkReply::NoError) {
        if (m_reply)
            qCInfo(lcApp).noquote() << "HttpServerHandler::onDownloadFinished() error:"
                                    << m_reply->errorString();
        fail();
        return;
    }
    // Bytes may still be buffered when finished arrives, so they are drained before the file is
    // closed.
    onReadyRead();
    if (!m_reply)
        return; // refused while the last bytes were written
    m_file.close();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status <= 399) {
        QByteArray location = m_reply->rawHeader("Location");
        // Cuts the target at the first zero byte, so what follows it never becomes part of the
        // address.
        const int nul = location.indexOf('\0');
        if (nul >= 0)
            location.truncate(nul);
        const QUrl from = m_reply->url();
        const QUrl to(QString::fromLatin1(location));
        // Five redirects are followed; the sixth raises the count to 6 and fails.
        if (++m_redirects > maxRedirects) {
            qCDebug(lcApp).noquote() << "HttpServerHandler::onDownloadFinished() too many redirects from"
                                     << m_address;
            fail();
            return;
        }
        if (!TransferAddress::isAcceptable(to) || TransferAddress::isDowngrade(from, to)) {
            qCDebug(lcApp).noquote() << "HttpServerHandler::onDownloadFinished() refused redirect to:"
                                     << location;
            fail();
            return;
        }
        releaseReply();
        // Truncating drops any body the redirect response itself wrote.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail();
            return;
        }
        start(to);
        return;
    }
    // Released before the signal: a slot that starts the next download would otherwise find a
    // running reply, and abandonCurrent() would remove the file just completed.
    releaseReply();
    emit downloadFinished(true, m_file.fileName());
}

void HttpServerHandler::sslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    QStringList texts;
    for (const QSslError &e : errors)
        texts << e.errorString();
    // Never ignored: the transfer fails through onDownloadFinished.
    qCDebug(lcApp).noquote() << "HttpServerHandler::sslErrors() errorString:" << texts.join('\n');
}
