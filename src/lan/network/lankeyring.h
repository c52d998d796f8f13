#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSslConfiguration>
#include <QString>

#include <functional>
#include <memory>

struct JQNetworkTlsSettings;

// This computer's LAN key pair and the keys of the computers paired with it, kept in one folder of
// the configuration (private to the user): "identity.key" (the private key, mode 0600),
// "identity.crt" (its self-signed certificate) and "paired.json" (each paired computer's name and
// certificate, pinned by the SHA-256 of its public key). Every member may be called from any thread.
class LanKeyring : public QObject
{
    Q_OBJECT

public:
    struct Peer {
        QByteArray fingerprint;
        QString name;
        QByteArray certificatePem;
        QDateTime pairedAt;
    };

    // Loads the key pair kept in folder, or makes one when there is none (a file that cannot be read
    // is kept aside and a new pair made: the other computers must then pair again).
    explicit LanKeyring(const QString &folder, QObject *parent = nullptr);
    ~LanKeyring() override;

    // <configuration folder>/lan
    static QString defaultFolder();

    bool isValid() const;
    QString folder() const;
    QByteArray certificatePem() const;
    QByteArray publicKey() const;
    QByteArray fingerprint() const;
    // ECDSA P-256 / SHA-256, DER; empty without a key pair.
    QByteArray sign(const QByteArray &data) const;

    QList<Peer> pairedPeers() const;
    bool isPaired(const QByteArray &fingerprint) const;
    // Pins the key of certificate under name (a computer paired before keeps its place); false when
    // the certificate is unreadable or this computer's own, or the list cannot be written.
    bool pair(const QByteArray &certificate, const QString &name);
    // False when the computer was not paired or the list cannot be written.
    bool forget(const QByteArray &fingerprint);

    // TLS for the clipboard's servers and clients: this computer's certificate, the paired computers'
    // as the only trusted ones, and a peer accepted only with a paired key. expectedPeer gives the key
    // announced at an address, which a peer there must show; present, for a peer at an address where
    // nobody announced a key, whether its key may talk to us now (unset: any paired key may).
    QSharedPointer<JQNetworkTlsSettings>
    tlsSettings(const std::function<QByteArray(const QHostAddress &)> &expectedPeer = {},
                const std::function<bool(const QByteArray &)> &present = {}) const;

    // TLS for one pairing attempt: this computer's certificate, and as the only trusted ones the
    // certificates (PEM or DER) of the computers it may be pairing with, as they announce themselves.
    QSslConfiguration pairingConfiguration(const QList<QByteArray> &certificates) const;

signals:
    // After pair() or forget(), on the calling thread.
    void pairedChanged();

private:
    struct State;
    std::shared_ptr<State> state_;
};
