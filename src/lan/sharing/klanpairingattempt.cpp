#include "lan/sharing/klanpairingattempt.h"

#include "core/clock.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lanlog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>

#include <cctype>

#include <unistd.h>

namespace
{

constexpr int commitmentBytes = 32;
// A closing connection gets this long to hand its last message over.
constexpr int closeGraceMs = 5000;

// Exactly bytes bytes as lower- or upper-case hex, or nothing.
bool readHex(const QJsonValue &value, int bytes, QByteArray *out)
{
    const QString text = value.toString();
    if (text.size() != 2 * bytes)
        return false;
    for (const QChar c : text) {
        if (!isxdigit(c.toLatin1()))
            return false;
    }
    *out = QByteArray::fromHex(text.toLatin1());
    return true;
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QJsonObject step(const char *name)
{
    return QJsonObject{{QStringLiteral("step"), QString::fromLatin1(name)}};
}

} // namespace

KLanPairingAttempt::KLanPairingAttempt(Role role, const QByteArray &ownKey, Clock &clock, QObject *parent)
    : QObject(parent), mRole(role), mClock(clock), mOwnKey(ownKey)
{
    qRegisterMetaType<KLanPairingAttempt::Outcome>();
    mStartedMs = mClock.elapsedMs();
    mTimer = new Timer(mClock, this);
    mTimer->setSingleShot(true);
    connect(mTimer, &Timer::timeout, this, [this] {
        if (mPhase == Phase::Handshake) {
            finish(Outcome::Lost);
            return;
        }
        send(step("cancel"));
        finish(Outcome::TimedOut);
    });
    mTimer->start(handshakeTimeoutMs);
    mSocket = new QSslSocket(this);
    // Every message is one short line: more than a few of them unread is no pairing.
    mSocket->setReadBufferSize(4 * maximumLineBytes);
}

KLanPairingAttempt::~KLanPairingAttempt() = default;

KLanPairingAttempt *KLanPairingAttempt::connectTo(const QHostAddress &address, quint16 port,
                                                  const QHostAddress &localAddress,
                                                  const QSslConfiguration &configuration,
                                                  const QByteArray &ownKey, const QByteArray &fingerprint,
                                                  Clock &clock, QObject *parent)
{
    auto *attempt = new KLanPairingAttempt(Role::Initiator, ownKey, clock, parent);
    attempt->mExpectedFingerprint = fingerprint;
    attempt->mPeerAddress = address;
    attempt->wire();
    QSslSocket *socket = attempt->mSocket;
    socket->setSslConfiguration(configuration);
    socket->setPeerVerifyName(LanCrypto::peerName(fingerprint));
    // The other computer takes a connection only from the address it heard this one at.
    if (!localAddress.isNull())
        socket->bind(localAddress);
    socket->connectToHostEncrypted(address.toString(), port);
    return attempt;
}

KLanPairingAttempt *KLanPairingAttempt::accepted(qintptr descriptor, const QByteArray &ownKey, Clock &clock,
                                                 QObject *parent)
{
    auto *attempt = new KLanPairingAttempt(Role::Responder, ownKey, clock, parent);
    QSslSocket *socket = attempt->mSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        attempt->finish(Outcome::Lost);
        return attempt;
    }
    attempt->mPeerAddress = socket->peerAddress();
    attempt->wire();
    return attempt;
}

void KLanPairingAttempt::startHandshake(const QSslConfiguration &configuration)
{
    if (mRole != Role::Responder || !mSocket || mPhase != Phase::Handshake)
        return;
    mSocket->setSslConfiguration(configuration);
    mSocket->startServerEncryption();
}

KLanPairingAttempt::Snapshot KLanPairingAttempt::snapshot() const
{
    Snapshot s;
    s.role = mRole;
    s.phase = mPhase;
    s.outcome = mOutcome;
    s.peerAddress = mPeerAddress;
    s.peerFingerprint = mPeerFingerprint;
    s.peerCertificate = mPeerCertificate;
    s.code = mCode;
    s.localConfirmed = mLocalConfirmed;
    s.peerConfirmed = mPeerConfirmed;
    return s;
}

void KLanPairingAttempt::wire()
{
    QSslSocket *socket = mSocket;
    connect(socket, &QSslSocket::encrypted, this, &KLanPairingAttempt::onEncrypted);
    connect(socket, &QSslSocket::readyRead, this, &KLanPairingAttempt::onReadyRead);
    connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
            [this](const QList<QSslError> &errors) {
                // Never ignored: the handshake fails, and the key shown was not the one announced.
                if (lanlog::allowPeerLine("pairingTls")) {
                    qCInfo(lcLan).noquote() << "KLanPairing: TLS with" << mPeerAddress.toString()
                                            << "refused:" << errors.value(0).errorString();
                }
                mOutcome = Outcome::Refused;
            });
    connect(socket, &QSslSocket::disconnected, this,
            [this] { finish(mOutcome == Outcome::Refused ? Outcome::Refused : Outcome::Lost); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // disconnected() follows
        finish(mOutcome == Outcome::Refused ? Outcome::Refused : Outcome::Lost);
    });
}

void KLanPairingAttempt::onEncrypted()
{
    mPeerCertificate = mSocket->peerCertificate().toDer();
    mPeerKey = LanCrypto::publicKeyOfCertificate(mPeerCertificate);
    mPeerFingerprint = LanCrypto::fingerprint(mPeerKey);
    if (mPeerKey.isEmpty() || (mRole == Role::Initiator && mPeerFingerprint != mExpectedFingerprint)) {
        fail(QStringLiteral("its key is not the one it announced"));
        return;
    }
    mTimer->start(int(qMax<qint64>(0, timeoutMs - (mClock.elapsedMs() - mStartedMs))));
    if (mRole == Role::Initiator) {
        mPhase = Phase::Exchange;
        QJsonObject hello = step("hello");
        hello.insert(QStringLiteral("version"), LanCrypto::pairingVersion);
        send(hello);
        emit changed();
        return;
    }
    emit identified(mPeerFingerprint);
}

void KLanPairingAttempt::accept()
{
    if (mRole != Role::Responder || mPhase != Phase::Handshake || mPeerKey.isEmpty())
        return;
    mPhase = Phase::Exchange;
    emit changed();
    onReadyRead();
}

void KLanPairingAttempt::onReadyRead()
{
    // A responder reads nothing before its owner accepted the key.
    if (!mSocket || mPhase == Phase::Handshake || mPhase == Phase::Ended)
        return;
    mBuffer += mSocket->readAll();
    for (;;) {
        const int newline = mBuffer.indexOf('\n');
        if (newline < 0) {
            if (mBuffer.size() > maximumLineBytes)
                fail(QStringLiteral("a message longer than %1 bytes").arg(maximumLineBytes));
            return;
        }
        if (newline > maximumLineBytes) {
            fail(QStringLiteral("a message longer than %1 bytes").arg(maximumLineBytes));
            return;
        }
        const QByteArray line = mBuffer.left(newline);
        mBuffer.remove(0, newline + 1);
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (!document.isObject()) {
            fail(QStringLiteral("a message that is no JSON object"));
            return;
        }
        handle(document.object());
        if (mPhase == Phase::Ended)
            return;
    }
}

void KLanPairingAttempt::handle(const QJsonObject &message)
{
    const QString name = message.value(QStringLiteral("step")).toString();
    if (name == QLatin1String("cancel")) {
        finish(Outcome::Declined);
        return;
    }
    if (mPhase == Phase::Comparing && name == QLatin1String("confirm")) {
        mPeerConfirmed = true;
        if (mLocalConfirmed)
            finish(Outcome::Paired);
        else
            emit changed();
        return;
    }
    if (mPhase != Phase::Exchange) {
        fail(QStringLiteral("a message out of turn"));
        return;
    }
    if (mRole == Role::Responder && mOwnNonce.isEmpty() && name == QLatin1String("hello")) {
        if (message.value(QStringLiteral("version")).toInt() < LanCrypto::pairingVersion) {
            fail(QStringLiteral("it speaks an earlier pairing"));
            return;
        }
        // Committed before the initiator's nonce is known, so it cannot be chosen to suit it.
        mOwnNonce = LanCrypto::pairingNonce();
        if (mOwnNonce.isEmpty()) {
            fail(QStringLiteral("no random bytes for a nonce"));
            return;
        }
        mCommitment = LanCrypto::pairingCommitment(mPeerKey, mOwnKey, mOwnNonce);
        QJsonObject commit = step("commit");
        commit.insert(QStringLiteral("commitment"), hex(mCommitment));
        send(commit);
        return;
    }
    if (mRole == Role::Responder && !mOwnNonce.isEmpty() && name == QLatin1String("nonce")) {
        if (!readHex(message.value(QStringLiteral("nonce")), LanCrypto::pairingNonceBytes, &mPeerNonce)) {
            fail(QStringLiteral("a nonce of the wrong form"));
            return;
        }
        QJsonObject reveal = step("reveal");
        reveal.insert(QStringLiteral("nonce"), hex(mOwnNonce));
        send(reveal);
        mCode = LanCrypto::pairingCode(mPeerKey, mOwnKey, mPeerNonce, mOwnNonce);
        mPhase = Phase::Comparing;
        emit changed();
        return;
    }
    if (mRole == Role::Initiator && mCommitment.isEmpty() && name == QLatin1String("commit")) {
        if (!readHex(message.value(QStringLiteral("commitment")), commitmentBytes, &mCommitment)) {
            fail(QStringLiteral("a commitment of the wrong form"));
            return;
        }
        mOwnNonce = LanCrypto::pairingNonce();
        if (mOwnNonce.isEmpty()) {
            fail(QStringLiteral("no random bytes for a nonce"));
            return;
        }
        QJsonObject nonce = step("nonce");
        nonce.insert(QStringLiteral("nonce"), hex(mOwnNonce));
        send(nonce);
        return;
    }
    if (mRole == Role::Initiator && !mCommitment.isEmpty() && name == QLatin1String("reveal")) {
        QByteArray revealed;
        if (!readHex(message.value(QStringLiteral("nonce")), LanCrypto::pairingNonceBytes, &revealed)) {
            fail(QStringLiteral("a nonce of the wrong form"));
            return;
        }
        if (LanCrypto::pairingCommitment(mOwnKey, mPeerKey, revealed) != mCommitment) {
            fail(QStringLiteral("its nonce does not match its commitment"));
            return;
        }
        mPeerNonce = revealed;
        mCode = LanCrypto::pairingCode(mOwnKey, mPeerKey, mOwnNonce, mPeerNonce);
        mPhase = Phase::Comparing;
        emit changed();
        return;
    }
    fail(QStringLiteral("a message out of turn"));
}

void KLanPairingAttempt::send(const QJsonObject &message)
{
    if (mSocket && mSocket->state() == QAbstractSocket::ConnectedState)
        mSocket->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

bool KLanPairingAttempt::confirm()
{
    if (mPhase != Phase::Comparing)
        return false;
    if (mLocalConfirmed)
        return true;
    mLocalConfirmed = true;
    send(step("confirm"));
    if (mPeerConfirmed)
        finish(Outcome::Paired);
    else
        emit changed();
    return true;
}

void KLanPairingAttempt::cancel()
{
    if (mPhase == Phase::Ended)
        return;
    if (mPhase != Phase::Handshake)
        send(step("cancel"));
    finish(Outcome::Cancelled);
}

void KLanPairingAttempt::drop(Outcome outcome)
{
    finish(outcome);
}

void KLanPairingAttempt::fail(const QString &why)
{
    if (lanlog::allowPeerLine("pairingRefused")) {
        qCInfo(lcLan).noquote() << "KLanPairing: pairing with" << mPeerAddress.toString()
                                << "refused:" << why;
    }
    finish(Outcome::Refused);
}

void KLanPairingAttempt::finish(Outcome outcome)
{
    if (mPhase == Phase::Ended)
        return;
    mPhase = Phase::Ended;
    mOutcome = outcome;
    mTimer->stop();
    if (QSslSocket *socket = mSocket) {
        // The socket outlives this attempt until its last message is out (a confirm, a cancel), at
        // most as long as this attempt's owner.
        socket->disconnect(this);
        socket->setParent(parent());
        mSocket = nullptr;
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            socket->deleteLater();
        } else {
            connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            mClock.singleShot(closeGraceMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            socket->disconnectFromHost();
        }
    }
    emit finished(outcome);
}

QString KLanPairingAttempt::outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::None:
        return QStringLiteral("under way");
    case Outcome::Paired:
        return QStringLiteral("paired");
    case Outcome::Declined:
        return QStringLiteral("declined by the other computer");
    case Outcome::Cancelled:
        return QStringLiteral("cancelled here");
    case Outcome::TimedOut:
        return QStringLiteral("not confirmed on both computers in time");
    case Outcome::Refused:
        return QStringLiteral("refused");
    case Outcome::Lost:
        return QStringLiteral("connection lost");
    case Outcome::Superseded:
        return QStringLiteral("superseded by the other computer's attempt");
    }
    return {};
}
