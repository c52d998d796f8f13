#pragma once
#include "core/updatemanager.h"
#include "device/firmwaretransfer.h"

#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DeviceHandler;

// The download side of a keyboard's or mouse's firmware update, shared by their settings managers:
// the version file of the device or receiver target, the archives it names (fetched stack, app,
// transparent in this order and unpacked into the update folder), the update-log files, and the
// transfer runner. What a version file means and how the transfers run stays with the family,
// through the hooks. One download at a time; GUI thread only.
class FirmwareUpdateFlow : public QObject
{
    Q_OBJECT
public:
    enum class Target { Device, Receiver };
    // What the download in flight is.
    enum Stage { Idle = 0, VersionFile = 1, StackArchive = 2, AppArchive = 3, TransparentArchive = 4 };
    enum LogSelector { NoLog = -1, DeviceLog = 1, ReceiverLog = 2 };

    struct Hooks {
        // False ends the check of a fetched version file silently (no current version).
        std::function<bool(Target)> canCheck;
        // The entries of the fetched version file (not empty); the archive URLs are empty.
        std::function<void(Target, const QJsonArray &entries)> versionFile;
        // Every archive is unpacked: start the next pending transfer.
        std::function<void()> nextTransfer;
    };

    explicit FirmwareUpdateFlow(DeviceHandler *scanner, QObject *parent = nullptr);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    FirmwareTransferRunner *transfers() const { return m_transfers; }
    UpdateManager *updater() const { return m_updater; }

    // Starts the check of a target: the local version file is made ready, archive URLs and
    // pending transfers are dropped, and the version file of folder is fetched. Without a firmware
    // service (or folder) nothing is requested and versionFileFailed follows.
    void startCheck(Target target, const QString &folder);
    Target target() const { return m_target; }
    int stage() const { return m_stage; }
    void setStage(int stage) { m_stage = stage; }
    int logSelector() const { return m_logSelector; }
    // The page was shown again: no log download is waited for any more.
    void resetLogSelector() { m_logSelector = NoLog; }

    // Archive URLs by part ("stack", "app", "transparent").
    void setArchive(const QString &part, const QString &url) { m_archives.insert(part, url); }
    bool hasArchives() const { return !m_archives.isEmpty(); }
    QMap<QString, QString> archives() const { return m_archives; }
    // The update folder of the target made empty, the pending transfers ("mastercontrol" for
    // "app"/"stack", "transparentcontrol" for "transparent") and the part count set.
    void prepareUpdate();
    QString updateFolder() const { return m_updateFolder; }
    // Fetches the first archive still named; receiverFiles: "stack" and "app" go under "/Dongle/".
    void downloadNextArchive(bool receiverFiles);
    // Ends the update: archive URLs and pending transfers dropped, scanning resumed, updateError.
    void failUpdate();

    // Fetches an update-log file; logFileReady follows when it arrived.
    void fetchLog(LogSelector selector, const QString &address, const QString &localFile);

    // The local files below the application's data folder.
    static QString dataPath(const QString &relative);

signals:
    void versionFileFailed(Target target);
    void logFileReady(int selector, QString file);
    void progressNum(int num);
    void updateError();
    // A download was ended for a reason the user should read (over its budget, a failed write).
    void downloadRefused(QString message);

private:
    void onDownloadFinished(bool success);
    void onArchiveArrived(bool success);

    QPointer<UpdateManager> m_updater;
    FirmwareTransferRunner *m_transfers = nullptr;
    Hooks m_hooks;
    Target m_target = Target::Device;
    int m_stage = Idle;
    int m_logSelector = NoLog;
    QString m_localFile;
    QMap<QString, QString> m_archives;
    QString m_updateFolder;
};
