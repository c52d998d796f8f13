#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The key pairs of the LAN: each computer has one P-256 key, with a self-signed certificate for TLS;
// it signs the computer's presence datagrams, and two computers pair by pinning each other's key.
namespace LanCrypto
{

struct Identity {
    QByteArray privateKeyPem; // PKCS#8
    QByteArray certificatePem;
};

// A new key pair and its certificate, valid from 2000 to 9999 (the clocks of two computers need not
// agree), naming peerName() of its own fingerprint and sharedPeerName. Empty on failure.
Identity makeIdentity();

// Every certificate carries this name, so that a client that only knows "a paired computer" can ask
// for it.
extern const char *const sharedPeerName;
// The name only the certificate of this key carries: "<first 32 hex digits>.orvane.invalid".
QString peerName(const QByteArray &fingerprint);

// The public key (DER SubjectPublicKeyInfo) of a PEM or DER certificate; empty when it is none.
QByteArray publicKeyOfCertificate(const QByteArray &certificate);
// The DER form of a PEM or DER certificate; empty when it is none.
QByteArray certificateDer(const QByteArray &certificate);
QByteArray certificatePem(const QByteArray &certificate);
// SHA-256 of a public key in DER SubjectPublicKeyInfo form: what pairing pins.
QByteArray fingerprint(const QByteArray &publicKey);
// Whether the PEM private key is the one of the certificate.
bool keyMatchesCertificate(const QByteArray &privateKeyPem, const QByteArray &certificate);

// ECDSA with SHA-256 over data with one private key, parsed once.
class Signer
{
public:
    explicit Signer(const QByteArray &privateKeyPem);
    ~Signer();
    Signer(const Signer &) = delete;
    Signer &operator=(const Signer &) = delete;

    bool isValid() const { return key_ != nullptr; }
    // The DER signature; empty on failure.
    QByteArray sign(const QByteArray &data) const;

private:
    struct Key;
    Key *key_ = nullptr;
};

// Whether signature (DER) is the signature of data by the key of publicKey (DER SubjectPublicKeyInfo).
bool verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature);

// Pairing by numeric comparison. Each attempt both computers draw a fresh nonce; the responder commits
// to its own before it learns the initiator's, so a computer in the middle cannot choose its nonce
// to make the two screens show the same digits: it gets one chance in a million per attempt.
// Public keys are DER SubjectPublicKeyInfo blocks, each the key its side shows in the TLS handshake.

// The pairing this build speaks, as its announcement carries it; a computer that announces none
// speaks only the earlier one, whose codes came from the two keys alone.
constexpr int pairingVersion = 2;
constexpr int pairingNonceBytes = 16;

// pairingNonceBytes random bytes; empty when the system has none to give.
QByteArray pairingNonce();
// HMAC-SHA256, keyed with the responder's nonce, of both keys (initiator's first).
QByteArray pairingCommitment(const QByteArray &initiatorKey, const QByteArray &responderKey,
                             const QByteArray &responderNonce);
// The six digits both screens show, from both keys and both nonces; empty when a nonce is not
// pairingNonceBytes long.
QString pairingCode(const QByteArray &initiatorKey, const QByteArray &responderKey,
                    const QByteArray &initiatorNonce, const QByteArray &responderNonce);

} // namespace LanCrypto
