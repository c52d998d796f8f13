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

// The six digits two computers show when they pair, the same on both: derived from both public keys
// (in either order) by a deliberately slow key derivation, so that an attacker who swaps keys cannot
// search for a key pair that shows the same digits in the moments a user looks at them.
QString pairingCode(const QByteArray &publicKeyA, const QByteArray &publicKeyB);

} // namespace LanCrypto
