#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>

class Clock;
class QJsonObject;
class QSslSocket;
class Timer;

// One pairing attempt with one computer, over one TLS connection between the two keys being paired:
// the responder commits to its nonce, the initiator sends its own, the responder reveals, the
// initiator checks the commitment; both then show the six digits and wait for both users. Lives on
// its owner's thread (in the app the pairing's own "pairing" thread, away from the window); every wait
// is a timer of its clock.
class KLanPairingAttempt : public QObject
{
    Q_OBJECT

public:
    enum class Role { Initiator, Responder };
    enum class Phase { Handshake, Exchange, Comparing, Ended };
    enum class Outcome {
        None,
        Paired,
        // The other side cancelled, or its user declined.
        Declined,
        // This user cancelled or declined.
        Cancelled,
        TimedOut,
        // The other side broke the exchange: a reveal that does not match its commitment, a message
        // out of turn, a key that is not the one announced.
        Refused,
        // The connection could not be made or broke.
        Lost,
        // Another attempt with the same computer goes on instead.
        Superseded,
    };

    // What the attempt's owner on another thread knows of it.
    struct Snapshot {
        Role role = Role::Initiator;
        Phase phase = Phase::Handshake;
        Outcome outcome = Outcome::None;
        QHostAddress peerAddress;
        // Set once the handshake is done.
        QByteArray peerFingerprint;
        QByteArray peerCertificate;
        // Empty until both nonces are known.
        QString code;
        bool localConfirmed = false;
        bool peerConfirmed = false;
    };

    // Both users must have confirmed within this time, counted from the start.
    static constexpr int timeoutMs = 120000;
    // A connection that has not shown its key by then is closed.
    static constexpr int handshakeTimeoutMs = 10000;
    static constexpr int maximumLineBytes = 4096;

    // Connects to address:port (from localAddress, unless null) and pairs with the key of certificate
    // (PEM or DER), which alone is trusted (configuration comes from LanKeyring::pairingConfiguration).
    static KLanPairingAttempt *connectTo(const QHostAddress &address, quint16 port,
                                         const QHostAddress &localAddress,
                                         const QSslConfiguration &configuration, const QByteArray &ownKey,
                                         const QByteArray &fingerprint, Clock &clock,
                                         QObject *parent = nullptr);
    // Takes an accepted connection; it has ended (outcome Lost) when the descriptor could not be
    // taken. peerAddress() tells who it is from, for startHandshake().
    static KLanPairingAttempt *accepted(qintptr descriptor, const QByteArray &ownKey, Clock &clock,
                                        QObject *parent = nullptr);
    ~KLanPairingAttempt() override;

    Phase phase() const { return mState.phase; }
    Outcome outcome() const { return mState.outcome; }
    QHostAddress peerAddress() const { return mState.peerAddress; }
    // Empty until both nonces are known.
    QString code() const { return mState.code; }
    Snapshot snapshot() const { return mState; }

    // Responder: runs the server handshake, trusting only the certificates of configuration;
    // identified() names the key the peer showed, and the owner then accepts or drops it.
    void startHandshake(const QSslConfiguration &configuration);
    // Responder, after identified(): the exchange may begin.
    void accept();
    // This user compared the digits and pairs; false before the digits are known.
    bool confirm();
    // This user declines or cancels.
    void cancel();
    // Ends it without a word to the other side (a refused connection, a superseded attempt).
    void drop(Outcome outcome);

    static QString outcomeText(Outcome outcome);

signals:
    // Responder: the handshake is done and the peer showed this key.
    void identified(const QByteArray &fingerprint);
    void changed();
    // Once, when it ends; the owner deletes it later.
    void finished(KLanPairingAttempt::Outcome outcome);

private:
    KLanPairingAttempt(Role role, const QByteArray &ownKey, Clock &clock, QObject *parent);
    void wire();
    void onEncrypted();
    void onReadyRead();
    void handle(const QJsonObject &message);
    // Fails the attempt when no random bytes are to be had.
    bool drawNonce();
    void send(const QJsonObject &message);
    void fail(const QString &why);
    void finish(Outcome outcome);

    // All that snapshot() tells.
    Snapshot mState;
    Clock &mClock;
    Timer *mTimer = nullptr;
    qint64 mStartedMs = 0;
    QPointer<QSslSocket> mSocket;
    QByteArray mBuffer;
    QByteArray mOwnKey;
    QByteArray mPeerKey;
    // Initiator: the key it connects to.
    QByteArray mExpectedFingerprint;
    QByteArray mOwnNonce;
    QByteArray mPeerNonce;
    QByteArray mCommitment;
};

Q_DECLARE_METATYPE(KLanPairingAttempt::Outcome)
Q_DECLARE_METATYPE(KLanPairingAttempt::Snapshot)
