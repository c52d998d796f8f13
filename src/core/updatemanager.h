#pragma once
#include "core/httpserverhandler.h"

#include <QObject>
#include <QString>

// Downloads one file at a time for the managers that fetch version files and packages.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject *parent = nullptr);

    // A second call while a download runs abandons the first; only the second is reported. The file
    // is kept within the budget of its kind.
    void downloadFile(const QString &address, const QString &filePath,
                      Budget::Input kind = Budget::Input::FirmwareArchive);
    // Why the last download failed, translated; empty after a network failure or a success.
    QString errorText() const { return m_handler.errorText(); }
    // A download that receives nothing for ms milliseconds fails (HttpServerHandler's default).
    void setTransferTimeout(int ms) { m_handler.setTransferTimeout(ms); }

signals:
    void downloadProgress(int percent);
    void downloadFinished(bool success);
    // The download was ended for a reason the user should read (over its budget, a failed write);
    // downloadFinished(false) follows.
    void downloadRefused(QString message);

private slots:
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished(bool success, QString filePath);

private:
    HttpServerHandler m_handler;
};
