#pragma once
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class BaseDevice;
class Clock;
class DeviceHandler;
class Pause;
class Timer;

// Runs the transfers of one update: the pending transfers by name ("mastercontrol",
// "transparentcontrol") with their folders, the part count n and part number k, one progress
// figure for the whole update, the pause of device scanning, the pauses between steps and the
// device's three update signals. Which transfer goes next and what the device is asked stays with
// the owner, which starts a transfer with takePart() and begin(), then hands the device's answer to
// started(). Whatever it waits for dies with it: a torn-down update calls nothing back.
class FirmwareTransferRunner : public QObject
{
    Q_OBJECT
public:
    // A transfer that reports nothing for this long has lost its device.
    static constexpr int kSilenceMs = 30000;

    explicit FirmwareTransferRunner(DeviceHandler *scanner, QObject *parent = nullptr);
    ~FirmwareTransferRunner() override;

    // What the pauses and the silence limit run on; the system clock until set. Drops a pause
    // that is waiting.
    void setClock(Clock &clock);

    // Drops every pending transfer, a waiting pause and the counters (n = 1, k = 0); a running
    // transfer's signals are cut and scanning runs again.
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

    // Device scanning stops until the update ends: a device restarting into its loader must not
    // end the session that updates it.
    void pauseScanning();
    bool scanningPaused() const { return m_scanPaused; }

    // Scanning paused; the device's progress, completion and error connected to this runner.
    void begin(BaseDevice *device);
    // The device's answer to a start: true when its "code" is 1, else the transfer fails.
    bool started(const QVariantMap &reply);
    // The update cannot go on: scanning resumed, a waiting pause dropped, this runner's device
    // connections cut, pending transfers dropped, updateError once.
    void fail();

    // Runs then after ms on the clock, unless the update is cleared, fails or is torn down first.
    void pause(int ms, std::function<void()> then);
    // The length of the pause waiting now; -1 when none is.
    int pauseMs() const;
    // Milliseconds until the waiting pause ends; -1 when none is.
    int pauseRemaining() const;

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
    void makeTimers(Clock &clock);
    void cutDevice();
    void resumeScanning();
    void setScanning(bool enabled);

    QPointer<DeviceHandler> m_scanner;
    QList<QMetaObject::Connection> m_connections;
    QMap<QString, QString> m_pending;
    int m_count = 1;
    int m_number = 0;
    int m_lastProgress = 0;
    bool m_scanPaused = false;
    Pause *m_pause = nullptr;
    Timer *m_silence = nullptr;
};
