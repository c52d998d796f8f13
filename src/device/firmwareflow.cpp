/*
 * Takes one device or receiver at a time from its version file to the sending of its firmware. A
 * finished version file goes to a hook as JSON entries. The archives held in m_archives are then
 * downloaded and unpacked one by one into a staging folder, and a second hook is called to send
 * the parts. Every download ends in onDownloadFinished, which tells logs, version files and
 * archives apart by m_logSelector and m_stage, so both must be set before a download starts.
 */
#include "device/firmwareflow.h"

#include "core/configengine.h"
#include "core/serviceurls.h"
#include "core/updatemanager.h"
#include "device/devicelog.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// The position in this list is also the offset from StackArchive: downloadNextArchive adds it to
// get the stage and onArchiveArrived subtracts it to get the part back. "app" at index 1 is stage
// StackArchive + 1, so list and stages must keep the same order.
const QStringList kArchiveOrder{QStringLiteral("stack"), QStringLiteral("app"),
                                QStringLiteral("transparent")};

// No trailing slash: callers append "/version.json" or "/firmwareUpgrade" themselves.
QString relativeFolder(FirmwareUpdateFlow::Target target)
{
    return target == FirmwareUpdateFlow::Target::Device ? QStringLiteral("/fw") : QStringLiteral("/Dongle");
}
} // namespace

FirmwareUpdateFlow::FirmwareUpdateFlow(DeviceHandler *scanner, QObject *parent)
    : QObject(parent), m_updater(new UpdateManager(this)),
      m_transfers(new FirmwareTransferRunner(scanner, this))
{
    connect(m_updater, &UpdateManager::downloadFinished, this, &FirmwareUpdateFlow::onDownloadFinished);
    connect(m_updater, &UpdateManager::downloadRefused, this, &FirmwareUpdateFlow::downloadRefused);
    connect(m_transfers, &FirmwareTransferRunner::progressNum, this, &FirmwareUpdateFlow::progressNum);
    // An update that fails while sending also loses its remaining archives, before listeners hear
    // of the error.
    connect(m_transfers, &FirmwareTransferRunner::updateError, this, [this] {
        m_archives.clear();
        emit updateError();
    });
    // The hook is looked up each time the signal arrives, so it may be set after construction.
    connect(m_transfers, &FirmwareTransferRunner::nextTransferDue, this, [this] {
        if (m_hooks.nextTransfer)
            m_hooks.nextTransfer();
    });
}

QString FirmwareUpdateFlow::dataPath(const QString &relative)
{
    // Plain concatenation, so the relative path has to bring its own leading slash.
    return ConfigEngine::appDataPath() + relative;
}

void FirmwareUpdateFlow::startCheck(Target target, const QString &folder)
{
    const QString path =
        Firmware::prepareLocalFile(dataPath(relativeFolder(target) + QStringLiteral("/version.json")));
    if (path.isEmpty())
        return;
    // A check starts a new update: nothing of an earlier one may be sent to the device.
    m_archives.clear();
    m_transfers->clear();
    m_target = target;
    m_stage = VersionFile;
    m_logSelector = NoLog;
    m_localFile = path;
    const QString base = ServiceUrls::base(ServiceUrls::Service::Firmware);
    // Here the failure is signalled before startCheck returns; target and stage are already set by
    // then, so a listener finds consistent state.
    if (base.isEmpty() || folder.isEmpty()) {
        qCInfo(lcDevice) << "FirmwareUpdateFlow::startCheck(): service unavailable" << folder;
        m_stage = Idle;
        emit versionFileFailed(target);
        return;
    }
    m_updater->downloadFile(Firmware::versionFileAddress(base, folder), path, Budget::Input::VersionFile);
}

void FirmwareUpdateFlow::prepareUpdate()
{
    const QString relative = relativeFolder(m_target) + QStringLiteral("/firmwareUpgrade");
    m_updateFolder = dataPath(relative);
    m_transfers->clear();
    // "stack" and "app" travel as one "mastercontrol" part, so either or both of them add a single
    // pending transfer.
    const bool main =
        m_archives.contains(QStringLiteral("app")) || m_archives.contains(QStringLiteral("stack"));
    const bool second = m_archives.contains(QStringLiteral("transparent"));
    // If the staging folder can't be reset, the empty m_updateFolder carries the failure onward:
    // onArchiveArrived fails the update when it finds it empty.
    if ((main || second) && !Firmware::resetStagingFolder(ConfigEngine::appDataPath(), relative)) {
        m_updateFolder.clear();
        return;
    }
    if (main)
        m_transfers->addPending(QStringLiteral("mastercontrol"), m_updateFolder);
    if (second)
        m_transfers->addPending(QStringLiteral("transparentcontrol"), m_updateFolder);
    m_transfers->startCounting();
}

// Starts one download and returns; onArchiveArrived calls it again after removing the unpacked
// part. With "app" and "transparent" offered, the first call skips "stack" and fetches "app", the
// second fetches "transparent".
void FirmwareUpdateFlow::downloadNextArchive(bool receiverFiles)
{
    for (int i = 0; i < kArchiveOrder.size(); ++i) {
        const QString &part = kArchiveOrder.at(i);
        if (!m_archives.contains(part))
            continue;
        m_stage = StackArchive + i;
        // The receiver's "transparent" archive shares the device's place.
        const QString folder = receiverFiles && part != QLatin1String("transparent")
                                   ? QStringLiteral("/Dongle/")
                                   : QStringLiteral("/fw/");
        m_localFile = dataPath(folder + part + QStringLiteral(".zip"));
        // Removed first so that an archive from an earlier run isn't left to be taken for this
        // one.
        QFile::remove(m_localFile);
        Firmware::prepareLocalFile(m_localFile);
        m_updater->downloadFile(m_archives.value(part), m_localFile);
        return;
    }
}

void FirmwareUpdateFlow::failUpdate()
{
    m_archives.clear();
    m_transfers->fail();
}

void FirmwareUpdateFlow::fetchLog(LogSelector selector, const QString &address, const QString &localFile)
{
    const QString path = Firmware::prepareLocalFile(localFile);
    if (path.isEmpty())
        return;
    m_logSelector = selector;
    m_localFile = path;
    if (address.isEmpty()) {
        qCInfo(lcDevice) << "FirmwareUpdateFlow::fetchLog(): service unavailable";
        return;
    }
    m_updater->downloadFile(address, path, Budget::Input::VersionFile);
}

void FirmwareUpdateFlow::onDownloadFinished(bool success)
{
    // Checked before the stage because fetchLog leaves m_stage as it was, so a log could otherwise
    // pass for a version file or an archive. A failed log download emits nothing.
    if (m_logSelector != NoLog) {
        if (success)
            emit logFileReady(m_logSelector, m_localFile);
        return;
    }
    if (m_stage != VersionFile) {
        onArchiveArrived(success);
        return;
    }
    if (!success) {
        m_stage = Idle;
        emit versionFileFailed(m_target);
        return;
    }
    // Without a canCheck hook the file is read; a refusal leaves it unread and m_archives
    // untouched.
    if (m_hooks.canCheck && !m_hooks.canCheck(m_target))
        return;
    m_archives.clear();
    QFile file(m_localFile);
    // A file that won't open, invalid JSON and a missing "Device" array all end as an empty array,
    // so the one test below covers them.
    const QJsonArray entries =
        file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll()).object().value("Device").toArray()
            : QJsonArray();
    if (entries.isEmpty()) {
        qCInfo(lcDevice) << "FirmwareUpdateFlow: the version file names no firmware";
        return;
    }
    if (m_hooks.versionFile)
        m_hooks.versionFile(m_target, entries);
}

void FirmwareUpdateFlow::onArchiveArrived(bool success)
{
    // Keeps the index into kArchiveOrder within range, since every stage other than VersionFile is
    // passed on to here.
    if (m_stage < StackArchive || m_stage > TransparentArchive)
        return;
    const QString part = kArchiveOrder.at(m_stage - StackArchive);
    if (!success) {
        qCInfo(lcDevice) << "download error downloadType: " << m_stage;
        failUpdate();
        return;
    }
    if (m_updateFolder.isEmpty() ||
        !Firmware::unpackPart(part, m_localFile, m_updateFolder + QLatin1Char('/') + part)) {
        failUpdate();
        return;
    }
    // Removed only once unpacked, so an empty map means that all parts are staged and sending may
    // begin.
    m_archives.remove(part);
    if (!m_archives.isEmpty()) {
        downloadNextArchive(m_target == Target::Receiver);
        return;
    }
    // The same hook starts the first transfer here and later ones on nextTransferDue.
    if (m_hooks.nextTransfer)
        m_hooks.nextTransfer();
}
