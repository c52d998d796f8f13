#pragma once
#include "core/budget.h"
#include "core/replypieces.h"

#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>

#include <memory>

class QNetworkReply;

// Downloads one file to a path, writing the bytes as they arrive and following redirects.
class HttpServerHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxRedirects = 5;
    // A download that receives nothing for this long fails. ORVANE_HTTP_TIMEOUT_MS overrides it.
    static constexpr int defaultTransferTimeoutMs = 30000;

    explicit HttpServerHandler(QObject *parent = nullptr);
    ~HttpServerHandler() override;

    // A download that is still running is abandoned: its result is never reported. The body goes to
    // the file as it arrives, within the budget of its kind; past it, or when a write fails, the
    // download ends, the file is removed and errorText() says why.
    void download(const QString &address, const QString &filePath,
                  Budget::Input kind = Budget::Input::FirmwareArchive);
    // Why the last download failed, translated; empty after a network failure or a success.
    QString errorText() const { return m_errorText; }
    // For the next downloads; 0 waits forever.
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }
    int transferTimeout() const { return m_transferTimeoutMs; }

signals:
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadFinished(bool success, QString filePath);
    // Before a downloadFinished(false) that errorText() explains.
    void downloadRefused(QString message);

private slots:
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onReadyRead();
    void onDownloadFinished();
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void start(const QUrl &url);
    void releaseReply();
    void fail();
    void refuse(const QString &userText, const QString &logText);
    void abandonCurrent();
    QNetworkAccessManager &manager();

    // Made at the first download (see manager()).
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply *m_reply = nullptr;
    ReplyPieces m_pieces;
    QFile m_file;
    QString m_address;
    QString m_filePath;
    int m_redirects = 0;
    Budget::Input m_kind = Budget::Input::FirmwareArchive;
    qint64 m_received = 0;
    QString m_errorText;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
    static constexpr qint64 readBufferBytes = 1024 * 1024;
};
