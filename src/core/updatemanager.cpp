/*
 * Wraps a single HttpServerHandler and passes its download signals on in simpler form, with
 * progress as a percentage and the finish without its file path.
 */
#include "updatemanager.h"

UpdateManager::UpdateManager(QObject *parent) : QObject(parent) {}

void UpdateManager::downloadFile(const QString &address, const QString &filePath, Budget::Input kind)
{
    // The handler is reused, so old connections are dropped first; otherwise a second download
    // would report everything twice.
    disconnect(&m_handler, nullptr, nullptr, nullptr);
    connect(&m_handler, &HttpServerHandler::downloadProgress, this, &UpdateManager::onDownloadProgress);
    connect(&m_handler, &HttpServerHandler::downloadFinished, this, &UpdateManager::onDownloadFinished);
    connect(&m_handler, &HttpServerHandler::downloadRefused, this, &UpdateManager::downloadRefused);
    m_handler.download(address, filePath, kind);
}

void UpdateManager::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // Without a known size there is no meaningful percentage.
    if (bytesTotal <= 0)
        return;
    // The division is done in double because whole numbers would give 0 until the end: 50 of 200
    // bytes gives 25. The fraction is cut off, so 199 of 200 shows 99.
    emit downloadProgress(static_cast<int>(static_cast<double>(bytesReceived) / bytesTotal * 100));
}

void UpdateManager::onDownloadFinished(bool success, QString)
{
    emit downloadFinished(success);
}
