/*
 * Runs a firmware update from the version file to the transfer, for a device or its receiver.
 * check downloads the version file, readEntries collects the addresses of newer parts in
 * m_archives and tells the user by a tip, and downloadArchives then fetches and unpacks one
 * archive at a time until none is left and sendNextPart takes over. One UpdateManager serves every
 * download, so m_stage and m_logKind decide where its answer goes, while m_run marks answers of a
 * dropped run. FirmwareRules holds what differs between device families, and the host supplies
 * versions, folders and connection facts.
 */
#include "device/firmwareengine.h"

#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "core/offthread.h"
#include "core/serviceurls.h"
#include "core/updatemanager.h"
#include "device/devicelog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// The archives in the order they are fetched; their stage is StackArchive + index.
const QStringList kArchiveOrder{QStringLiteral("stack"), QStringLiteral("app"), QStringLiteral("transparent"),
                                QStringLiteral("screen")};

QString entryText(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

bool has(const QJsonObject &entry, const char *key)
{
    return entry.contains(QLatin1String(key));
}

QString firmwareBase()
{
    return ServiceUrls::base(ServiceUrls::Service::Firmware);
}
} // namespace

// Formats the two low bytes as hexadecimal, high byte first and without padding: 291 is 0x0123 and
// gives "1.23", 261 is 0x0105 and gives "1.5". Higher bits are ignored.
QString FirmwareEngine::lightVersion(int version)
{
    return QString::number((version >> 8) & 0xff, 16) + QLatin1Char('.') +
           QString::number(version & 0xff, 16);
}

// Like the other families, starts from the defaults and sets only what differs. lightControl makes
// readEntries look at lightControlVersion, for the device and not for its receiver.
FirmwareRules FirmwareRules::keyboard()
{
    FirmwareRules rules;
    rules.empty = Version::Empty::NeverOlder;
    rules.lightControl = true;
    return rules;
}

// Without a stored firmware version the entry's main and stack parts are ignored. FirstOffer gives
// the update tip at the first entry that leaves something to install, and a Bluetooth connection
// asks for the cable instead.
FirmwareRules FirmwareRules::mouse()
{
    FirmwareRules rules;
    rules.mainNeedsVersion = true;
    rules.tell = Tell::FirstOffer;
    rules.ble = Ble::NeedWired;
    rules.silentBleCheckFailure = true;
    rules.sequence = Sequence::ScreenFirst;
    rules.stampedLogs = false;
    return rules;
}

// Stored versions lose their V in the host itself, and a part with an unusable address stays on
// offer, so the download step fails visibly instead of leaving it out. The two listed names get
// the LowDevice tip where other unwired devices are told to connect the cable.
FirmwareRules FirmwareRules::headset()
{
    FirmwareRules rules;
    rules.stripStoredV = true;
    rules.keepUnusableArchives = true;
    rules.tell = Tell::FirstApplicableEntry;
    rules.wirelessUpdateNames = QStringList{QStringLiteral("ZW5"), QStringLiteral("ZW1")};
    rules.masterPrepare = true;
    rules.popupBeforeLog = true;
    return rules;
}

// Here a transparent version alone does not make the device known; the main version is required.
// Screen parts are considered, and over Bluetooth the request for a cable is repeated for each
// applicable entry.
FirmwareRules FirmwareRules::station()
{
    FirmwareRules rules;
    rules.deviceCheckNeedsMain = true;
    rules.screen = true;
    rules.stripStoredV = true;
    rules.keepUnusableArchives = true;
    rules.tell = Tell::FirstApplicableEntry;
    rules.ble = Ble::NeedWiredEachEntry;
    rules.silentBleCheckFailure = true;
    rules.sequence = Sequence::ScreenFirst;
    rules.stampedLogs = false;
    return rules;
}

FirmwareEngine::FirmwareEngine(const FirmwareRules &rules, FirmwareHost *host, BaseDevice *device,
                               DeviceHandler *scanner, LanguageManager *language, QObject *parent)
    : QObject(parent), m_rules(rules), m_host(host), m_device(device), m_language(language),
      m_updater(new UpdateManager(this)), m_transfers(new FirmwareTransferRunner(scanner, this))
{
    qRegisterMetaType<FirmwareEngine::Tip>();
    qRegisterMetaType<FirmwareEngine::Log>();
    connect(m_updater, &UpdateManager::downloadFinished, this, &FirmwareEngine::onDownloadFinished);
    connect(m_updater, &UpdateManager::downloadRefused, this, &FirmwareEngine::downloadRefused);
    connect(m_transfers, &FirmwareTransferRunner::progressNum, this, &FirmwareEngine::progressNum);
    // The order matters: discardRunFiles looks at m_unpacking to decide whether the staging folder
    // may go, and dropRun clears that flag. The signal comes last, so its listeners find the
    // engine idle and may start a new check.
    connect(m_transfers, &FirmwareTransferRunner::updateError, this, [this] {
        discardRunFiles();
        dropRun();
        m_stage = Idle;
        m_archives.clear();
        emit updateError();
    });
    connect(m_transfers, &FirmwareTransferRunner::nextTransferDue, this, &FirmwareEngine::sendNextPart);
    connect(m_transfers, &FirmwareTransferRunner::finished, this,
            [this] { emit updateFinished(m_receiver); });
}

FirmwareEngine::~FirmwareEngine() = default;

void FirmwareEngine::setClock(Clock &clock)
{
    m_transfers->setClock(clock);
}

QString FirmwareEngine::dataPath(const QString &relative)
{
    return ConfigEngine::appDataPath() + relative;
}

// With stripStoredV the V is removed from the host's own slot through the reference; otherwise
// only from a copy. Either way "V1.02" is returned as "1.02".
QString FirmwareEngine::current(FirmwareHost::Slot slot) const
{
    QString &stored = m_host->versionSlot(slot);
    if (m_rules.stripStoredV)
        return stored.remove(QLatin1Char('V'));
    return QString(stored).remove(QLatin1Char('V'));
}

bool FirmwareEngine::newer(const QString &remote, const QString &current) const
{
    return Version::isNewer(remote, current, m_rules.empty);
}

// --- Version file -------------------------------------------------------------------------------

void FirmwareEngine::check(bool receiver)
{
    // When the local file cannot be prepared the check ends here, before the state of an earlier
    // run is touched.
    const QString path = Firmware::prepareLocalFile(
        dataPath(receiver ? QStringLiteral("/Dongle/version.json") : QStringLiteral("/fw/version.json")));
    if (path.isEmpty())
        return;
    // A check starts a new update: nothing of an earlier one may be sent to the device.
    m_archives.clear();
    m_transfers->clear();
    dropRun();
    m_receiver = receiver;
    m_stage = VersionFile;
    m_logKind = 0;
    m_localFile = path;
    m_runFiles = QStringList{path};
    const QString url = Firmware::versionFileAddress(firmwareBase(), m_host->firmwareFolder(receiver));
    if (url.isEmpty()) {
        qCInfo(lcDevice) << "FirmwareEngine: firmware service unavailable (no"
                         << ServiceUrls::variableName(ServiceUrls::Service::Firmware) << "set, or no folder)";
        onVersionFileFailed();
        return;
    }
    m_updater->downloadFile(url, path, Budget::Input::VersionFile);
}

// The download signal does not say which file ended, so the state set when the fetch began does: a
// log kind other than 0 comes first, then the version file, then the archives.
void FirmwareEngine::onDownloadFinished(bool success)
{
    if (m_logKind != 0)
        onLogFile(success);
    else if (m_stage == VersionFile)
        success ? onVersionFile() : onVersionFileFailed();
    else
        onArchiveArrived(success);
}

void FirmwareEngine::onVersionFileFailed()
{
    m_stage = Idle;
    // Over Bluetooth some families expect no version file: not worth a message.
    if (m_rules.silentBleCheckFailure && !m_receiver && m_host->updateConnectType() == QLatin1String("ble"))
        return;
    emit tip(Tip::None);
}

void FirmwareEngine::onVersionFile()
{
    using Slot = FirmwareHost::Slot;
    const QString main = m_host->versionSlot(m_receiver ? Slot::Dongle : Slot::Firmware);
    const QString second = m_host->versionSlot(m_receiver ? Slot::DongleTrans : Slot::Transparent);
    // A receiver needs its main version. A device may also be known by its transparent version
    // alone, unless the family requires the main one; with neither there is nothing to compare the
    // file with.
    const bool known = m_receiver ? !main.isEmpty()
                                  : !main.isEmpty() || (!m_rules.deviceCheckNeedsMain && !second.isEmpty());
    if (!known) {
        if (!m_receiver)
            qCInfo(lcDevice) << "curFwVersion and curTransParentVersion is empty";
        return;
    }
    // A run starts from what this check offers; a part left by a failed run is not resent.
    m_archives.clear();
    m_transfers->clear();
    QFile file(m_localFile);
    const QJsonArray entries =
        file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("Device")).toArray()
            : QJsonArray();
    if (entries.isEmpty()) {
        qCInfo(lcDevice) << "FirmwareEngine: the version file names no firmware";
        return;
    }
    readEntries(entries);
}

void FirmwareEngine::readEntries(const QJsonArray &entries)
{
    using Slot = FirmwareHost::Slot;
    const bool receiver = m_receiver;
    const QString folder = m_host->firmwareFolder(receiver);
    const QString base = firmwareBase();
    const QString main = current(receiver ? Slot::Dongle : Slot::Firmware);
    const QString second = current(receiver ? Slot::DongleTrans : Slot::Transparent);
    // Records one part's address. A later entry offering the same part replaces it, so the last
    // newer one read is downloaded. With keepUnusableArchives even an empty address is stored,
    // which downloadArchives then treats as a failure.
    auto offer = [&](const QString &part, const QJsonObject &entry, const char *urlKey) {
        const QString url = Firmware::archiveAddress(base, folder, entryText(entry, urlKey));
        if (url.isEmpty()) {
            qCInfo(lcDevice) << "FirmwareEngine: unusable archive path" << entryText(entry, urlKey);
            if (!m_rules.keepUnusableArchives)
                return;
        }
        m_archives.insert(part, url);
    };

    bool first = true;
    bool told = false;
    bool offered = false;
    auto say = [&](Tip t) {
        told = true;
        emit tip(t);
    };
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const bool applies =
            !has(entry, "SoftVersion") || newer(QStringLiteral(AppVersion), entryText(entry, "SoftVersion"));
        // "First" means index 0, or for FirstApplicableEntry the first entry this application may
        // use: if entry 0 needs a newer application, entry 1 takes its place.
        bool isFirst = i == 0;
        if (m_rules.tell == FirmwareRules::Tell::FirstApplicableEntry) {
            if (!applies)
                continue;
            isFirst = first;
            first = false;
        }
        if (applies) {
            // Some families look at the device's main parts only when it reports a main version.
            const bool mainKnown =
                receiver || !m_rules.mainNeedsVersion || !m_host->versionSlot(Slot::Firmware).isEmpty();
            const QString firmware = mainKnown ? entryText(entry, "FirmwareVersion") : QString();
            if (mainKnown && has(entry, "FirmwareVersion")) {
                m_host->setLastVersion(receiver, firmware);
                if (newer(firmware, main))
                    offer(QStringLiteral("app"), entry, "FirmwareURL");
            }
            if (mainKnown && has(entry, "StackVersion") && newer(entryText(entry, "StackVersion"), main))
                offer(QStringLiteral("stack"), entry, "StackURL");
            if (!receiver && m_rules.lightControl && has(entry, "lightControlVersion")) {
                // The comparison uses the number as written in the file, the version shown its
                // hexadecimal form: firmware "1.10" with light version "291" is shown as
                // "1.10-1.23".
                const QString light = entryText(entry, "lightControlVersion");
                m_host->setLastVersion(false, firmware + QLatin1Char('-') + lightVersion(light.toInt()));
                if (!second.isEmpty() && newer(light, second))
                    offer(QStringLiteral("transparent"), entry, "lightControlURL");
            }
            QString transparent;
            // A device that reports no second version is not offered this part, while a receiver
            // is compared in any case.
            if (has(entry, "TransparentVersion") && (receiver || !second.isEmpty())) {
                transparent = entryText(entry, "TransparentVersion");
                m_host->setLastVersion(receiver, firmware + QLatin1Char('-') + transparent);
                if (newer(transparent, second))
                    offer(QStringLiteral("transparent"), entry, "TransparentURL");
            }
            if (m_rules.screen && has(entry, "ScreenVersion") && m_host->updateHasScreen()) {
                const QString screen = entryText(entry, "ScreenVersion");
                m_host->setLastVersion(receiver,
                                       firmware + QLatin1Char('-') + transparent + QLatin1Char('-') + screen);
                // A restore offers the device's screen part even when it is not newer.
                if (newer(screen, current(Slot::Screen)) || (!receiver && m_host->updateIsRestore()))
                    offer(QStringLiteral("screen"), entry, "ScreenURL");
            }
        }

        // m_archives gathers parts over all entries, so empty means nothing newer was found so
        // far. The tip is given for the first entry only; later ones may still offer something.
        if (m_archives.isEmpty()) {
            m_stage = Idle;
            if (isFirst)
                say(Tip::Last);
            continue;
        }
        // Runs again for each further entry, since that may have added a part; the pending
        // transfers are rebuilt from the whole of m_archives, so none is doubled.
        prepareUpdate();
        // With FirstOffer the tip is given once, wherever the offer turns up: if entry 0 has
        // nothing and entry 1 has something, entry 1 still speaks. Otherwise only the first entry
        // does.
        if (m_rules.tell == FirmwareRules::Tell::FirstOffer ? offered : !isFirst)
            continue;
        offered = true;
        if (receiver) {
            say(Tip::Low);
        } else if (!m_host->updateIsWired() || m_host->updateNeedsWire()) {
            // Without the required cable the reading stops after this tip, so later entries are
            // not looked at.
            say(m_rules.wirelessUpdateNames.contains(m_host->updateDeviceName()) ? Tip::LowDevice
                                                                                 : Tip::NeedWired);
            return;
        } else if (m_rules.ble != FirmwareRules::Ble::AsOthers &&
                   m_host->updateConnectType() == QLatin1String("ble")) {
            say(Tip::NeedWired);
            // Setting first again makes the next applicable entry count as the first, so it gives
            // its own tip.
            if (m_rules.ble == FirmwareRules::Ble::NeedWiredEachEntry)
                first = true;
        } else {
            say(Tip::Low);
        }
    }
    // Every entry was for a newer application: nothing here is for this one.
    if (m_rules.tell == FirmwareRules::Tell::FirstApplicableEntry && !told) {
        m_stage = Idle;
        emit tip(Tip::Last);
    }
}

// The staging folder of the target made empty, the pending transfers and their count set.
void FirmwareEngine::prepareUpdate()
{
    const QString relative =
        m_receiver ? QStringLiteral("/Dongle/firmwareUpgrade") : QStringLiteral("/fw/firmwareUpgrade");
    m_updateFolder = dataPath(relative);
    m_transfers->clear();
    const bool master =
        m_archives.contains(QStringLiteral("app")) || m_archives.contains(QStringLiteral("stack"));
    const bool second = m_archives.contains(QStringLiteral("transparent"));
    const bool screen = m_archives.contains(QStringLiteral("screen"));
    // An empty m_updateFolder records that staging failed; onArchiveArrived then fails the run
    // instead of unpacking.
    if ((master || second || screen) &&
        !Firmware::resetStagingFolder(ConfigEngine::appDataPath(), relative)) {
        m_updateFolder.clear();
        return;
    }
    // The stack and application archives share one transfer, so having both adds a single
    // "mastercontrol". The count starts after all parts are added.
    if (master)
        m_transfers->addPending(QStringLiteral("mastercontrol"), m_updateFolder);
    if (second)
        m_transfers->addPending(QStringLiteral("transparentcontrol"), m_updateFolder);
    if (screen)
        m_transfers->addPending(QStringLiteral("screencontrol"), m_updateFolder);
    m_transfers->startCounting();
}

// --- Archives -----------------------------------------------------------------------------------

void FirmwareEngine::downloadArchives(bool receiverFiles)
{
    // A second call during unpacking does nothing; onArchiveUnpacked clears the flag before it
    // asks for the next archive.
    if (m_unpacking)
        return;
    if (!m_archives.isEmpty() && !m_transfers->scanningPaused()) {
        qCInfo(lcDevice) << "FirmwareEngine: device scanning paused for the update";
        m_transfers->pauseScanning();
    }
    // Starts the first archive still wanted and returns; the rest follow as each one is unpacked.
    // With "app" and "screen" on offer, "app" has index 1 and stage StackArchive + 1, and "screen"
    // is fetched on the next call.
    for (int i = 0; i < kArchiveOrder.size(); ++i) {
        const QString &part = kArchiveOrder.at(i);
        if (!m_archives.contains(part))
            continue;
        m_stage = StackArchive + i;
        // The receiver's stack and application archives have their own folder; the others are shared.
        const bool ownFolder =
            receiverFiles && (part == QLatin1String("stack") || part == QLatin1String("app"));
        m_localFile = dataPath((ownFolder ? QStringLiteral("/Dongle/") : QStringLiteral("/fw/")) + part +
                               QStringLiteral(".zip"));
        const QString url = m_archives.value(part);
        m_runFiles.append(m_localFile);
        if (Firmware::prepareLocalFile(m_localFile).isEmpty() || url.isEmpty()) {
            qCInfo(lcDevice) << "FirmwareEngine: firmware archive not fetched" << part;
            failUpdate();
            return;
        }
        m_updater->downloadFile(url, m_localFile);
        return;
    }
}

void FirmwareEngine::onArchiveArrived(bool success)
{
    if (m_stage < StackArchive || m_stage > ScreenArchive)
        return;
    const QString part = kArchiveOrder.at(m_stage - StackArchive);
    if (!success) {
        qCInfo(lcDevice) << "FirmwareEngine: firmware archive not fetched" << part;
        failUpdate();
        return;
    }
    if (m_updateFolder.isEmpty()) {
        failUpdate();
        return;
    }
    // Archives may be large: unpacked on a pool thread while the window goes on. The answer is
    // dropped when this engine is gone or its run was dropped meanwhile.
    m_unpacking = true;
    // The worker gets copies of the paths, so it does not touch members that change meanwhile. If
    // a new check raises m_run from 4 to 5, the answer carrying 4 is ignored.
    const quint64 run = m_run;
    const QString zip = m_localFile;
    const QString target = m_updateFolder + QLatin1Char('/') + part;
    runOffThread(
        this, [part, zip, target] { return Firmware::unpackPart(part, zip, target); },
        [this, run, part](const QString &refusal) {
            if (m_run == run)
                onArchiveUnpacked(part, refusal);
        });
}

void FirmwareEngine::onArchiveUnpacked(const QString &part, const QString &refusal)
{
    m_unpacking = false;
    if (!refusal.isEmpty()) {
        // The progress pop-up's failure line says why.
        emit downloadRefused(refusal);
        failUpdate();
        return;
    }
    // Only an unpacked part leaves the list, so an empty list means that every archive is ready
    // and sending can begin.
    m_archives.remove(part);
    if (!m_archives.isEmpty()) {
        downloadArchives(m_receiver);
        return;
    }
    if (m_rules.masterPrepare && part == QLatin1String("app"))
        m_masterUpdateFlag = !m_receiver;
    sendNextPart();
}

// An unpacking still under way belongs to the dropped run: its end is ignored.
void FirmwareEngine::dropRun()
{
    // Clearing the flag as well lets a new run download at once, although the old worker may still
    // be busy.
    ++m_run;
    m_unpacking = false;
}

// A run that cannot go on: scanning resumes, nothing of it stays pending, the pop-up learns it.
void FirmwareEngine::failUpdate()
{
    m_transfers->fail();
}

// A failed run leaves nothing of itself: neither the version file that offered it, nor its archives,
// nor what was unpacked of them; the update logs stay. An unpacking still under way finishes into the
// staging folder, which the next update empties.
void FirmwareEngine::discardRunFiles()
{
    for (const QString &file : qAsConst(m_runFiles))
        QFile::remove(file);
    m_runFiles.clear();
    if (!m_unpacking && !m_updateFolder.isEmpty()) {
        const QString relative =
            m_receiver ? QStringLiteral("/Dongle/firmwareUpgrade") : QStringLiteral("/fw/firmwareUpgrade");
        Firmware::removeStagingFolder(ConfigEngine::appDataPath(), relative);
    }
}

// --- Logs ---------------------------------------------------------------------------------------

void FirmwareEngine::openLog(Log log)
{
    emit logCleared(log);
    // The family decides whether the pop-up opens before the fetch starts or after; it opens once
    // either way, even when no log can be fetched.
    if (m_rules.popupBeforeLog)
        emit logPopupOpened(log);
    const bool device = log == Log::Device;
    const QString file =
        device ? QStringLiteral("firmware_update_log.json") : QStringLiteral("dongle_update_log.json");
    const QString path = Firmware::prepareLocalFile(
        dataPath((device ? QStringLiteral("/fw/") : QStringLiteral("/Dongle/")) + file));
    if (!path.isEmpty()) {
        m_logKind = static_cast<int>(log);
        m_localFile = path;
        const QString url =
            Firmware::address(firmwareBase(), m_host->firmwareFolder(!device), file, m_rules.stampedLogs);
        if (url.isEmpty())
            qCInfo(lcDevice) << "FirmwareEngine: firmware service unavailable; no update log";
        else
            m_updater->downloadFile(url, path, Budget::Input::VersionFile);
    }
    if (!m_rules.popupBeforeLog)
        emit logPopupOpened(log);
}

void FirmwareEngine::onLogFile(bool success)
{
    // The log was already cleared in openLog, so a failed download adds nothing to it.
    if (!success)
        return;
    const Log log = static_cast<Log>(m_logKind);
    const QString language = m_language ? m_language->optLanguageName() : QString();
    const QString heading = Firmware::logHeadingStart(m_host->logScale(log == Log::Device));
    const QStringList pieces =
        Firmware::logPieces(m_localFile, language, heading, m_host->openBracket(), m_host->closeBracket());
    for (const QString &piece : pieces)
        emit logAppended(log, piece);
}
