#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class KCloudClipboard;

// The computers this one shares with (ms_crossScreen_manager.pairing): those of the mouse that are
// not paired, with where their pairing stands, and those paired, which the user may forget.
class CrossScreenPairing : public QObject
{
    Q_OBJECT
    // Computers of the mouse not paired, at most a few: [{fingerprint, name, address, state, code,
    // initiatedHere, peerConfirmed, lastOutcome}]. state: "wantsToPair", "connecting", "confirming",
    // "waiting" or "needsNewer"; code empty until both computers show it; lastOutcome how the last
    // attempt ended ("", "paired", "declined", "cancelled", "timedOut", "refused", "lost").
    Q_PROPERTY(QVariantList pairingRequests READ pairingRequests NOTIFY pairingChanged)
    // How the last attempt with a computer ended, shown or not: {fingerprint: {name, outcome}}.
    Q_PROPERTY(QVariantMap endedAttempts READ endedAttempts NOTIFY pairingChanged)
    // [{fingerprint, name}]
    Q_PROPERTY(QVariantList pairedComputers READ pairedComputers NOTIFY pairingChanged)
    Q_PROPERTY(QString localComputerName READ localComputerName CONSTANT)

public:
    // session: this computer's LAN clipboard session; not null, outlives this.
    explicit CrossScreenPairing(KCloudClipboard *session, QObject *parent = nullptr);

    QVariantList pairingRequests() const;
    QVariantMap endedAttempts() const;
    QVariantList pairedComputers() const;
    QString localComputerName() const;
    // The computers of the mouse's RF list that are not paired, by their place in it: [address, name,
    // state], state as in pairingRequests, or "asking" while it shows the digits of an attempt the
    // other computer started.
    QMap<int, QStringList> unpairedBySlot() const;

    // This user chose to pair: an attempt starts with the computer. fingerprint as hex.
    Q_INVOKABLE bool startPairing(const QString &fingerprint);
    // This user saw the same digits on both computers; paired once the other confirms too.
    Q_INVOKABLE bool confirmPairing(const QString &fingerprint);
    // This user declines or cancels the attempt under way.
    Q_INVOKABLE bool cancelPairing(const QString &fingerprint);
    // Unpins a paired computer: nothing is shared with it any more.
    Q_INVOKABLE bool forgetComputer(const QString &fingerprint);

signals:
    void pairingChanged();

private:
    KCloudClipboard *m_session;
};
