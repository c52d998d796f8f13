/*
 * Runs an update as a chain of downloads: version.json is compared with the host's version slots
 * and answered with a tip, then the offered archives are fetched one at a time and handed to
 * unpackArchive(). m_logKind and m_stage, set before a download starts, decide where its result
 * goes. m_downloadList holds the archives still to fetch and the runner the parts still to send. A
 * version check fills both, so it has to come before downloadFWUpgradeFile() or
 * downloadDongleUpgradeFile(), which do nothing with an empty list. Update logs use the same
 * downloader and m_downloadPath.
 */
#include "device/fwupdatemachine.h"

#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "core/serviceurls.h"
#include "core/updatemanager.h"
#include "core/version.h"
#include "device/devicehandler.h"
#include "device/devicelog.h"
#include "device/firmwaretransfer.h"
#include "device/firmwareupdate.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace
{

// m_stage is 0 when no step is due, 1 for the version file and the stage of a kArchives row, 2 to
// 5, for an archive.
constexpr int kStageVersionFile = 1;

// The archive kinds in the order they are fetched, with their stage and file name.
struct ArchiveKind {
    // The key of the archive in m_downloadList; file is the local name it is saved under in the
    // /fw or /Dongle folder.
    const char *kind;
    int stage;
    const char *file;
    const char *failedLine;
    const char *doneLine;
};

// The stage less 2 is also the index into the table of unpackedForStage(), so a row added or moved
// here needs the same change there.
const ArchiveKind kArchives[] = {
    {"stack", 2, "stack.zip", "Stack extraction failed!", "Stack extraction successful!"},
    {"app", 3, "app.zip", "APP extraction failed!", "APP extraction successful!"},
    {"transparent", 4, "transparent.zip", "transparent extraction failed!",
     "transparent extraction successful!"},
    {"screen", 5, "screen.zip", "screen extraction failed!", nullptr},
};

// Null for a stage outside the table, so a download that ends at stage 0 is not unpacked.
const ArchiveKind *archiveForStage(int stage)
{
    for (const ArchiveKind &a : kArchives) {
        if (a.stage == stage)
            return &a;
    }
    return nullptr;
}

QString entryText(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

bool has(const QJsonObject &entry, const char *key)
{
    return entry.contains(QLatin1String(key));
}

// Changes the referenced text itself, so the host's own copy loses every 'V' too: "V1.20" in a
// version slot is "1.20" from then on.
QString withoutV(QString &stored)
{
    stored.remove(QLatin1Char('V'));
    return stored;
}

// A part the device reports no version of reads 0, so its published version is offered.
bool newer(const QString &remote, const QString &current)
{
    return Version::isNewer(remote, current, Version::Empty::ReadsZero);
}

} // namespace

FwUpdateMachine::FwUpdateMachine(FwUpdateHost *host, BaseDevice *device, DeviceHandler *handler,
                                 LanguageManager *language, QObject *parent)
    : QObject(parent), m_host(host), m_device(device), m_handler(handler), m_language(language),
      m_downloader(new UpdateManager(this)), m_runner(new FirmwareTransferRunner(handler, this))
{
    // Tip and Log have to be registered for their signals to pass through queued connections.
    qRegisterMetaType<FwUpdateMachine::Tip>();
    qRegisterMetaType<FwUpdateMachine::Log>();
    // Connected before anyone can reach the downloader through downloader(). Qt calls directly
    // connected slots in connection order, so the machine has dealt with a download before an
    // outside listener hears of it.
    connect(m_downloader, &UpdateManager::downloadFinished, this, &FwUpdateMachine::onDownloadFinished);
    connect(m_downloader, &UpdateManager::downloadRefused, this, &FwUpdateMachine::downloadRefused);
    connect(m_runner, &FirmwareTransferRunner::progressNum, this, &FwUpdateMachine::progressNum);
    connect(m_runner, &FirmwareTransferRunner::updateError, this, &FwUpdateMachine::updateError);
    connect(m_runner, &FirmwareTransferRunner::nextTransferDue, this, &FwUpdateMachine::sendNextPart);
    // The flow set by the last version check tells listeners whose firmware was installed.
    connect(m_runner, &FirmwareTransferRunner::finished, this,
            [this] { emit updateFinished(m_receiverFlow); });
}

FwUpdateMachine::~FwUpdateMachine() = default;

void FwUpdateMachine::setWait(std::function<void(int)> wait)
{
    m_runner->setWait(std::move(wait));
}

QMap<QString, QString> FwUpdateMachine::partList() const
{
    return m_runner->pending();
}

QString FwUpdateMachine::dataPath(const QString &tail) const
{
    return ConfigEngine::appDataPath() + tail;
}

QString FwUpdateMachine::firmwareBase()
{
    return ServiceUrls::base(ServiceUrls::Service::Firmware);
}

// --- Version file -------------------------------------------------------------------------------

void FwUpdateMachine::getRemoteFWVersion()
{
    fetchVersionFile(false);
}

void FwUpdateMachine::getRemoteDongleVersion()
{
    fetchVersionFile(true);
}

// Removes an older copy of target and makes its folder; false when the copy stays.
static bool prepareTarget(const QString &target)
{
    return !Firmware::prepareLocalFile(target).isEmpty();
}

bool FwUpdateMachine::fetchVersionFile(bool receiver)
{
    const QString target =
        dataPath(receiver ? QStringLiteral("/Dongle/version.json") : QStringLiteral("/fw/version.json"));
    // Left before any field is touched, so an old copy that cannot be deleted leaves the state of
    // the previous flow as it was and starts no download.
    if (!prepareTarget(target))
        return false;
    m_receiverFlow = receiver;
    m_stage = kStageVersionFile;
    m_logKind = -1;
    m_downloadPath = target;
    const QString url = Firmware::versionFileAddress(firmwareBase(), receiver ? m_host->receiverName()
                                                                              : m_host->updateDeviceName());
    if (url.isEmpty()) {
        qCInfo(lcDevice) << "FwUpdateMachine: firmware service unavailable (no"
                         << ServiceUrls::variableName(ServiceUrls::Service::Firmware) << "set)";
        // Treated as a failed download, so the usual tip goes out. The method still returns true,
        // as false stands only for a target that could not be prepared.
        onFlowDownload(false);
        return true;
    }
    m_downloader->downloadFile(url, m_downloadPath, Budget::Input::VersionFile);
    return true;
}

void FwUpdateMachine::onDownloadFinished(bool success)
{
    // openLog() sets m_logKind to 1 or 2, and it stays so until the next version check or
    // resetLogKind(). Only with another value does m_stage count.
    if (m_logKind == 1 || m_logKind == 2)
        onLogDownload(static_cast<Log>(m_logKind), success);
    else
        onFlowDownload(success);
}

void FwUpdateMachine::onFlowDownload(bool success)
{
    if (!success) {
        if (m_stage == kStageVersionFile) {
            // A failed version check is answered with Tip::None, except for a station's own
            // firmware over ble, which gets no tip. A failed archive ends the whole run instead,
            // and at stage 0 nothing happens.
            const bool stationBle = m_host->family() == FwUpdateHost::Family::Station && !m_receiverFlow &&
                                    m_host->updateConnectType() == QLatin1String("ble");
            if (!stationBle)
                emit tip(Tip::None);
        } else if (m_stage != 0) {
            qCInfo(lcDevice) << "FwUpdateMachine: firmware archive not fetched";
            failRun();
        }
        return;
    }
    if (m_stage == kStageVersionFile)
        evaluateVersionFile();
    else if (archiveForStage(m_stage))
        unpackArchive();
}

// Walks the "Device" entries in file order, records the published versions, collects in
// m_downloadList what is newer than the host's slots and registers the matching parts with the
// runner. The first entry meant for this application normally decides the tip, and the connection
// decides whether later entries are read after an offer.
void FwUpdateMachine::evaluateVersionFile()
{
    using Slot = FwUpdateHost::Slot;
    const bool headset = m_host->family() == FwUpdateHost::Family::Headset;
    const bool receiver = m_receiverFlow;
    QString &main = m_host->versionSlot(receiver ? Slot::Dongle : Slot::Firmware);
    QString &trans = m_host->versionSlot(receiver ? Slot::DongleTrans : Slot::Transparent);

    // Without a current version there is nothing to compare with, so the check ends without a tip.
    // A headset may report only its transparent version; a station needs its firmware version and
    // a receiver its dongle version.
    const bool precondition = receiver ? !main.isEmpty() : (!main.isEmpty() || (headset && !trans.isEmpty()));
    if (!precondition) {
        if (headset && !receiver)
            qCInfo(lcDevice) << "curFwVersion and curTransParentVersion is empty";
        return;
    }

    // A run starts from what this check offers; a part left by a failed run is not resent.
    m_downloadList.clear();
    m_runner->clear();

    // A "Device" value that is not an array reads as an empty one, so the loop does not run and no
    // tip follows.
    const QJsonArray entries =
        Engine::readJson(m_downloadPath).object().value(QLatin1String("Device")).toArray();
    const QString name = receiver ? m_host->receiverName() : m_host->updateDeviceName();
    // Built when its entry is read, each with its own cache breaker; a path leaving the folder is none.
    auto archive = [&](const QJsonObject &entry, const char *urlKey) {
        return Firmware::archiveAddress(firmwareBase(), name, entryText(entry, urlKey));
    };

    bool first = true;
    bool told = false;
    auto say = [&](Tip t) {
        told = true;
        emit tip(t);
    };
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const bool isFirst = first;
        first = false;
        // SoftVersion is a bound the application has to be above: application 1.5 reads an entry
        // with 1.4 and passes over one with 1.6. A skipped entry hands its first place on, so the
        // next one can still give the tip.
        if (has(entry, "SoftVersion") &&
            !newer(QStringLiteral(AppVersion), entryText(entry, "SoftVersion"))) {
            if (isFirst)
                first = true;
            continue;
        }
        const QString firmware = entryText(entry, "FirmwareVersion");
        QString transparent;
        bool transparentRead = false;
        if (has(entry, "FirmwareVersion")) {
            m_host->setLastVersion(receiver, firmware);
            if (newer(firmware, withoutV(main)))
                m_downloadList.insert(QStringLiteral("app"), archive(entry, "FirmwareURL"));
        }
        // The stack has no version slot of its own and is measured against the same slot as the
        // app archive.
        if (has(entry, "StackVersion") && newer(entryText(entry, "StackVersion"), withoutV(main)))
            m_downloadList.insert(QStringLiteral("stack"), archive(entry, "StackURL"));
        // A headset or station that reports no transparent version is not offered one. A receiver
        // is, as newer() reads its empty slot as 0.
        if (has(entry, "TransparentVersion") && (receiver || !withoutV(trans).isEmpty())) {
            transparent = entryText(entry, "TransparentVersion");
            transparentRead = true;
            m_host->setLastVersion(receiver, firmware + QLatin1Char('-') + transparent);
            if (newer(transparent, withoutV(trans)))
                m_downloadList.insert(QStringLiteral("transparent"), archive(entry, "TransparentURL"));
        }
        if (!headset && has(entry, "ScreenVersion") && m_host->updateHasScreen()) {
            const QString screen = entryText(entry, "ScreenVersion");
            // Keeps the place of a part that was not read: firmware 1.2, transparent 3.4 and
            // screen 5.6 give "1.2-3.4-5.6", and without the transparent part "1.2--5.6".
            m_host->setLastVersion(receiver, firmware + QLatin1Char('-') +
                                                 (transparentRead ? transparent : QString()) +
                                                 QLatin1Char('-') + screen);
            QString &current = m_host->versionSlot(Slot::Screen);
            // In restore mode the station's screen archive is offered even when its version is not
            // newer.
            if (newer(screen, withoutV(current)) || (!receiver && m_host->updateIsRestore()))
                m_downloadList.insert(QStringLiteral("screen"), archive(entry, "ScreenURL"));
        }

        // The list is not cleared between entries, so empty means that no entry up to here had
        // something newer. Stage 0 then leaves onFlowDownload() nothing to do.
        if (m_downloadList.isEmpty()) {
            m_stage = 0;
            if (isFirst)
                say(Tip::Last);
            continue;
        }

        m_stagingFolder = dataPath(receiver ? QStringLiteral("/Dongle/firmwareUpgrade")
                                            : QStringLiteral("/fw/firmwareUpgrade"));
        // The stack and app archives are sent together as one part. The staging folder is emptied
        // here, before an archive is fetched, because unpackArchive() later puts each archive into
        // a subfolder of it.
        if (m_downloadList.contains(QStringLiteral("app")) ||
            m_downloadList.contains(QStringLiteral("stack"))) {
            resetStaging();
            m_runner->addPending(QStringLiteral("mastercontrol"), m_stagingFolder);
        }
        if (m_downloadList.contains(QStringLiteral("transparent"))) {
            resetStaging();
            m_runner->addPending(QStringLiteral("transparentcontrol"), m_stagingFolder);
        }
        if (!headset && m_downloadList.contains(QStringLiteral("screen"))) {
            resetStaging();
            m_runner->addPending(QStringLiteral("screencontrol"), m_stagingFolder);
        }
        m_runner->startCounting();
        // Later entries can add archives and parts but give no tip.
        if (!isFirst)
            continue;

        if (receiver) {
            say(Tip::Low);
        } else if (headset) {
            if (m_host->updateIsWired()) {
                say(Tip::Low);
            } else {
                // Without a cable the walk ends here: two device names get Tip::LowDevice, the
                // others are asked for a cable.
                const QString device = m_host->updateDeviceName();
                const bool zw = device == QLatin1String("ZW5") || device == QLatin1String("ZW1");
                say(zw ? Tip::LowDevice : Tip::NeedWired);
                return;
            }
        } else if (!m_host->updateIsWired()) {
            say(Tip::NeedWired);
            return;
        } else if (m_host->updateConnectType() == QLatin1String("ble")) {
            say(Tip::NeedWired);
            // The next entry counts as first again and gives a tip of its own.
            first = true;
        } else {
            say(Tip::Low);
        }
    }
    // Every entry was for a newer application: nothing here is for this one.
    if (!told && !entries.isEmpty()) {
        // told stays false only when every entry was skipped for its SoftVersion, since the first
        // one read gives a tip whether or not it offers something.
        m_stage = 0;
        emit tip(Tip::Last);
    }
}

// --- Archives -----------------------------------------------------------------------------------

void FwUpdateMachine::downloadFWUpgradeFile()
{
    fetchNextArchive(false);
}

void FwUpdateMachine::downloadDongleUpgradeFile()
{
    fetchNextArchive(true);
}

// Starts the first archive of the table that is still in m_downloadList and returns. When it has
// arrived, unpackArchive() removes its kind and calls this again: with stack and transparent
// offered, stack.zip comes first and transparent.zip on the second call.
void FwUpdateMachine::fetchNextArchive(bool receiverPaths)
{
    for (const ArchiveKind &a : kArchives) {
        const QString kind = QLatin1String(a.kind);
        if (!m_downloadList.contains(kind))
            continue;
        m_stage = a.stage;
        // The receiver's stack and application archives have their own folder; the others are shared.
        const bool ownFolder = receiverPaths && (a.stage == 2 || a.stage == 3);
        m_downloadPath = dataPath((ownFolder ? QStringLiteral("/Dongle/") : QStringLiteral("/fw/")) +
                                  QLatin1String(a.file));
        if (!prepareTarget(m_downloadPath)) {
            failRun();
            return;
        }
        const QString url = m_downloadList.value(kind);
        // archiveAddress() gives an empty address for a path it refuses. As m_stage already names
        // this archive, the failed result ends the whole run through failRun().
        if (url.isEmpty()) {
            onFlowDownload(false);
            return;
        }
        m_downloader->downloadFile(url, m_downloadPath);
        return;
    }
}

// Empties the staging folder of the run; only the two firmware folders below the data folder qualify.
bool FwUpdateMachine::resetStaging()
{
    return Firmware::resetStagingFolder(ConfigEngine::appDataPath(),
                                        m_receiverFlow ? QStringLiteral("/Dongle/firmwareUpgrade")
                                                       : QStringLiteral("/fw/firmwareUpgrade"));
}

// A run that cannot go on: the scan runs again, nothing of it stays pending, the pop-up learns it.
void FwUpdateMachine::failRun()
{
    // Clearing the list keeps a later download call from going on with the rest of the failed run;
    // a new version check has to fill it again.
    m_downloadList.clear();
    m_runner->fail();
}

// --- Logs ---------------------------------------------------------------------------------------

void FwUpdateMachine::openLog(Log log)
{
    const bool headset = m_host->family() == FwUpdateHost::Family::Headset;
    emit logCleared(log);
    // A headset's pop-up opens before the file is prepared, a station's after the download is
    // asked for. Both open even when no log can be fetched; the text comes separately through
    // logAppended().
    if (headset)
        emit logPopupOpened(log);
    const bool device = log == Log::Device;
    const QString target = dataPath(device ? QStringLiteral("/fw/firmware_update_log.json")
                                           : QStringLiteral("/Dongle/dongle_update_log.json"));
    if (prepareTarget(target)) {
        m_downloadPath = target;
        // Sends the finished download to onLogDownload() while m_stage keeps its value. The number
        // is that of the Log enum, which onDownloadFinished() casts back.
        m_logKind = static_cast<int>(log);
        // The station's logs go without the cache breaker.
        const QString url = Firmware::address(
            firmwareBase(), device ? m_host->updateDeviceName() : m_host->receiverName(),
            device ? QStringLiteral("firmware_update_log.json") : QStringLiteral("dongle_update_log.json"),
            headset);
        if (url.isEmpty())
            qCInfo(lcDevice) << "FwUpdateMachine: firmware service unavailable; no update log";
        else
            m_downloader->downloadFile(url, m_downloadPath, Budget::Input::VersionFile);
    }
    if (!headset)
        emit logPopupOpened(log);
}

void FwUpdateMachine::onLogDownload(Log log, bool success)
{
    // A failed log download gives no tip; the pop-up stays without text.
    if (!success)
        return;
    // The language manager is held by a QPointer and may be gone; the language name is then empty.
    const QString language = m_language ? m_language->optLanguageName() : QString();
    const QStringList pieces = Firmware::logPieces(m_downloadPath, language, Firmware::logHeadingStart(1.0),
                                                   m_host->openBracket(), m_host->closeBracket());
    for (const QString &piece : pieces)
        emit logAppended(log, piece);
}
