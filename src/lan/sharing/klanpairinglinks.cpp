/*
 * Turns the sockets of pairing into attempts known by id, and relays calls and signals between
 * them and the owner. An attempt comes from connectTo() under the owner's id or from a server's
 * descriptor through onIncoming(), and both paths meet in adopt(), which enters it in mAttempts
 * and wires its signals. A taken connection waits after incoming() for startHandshake(), and after
 * identified() for accept(). finished() takes the attempt out of the table.
 */
#include "lan/sharing/klanpairinglinks.h"

#include "lan/network/lankeyring.h"
#include "lan/network/lanlog.h"

#include <QTcpServer>

#include <functional>

namespace
{

// Hands on the bare descriptor instead of letting QTcpServer make a plain socket of it, so the
// attempt can take the connection itself.
class PairingServer : public QTcpServer
{
public:
    PairingServer(std::function<void(qintptr)> onIncoming, QObject *parent)
        : QTcpServer(parent), onIncoming_(std::move(onIncoming))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { onIncoming_(descriptor); }

private:
    std::function<void(qintptr)> onIncoming_;
};

} // namespace

KLanPairingLinks::KLanPairingLinks(const QSharedPointer<LanKeyring> &keyring, Clock &clock)
    : mKeyring(keyring), mClock(clock), mOwnKey(keyring ? keyring->publicKey() : QByteArray())
{
    // A queued signal between threads can carry a Snapshot only once its type is registered.
    qRegisterMetaType<KLanPairingAttempt::Snapshot>();
}

KLanPairingLinks::~KLanPairingLinks()
{
    // The attempts are children, deleted only after this body and the members; cut off here, none
    // can run the lambdas of adopt() on a table that is gone.
    for (KLanPairingAttempt *attempt : qAsConst(mAttempts))
        attempt->disconnect(this);
}

void KLanPairingLinks::listenOn(const QList<QHostAddress> &addresses, quint16 port)
{
    // A server stays only if address and port both match: with the same address and a new port it
    // is deleted here, and the next loop makes another.
    for (auto it = mServers.begin(); it != mServers.end();) {
        if (addresses.contains(it.key()) && it.value()->serverPort() == port) {
            ++it;
            continue;
        }
        delete it.value();
        it = mServers.erase(it);
    }
    for (const QHostAddress &address : addresses) {
        if (mServers.contains(address))
            continue;
        auto *server = new PairingServer([this](qintptr descriptor) { onIncoming(descriptor); }, this);
        if (!server->listen(address, port)) {
            // Logged once per address, though each later call tries the address again.
            if (!mLoggedListenFailures.contains(address)) {
                mLoggedListenFailures.insert(address, true);
                qCInfo(lcLan).noquote()
                    << "KLanPairing: cannot take pairing requests on" << address.toString() << "port" << port
                    << ":" << server->errorString();
            }
            delete server;
            continue;
        }
        mServers.insert(address, server);
    }
    // QHash has no fixed order; sorted, the same servers give the same list.
    QStringList serving;
    for (auto it = mServers.cbegin(); it != mServers.cend(); ++it)
        serving << it.key().toString();
    serving.sort();
    emit listening(serving);
}

void KLanPairingLinks::connectTo(int id, const QHostAddress &address, quint16 port,
                                 const QHostAddress &localAddress, const QByteArray &certificate,
                                 const QByteArray &fingerprint)
{
    adopt(id, KLanPairingAttempt::connectTo(address, port, localAddress,
                                            mKeyring->pairingConfiguration({certificate}), mOwnKey,
                                            fingerprint, mClock, this));
}

void KLanPairingLinks::onIncoming(qintptr descriptor)
{
    KLanPairingAttempt *attempt = KLanPairingAttempt::accepted(descriptor, mOwnKey, mClock, this);
    if (attempt->phase() == KLanPairingAttempt::Phase::Ended) {
        attempt->deleteLater();
        return;
    }
    // Counts down from 0: the first taken connection is -1, the next -2, clear of the owner's
    // positive ids.
    const int id = --mNextIncoming;
    adopt(id, attempt);
    connect(attempt, &KLanPairingAttempt::identified, this,
            [this, id](const QByteArray &fingerprint) { emit identified(id, fingerprint); });
    emit incoming(id, attempt->peerAddress().toString());
}

void KLanPairingLinks::adopt(int id, KLanPairingAttempt *attempt)
{
    mAttempts.insert(id, attempt);
    connect(attempt, &KLanPairingAttempt::changed, this,
            [this, id, attempt] { emit changed(id, attempt->snapshot()); });
    connect(attempt, &KLanPairingAttempt::finished, this, [this, id, attempt] {
        mAttempts.remove(id);
        // Not a plain delete: the attempt is still emitting finished(), and its snapshot is read
        // below.
        attempt->deleteLater();
        emit finished(id, attempt->snapshot());
    });
    // An attempt that ended before the connections above were made has no signal left to give, so
    // its end is told here.
    if (attempt->phase() == KLanPairingAttempt::Phase::Ended) {
        mAttempts.remove(id);
        attempt->deleteLater();
        emit finished(id, attempt->snapshot());
    }
}

void KLanPairingLinks::startHandshake(int id, const QList<QByteArray> &certificates)
{
    // An id that has already finished yields null, so a late call does nothing.
    if (KLanPairingAttempt *attempt = mAttempts.value(id))
        attempt->startHandshake(mKeyring->pairingConfiguration(certificates));
}

void KLanPairingLinks::accept(int id)
{
    if (KLanPairingAttempt *attempt = mAttempts.value(id))
        attempt->accept();
}

void KLanPairingLinks::confirm(int id)
{
    if (KLanPairingAttempt *attempt = mAttempts.value(id))
        attempt->confirm();
}

void KLanPairingLinks::cancel(int id)
{
    if (KLanPairingAttempt *attempt = mAttempts.value(id))
        attempt->cancel();
}

void KLanPairingLinks::drop(int id, KLanPairingAttempt::Outcome outcome)
{
    if (KLanPairingAttempt *attempt = mAttempts.value(id))
        attempt->drop(outcome);
}

void KLanPairingLinks::endAll()
{
    // Loops over a copy, as an attempt finishing inside cancel() removes itself from mAttempts.
    for (KLanPairingAttempt *attempt : mAttempts.values())
        attempt->cancel();
}
