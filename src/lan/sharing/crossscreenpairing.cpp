#include "lan/sharing/crossscreenpairing.h"

#include "lan/network/lankeyring.h"
#include "lan/sharing/kcloudclipboard.h"
#include "lan/sharing/kcloudclipboardmgr.h"

CrossScreenPairing::CrossScreenPairing(KCloudClipboard *session, QObject *parent)
    : QObject(parent), m_session(session)
{
    connect(m_session, &KCloudClipboard::pairingRequestsChanged, this, &CrossScreenPairing::pairingChanged);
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
                           {QStringLiteral("code"), request.code}};
    return out;
}

QVariantList CrossScreenPairing::pairedComputers() const
{
    QVariantList out;
    const QSharedPointer<LanKeyring> keyring = m_session->keyring();
    if (!keyring)
        return out;
    for (const LanKeyring::Peer &peer : keyring->pairedPeers())
        out << QVariantMap{{QStringLiteral("fingerprint"), QString::fromLatin1(peer.fingerprint.toHex())},
                           {QStringLiteral("name"), peer.name}};
    return out;
}

QString CrossScreenPairing::localComputerName() const
{
    return KCloudClipboardMgr::localHostName();
}

bool CrossScreenPairing::confirmPairing(const QString &fingerprint)
{
    return m_session->confirmPairing(QByteArray::fromHex(fingerprint.toLatin1()));
}

bool CrossScreenPairing::forgetComputer(const QString &fingerprint)
{
    return m_session->forget(QByteArray::fromHex(fingerprint.toLatin1()));
}
