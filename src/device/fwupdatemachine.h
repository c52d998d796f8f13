#pragma once
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class BaseDevice;
class DeviceHandler;
class FirmwareTransferRunner;
class LanguageManager;
class UpdateManager;

// What the update machine reads and writes of the headset or station settings manager it serves.
class FwUpdateHost
{
public:
    enum class Family { Headset, Station };
    // The current versions the device reported, as the manager holds them.
    enum class Slot { Firmware, Transparent, Dongle, DongleTrans, Screen };

    virtual ~FwUpdateHost() = default;
    virtual Family family() const = 0;
    virtual QString updateDeviceName() const = 0;
    virtual QString receiverName() const = 0;
    virtual bool updateIsWired() const = 0;
    virtual QString updateConnectType() const = 0;
    virtual int updateChipType() const = 0;
    virtual bool updateHasScreen() const { return false; }
    virtual bool updateIsRestore() const { return false; }
    // The stored text itself: the machine drops a leading "V" in place, without a change signal.
    virtual QString &versionSlot(Slot slot) = 0;
    virtual void setLastVersion(bool receiver, const QString &version) = 0;
    // "（" and "）" as the manager's translator gives them.
    virtual QString openBracket() const = 0;
    virtual QString closeBracket() const = 0;
};

// The firmware and receiver update of a headset or station: fetches the version file, offers what
// is newer through one tip, downloads and unpacks the archives and sends the parts to the device
// one after another, reporting one progress over all of them. Also fetches the update logs, which
// share the downloader. Lives on the GUI thread.
class FwUpdateMachine : public QObject
{
    Q_OBJECT
public:
    enum class Tip { Last, Low, LowDevice, None, NeedWired };
    enum class Log { Device = 1, Receiver = 2 };

    FwUpdateMachine(FwUpdateHost *host, BaseDevice *device, DeviceHandler *handler, LanguageManager *language,
                    QObject *parent = nullptr);
    ~FwUpdateMachine() override;

    void getRemoteFWVersion();
    void getRemoteDongleVersion();
    void downloadFWUpgradeFile();
    void downloadDongleUpgradeFile();
    void openLog(Log log);
    // The page (re)loaded: finished downloads are version files or archives again.
    void resetLogKind() { m_logKind = -1; }

    // The pauses between steps; tests put a recorder in place (null: the real pauses).
    void setWait(std::function<void(int ms)> wait);

    // Inspection for tests.
    QMap<QString, QString> downloadList() const { return m_downloadList; }
    QMap<QString, QString> partList() const;
    // Its downloadFinished comes after the machine has handled the download.
    UpdateManager *downloader() const { return m_downloader; }

signals:
    void tip(FwUpdateMachine::Tip tip);
    void progressNum(int num);
    void updateError();
    // The last part is installed: the device reports its new versions now. receiver: it was the
    // receiver's firmware.
    void updateFinished(bool receiver);
    void logCleared(FwUpdateMachine::Log log);
    void logPopupOpened(FwUpdateMachine::Log log);
    void logAppended(FwUpdateMachine::Log log, const QString &text);
    // A download was ended for a reason the user should read (over its budget, a failed write).
    void downloadRefused(QString message);

private:
    void onDownloadFinished(bool success);
    void onFlowDownload(bool success);
    void onLogDownload(Log log, bool success);
    bool fetchVersionFile(bool receiver);
    void evaluateVersionFile();
    void fetchNextArchive(bool receiverPaths);
    void unpackArchive();
    void sendNextPart();
    void sendHeadsetPart(const QString &part);
    void sendStationPart(const QString &part);
    bool stationNewOrder() const;
    void failRun();
    bool resetStaging();
    static QString firmwareBase();
    QString dataPath(const QString &tail) const;

    FwUpdateHost *m_host;
    QPointer<BaseDevice> m_device;
    QPointer<DeviceHandler> m_handler;
    QPointer<LanguageManager> m_language;
    UpdateManager *m_downloader;
    // The parts still to send ("mastercontrol", "transparentcontrol", "screencontrol"), the count,
    // the scan pause and the device's three update signals.
    FirmwareTransferRunner *m_runner;

    QString m_downloadPath;
    QString m_stagingFolder;
    QMap<QString, QString> m_downloadList;
    int m_logKind = -1;
    int m_stage = 0;
    bool m_receiverFlow = false;
    bool m_masterUpdateFlag = false;
};

Q_DECLARE_METATYPE(FwUpdateMachine::Tip)
Q_DECLARE_METATYPE(FwUpdateMachine::Log)
