/*
 * Turns the pairing state of the clipboard session and its keyring into string-keyed maps and
 * lists for the user interface, and passes the user's choices back to the session. Nothing is
 * cached: each getter asks the session or keyring anew, and pairingChanged tells listeners to read
 * again. Fingerprints are raw bytes in the session and hex text outside it, converted on the way
 * in and out.
 */
#include "lan/sharing/crossscreenpairing.h"

#include "lan/network/lankeyring.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"
#include "lan/sharing/kcloudclipboardrules.h"

namespace
{

// None and Superseded leave the switch and give an empty string, so a replaced attempt looks like
// one that never ended. With no default case, a compiler can warn when a new outcome is not
// handled.
QString outcomeName(KLanPairingAttempt::Outcome outcome)
{
    using Outcome = KLanPairingAttempt::Outcome;
    switch (outcome) {
    case Outcome::Paired:
        return QStringLiteral("paired");
    case Outcome::Declined:
        return QStringLiteral("declined");
    case Outcome::Cancelled:
        return QStringLiteral("cancelled");
    case Outcome::TimedOut:
        return QStringLiteral("timedOut");
    case Outcome::Refused:
        return QStringLiteral("refused");
    case Outcome::Lost:
        return QStringLiteral("lost");
    case Outcome::None:
    case Outcome::Superseded:
        break;
    }
    return {};
}

// Undoes the toHex of the getters below, so a fingerprint read from pairingRequests can be handed
// straight to startPairing. QByteArray::fromHex skips characters that are not hex digits, so
// malformed text gives a shorter key instead of an error.
QByteArray fromHex(const QString &fingerprint)
{
    return QByteArray::fromHex(fingerprint.toLatin1());
}

} // namespace

CrossScreenPairing::CrossScreenPairing(KCloudClipboard *session, QObject *parent)
    : QObject(parent), m_session(session)
{
    // Both sources feed the one signal, since pairing a computer can change the open requests as
    // well as the paired list.
    connect(m_session, &KCloudClipboard::pairingRequestsChanged, this, &CrossScreenPairing::pairingChanged);
    // The keyring is looked up once here; if the session has none at this moment, its changes are
    // not listened to.
    if (const QSharedPointer<LanKeyring> keyring = m_session->keyring())
        connect(keyring.data(), &LanKeyring::pairedChanged, this, &CrossScreenPairing::pairingChanged);
}

QVariantList CrossScreenPairing::pairingRequests() const
{
    QVariantList out;
    for (const KCloudClipboard::PairingRequest &request : m_session->pairingRequests())
        out << QVariantMap{{QStringLiteral("fingerprint"), QString::fromLatin1(request.fingerprint.toHex())},
                           {QStringLiteral("name"), request.name},
                           {QStringLiteral("address"), request.address},
                           {QStringLiteral("state"), KLanPairingRequest::stateName(request.state)},
                           {QStringLiteral("code"), request.code},
                           {QStringLiteral("initiatedHere"), request.initiatedHere},
                           {QStringLiteral("peerConfirmed"), request.peerConfirmed},
                           {QStringLiteral("lastOutcome"), outcomeName(request.lastOutcome)}};
    return out;
}

QVariantMap CrossScreenPairing::endedAttempts() const
{
    QVariantMap out;
    // Held in a local so that both iterators of the loop walk the same hash.
    const QHash<QByteArray, KLanPairing::Ended> ended = m_session->pairingEnded();
    for (auto it = ended.cbegin(); it != ended.cend(); ++it)
        out.insert(QString::fromLatin1(it.key().toHex()),
                   QVariantMap{{QStringLiteral("name"), it.value().name},
                               {QStringLiteral("outcome"), outcomeName(it.value().outcome)}});
    return out;
}

QVariantList CrossScreenPairing::pairedComputers() const
{
    QVariantList out;
    const QSharedPointer<LanKeyring> keyring = m_session->keyring();
    // Without a keyring the list is empty, as if no computer were paired.
    if (!keyring)
        return out;
    for (const LanKeyring::Peer &peer : keyring->pairedPeers())
        out << QVariantMap{{QStringLiteral("fingerprint"), QString::fromLatin1(peer.fingerprint.toHex())},
                           {QStringLiteral("name"), peer.name}};
    return out;
}

// Each value is a list read by position, address first, name second and state third, the layout
// HLanDeviceModel::rebuild takes for its unpaired argument.
QMap<int, QStringList> CrossScreenPairing::unpairedBySlot() const
{
    QMap<int, QStringList> out;
    const QStringList rfList = m_session->rfList();
    for (const KCloudClipboard::PairingRequest &request : m_session->pairingRequests()) {
        const int slot = KCloudClipboardRules::indexOfRf(rfList, request.key);
        // A request whose key has no place in the RF list is left out. When two requests share a
        // slot, the first one listed keeps it.
        if (slot < 0 || out.contains(slot))
            continue;
        // Digits shown for an attempt the other computer started: it asks.
        const bool asks = request.state == KLanPairingRequest::State::Confirming && !request.initiatedHere;
        // With an attempt started by the other computer, Confirming becomes "asking"; started
        // here, the same state keeps its usual name.
        out.insert(slot, {request.address, request.name,
                          asks ? QStringLiteral("asking") : KLanPairingRequest::stateName(request.state)});
    }
    return out;
}

QString CrossScreenPairing::localComputerName() const
{
    return KCloudClipboardMgr::localHostName();
}

bool CrossScreenPairing::startPairing(const QString &fingerprint)
{
    return m_session->startPairing(fromHex(fingerprint));
}

bool CrossScreenPairing::confirmPairing(const QString &fingerprint)
{
    return m_session->confirmPairing(fromHex(fingerprint));
}

bool CrossScreenPairing::cancelPairing(const QString &fingerprint)
{
    return m_session->cancelPairing(fromHex(fingerprint));
}

bool CrossScreenPairing::forgetComputer(const QString &fingerprint)
{
    return m_session->forget(fromHex(fingerprint));
}
