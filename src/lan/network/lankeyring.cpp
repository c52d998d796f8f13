/*
 * Keeps this computer's key pair and its list of paired computers on disk and in one mutex-guarded
 * State, and turns both into TLS settings. The constructor checks the folder, loads or makes the
 * key pair, then reads the peers and builds the TLS configuration; when an early step fails, the
 * signer stays null and the keyring reports itself invalid. Pairing and forgetting edit a copy of
 * the list, write it, and only then replace the list in memory and rebuild the configuration. The
 * callbacks given out for TLS share the State, so they see later changes and may outlive the
 * keyring object.
 */
#include "lan/network/lankeyring.h"

#include "lan/network/jqnetworkconnect.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lanlog.h"
#include "platform/os/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>

namespace
{

const char *const keyFile = "identity.key";
const char *const certificateFile = "identity.crt";
const char *const pairedFile = "paired.json";

// A missing file gives false without an attempt to read it, so a first start in an empty folder is
// no error.
bool readFile(const QString &path, QByteArray *data)
{
    return QFileInfo::exists(path) && AtomicFile::read(path, data);
}

// The private key is the user's alone: the folder is 0700 and the file 0600.
bool writePrivate(const QString &path, const QByteArray &data)
{
    AtomicFile::Error error;
    if (!AtomicFile::write(path, data, &error)) {
        qCCritical(lcLan).noquote() << "LanKeyring: cannot write" << path << error.text;
        return false;
    }
    // A file whose mode cannot be set counts as not written, so the caller treats the whole step
    // as failed.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// Held by shared_ptr because the TLS callbacks keep it too. After construction only peers and
// configuration change, both under the mutex.
struct LanKeyring::State {
    mutable QMutex mutex;
    QString folder;
    QByteArray keyPem;
    QByteArray certificatePem;
    QByteArray publicKey;
    QByteArray fingerprint;
    // Set only once the key pair is loaded, so a null signer marks a keyring that cannot be used;
    // pair() and sign() test it.
    std::unique_ptr<LanCrypto::Signer> signer;
    QList<Peer> peers;
    // Derived from keyPem, certificatePem and peers; it must be rebuilt after each change of the
    // list, or TLS goes on with the old trust.
    QSslConfiguration configuration;

    // Under the mutex.
    void rebuildConfiguration()
    {
        QSslConfiguration c;
        c.setLocalCertificate(QSslCertificate(certificatePem, QSsl::Pem));
        c.setPrivateKey(QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey));
        QList<QSslCertificate> trusted;
        // The peers' certificates are self-signed, so each one stands in the list as its own root.
        for (const Peer &peer : qAsConst(peers))
            trusted << QSslCertificate(peer.certificatePem, QSsl::Pem);
        // Only these: no certificate authority of the system is asked about a LAN peer.
        c.setCaCertificates(trusted);
        // This also makes a server demand a certificate from its client; the default mode of a
        // server socket in Qt would accept a client that shows none.
        c.setPeerVerifyMode(QSslSocket::VerifyPeer);
        c.setProtocol(QSsl::TlsV1_2OrLater);
        configuration = c;
    }

    // key is the raw SHA-256, not its hex form. The caller holds the mutex: locking here as well
    // would deadlock, as a QMutex is not recursive.
    bool isPaired(const QByteArray &key) const
    {
        return std::any_of(peers.cbegin(), peers.cend(),
                           [&key](const Peer &p) { return p.fingerprint == key; });
    }

    // Under the mutex.
    bool savePeers(const QList<Peer> &list) const
    {
        // The list is a parameter, not the member, so that pair() and forget() can write a changed
        // copy before they commit to it.
        QJsonArray array;
        for (const Peer &peer : list) {
            array.append(
                QJsonObject{{QStringLiteral("fingerprint"), QString::fromLatin1(peer.fingerprint.toHex())},
                            {QStringLiteral("name"), peer.name},
                            {QStringLiteral("certificate"), QString::fromLatin1(peer.certificatePem)},
                            {QStringLiteral("pairedAt"), peer.pairedAt.toUTC().toString(Qt::ISODate)}});
        }
        const QByteArray data =
            QJsonDocument(QJsonObject{{QStringLiteral("paired"), array}}).toJson(QJsonDocument::Indented);
        return writePrivate(folder + QLatin1Char('/') + QLatin1String(pairedFile), data);
    }

    // Runs only in the constructor, before another thread can know the object, so it takes no
    // lock. A missing file means nobody is paired yet; a file that is no JSON object loses the
    // whole list, while a bad entry loses only itself.
    void loadPeers()
    {
        const QString path = folder + QLatin1Char('/') + QLatin1String(pairedFile);
        QByteArray data;
        if (!readFile(path, &data))
            return;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            // Moved away so that the next savePeers() does not overwrite what might still be
            // recovered by hand.
            const QString aside = AtomicFile::setAside(path);
            qCCritical(lcLan).noquote() << "LanKeyring: list of paired computers unreadable, kept aside as"
                                        << aside << "; computers must be paired again";
            return;
        }
        for (const QJsonValue &value : document.object().value(QStringLiteral("paired")).toArray()) {
            const QJsonObject object = value.toObject();
            Peer peer;
            peer.certificatePem = object.value(QStringLiteral("certificate")).toString().toLatin1();
            peer.fingerprint = LanCrypto::fingerprint(LanCrypto::publicKeyOfCertificate(peer.certificatePem));
            peer.name = object.value(QStringLiteral("name")).toString();
            peer.pairedAt =
                QDateTime::fromString(object.value(QStringLiteral("pairedAt")).toString(), Qt::ISODate);
            // The pin is the key the certificate holds, whatever the file says beside it.
            if (peer.certificatePem.isEmpty() ||
                peer.fingerprint !=
                    QByteArray::fromHex(object.value(QStringLiteral("fingerprint")).toString().toLatin1())) {
                qCInfo(lcLan).noquote() << "LanKeyring: paired computer entry unreadable, skipped:"
                                        << lanlog::peerText(peer.name);
                continue;
            }
            // Of two entries with the same key the first one stays, which keeps fingerprints
            // unique in the list; pair() and forget() look for one match only.
            if (!isPaired(peer.fingerprint))
                peers << peer;
        }
    }

    // Either takes the pair found on disk or makes and stores a new one; false means that there is
    // no usable pair and the signer must not be set.
    bool loadIdentity()
    {
        const QString keyPath = folder + QLatin1Char('/') + QLatin1String(keyFile);
        const QString certificatePath = folder + QLatin1Char('/') + QLatin1String(certificateFile);
        QByteArray key;
        QByteArray certificate;
        const bool haveKey = readFile(keyPath, &key);
        const bool haveCertificate = readFile(certificatePath, &certificate);
        // Both files must be there and belong together. A key beside the certificate of another
        // key is handled like an unreadable pair.
        if (haveKey && haveCertificate && LanCrypto::keyMatchesCertificate(key, certificate)) {
            keyPem = key;
            certificatePem = certificate;
            return true;
        }
        // With neither file present this is a first start and nothing is moved. With only one,
        // that one is set aside, since half a pair is of no use.
        if (haveKey || haveCertificate) {
            const QString keyAside = haveKey ? AtomicFile::setAside(keyPath) : QString();
            const QString certificateAside =
                haveCertificate ? AtomicFile::setAside(certificatePath) : QString();
            qCCritical(lcLan).noquote()
                << "LanKeyring: key pair unreadable, kept aside as" << keyAside << certificateAside
                << "; a new one is made and computers must pair again";
        }
        const LanCrypto::Identity identity = LanCrypto::makeIdentity();
        // The key is written before the certificate. If the second write fails, the next start
        // finds a key without a certificate, sets it aside and makes a new pair.
        if (identity.privateKeyPem.isEmpty() || !writePrivate(keyPath, identity.privateKeyPem) ||
            !writePrivate(certificatePath, identity.certificatePem)) {
            qCCritical(lcLan).noquote()
                << "LanKeyring: cannot make a key pair in" << folder << "; LAN sharing stays off";
            return false;
        }
        // Taken over only after both files are written, so the computer does not show peers a key
        // that it would lose at the next start.
        keyPem = identity.privateKeyPem;
        certificatePem = identity.certificatePem;
        qCInfo(lcLan).noquote() << "LanKeyring: new key pair made in" << folder << "fingerprint"
                                << lanlog::keyText(LanCrypto::fingerprint(
                                       LanCrypto::publicKeyOfCertificate(certificatePem)));
        return true;
    }
};

LanKeyring::LanKeyring(const QString &folder, QObject *parent)
    : QObject(parent), state_(std::make_shared<State>())
{
    State &s = *state_;
    s.folder = folder;
    // Makes only the parent: for a folder ending in "/lan", path() gives the part before it. The
    // folder itself is left to ensurePrivateDirectory().
    QDir().mkpath(QFileInfo(folder).path());
    if (!JQNetworkConnectSettings::ensurePrivateDirectory(folder)) {
        qCCritical(lcLan).noquote() << "LanKeyring: folder is not private to this user:" << folder
                                    << "; LAN sharing stays off";
        return;
    }
    if (!s.loadIdentity())
        return;
    s.publicKey = LanCrypto::publicKeyOfCertificate(s.certificatePem);
    s.fingerprint = LanCrypto::fingerprint(s.publicKey);
    s.signer = std::make_unique<LanCrypto::Signer>(s.keyPem);
    // The peers must be loaded before the configuration is built, as it takes its trusted
    // certificates from them.
    s.loadPeers();
    s.rebuildConfiguration();
}

LanKeyring::~LanKeyring() = default;

QString LanKeyring::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/lan");
}

bool LanKeyring::isValid() const
{
    QMutexLocker locker(&state_->mutex);
    // The second test covers a signer that exists but could not use its key.
    return state_->signer && state_->signer->isValid();
}

QString LanKeyring::folder() const
{
    // Needs no lock, as folder is set in the constructor and not changed afterwards.
    return state_->folder;
}

QByteArray LanKeyring::certificatePem() const
{
    QMutexLocker locker(&state_->mutex);
    return state_->certificatePem;
}

QByteArray LanKeyring::publicKey() const
{
    QMutexLocker locker(&state_->mutex);
    return state_->publicKey;
}

QByteArray LanKeyring::fingerprint() const
{
    QMutexLocker locker(&state_->mutex);
    return state_->fingerprint;
}

QByteArray LanKeyring::sign(const QByteArray &data) const
{
    // The lock is held while signing, so two threads do not use the one signer at the same time.
    QMutexLocker locker(&state_->mutex);
    return state_->signer ? state_->signer->sign(data) : QByteArray();
}

QList<LanKeyring::Peer> LanKeyring::pairedPeers() const
{
    QMutexLocker locker(&state_->mutex);
    return state_->peers;
}

bool LanKeyring::isPaired(const QByteArray &fingerprint) const
{
    QMutexLocker locker(&state_->mutex);
    return state_->isPaired(fingerprint);
}

// Takes PEM or DER and stores PEM. The certificate is parsed before the lock is taken, so other
// threads wait only for the list and its file.
bool LanKeyring::pair(const QByteArray &certificate, const QString &name)
{
    Peer peer;
    peer.certificatePem = LanCrypto::certificatePem(certificate);
    peer.fingerprint = LanCrypto::fingerprint(LanCrypto::publicKeyOfCertificate(certificate));
    peer.name = name;
    peer.pairedAt = QDateTime::currentDateTimeUtc();
    {
        QMutexLocker locker(&state_->mutex);
        State &s = *state_;
        // An empty PEM means the certificate could not be read. Pairing with the own key is
        // refused, since the computer would then accept itself as a peer.
        if (peer.certificatePem.isEmpty() || !s.signer || peer.fingerprint == s.fingerprint)
            return false;
        QList<Peer> peers = s.peers;
        const auto known = std::find_if(peers.begin(), peers.end(),
                                        [&peer](const Peer &p) { return p.fingerprint == peer.fingerprint; });
        // Pairing again replaces name, certificate and date in place, so the order of the list
        // stays and no second entry appears.
        if (known != peers.end())
            *known = peer;
        else
            peers << peer;
        // On failure the list in memory and the TLS configuration stay as they were.
        if (!s.savePeers(peers))
            return false;
        s.peers = peers;
        s.rebuildConfiguration();
    }
    qCInfo(lcLan).noquote() << "LanKeyring: paired with" << lanlog::peerText(name)
                            << lanlog::keyText(peer.fingerprint);
    // Emitted after the lock is released: a directly connected slot that calls pairedPeers() would
    // otherwise deadlock.
    emit pairedChanged();
    return true;
}

bool LanKeyring::forget(const QByteArray &fingerprint)
{
    QString name;
    {
        QMutexLocker locker(&state_->mutex);
        State &s = *state_;
        QList<Peer> peers = s.peers;
        const auto known = std::find_if(peers.begin(), peers.end(), [&fingerprint](const Peer &p) {
            return p.fingerprint == fingerprint;
        });
        if (known == peers.end())
            return false;
        // Copied before erase() invalidates the iterator, for the log line below.
        name = known->name;
        peers.erase(known);
        if (!s.savePeers(peers))
            return false;
        s.peers = peers;
        s.rebuildConfiguration();
    }
    qCInfo(lcLan).noquote() << "LanKeyring: forgot" << lanlog::peerText(name) << lanlog::keyText(fingerprint);
    emit pairedChanged();
    return true;
}

QSslConfiguration LanKeyring::pairingConfiguration(const QList<QByteArray> &certificates) const
{
    QList<QSslCertificate> trusted;
    for (const QByteArray &certificate : certificates) {
        const QByteArray der = LanCrypto::certificateDer(certificate);
        // An unreadable certificate is left out; if none can be read, no peer is trusted for this
        // attempt.
        if (!der.isEmpty())
            trusted << QSslCertificate(der, QSsl::Der);
    }
    QSslConfiguration configuration;
    {
        QMutexLocker locker(&state_->mutex);
        // Works on a copy, so the trust set below does not reach the connections of paired
        // computers.
        configuration = state_->configuration;
    }
    // Our own key as for paired computers; only the given certificates are trusted.
    configuration.setCaCertificates(trusted);
    return configuration;
}

QSharedPointer<JQNetworkTlsSettings>
LanKeyring::tlsSettings(const std::function<QByteArray(const QHostAddress &)> &expectedPeer,
                        const std::function<bool(const QByteArray &)> &present) const
{
    // The callbacks capture the State and not this, so they stay valid after the keyring is
    // destroyed.
    const std::shared_ptr<State> state = state_;
    auto tls = QSharedPointer<JQNetworkTlsSettings>::create();
    // Read at each call, so a computer paired or forgotten after tlsSettings() counts from the
    // next call on.
    tls->configuration = [state]() {
        QMutexLocker locker(&state->mutex);
        return state->configuration;
    };
    // hostName is the address in text form. If a key is announced there, the name only that key's
    // certificate carries is demanded; otherwise the name all of them share.
    tls->peerVerifyName = [expectedPeer](const QString &hostName) {
        const QByteArray expected = expectedPeer ? expectedPeer(QHostAddress(hostName)) : QByteArray();
        return expected.isEmpty() ? QString::fromLatin1(LanCrypto::sharedPeerName)
                                  : LanCrypto::peerName(expected);
    };
    tls->acceptPeer = [state, expectedPeer, present](const QSslCertificate &certificate,
                                                     const QHostAddress &address) {
        const QByteArray key = LanCrypto::fingerprint(LanCrypto::publicKeyOfCertificate(certificate.toDer()));
        bool paired = false;
        {
            QMutexLocker locker(&state->mutex);
            paired = state->isPaired(key);
        }
        const QByteArray expected = expectedPeer ? expectedPeer(address) : QByteArray();
        const char *why = nullptr;
        // The first reason that fits wins. If key B is announced at an address and paired key A
        // answers there, A is refused; present is asked only where no key is announced. With both
        // callbacks unset, being paired is enough.
        if (!paired)
            why = "is not paired";
        else if (!expected.isEmpty() && expected != key)
            why = "is not the one announced there";
        else if (expected.isEmpty() && present && !present(key))
            why = "belongs to no computer on the LAN now";
        if (!why)
            return true;
        // Only the log line is limited; the refusal stands either way.
        if (lanlog::allowPeerLine("tlsPeerRefused"))
            qCInfo(lcLan).noquote() << "LanKeyring: TLS peer" << address.toString() << "refused, key"
                                    << lanlog::keyText(key) << why;
        return false;
    };
    return tls;
}
