#pragma once
#include "device/firmwareupdate.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class BaseDevice;
class DeviceHandler;

// Runs the transfers of one update: the pending transfers by name ("mastercontrol",
// "transparentcontrol") with their folders, the part count n and part number k, one progress
// figure for the whole update, the pause of device scanning and the device's three update
// signals. Which transfer goes next and what the device is asked stays with the owner, which
// starts a transfer with takePart() and begin(), then hands the device's answer to started().
class FirmwareTransferRunner : public QObject
{
    Q_OBJECT
public:
    explicit FirmwareTransferRunner(DeviceHandler *scanner, QObject *parent = nullptr);
    ~FirmwareTransferRunner() override;

    // Drops every pending transfer and the counters (n = 1, k = 0); a running transfer's
    // signals are cut.
    void clear();
    void addPending(const QString &name, const QString &folder);
    bool isPending(const QString &name) const;
    bool hasPending() const { return !m_pending.isEmpty(); }
    QMap<QString, QString> pending() const { return m_pending; }
    // k = 0, n = the number of pending transfers.
    void startCounting();
    // A transfer begins: k + 1, the name leaves the pending ones; its folder (empty when it was
    // not pending).
    QString takePart(const QString &name);
    int partCount() const { return m_count; }
    int partNumber() const { return m_number; }
    int lastProgress() const { return m_lastProgress; }
    // The device percent p of transfer k of n as a share of the whole update:
    // p / n + (k - 1) * 100 / n, truncated; p itself with one transfer.
    static int overallProgress(int percent, int number, int count);

    // Scanning paused; the device's progress, completion and error connected to this runner.
    void begin(BaseDevice *device);
    // The device's answer to a start: true when its "code" is 1, else the transfer fails.
    bool started(const QVariantMap &reply);
    // The update cannot go on: scanning resumed, this runner's device connections cut, pending
    // transfers dropped, updateError once.
    void fail();

    // The pauses between transfers; tests replace them.
    void setWait(Firmware::Wait wait);
    void wait(int ms);

signals:
    void progressNum(int num);
    void updateError();
    // A transfer completed and another is pending: the owner starts it.
    void nextTransferDue();
    // The last transfer completed; scanning runs again.
    void finished();

private slots:
    void onProgress(int percent);
    void onTransferFinished();
    void onDeviceError(int code, QString message);

private:
    void cutDevice();
    void setScanning(bool enabled);

    QPointer<DeviceHandler> m_scanner;
    QList<QMetaObject::Connection> m_connections;
    QMap<QString, QString> m_pending;
    int m_count = 1;
    int m_number = 0;
    int m_lastProgress = 0;
    Firmware::Wait m_wait;
};
