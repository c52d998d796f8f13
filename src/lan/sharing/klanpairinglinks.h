#pragma once

#include "lan/sharing/klanpairingattempt.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class Clock;
class LanKeyring;
class QTcpServer;

// The pairing's sockets: its servers and the connections of its attempts, on a thread of their own,
// so that TLS handshakes, however many strangers start them, take nothing from the window's thread.
// Every member runs on that thread (the owner calls them through QMetaObject::invokeMethod); what
// happens comes back as signals carrying the attempt's id and what it stands at.
class KLanPairingLinks : public QObject
{
    Q_OBJECT

public:
    // keyring: this computer's keys, which every connection shows.
    KLanPairingLinks(const QSharedPointer<LanKeyring> &keyring, Clock &clock);
    ~KLanPairingLinks() override;

    // Servers on exactly these addresses.
    void listenOn(const QList<QHostAddress> &addresses, quint16 port);
    // Attempts started here have the owner's ids (positive), taken connections ids of their own
    // (negative). The other side must show the key of certificate, announced with fingerprint.
    void connectTo(int id, const QHostAddress &address, quint16 port, const QHostAddress &localAddress,
                   const QByteArray &certificate, const QByteArray &fingerprint);
    // The handshake of a taken connection, trusting only these certificates. Reading keys and
    // certificates costs enough to be done here, away from the window.
    void startHandshake(int id, const QList<QByteArray> &certificates);
    void accept(int id);
    void confirm(int id);
    void cancel(int id);
    void drop(int id, KLanPairingAttempt::Outcome outcome);
    // Cancels every attempt: the other sides hear it.
    void endAll();

signals:
    // A connection was taken from this address: the owner starts its handshake or drops it.
    void incoming(int id, const QString &from);
    // After listenOn(): the addresses whose servers listen.
    void listening(const QStringList &addresses);
    void identified(int id, const QByteArray &fingerprint);
    void changed(int id, const KLanPairingAttempt::Snapshot &snapshot);
    // Once per attempt, its last word.
    void finished(int id, const KLanPairingAttempt::Snapshot &snapshot);

private:
    void adopt(int id, KLanPairingAttempt *attempt);
    void onIncoming(qintptr descriptor);

    QSharedPointer<LanKeyring> mKeyring;
    Clock &mClock;
    QByteArray mOwnKey;
    int mNextIncoming = 0;
    QHash<int, KLanPairingAttempt *> mAttempts;
    QHash<QHostAddress, QTcpServer *> mServers;
    QHash<QHostAddress, bool> mLoggedListenFailures;
};
