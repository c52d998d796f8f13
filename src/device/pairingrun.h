#pragma once

#include <QObject>
#include <QString>

class DevicePairing;
class QTimer;

// One run of the device library's pairing worker: picks the worker the receiver's chip needs, runs
// it on its own thread and reports the outcome once through finished. A run that has not ended
// within the timeout counts as failed. GUI thread only.
class PairingRun : public QObject
{
    Q_OBJECT
public:
    // A pairing that has not ended this long after it started counts as failed.
    static constexpr int kDefaultTimeoutMs = 60000;
    // A worker that has not stopped this long after it was told to is left to end on its own.
    static constexpr int kStopWaitMs = 3000;

    // The receiver a device is bound to, as the device list shows it.
    struct Receiver {
        QString name;
        QString connectType;
        int pid = 0;
        int chip = 0;
        int deviceType = 0;
        int oldType = -1;
    };

    explicit PairingRun(QObject *parent = nullptr);
    ~PairingRun() override;

    // Starts the timeout of a pairing with target, before its receiver is looked for: without
    // one the flow still ends.
    void arm(const QString &target);
    // Replaces any worker with one binding the armed target to receiver (into slot where the
    // receiver holds several devices).
    void start(const Receiver &receiver, int slot);
    // Ends the run without a report.
    void stop();

    // The worker running now, if any.
    DevicePairing *worker() const { return m_worker; }

signals:
    void finished(bool result);

private slots:
    void onWorkerReport(bool result);

private:
    DevicePairing *createWorker(const Receiver &receiver, int slot) const;
    void stopWorker();
    static int timeoutMs();

    QString m_target;
    DevicePairing *m_worker = nullptr;
    QTimer *m_timeout;
};
