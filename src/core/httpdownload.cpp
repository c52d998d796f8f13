#include "httpdownload.h"

#include "core/applog.h"
#include "core/budget.h"
#include "core/configengine.h"
#include "core/transferaddress.h"
#include "platform/os/safepath.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUrlQuery>

namespace
{

// The application's own folders: emptying one would lose the settings, the log or work in progress.
bool isOwnFolder(const QString &name)
{
    for (const char *own : {"configs", "log", "temp"}) {
        if (name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

HttpDownload::HttpDownload(QObject *parent) : QObject(parent) {}

HttpDownload::~HttpDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    delete m_file;
}

void HttpDownload::startDownload(const QString &address, const QString &folderName)
{
    if (address.isEmpty())
        return;
    QUrl url = QUrl::fromUserInput(address);
    if (!TransferAddress::isAcceptable(url)) {
        qCDebug(lcApp).noquote() << "HttpDownload::startDownload() invalid address:" << address;
        return;
    }
    // No cache may answer: the time goes in as a query item of its own.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);

    m_fileName = url.fileName();
    // The folder is emptied recursively, so both names must stay one plain component.
    if (!SafePath::isPlainComponent(folderName) || isOwnFolder(folderName) ||
        !SafePath::isPlainComponent(m_fileName)) {
        qCCritical(lcApp).noquote() << "HttpDownload::startDownload() refused folder" << folderName
                                    << "or file name" << m_fileName;
        return;
    }
    const QString folder = prepareFolder(folderName);
    if (folder.isEmpty())
        return;

    const QString target = folder + QLatin1Char('/') + m_fileName;
    if (QFile::exists(target))
        QFile::remove(target);
    auto *file = new QFile(target);
    if (!file->open(QIODevice::WriteOnly)) {
        qCDebug(lcApp).noquote() << "HttpDownload::startDownload() cannot open" << target
                                 << file->errorString();
        delete file;
        return;
    }
    delete m_file;
    m_file = file;
    m_filePath = target;
    startRequest(url);
}

QString HttpDownload::prepareFolder(const QString &folderName) const
{
    const QString base = QDir::cleanPath(ConfigEngine::appConfigPath());
    const QString dirPath = QDir::cleanPath(base + QLatin1Char('/') + folderName);
    if (base.isEmpty() || !dirPath.startsWith(base + QLatin1Char('/'))) {
        qCCritical(lcApp).noquote()
            << "HttpDownload::startDownload() folder leaves the configuration location:" << dirPath;
        return {};
    }
    QDir dir(dirPath);
    if (dir.exists())
        qCDebug(lcApp).noquote() << "removeRecursively dirPath: " + dirPath +
                                        " is: " + (dir.removeRecursively() ? "true" : "false");
    qCDebug(lcApp).noquote() << "mkdir dirPath: " + dirPath +
                                    " is: " + (QDir().mkpath(dirPath) ? "true" : "false");
    if (!QFileInfo(dirPath).isDir()) {
        qCCritical(lcApp).noquote() << "HttpDownload::startDownload() cannot create" << dirPath;
        return {};
    }
    return dirPath;
}

void HttpDownload::startRequest(const QUrl &url)
{
    m_url = url;
    m_cancelled = false;
    m_complete = false;
    m_received = 0;
    m_errorText.clear();
    QNetworkRequest request(url);
    request.setTransferTimeout(m_stallTimeoutMs);
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();
    m_reply = m_manager->get(request);
    // What the network thread may hold for us while the window's thread is busy.
    m_reply->setReadBufferSize(1024 * 1024);
    // An announced length past the budget ends the transfer before a byte of the body is kept.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
        const Budget::Check check = Budget::checkBytes(Budget::of(Budget::Input::InstallerDownload),
                                                       length.isValid() ? length.toLongLong() : 0);
        if (!check.ok())
            refuse(check.userText(), check.logText());
    });
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownload::httpFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownload::httpReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpDownload::slot_SaveProgress);
}

void HttpDownload::httpReadyRead()
{
    if (m_file && m_reply)
        save(m_reply);
}

// Moves what the reply holds into the file; past the budget or on a failed write the transfer is refused.
void HttpDownload::save(QNetworkReply *reply)
{
    while (m_errorText.isEmpty()) {
        const ReplyPieces::Piece piece = m_pieces.next(reply);
        if (piece.size == 0)
            return;
        m_received += piece.size;
        const Budget::Check check =
            Budget::checkBytes(Budget::of(Budget::Input::InstallerDownload), m_received);
        if (!check.ok()) {
            refuse(check.userText(), check.logText());
        } else if (m_file->write(piece.data, piece.size) != piece.size || !m_file->flush()) {
            const QString why = m_file->errorString();
            refuse(tr("The download could not be saved: %1").arg(why),
                   QStringLiteral("cannot write %1: %2").arg(m_filePath, why));
        }
    }
}

// Ends the transfer as failed; httpFinished removes what was written.
void HttpDownload::refuse(const QString &userText, const QString &logText)
{
    if (!m_errorText.isEmpty())
        return;
    qCInfo(lcApp).noquote() << "HttpDownload:" << logText << "from" << m_url.toString(QUrl::RemoveQuery);
    m_errorText = userText;
    if (m_reply)
        m_reply->abort();
}

void HttpDownload::slot_SaveProgress(qlonglong bytesRead, qlonglong totalBytes)
{
    emit sig_SaveProcess(bytesRead, totalBytes);
}

void HttpDownload::httpFinished()
{
    // Taken first: a receiver of the signals below may already start the next download.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    bool failed =
        !m_errorText.isEmpty() || (reply && !m_cancelled && reply->error() != QNetworkReply::NoError);
    if (failed && m_errorText.isEmpty())
        qCDebug(lcApp).noquote() << "HttpDownload::httpFinished() error:" << reply->errorString();
    if (reply)
        reply->deleteLater();
    if (!m_file)
        return;
    if (reply && !failed && !m_cancelled) {
        save(reply);
        failed = !m_errorText.isEmpty();
    }
    m_pieces.release();
    // A connection that closes early may end without an error: the announced length tells.
    const QVariant announced = reply ? reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
    m_complete = reply && !failed && !m_cancelled &&
                 (!announced.isValid() || announced.toLongLong() == m_file->size());
    // Short of what was announced is a failure, reported as one: not a silent end.
    if (reply && !failed && !m_cancelled && !m_complete) {
        qCInfo(lcApp).noquote() << "HttpDownload: the transfer ended at" << m_file->size() << "of"
                                << announced.toLongLong() << "bytes from"
                                << m_url.toString(QUrl::RemoveQuery);
        failed = true;
    }
    const QString path = m_file->fileName();
    m_file->close();
    delete m_file;
    m_file = nullptr;
    // A cancelled download keeps its partial file until the next start empties the folder.
    if (failed)
        QFile::remove(path);
    emit sig_SortFinished();
    if (failed)
        emit sig_DownloadError();
}

void HttpDownload::cancelDownload()
{
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}
