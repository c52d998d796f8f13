/*
 * Makes self-signed P-256 identities, converts their keys and certificates between PEM and DER,
 * signs and verifies data, and derives the commitment and the six-digit code of a pairing. A
 * private key in PEM goes into a Signer; the public key, taken from a certificate as DER, is what
 * fingerprint, verify and the pairing functions expect. OpenSSL objects live within one call,
 * except for the key a Signer holds. Failures come back as an empty result or false, so callers
 * must check before using one.
 */
#include "lan/network/lancrypto.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QtEndian>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace LanCrypto
{

// Ends each name peerName builds and is also a DNS name of its own in each certificate made here,
// so a host name check against it fits whichever identity the peer has. Names under .invalid never
// resolve.
const char *const sharedPeerName = "orvane.invalid";

namespace
{

// Hashed ahead of the keys, so a commitment and a code never come from the same input. Both sides
// need identical text: changing a label changes every result.
constexpr const char *commitLabel = "orvane LAN pairing commitment v2";
constexpr const char *codeLabel = "orvane LAN pairing code v2";

// Frees an OpenSSL object on every return path; null is allowed. Copying is off because two owners
// would free the same pointer twice.
template <typename T, void (*Free)(T *)> struct Owned {
    explicit Owned(T *pointer = nullptr) : p(pointer) {}
    ~Owned()
    {
        if (p)
            Free(p);
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    T *p;
};

// BIO_free returns an int, while Owned takes a function returning void.
void freeBio(BIO *bio)
{
    BIO_free(bio);
}

using OwnedBio = Owned<BIO, freeBio>;
using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using OwnedX509 = Owned<X509, X509_free>;
using OwnedMdContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

// The data belongs to the BIO, so it is copied out before the BIO is freed.
QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, int(size)) : QByteArray();
}

// A PEM or DER certificate.
X509 *readCertificate(const QByteArray &certificate)
{
    if (certificate.isEmpty())
        return nullptr;
    // DER starts with the byte 0x30, never with a dash, so the first characters tell the two forms
    // apart.
    if (certificate.startsWith("-----")) {
        OwnedBio bio(BIO_new_mem_buf(certificate.constData(), certificate.size()));
        return bio.p ? PEM_read_bio_X509(bio.p, nullptr, nullptr, nullptr) : nullptr;
    }
    // d2i_X509 moves the pointer it is given past what it read, hence the local one. The caller
    // owns the result.
    const auto *data = reinterpret_cast<const unsigned char *>(certificate.constData());
    return d2i_X509(nullptr, &data, certificate.size());
}

EVP_PKEY *readPrivateKey(const QByteArray &pem)
{
    OwnedBio bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    return bio.p ? PEM_read_bio_PrivateKey(bio.p, nullptr, nullptr, nullptr) : nullptr;
}

// The encoding holds the algorithm and curve along with the key. Given a null pointer, i2d_PUBKEY
// allocates the buffer itself, which OPENSSL_free must release.
QByteArray publicKeyDer(EVP_PKEY *key)
{
    unsigned char *der = nullptr;
    const int size = i2d_PUBKEY(key, &der);
    if (size <= 0)
        return {};
    QByteArray out(reinterpret_cast<const char *>(der), size);
    OPENSSL_free(der);
    return out;
}

// The certificate stands as both issuer and subject because it signs itself. X509_add_ext stores a
// copy, so the extension is freed here whether or not it was added.
bool addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

} // namespace

// Uses 32 hex digits, the first 16 bytes of the fingerprint: all 64 digits would exceed the 63
// characters a DNS label may have.
QString peerName(const QByteArray &fingerprint)
{
    return QString::fromLatin1(fingerprint.toHex().left(32)) + QLatin1Char('.') +
           QLatin1String(sharedPeerName);
}

Identity makeIdentity()
{
    OwnedKey key(EVP_EC_gen("P-256"));
    OwnedX509 certificate(X509_new());
    if (!key.p || !certificate.p)
        return {};
    X509 *x = certificate.p;
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return {};
    // DER integers are signed: a first byte of 0x9c would need a zero byte before it, while 0x1c
    // keeps the serial within 16 bytes.
    serial[0] &= 0x7f;
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(x));
    BN_free(number);
    const QByteArray name = peerName(fingerprint(publicKeyDer(key.p))).toLatin1();
    const QByteArray altNames = "DNS:" + name + ",DNS:" + QByteArray(sharedPeerName);
    // Belongs to the certificate, so it is not freed. The order below matters: version value 2
    // means X.509 v3, which extensions need; the key precedes the identifier hashed from it; the
    // subject is filled before being copied as issuer; signing comes last because it covers
    // everything else.
    X509_NAME *subject = X509_get_subject_name(x);
    // No key usage extension: the certificate is its own trust anchor, which needs none or one that
    // allows certificate signing; CA:FALSE keeps it from vouching for any other certificate.
    const bool made = serialSet && X509_set_version(x, 2) == 1 &&
                      ASN1_TIME_set_string_X509(X509_getm_notBefore(x), "20000101000000Z") == 1 &&
                      ASN1_TIME_set_string_X509(X509_getm_notAfter(x), "99991231235959Z") == 1 &&
                      X509_set_pubkey(x, key.p) == 1 &&
                      X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                                 reinterpret_cast<const unsigned char *>(name.constData()),
                                                 -1, -1, 0) == 1 &&
                      X509_set_issuer_name(x, subject) == 1 &&
                      addExtension(x, NID_basic_constraints, "critical,CA:FALSE") &&
                      addExtension(x, NID_subject_key_identifier, "hash") &&
                      addExtension(x, NID_ext_key_usage, "serverAuth,clientAuth") &&
                      addExtension(x, NID_subject_alt_name, altNames.constData()) &&
                      X509_sign(x, key.p, EVP_sha256()) > 0;
    if (!made)
        return {};
    // The key is written without a cipher, so readPrivateKey can load it without a passphrase.
    OwnedBio keyBio(BIO_new(BIO_s_mem()));
    OwnedBio certificateBio(BIO_new(BIO_s_mem()));
    if (!keyBio.p || !certificateBio.p ||
        PEM_write_bio_PrivateKey(keyBio.p, key.p, nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_X509(certificateBio.p, x) != 1)
        return {};
    return {bioBytes(keyBio.p), bioBytes(certificateBio.p)};
}

QByteArray publicKeyOfCertificate(const QByteArray &certificate)
{
    OwnedX509 x(readCertificate(certificate));
    if (!x.p)
        return {};
    // Borrowed from the certificate, so it must not be freed and is encoded while x still exists.
    EVP_PKEY *key = X509_get0_pubkey(x.p);
    return key ? publicKeyDer(key) : QByteArray();
}

QByteArray certificateDer(const QByteArray &certificate)
{
    OwnedX509 x(readCertificate(certificate));
    if (!x.p)
        return {};
    unsigned char *der = nullptr;
    const int size = i2d_X509(x.p, &der);
    if (size <= 0)
        return {};
    QByteArray out(reinterpret_cast<const char *>(der), size);
    OPENSSL_free(der);
    return out;
}

QByteArray certificatePem(const QByteArray &certificate)
{
    OwnedX509 x(readCertificate(certificate));
    OwnedBio bio(BIO_new(BIO_s_mem()));
    if (!x.p || !bio.p || PEM_write_bio_X509(bio.p, x.p) != 1)
        return {};
    return bioBytes(bio.p);
}

// Gives 32 raw bytes. Empty input still yields a hash, so a failed key lookup must be caught
// before this call.
QByteArray fingerprint(const QByteArray &publicKey)
{
    return QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256);
}

bool keyMatchesCertificate(const QByteArray &privateKeyPem, const QByteArray &certificate)
{
    OwnedKey key(readPrivateKey(privateKeyPem));
    OwnedX509 x(readCertificate(certificate));
    return key.p && x.p && X509_check_private_key(x.p, key.p) == 1;
}

struct Signer::Key {
    EVP_PKEY *key = nullptr;
};

Signer::Signer(const QByteArray &privateKeyPem)
{
    // key_ is assigned only when the PEM can be read; sign returns nothing without it.
    if (EVP_PKEY *key = readPrivateKey(privateKeyPem))
        key_ = new Key{key};
}

Signer::~Signer()
{
    // Key has no destructor, so its OpenSSL key is released before the struct.
    if (key_)
        EVP_PKEY_free(key_->key);
    delete key_;
}

QByteArray Signer::sign(const QByteArray &data) const
{
    if (!key_)
        return {};
    OwnedMdContext context(EVP_MD_CTX_new());
    size_t size = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    // The call without a buffer only asks for the largest possible size.
    if (!context.p || EVP_DigestSignInit(context.p, nullptr, EVP_sha256(), nullptr, key_->key) != 1 ||
        EVP_DigestSign(context.p, nullptr, &size, bytes, size_t(data.size())) != 1)
        return {};
    QByteArray signature(int(size), Qt::Uninitialized);
    if (EVP_DigestSign(context.p, reinterpret_cast<unsigned char *>(signature.data()), &size, bytes,
                       size_t(data.size())) != 1)
        return {};
    // ECDSA signatures vary in length: with 72 bytes reserved and 71 written, the last one is cut
    // off.
    signature.resize(int(size));
    return signature;
}

bool verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature)
{
    if (publicKey.isEmpty() || signature.isEmpty())
        return false;
    const auto *der = reinterpret_cast<const unsigned char *>(publicKey.constData());
    OwnedKey key(d2i_PUBKEY(nullptr, &der, publicKey.size()));
    OwnedMdContext context(EVP_MD_CTX_new());
    // The key's type comes from the caller's bytes, so anything but an elliptic curve key is
    // refused.
    if (!key.p || !context.p || EVP_PKEY_get_base_id(key.p) != EVP_PKEY_EC ||
        EVP_DigestVerifyInit(context.p, nullptr, EVP_sha256(), nullptr, key.p) != 1)
        return false;
    // A mismatch gives 0 and an error may give a negative value, which would count as true without
    // the comparison.
    return EVP_DigestVerify(context.p, reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size())) == 1;
}

namespace
{

// Lengths first, so that no two pairs of keys run together into the same bytes.
QByteArray keyPair(const char *label, const QByteArray &initiatorKey, const QByteArray &responderKey)
{
    // Keys "ab" and "c" give lengths 2 and 1, "a" and "bc" give 1 and 2, so the results differ
    // although the joined letters are equal. Swapping the roles also changes the result.
    QByteArray out(label);
    char length[4];
    qToBigEndian<quint32>(quint32(initiatorKey.size()), length);
    out.append(length, 4);
    out += initiatorKey;
    qToBigEndian<quint32>(quint32(responderKey.size()), length);
    out.append(length, 4);
    out += responderKey;
    return out;
}

} // namespace

// Empty when no random bytes are to be had; pairingCode then refuses it by its size.
QByteArray pairingNonce()
{
    QByteArray nonce(pairingNonceBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), nonce.size()) != 1)
        return {};
    return nonce;
}

QByteArray pairingCommitment(const QByteArray &initiatorKey, const QByteArray &responderKey,
                             const QByteArray &responderNonce)
{
    // The keys are the message and the nonce is the HMAC key. Once the nonce is disclosed, the
    // other side can recompute this value and compare.
    return QMessageAuthenticationCode::hash(keyPair(commitLabel, initiatorKey, responderKey), responderNonce,
                                            QCryptographicHash::Sha256);
}

QString pairingCode(const QByteArray &initiatorKey, const QByteArray &responderKey,
                    const QByteArray &initiatorNonce, const QByteArray &responderNonce)
{
    // Fixed sizes also let the nonces be joined below without length prefixes.
    if (initiatorNonce.size() != pairingNonceBytes || responderNonce.size() != pairingNonceBytes)
        return {};
    const QByteArray digest = QCryptographicHash::hash(keyPair(codeLabel, initiatorKey, responderKey) +
                                                           initiatorNonce + responderNonce,
                                                       QCryptographicHash::Sha256);
    // Takes the first 8 of the digest's 32 bytes, big-endian so that both machines read the same
    // number. A value of 5000042 leaves 42 and is shown as "000042".
    const quint64 number = qFromBigEndian<quint64>(digest.constData());
    return QStringLiteral("%1").arg(number % 1000000, 6, 10, QLatin1Char('0'));
}

} // namespace LanCrypto
