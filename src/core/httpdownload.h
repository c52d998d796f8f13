#pragma once
#include "core/replypieces.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkReply;

// Downloads one file into a folder of the configuration location that it empties first.
class HttpDownload : public QObject
{
    Q_OBJECT
public:
    // A transfer that receives nothing this long ends with an error instead of waiting for ever.
    static constexpr int stallTimeoutMs = 30000;

    explicit HttpDownload(QObject *parent = nullptr);
    ~HttpDownload() override;

    void startDownload(const QString &address, const QString &folderName);
    // For the next transfers; tests shorten it.
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }
    // The last transfer ended without an error, was not cancelled and holds every announced byte.
    bool isComplete() const { return m_complete; }
    // Where the last transfer was saved.
    QString filePath() const { return m_filePath; }
    // Why the last transfer was ended (past its budget, a failed write), translated; else empty.
    QString errorText() const { return m_errorText; }

public slots:
    void cancelDownload();

signals:
    void sig_SaveProcess(qlonglong bytesRead, qlonglong totalBytes);
    void sig_SortFinished();
    void sig_DownloadError();

private slots:
    void httpFinished();
    void httpReadyRead();
    void slot_SaveProgress(qlonglong bytesRead, qlonglong totalBytes);

private:
    void startRequest(const QUrl &url);
    void save(QNetworkReply *reply);
    void refuse(const QString &userText, const QString &logText);
    QString prepareFolder(const QString &folderName) const;

    // Made at the first download: the process's first one starts Qt's network layer.
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QFile *m_file = nullptr;
    QUrl m_url;
    QNetworkReply *m_reply = nullptr;
    ReplyPieces m_pieces;
    QString m_fileName;
    bool m_cancelled = false;
    bool m_complete = false;
    QString m_filePath;
    qint64 m_received = 0;
    QString m_errorText;
    int m_stallTimeoutMs = stallTimeoutMs;
};
