#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class KCloudClipboard;

// The computers this one shares with (ms_crossScreen_manager.pairing): those asking to pair, with
// the code both screens show, and those paired, which the user may forget.
class CrossScreenPairing : public QObject
{
    Q_OBJECT
    // Computers of the mouse that are not paired: [{fingerprint, name, address, code}], code empty
    // while it is worked out.
    Q_PROPERTY(QVariantList pairingRequests READ pairingRequests NOTIFY pairingChanged)
    // [{fingerprint, name}]
    Q_PROPERTY(QVariantList pairedComputers READ pairedComputers NOTIFY pairingChanged)
    Q_PROPERTY(QString localComputerName READ localComputerName CONSTANT)

public:
    // session: this computer's LAN clipboard session; not null, outlives this.
    explicit CrossScreenPairing(KCloudClipboard *session, QObject *parent = nullptr);

    QVariantList pairingRequests() const;
    QVariantList pairedComputers() const;
    QString localComputerName() const;
    // The user saw the same code on both computers: pins the other's key. fingerprint as hex.
    Q_INVOKABLE bool confirmPairing(const QString &fingerprint);
    // Unpins a paired computer: nothing is shared with it any more.
    Q_INVOKABLE bool forgetComputer(const QString &fingerprint);

signals:
    void pairingChanged();

private:
    KCloudClipboard *m_session;
};
