/*
 * Carries one pairing over one TLS connection, as JSON objects of one line each. The initiator
 * sends hello, the responder answers with commit, the initiator sends its nonce and the responder
 * reveals its own; both then compute the same digits and exchange a confirm. The phases run from
 * Handshake through Exchange and Comparing to Ended. A responder waits twice for its owner: for
 * startHandshake() and, once the peer's key is known, for accept(). Every end passes through
 * finish(), which releases the socket and emits finished() once.
 */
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

// Must match the length of what LanCrypto::pairingCommitment() returns: readHex() takes exactly 64
// hex digits for it.
constexpr int commitmentBytes = 32;
// A closing connection gets this long to hand its last message over.
constexpr int closeGraceMs = 5000;

// Exactly bytes bytes as lower- or upper-case hex, or nothing.
bool readHex(const QJsonValue &value, int bytes, QByteArray *out)
{
    // A missing value or one that is no string gives empty text, which the length test turns down.
    const QString text = value.toString();
    if (text.size() != 2 * bytes)
        return false;
    // fromHex() skips characters that are not hex digits, so a stray one would silently give fewer
    // bytes than asked for.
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
    : QObject(parent), mClock(clock), mOwnKey(ownKey)
{
    mState.role = role;
    qRegisterMetaType<KLanPairingAttempt::Outcome>();
    // The overall limit is counted from here, so the time the handshake takes is part of it.
    mStartedMs = mClock.elapsedMs();
    mTimer = new Timer(mClock, this);
    mTimer->setSingleShot(true);
    connect(mTimer, &Timer::timeout, this, [this] {
        // No message has been exchanged in this phase, so the attempt ends without telling the
        // other side why.
        if (mState.phase == Phase::Handshake) {
            finish(Outcome::Lost);
            return;
        }
        // Both clocks run out at about the same moment: the reason lets the other side record the
        // same outcome whichever of the two noticed first.
        QJsonObject cancel = step("cancel");
        cancel.insert(QStringLiteral("reason"), QStringLiteral("timeout"));
        send(cancel);
        finish(Outcome::TimedOut);
    });
    // Covers the handshake only; onEncrypted() starts the timer again with what is left of the
    // whole limit.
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
    attempt->mState.peerAddress = address;
    // The handlers are connected before the socket starts, so an early error is not missed.
    attempt->wire();
    QSslSocket *socket = attempt->mSocket;
    socket->setSslConfiguration(configuration);
    // Without this Qt would check the certificate against the host text, here a plain IP address.
    // The name derived from the key ties the check to the computer that was chosen.
    socket->setPeerVerifyName(LanCrypto::peerName(fingerprint));
    // The other computer takes a connection only from the address it heard this one at.
    if (!localAddress.isNull())
        socket->bind(localAddress);
    socket->connectToHostEncrypted(address.toString(), port);
    return attempt;
}

// Takes over the descriptor but does not begin encryption: that waits for startHandshake(), while
// the handshake timer already runs.
KLanPairingAttempt *KLanPairingAttempt::accepted(qintptr descriptor, const QByteArray &ownKey, Clock &clock,
                                                 QObject *parent)
{
    auto *attempt = new KLanPairingAttempt(Role::Responder, ownKey, clock, parent);
    QSslSocket *socket = attempt->mSocket;
    // A descriptor the socket did not take still belongs to this function, which has to close it
    // by hand.
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        // finished() is emitted before the caller has the pointer, so no slot of the caller can
        // hear this one.
        attempt->finish(Outcome::Lost);
        return attempt;
    }
    attempt->mState.peerAddress = socket->peerAddress();
    attempt->wire();
    return attempt;
}

// Kept apart from accepted() because KLanPairing first has to find the certificates announced at
// the peer's address. The tests make a call that comes after the end, or for an initiator, do
// nothing.
void KLanPairingAttempt::startHandshake(const QSslConfiguration &configuration)
{
    if (mState.role != Role::Responder || !mSocket || mState.phase != Phase::Handshake)
        return;
    mSocket->setSslConfiguration(configuration);
    mSocket->startServerEncryption();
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
                    qCInfo(lcLan).noquote() << "KLanPairing: TLS with" << mState.peerAddress.toString()
                                            << "refused:" << errors.value(0).errorString();
                }
                // Noted before the socket reports its failure, so that the two handlers below end
                // the attempt as Refused and not as Lost. The phase is left alone, or finish()
                // would do nothing.
                mState.outcome = Outcome::Refused;
            });
    connect(socket, &QSslSocket::disconnected, this,
            [this] { finish(mState.outcome == Outcome::Refused ? Outcome::Refused : Outcome::Lost); });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // disconnected() follows
        // An error and a disconnect may both follow one failure; the first to arrive decides, as
        // finish() ignores the second.
        finish(mState.outcome == Outcome::Refused ? Outcome::Refused : Outcome::Lost);
    });
}

void KLanPairingAttempt::onEncrypted()
{
    mState.peerCertificate = mSocket->peerCertificate().toDer();
    mPeerKey = LanCrypto::publicKeyOfCertificate(mState.peerCertificate);
    mState.peerFingerprint = LanCrypto::fingerprint(mPeerKey);
    // An initiator knows which key it set out to reach and compares it here. A responder has no
    // such expectation and leaves the judgement to its owner through identified().
    if (mPeerKey.isEmpty() ||
        (mState.role == Role::Initiator && mState.peerFingerprint != mExpectedFingerprint)) {
        fail(QStringLiteral("its key is not the one it announced"));
        return;
    }
    // If the handshake took 1500 ms, timeoutMs - 1500 remain. qMax keeps a late handshake from
    // giving a negative interval.
    mTimer->start(int(qMax<qint64>(0, timeoutMs - (mClock.elapsedMs() - mStartedMs))));
    if (mState.role == Role::Initiator) {
        mState.phase = Phase::Exchange;
        QJsonObject hello = step("hello");
        hello.insert(QStringLiteral("version"), LanCrypto::pairingVersion);
        send(hello);
        emit changed();
        return;
    }
    // The phase stays Handshake, so whatever the initiator sends meanwhile remains unread until
    // accept().
    emit identified(mState.peerFingerprint);
}

void KLanPairingAttempt::accept()
{
    // A peer key is there only after encryption, so a call that comes too early does nothing.
    if (mState.role != Role::Responder || mState.phase != Phase::Handshake || mPeerKey.isEmpty())
        return;
    mState.phase = Phase::Exchange;
    emit changed();
    // The hello may have arrived already, and readyRead is not emitted again for data that is
    // waiting, so it is read by hand.
    onReadyRead();
}

void KLanPairingAttempt::onReadyRead()
{
    // A responder reads nothing before its owner accepted the key.
    if (!mSocket || mState.phase == Phase::Handshake || mState.phase == Phase::Ended)
        return;
    // One read may bring half a message or several. The loop handles each complete line and keeps
    // the rest for the next call.
    mBuffer += mSocket->readAll();
    for (;;) {
        const int newline = mBuffer.indexOf('\n');
        if (newline < 0) {
            // The length is tested without a newline too, or a line that never ends would let the
            // buffer grow without limit.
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
        // A message may have ended the attempt; lines still in the buffer must not be handled
        // after that.
        if (mState.phase == Phase::Ended)
            return;
    }
}

// Accepts each step only at its place in the exchange and refuses the attempt on anything else.
// There is no separate step counter: for a responder a non-empty mOwnNonce means hello was
// answered, for an initiator a non-empty mCommitment means commit has arrived.
void KLanPairingAttempt::handle(const QJsonObject &message)
{
    const QString name = message.value(QStringLiteral("step")).toString();
    if (name == QLatin1String("cancel")) {
        const bool timedOut = message.value(QStringLiteral("reason")).toString() == QLatin1String("timeout");
        // The other user's cancel is Declined here and Cancelled over there, while a timeout is
        // recorded as TimedOut on both.
        finish(timedOut ? Outcome::TimedOut : Outcome::Declined);
        return;
    }
    if (mState.phase == Phase::Comparing && name == QLatin1String("confirm")) {
        mState.peerConfirmed = true;
        // The confirmations may come in either order; whichever side has both ends as Paired.
        if (mState.localConfirmed)
            finish(Outcome::Paired);
        else
            emit changed();
        return;
    }
    // While the digits are compared only cancel and confirm are valid, so a repeated nonce or
    // reveal refuses the attempt.
    if (mState.phase != Phase::Exchange) {
        fail(QStringLiteral("a message out of turn"));
        return;
    }
    if (mState.role == Role::Responder && mOwnNonce.isEmpty() && name == QLatin1String("hello")) {
        // A missing version reads as 0 and so counts as earlier; a higher one than this computer's
        // is accepted.
        if (message.value(QStringLiteral("version")).toInt() < LanCrypto::pairingVersion) {
            fail(QStringLiteral("it speaks an earlier pairing"));
            return;
        }
        // Committed before the initiator's nonce is known, so it cannot be chosen to suit it.
        if (!drawNonce())
            return;
        mCommitment = LanCrypto::pairingCommitment(mPeerKey, mOwnKey, mOwnNonce);
        QJsonObject commit = step("commit");
        commit.insert(QStringLiteral("commitment"), hex(mCommitment));
        send(commit);
        return;
    }
    if (mState.role == Role::Responder && !mOwnNonce.isEmpty() && name == QLatin1String("nonce")) {
        if (!readHex(message.value(QStringLiteral("nonce")), LanCrypto::pairingNonceBytes, &mPeerNonce)) {
            fail(QStringLiteral("a nonce of the wrong form"));
            return;
        }
        // The responder's nonce goes out only now, when the initiator's can no longer change.
        QJsonObject reveal = step("reveal");
        reveal.insert(QStringLiteral("nonce"), hex(mOwnNonce));
        send(reveal);
        // The initiator's key and nonce come first on both sides: here that is the peer's, in the
        // reveal branch the own. Swapping them on one side would give two different codes.
        mState.code = LanCrypto::pairingCode(mPeerKey, mOwnKey, mPeerNonce, mOwnNonce);
        mState.phase = Phase::Comparing;
        emit changed();
        return;
    }
    if (mState.role == Role::Initiator && mCommitment.isEmpty() && name == QLatin1String("commit")) {
        if (!readHex(message.value(QStringLiteral("commitment")), commitmentBytes, &mCommitment)) {
            fail(QStringLiteral("a commitment of the wrong form"));
            return;
        }
        // The initiator draws and sends its nonce only once it holds the commitment, which fixes
        // the responder's choice beforehand.
        if (!drawNonce())
            return;
        QJsonObject nonce = step("nonce");
        nonce.insert(QStringLiteral("nonce"), hex(mOwnNonce));
        send(nonce);
        return;
    }
    if (mState.role == Role::Initiator && !mCommitment.isEmpty() && name == QLatin1String("reveal")) {
        QByteArray revealed;
        if (!readHex(message.value(QStringLiteral("nonce")), LanCrypto::pairingNonceBytes, &revealed)) {
            fail(QStringLiteral("a nonce of the wrong form"));
            return;
        }
        // Ties the revealed nonce to the commitment received earlier. Without this test the
        // responder could choose its nonce after seeing the one sent from here.
        if (LanCrypto::pairingCommitment(mOwnKey, mPeerKey, revealed) != mCommitment) {
            fail(QStringLiteral("its nonce does not match its commitment"));
            return;
        }
        mPeerNonce = revealed;
        mState.code = LanCrypto::pairingCode(mOwnKey, mPeerKey, mOwnNonce, mPeerNonce);
        mState.phase = Phase::Comparing;
        emit changed();
        return;
    }
    fail(QStringLiteral("a message out of turn"));
}

// On false the attempt has already ended through fail(), so a caller only has to return.
bool KLanPairingAttempt::drawNonce()
{
    mOwnNonce = LanCrypto::pairingNonce();
    if (mOwnNonce.isEmpty())
        fail(QStringLiteral("no random bytes for a nonce"));
    return !mOwnNonce.isEmpty();
}

void KLanPairingAttempt::send(const QJsonObject &message)
{
    // Without a connection the message is dropped silently. Compact JSON contains no raw line
    // break, so the added one reliably marks the end.
    if (mSocket && mSocket->state() == QAbstractSocket::ConnectedState)
        mSocket->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

bool KLanPairingAttempt::confirm()
{
    if (mState.phase != Phase::Comparing)
        return false;
    if (mState.localConfirmed)
        return true;
    mState.localConfirmed = true;
    // Sent before finish() can release the socket; otherwise the other side would never learn of
    // this confirmation and could not end as Paired.
    send(step("confirm"));
    if (mState.peerConfirmed)
        finish(Outcome::Paired);
    else
        emit changed();
    return true;
}

void KLanPairingAttempt::cancel()
{
    if (mState.phase == Phase::Ended)
        return;
    // During the handshake the connection may not be encrypted yet, so no message is sent and the
    // other side only sees it close.
    if (mState.phase != Phase::Handshake)
        send(step("cancel"));
    finish(Outcome::Cancelled);
}

// Ends without a cancel message, so the other side learns only that the connection closed.
void KLanPairingAttempt::drop(Outcome outcome)
{
    finish(outcome);
}

void KLanPairingAttempt::fail(const QString &why)
{
    if (lanlog::allowPeerLine("pairingRefused")) {
        qCInfo(lcLan).noquote() << "KLanPairing: pairing with" << mState.peerAddress.toString()
                                << "refused:" << why;
    }
    finish(Outcome::Refused);
}

void KLanPairingAttempt::finish(Outcome outcome)
{
    // The first outcome stands. Several paths can lead here for one failure, and finished() must
    // be emitted only once.
    if (mState.phase == Phase::Ended)
        return;
    mState.phase = Phase::Ended;
    mState.outcome = outcome;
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
            // Handed to the system now: at shutdown the thread may stop before a queued write runs.
            socket->flush();
            connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            mClock.singleShot(closeGraceMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            // Closes only after pending data is written, unlike abort(). The disconnected signal
            // may come during this very call, so the deletion has to be connected before it.
            socket->disconnectFromHost();
        }
    }
    // Comes last, when phase, outcome and socket are settled, so a slot sees the final state.
    emit finished(outcome);
}

// Worded from this computer's side: Declined is the other user's cancel, Cancelled this one's.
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
