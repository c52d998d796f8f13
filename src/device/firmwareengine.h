#pragma once
#include "core/updatemanager.h"
#include "core/version.h"
#include "device/firmwaretransfer.h"
#include "device/firmwareupdate.h"

#include <QJsonArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class BaseDevice;
class Clock;
class DeviceHandler;
class LanguageManager;

// What one device family reads from a version file, what it is told, and how its parts go to the
// device. The families differ only here; FirmwareEngine reads nothing else of them.
struct FirmwareRules {
    // Which entry of a version file gives the tip.
    enum class Tell {
        FirstEntry,           // the file's first entry, even one for a newer application
        FirstOffer,           // the first entry that offers something
        FirstApplicableEntry, // the first entry for this application; none at all: "latest"
    };
    // What a device on Bluetooth with an update is told.
    enum class Ble { AsOthers, NeedWired, NeedWiredEachEntry };
    // The order the parts go to the device.
    enum class Sequence {
        SecondPartFirst, // "transparentcontrol", then "mastercontrol" after a pause
        ScreenFirst,     // "screencontrol", then the other two in the order the versions ask
    };

    // How an unreported current version (or application version) compares.
    Version::Empty empty = Version::Empty::ReadsZero;
    // A device check needs its main version; otherwise the second part's will do.
    bool deviceCheckNeedsMain = false;
    // The device's main firmware and stack are looked at only when it reports a main version.
    bool mainNeedsVersion = false;
    // Entries may name a light controller ("lightControlVersion") as the second part.
    bool lightControl = false;
    // Entries may name screen firmware ("ScreenVersion"), sent also to a device in restore mode.
    bool screen = false;
    // The leading "V" is dropped from the manager's own current versions (no change signal).
    bool stripStoredV = false;
    // An archive whose path is unusable stays offered (its download then fails the update).
    bool keepUnusableArchives = false;
    Tell tell = Tell::FirstEntry;
    Ble ble = Ble::AsOthers;
    // Wireless devices that may update without a cable (told "low version, device").
    QStringList wirelessUpdateNames;
    // A missing version file of a device on Bluetooth is expected: no tip.
    bool silentBleCheckFailure = false;
    Sequence sequence = Sequence::SecondPartFirst;
    // The master part is announced to the device first (prepareMasterUpdate); chip 16 has its own call.
    bool masterPrepare = false;
    // Update-log addresses carry the cache breaker.
    bool stampedLogs = true;
    // The log pop-up opens before its file is asked for.
    bool popupBeforeLog = false;

    static FirmwareRules keyboard();
    static FirmwareRules mouse();
    static FirmwareRules headset();
    static FirmwareRules station();
};

// What the engine reads and writes of the page it serves.
class FirmwareHost
{
public:
    // The current versions the device reported, as the page holds them.
    enum class Slot { Firmware, Transparent, Dongle, DongleTrans, Screen };

    virtual ~FirmwareHost() = default;
    virtual QString &versionSlot(Slot slot) = 0;
    virtual void setLastVersion(bool receiver, const QString &version) = 0;
    // The device's or receiver's folder on the firmware server.
    virtual QString firmwareFolder(bool receiver) const = 0;
    virtual QString updateDeviceName() const = 0;
    virtual bool updateIsWired() const = 0;
    virtual QString updateConnectType() const = 0;
    virtual int updateChipType() const = 0;
    // A wired device that still has to be plugged in for an update.
    virtual bool updateNeedsWire() const { return false; }
    virtual bool updateHasScreen() const { return false; }
    virtual bool updateIsRestore() const { return false; }
    // The light controller's product id for its transfer.
    virtual QString lightControllerPid() const { return QString(); }
    // The window scale of a log's headings.
    virtual double logScale(bool device) const
    {
        Q_UNUSED(device)
        return 1.0;
    }
    // "（" and "）" as the user's language writes them.
    virtual QString openBracket() const = 0;
    virtual QString closeBracket() const = 0;
};

// The firmware and receiver update of every device family: fetches the version file, offers what
// is newer through one tip, downloads and unpacks the archives ("stack", "app", "transparent",
// "screen" in this order) and sends the parts to the device one after another, reporting one
// progress over all of them. Also fetches the update logs, which share the downloader. What
// differs by family is in its FirmwareRules. Lives on the GUI thread; one download at a time.
// Nothing here waits in place: pauses are timers and unpacking runs on a pool thread, so a device
// that leaves or a session that ends meanwhile only drops what was still to come.
class FirmwareEngine : public QObject
{
    Q_OBJECT
public:
    enum class Tip { Last, Low, LowDevice, None, NeedWired };
    enum class Log { Device = 1, Receiver = 2 };
    // What the download in flight is.
    enum Stage {
        Idle = 0,
        VersionFile = 1,
        StackArchive = 2,
        AppArchive = 3,
        TransparentArchive = 4,
        ScreenArchive = 5
    };

    FirmwareEngine(const FirmwareRules &rules, FirmwareHost *host, BaseDevice *device, DeviceHandler *scanner,
                   LanguageManager *language, QObject *parent = nullptr);
    ~FirmwareEngine() override;

    // Fetches the version file of the device or its receiver; a tip follows. Drops what an earlier
    // check offered.
    void check(bool receiver);
    // Fetches, unpacks and sends what the last check offered; device scanning stays paused until
    // the update ends. receiverFiles: "stack" and "app" go under "/Dongle/".
    void downloadArchives(bool receiverFiles);
    // Fetches an update log; logAppended follows per release.
    void openLog(Log log);
    // The page (re)loaded: finished downloads are version files or archives again.
    void resetLogKind() { m_logKind = 0; }

    // What the pauses between steps run on; the system clock until set.
    void setClock(Clock &clock);
    // An archive is being unpacked.
    bool isUnpacking() const { return m_unpacking; }

    // Inspection for tests.
    QMap<QString, QString> archives() const { return m_archives; }
    bool hasArchives() const { return !m_archives.isEmpty(); }
    QString updateFolder() const { return m_updateFolder; }
    FirmwareTransferRunner *transfers() const { return m_transfers; }
    // Its downloadFinished comes after the engine has handled the download.
    UpdateManager *updater() const { return m_updater; }

    // The local files below the application's data folder.
    static QString dataPath(const QString &relative);
    // A light controller's version as shown: the high byte, ".", the low byte, each in lower-case
    // hexadecimal without leading zeros.
    static QString lightVersion(int version);

signals:
    void tip(FirmwareEngine::Tip tip);
    void progressNum(int num);
    void updateError();
    // The last part is installed: the device reports its new versions now.
    void updateFinished(bool receiver);
    void logCleared(FirmwareEngine::Log log);
    void logPopupOpened(FirmwareEngine::Log log);
    void logAppended(FirmwareEngine::Log log, const QString &text);
    // A download was ended for a reason the user should read (over its budget, a failed write).
    void downloadRefused(QString message);

private:
    void onDownloadFinished(bool success);
    void onVersionFileFailed();
    void onVersionFile();
    void readEntries(const QJsonArray &entries);
    bool tellOffer(bool receiver);
    QString current(FirmwareHost::Slot slot) const;
    bool newer(const QString &remote, const QString &current) const;
    void prepareUpdate();
    void onArchiveArrived(bool success);
    void onArchiveUnpacked(const QString &part, const QString &refusal);
    void dropRun();
    void failUpdate();
    void discardRunFiles();
    void onLogFile(bool success);
    // Sending (firmwaresend.cpp).
    void sendNextPart();
    void sendSecondPartFirst();
    void sendScreenFirst();
    bool newerThanLegacyReceiver() const;
    void beginTransfer(const QString &part, const QString &folder);
    bool deviceStayed();
    void sendMaster(const QString &folder, QVariantMap info, int chip);
    void sendLightOrTransparent(const QString &folder, const QVariantMap &info, int chip);
    void sendSecondPart(const QString &path, QVariantMap info, int kind);
    void sendStationPart(const QString &part, const QString &folder);

    const FirmwareRules m_rules;
    FirmwareHost *m_host;
    QPointer<BaseDevice> m_device;
    QPointer<LanguageManager> m_language;
    UpdateManager *m_updater;
    // The parts still to send ("mastercontrol", "transparentcontrol", "screencontrol"), the count,
    // the scan pause and the device's three update signals.
    FirmwareTransferRunner *m_transfers;

    QString m_localFile;
    QString m_updateFolder;
    // The version file and the archives the run fetched.
    QStringList m_runFiles;
    // Archive URLs by part.
    QMap<QString, QString> m_archives;
    int m_logKind = 0;
    int m_stage = Idle;
    // Counts the runs, so that an unpacking that ends after its run was dropped is ignored.
    quint64 m_run = 0;
    bool m_unpacking = false;
    bool m_receiver = false;
    bool m_masterUpdateFlag = false;
};

Q_DECLARE_METATYPE(FirmwareEngine::Tip)
Q_DECLARE_METATYPE(FirmwareEngine::Log)
