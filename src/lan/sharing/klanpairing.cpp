/*
 * Turns the nodes heard into candidates, and candidates plus attempts into the request list, while
 * KLanPairingLinks does the socket work on mThread. Calls go there as posted lambdas through
 * onLinks(); answers come back as queued signals with an attempt id. An answer may therefore
 * concern something already dropped here, so the handlers look the id up in mHandshakes, mLinks or
 * mAttempts first. A taken connection passes onIncoming() and onIdentified() before it counts as
 * an attempt. rebuild() derives the list and signals only when it differs.
 */
#include "lan/sharing/klanpairing.h"

#include "core/clock.h"
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lan/network/lanlog.h"
#include "lan/sharing/kcloudclipboardrules.h"
#include "lan/sharing/klanpairinglinks.h"

#include <algorithm>
#include <iterator>
#include <limits>

using namespace KCloudClipboardRules;
using Outcome = KLanPairingAttempt::Outcome;
using State = KLanPairingRequest::State;

namespace
{

// Strangers logged for the limit, and attempts whose end is kept, at most; a full set starts over.
constexpr int maximumLoggedOverflow = 256;

bool sameAddress(const QHostAddress &a, const QString &b)
{
    return a.isEqual(QHostAddress(b), QHostAddress::ConvertV4MappedToIPv4);
}

} // namespace

// There is no default branch, so a compiler can warn about a state added without a name.
QString KLanPairingRequest::stateName(State state)
{
    switch (state) {
    case State::WantsToPair:
        return QStringLiteral("wantsToPair");
    case State::Connecting:
        return QStringLiteral("connecting");
    case State::Confirming:
        return QStringLiteral("confirming");
    case State::Waiting:
        return QStringLiteral("waiting");
    case State::NeedsNewer:
        return QStringLiteral("needsNewer");
    }
    return {};
}

KLanPairing::KLanPairing(const QSharedPointer<LanKeyring> &keyring, Clock &clock, QObject *parent)
    : QObject(parent), mKeyring(keyring), mClock(clock), mSockets(new KLanPairingLinks(keyring, clock))
{
    mThread.setObjectName(QStringLiteral("pairing"));
    // Works only because mSockets was made without a parent: Qt does not move a child object to
    // another thread. After this its signals reach this object queued, and its methods must be
    // called through onLinks().
    mSockets->moveToThread(&mThread);
    // A QThread still carries out deferred deletions after finished(), so the links object dies on
    // the thread its sockets belong to.
    connect(&mThread, &QThread::finished, mSockets, &QObject::deleteLater);
    connect(mSockets, &KLanPairingLinks::incoming, this, &KLanPairing::onIncoming);
    connect(mSockets, &KLanPairingLinks::listening, this,
            [this](const QStringList &addresses) { mServing = addresses; });
    connect(mSockets, &KLanPairingLinks::identified, this, &KLanPairing::onIdentified);
    connect(mSockets, &KLanPairingLinks::changed, this, &KLanPairing::onChanged);
    connect(mSockets, &KLanPairingLinks::finished, this, &KLanPairing::onFinished);
    mThread.start();
}

KLanPairing::~KLanPairing()
{
    // The other sides hear that the attempts end; the sockets go with their thread.
    mSockets->disconnect(this);
    KLanPairingLinks *links = mSockets;
    // Blocking, so endAll() has run before quit() can end the event loop. Called from the pairing
    // thread itself this would deadlock, so the destructor has to run on another one.
    QMetaObject::invokeMethod(
        links, [links] { links->endAll(); }, Qt::BlockingQueuedConnection);
    mThread.quit();
    // Destroying a QThread that still runs ends the program, hence the wait.
    mThread.wait();
}

// Posts the call and returns at once; calls run in the order they were posted. A lambda given here
// has to hold its data by value, since locals are gone by then and members belong to this thread.
void KLanPairing::onLinks(const std::function<void(KLanPairingLinks &)> &call)
{
    KLanPairingLinks *links = mSockets;
    QMetaObject::invokeMethod(links, [links, call] { call(*links); });
}

void KLanPairing::setListening(bool on)
{
    mListening = on;
    listen();
}

void KLanPairing::listen()
{
    // Listening needs both switches on; otherwise the list is empty, which stands for not
    // listening.
    const QList<QHostAddress> addresses = mListening && mAsking ? mOwnAddresses : QList<QHostAddress>();
    // Repeated refreshes with the same addresses leave the servers alone. The order counts, so A,
    // B after B, A is a change. A new port alone does not get past this test and waits for the
    // next change of addresses.
    if (addresses == mListeningOn)
        return;
    mListeningOn = addresses;
    const quint16 port = mPort;
    onLinks([addresses, port](KLanPairingLinks &links) { links.listenOn(addresses, port); });
}

void KLanPairing::refresh(const QList<KLanNode> &nodes, bool asking,
                          const std::function<bool(const KLanNode &)> &ofTheMouse)
{
    // A missing or invalid keyring counts as not asking. onIdentified() relies on this when it
    // uses mKeyring without a check of its own.
    mAsking = asking && mKeyring && mKeyring->isValid();
    // This invalidates every pointer candidate() has handed out, so such a pointer must not be
    // kept beyond the handler that asked for it.
    mCandidates.clear();
    mOwnAddresses.clear();
    QSet<QByteArray> seen;
    for (const KLanNode &node : nodes) {
        if (node.isSelf) {
            for (const QHostAddress &address : node.ipList) {
                if (address.protocol() == QAbstractSocket::IPv4Protocol && !mOwnAddresses.contains(address))
                    mOwnAddresses << address;
            }
            continue;
        }
        // One candidate per key: the first fitting node wins. The key is noted as seen only after
        // all tests, so a node turned down by ofTheMouse does not block a later one with the same
        // key.
        const QString address = addressText(node);
        if (node.fingerprint.isEmpty() || address.isEmpty() || seen.contains(node.fingerprint) ||
            !ofTheMouse(node)) {
            continue;
        }
        seen.insert(node.fingerprint);
        Candidate candidate;
        candidate.node = node;
        // The name is everything after the second part of the mark, rejoined with dashes: the
        // parts a, b, my, pc give my-pc.
        candidate.name = markParts(node.dutyMark).mid(2).join(QLatin1Char('-'));
        candidate.address = address;
        candidate.paired = mKeyring && mKeyring->isPaired(node.fingerprint);
        mCandidates << candidate;
    }
    if (!mAsking) {
        endAll();
    } else {
        // A computer that stopped announcing itself takes its attempt along.
        for (auto it = mAttempts.cbegin(); it != mAttempts.cend(); ++it) {
            if (!candidate(it.key())) {
                // The cancel is only posted; onFinished() removes the entry later. That also keeps
                // this loop from changing the hash it walks.
                const int id = it.value();
                onLinks([id](KLanPairingLinks &links) { links.cancel(id); });
            }
        }
    }
    listen();
    rebuild();
}

const KLanPairing::Candidate *KLanPairing::candidate(const QByteArray &fingerprint) const
{
    for (const Candidate &c : mCandidates) {
        if (c.node.fingerprint == fingerprint)
            return &c;
    }
    return nullptr;
}

bool KLanPairing::isShown(const QByteArray &fingerprint) const
{
    return std::any_of(mRequests.cbegin(), mRequests.cend(),
                       [&fingerprint](const KLanPairingRequest &r) { return r.fingerprint == fingerprint; });
}

// Two lookups, key to id and id to link. The pointer is good only until mLinks changes.
const KLanPairing::Link *KLanPairing::attemptWith(const QByteArray &fingerprint) const
{
    const auto it = mAttempts.constFind(fingerprint);
    if (it == mAttempts.cend())
        return nullptr;
    const auto link = mLinks.constFind(it.value());
    return link == mLinks.cend() ? nullptr : &link.value();
}

bool KLanPairing::isQuiet(const QByteArray &fingerprint) const
{
    // A key without an entry gets the smallest possible time and so is not quiet. With an entry of
    // 65000 the computer is quiet at 64999 and no longer at 65000, in step with the <= that
    // removes entries in rebuild().
    return mQuietUntil.value(fingerprint, std::numeric_limits<qint64>::min()) > mClock.elapsedMs();
}

// Builds the list anew and compares it with the last one. mRequests has to keep the old list until
// the end, because isShown() reads from it who was shown before. The pointers in shown lead into
// mCandidates, which must not change meanwhile.
void KLanPairing::rebuild()
{
    const qint64 now = mClock.elapsedMs();
    for (auto it = mQuietUntil.begin(); it != mQuietUntil.end();)
        it = it.value() <= now ? mQuietUntil.erase(it) : std::next(it);

    // Attempts under way first, then the strangers shown before, then newcomers, up to the limit.
    QList<const Candidate *> shown;
    if (mAsking) {
        for (const Candidate &c : qAsConst(mCandidates)) {
            // Attempts are added without regard to the limit but use up its places: three of them
            // leave room for five strangers. This is also the only way a paired computer gets into
            // the list.
            if (mAttempts.contains(c.node.fingerprint))
                shown << &c;
        }
        const auto waiting = [this, &shown](const Candidate &c) {
            return !c.paired && !isQuiet(c.node.fingerprint) && !shown.contains(&c);
        };
        // Runs before the newcomers get a turn, so a new computer earlier in node order cannot
        // push out one the user is already looking at.
        for (const Candidate &c : qAsConst(mCandidates)) {
            if (waiting(c) && isShown(c.node.fingerprint) && shown.size() < maximumStrangers)
                shown << &c;
        }
        for (const Candidate &c : qAsConst(mCandidates)) {
            if (!waiting(c))
                continue;
            if (shown.size() < maximumStrangers) {
                shown << &c;
                continue;
            }
            // rebuild() runs on every change, so without this set the same computer would be
            // logged again and again.
            if (mLoggedOverflow.contains(c.node.fingerprint))
                continue;
            if (mLoggedOverflow.size() >= maximumLoggedOverflow)
                mLoggedOverflow.clear();
            mLoggedOverflow.insert(c.node.fingerprint);
            qCInfo(lcLan).noquote() << "KLanPairing: more than" << maximumStrangers
                                    << "computers ask to pair at once;" << lanlog::peerText(c.name) << "at"
                                    << c.address << "is not shown, key"
                                    << lanlog::keyText(c.node.fingerprint);
        }
    }

    QList<KLanPairingRequest> requests;
    for (const Candidate *c : qAsConst(shown)) {
        KLanPairingRequest request;
        request.fingerprint = c->node.fingerprint;
        request.name = c->name;
        request.address = c->address;
        request.key = markParts(c->node.dutyMark).value(1).toLower();
        request.certificate = c->node.certificate;
        // A computer without a recorded end gets a default Ended, whose outcome is None.
        request.lastOutcome = mEnded.value(request.fingerprint).outcome;
        if (const Link *link = attemptWith(request.fingerprint)) {
            const KLanPairingAttempt::Snapshot &attempt = link->snapshot;
            request.initiatedHere = attempt.role == KLanPairingAttempt::Role::Initiator;
            request.peerConfirmed = attempt.peerConfirmed;
            request.code = attempt.code;
            if (attempt.phase != KLanPairingAttempt::Phase::Comparing)
                request.state = State::Connecting;
            else
                request.state = attempt.localConfirmed ? State::Waiting : State::Confirming;
        } else if (c->node.pairingVersion < LanCrypto::pairingVersion) {
            // Set only when no attempt is under way; start() turns a request in this state down.
            request.state = State::NeedsNewer;
        }
        requests << request;
    }

    // The certificate is not compared, so a change in it alone gives no signal. start() takes the
    // certificate from the candidate, not from the request.
    const auto same = [](const KLanPairingRequest &a, const KLanPairingRequest &b) {
        return a.fingerprint == b.fingerprint && a.name == b.name && a.address == b.address &&
               a.key == b.key && a.state == b.state && a.code == b.code &&
               a.initiatedHere == b.initiatedHere && a.peerConfirmed == b.peerConfirmed &&
               a.lastOutcome == b.lastOutcome;
    };
    if (requests.size() == mRequests.size() &&
        std::equal(requests.cbegin(), requests.cend(), mRequests.cbegin(), same)) {
        return;
    }
    // Asked: another computer's attempt shows its digits here for the first time.
    const bool asked = std::any_of(requests.cbegin(), requests.cend(), [this](const KLanPairingRequest &r) {
        if (r.state != State::Confirming || r.initiatedHere)
            return false;
        return std::none_of(mRequests.cbegin(), mRequests.cend(), [&r](const KLanPairingRequest &old) {
            return old.fingerprint == r.fingerprint && old.state == State::Confirming;
        });
    });
    // asked had to be worked out against the old list, and the new one has to be stored before the
    // signals, so that a slot calling requests() sees it.
    mRequests = requests;
    emit requestsChanged();
    if (asked)
        emit newRequest();
}

bool KLanPairing::start(const QByteArray &fingerprint)
{
    // Holds for an attempt the other computer began as well: no second connection is opened.
    if (mAttempts.contains(fingerprint))
        return true;
    const auto request = std::find_if(mRequests.cbegin(), mRequests.cend(),
                                      [&fingerprint](const auto &r) { return r.fingerprint == fingerprint; });
    const Candidate *c = candidate(fingerprint);
    if (!mAsking || request == mRequests.cend() || request->state == State::NeedsNewer || !c)
        return false;
    // Ids of both directions share mLinks, so an id that arrives with incoming() must never equal
    // one counted here. Counting starts at 1, so the 0 that a lookup gives for a missing key
    // matches none of these.
    const int id = ++mNextId;
    Link link;
    link.fingerprint = fingerprint;
    link.snapshot.peerAddress = QHostAddress(c->address);
    mLinks.insert(id, link);
    mAttempts.insert(fingerprint, id);
    // The previous outcome must not show beside the new attempt.
    mEnded.remove(fingerprint);
    const QHostAddress address(c->address);
    // Without a lookup function this is a null address, and KLanPairingAttempt::connectTo() binds
    // to none in that case.
    const QHostAddress local(mLocalAddressFor ? mLocalAddressFor(c->address) : QString());
    // Copied to a local because naming mPort in the lambda would capture this and read the member
    // on the other thread.
    const quint16 port = mPort;
    const QByteArray certificate = c->node.certificate;
    onLinks([=](KLanPairingLinks &links) {
        links.connectTo(id, address, port, local, certificate, fingerprint);
    });
    qCInfo(lcLan).noquote() << "KLanPairing: pairing with" << lanlog::peerText(c->name) << "at" << c->address
                            << "started here";
    rebuild();
    return true;
}

// Works only while digits are shown. A repeated call is harmless, as KLanPairingAttempt::confirm()
// sends its message only the first time.
bool KLanPairing::confirm(const QByteArray &fingerprint)
{
    const auto it = mAttempts.constFind(fingerprint);
    if (it == mAttempts.cend())
        return false;
    Link &link = mLinks[it.value()];
    if (link.snapshot.phase != KLanPairingAttempt::Phase::Comparing)
        return false;
    // Shown at once; the sockets' thread says the same a moment later.
    link.snapshot.localConfirmed = true;
    const int id = it.value();
    onLinks([id](KLanPairingLinks &links) { links.confirm(id); });
    rebuild();
    return true;
}

// True means the cancel was posted, not that the attempt is over: it stays in the tables until
// onFinished() hears of its end.
bool KLanPairing::cancel(const QByteArray &fingerprint)
{
    const auto it = mAttempts.constFind(fingerprint);
    if (it == mAttempts.cend())
        return false;
    const int id = it.value();
    onLinks([id](KLanPairingLinks &links) { links.cancel(id); });
    return true;
}

// Used for connections that have not entered mAttempts. With the link removed here, onFinished()
// finds no fingerprint for the id and returns early, so a refusal records no outcome and starts no
// quiet time.
void KLanPairing::refuse(int id, const QHostAddress &from, const char *why, const QByteArray &fingerprint)
{
    if (lanlog::allowPeerLine("pairingConnectionRefused")) {
        qCInfo(lcLan).noquote() << "KLanPairing: pairing attempt from" << from.toString() << "refused:" << why
                                << (fingerprint.isEmpty()
                                        ? QString()
                                        : QStringLiteral("key ") + lanlog::keyText(fingerprint));
    }
    mHandshakes.remove(id);
    mLinks.remove(id);
    onLinks([id](KLanPairingLinks &links) { links.drop(id, Outcome::Refused); });
}

void KLanPairing::onIncoming(int id, const QString &fromText)
{
    const QHostAddress from(fromText);
    // Only a computer of the mouse that announces itself at that address, with a key it proved, gets
    // as far as a handshake; the handshake then trusts only the keys announced there.
    QList<QByteArray> certificates;
    // While this computer is not asking the list stays empty, which refuses the connection below.
    if (mAsking) {
        for (const Candidate &c : qAsConst(mCandidates)) {
            // Several candidates can share one address, so more than one certificate may be
            // collected; onIdentified() learns which of the keys it was. A paired computer may ask
            // without being shown.
            if (sameAddress(from, c.address) && !isQuiet(c.node.fingerprint) &&
                c.node.pairingVersion >= LanCrypto::pairingVersion &&
                (c.paired || isShown(c.node.fingerprint)))
                certificates << c.node.certificate;
        }
    }
    if (certificates.isEmpty()) {
        refuse(id, from, "no computer asking to pair announces itself there");
        return;
    }
    // Counts connections that have yet to prove a key, apart from the attempts: with eight pending
    // the ninth is refused.
    if (mHandshakes.size() >= maximumStrangers) {
        refuse(id, from, "too many connections are still being set up");
        return;
    }
    mHandshakes.insert(id);
    Link link;
    link.snapshot.role = KLanPairingAttempt::Role::Responder;
    link.snapshot.peerAddress = from;
    // The link has no fingerprint yet, which is how onFinished() tells a mere connection from an
    // attempt.
    mLinks.insert(id, link);
    onLinks([id, certificates](KLanPairingLinks &links) { links.startHandshake(id, certificates); });
}

void KLanPairing::onIdentified(int id, const QByteArray &fingerprint)
{
    // Nothing is removed when the connection was refused or finished in the meantime, and the late
    // answer is ignored.
    if (!mHandshakes.remove(id))
        return;
    const QHostAddress from = mLinks.value(id).snapshot.peerAddress;
    // The conditions of onIncoming() are tested again with the key now proved, because a refresh()
    // or a refusal by the user may have come during the handshake.
    const Candidate *c = candidate(fingerprint);
    const char *why = nullptr;
    if (!mAsking || !c || !sameAddress(from, c->address))
        why = "its key is not announced at its address";
    else if (isQuiet(fingerprint))
        why = "it was turned down a moment ago";
    else if (!c->paired && !isShown(fingerprint))
        why = "too many computers ask to pair at once";
    if (!why && mAttempts.contains(fingerprint)) {
        // Both users started at once: both computers keep the attempt of the smaller key.
        const int existing = mAttempts.value(fingerprint);
        // Say this computer has key B, the other key A, A is smaller, and both started. Here A < B
        // holds, so the own attempt gives way to theirs. Over there B < A fails, so the connection
        // from here is refused. Both are left with the one A started.
        const bool theirsWins = mLinks.value(existing).snapshot.role == KLanPairingAttempt::Role::Initiator &&
                                fingerprint < mKeyring->fingerprint();
        if (theirsWins) {
            // The old attempt leaves the tables before its drop is posted, so its onFinished()
            // cannot touch the entry made for the new one.
            mAttempts.remove(fingerprint);
            mLinks.remove(existing);
            onLinks([existing](KLanPairingLinks &links) { links.drop(existing, Outcome::Superseded); });
        } else {
            why = "another attempt with it is under way";
        }
    }
    if (why) {
        refuse(id, from, why, fingerprint);
        return;
    }
    // The entry exists: mLinks holds each id that mHandshakes held, since the two are filled and
    // cleared together.
    Link &link = mLinks[id];
    link.fingerprint = fingerprint;
    link.snapshot.peerFingerprint = fingerprint;
    mAttempts.insert(fingerprint, id);
    mEnded.remove(fingerprint);
    qCInfo(lcLan).noquote() << "KLanPairing:" << lanlog::peerText(c->name) << "at" << c->address
                            << "asks to pair";
    // A responder reads no message until this call, so the tables above are complete before the
    // exchange begins.
    onLinks([id](KLanPairingLinks &links) { links.accept(id); });
    rebuild();
}

void KLanPairing::onChanged(int id, const KLanPairingAttempt::Snapshot &snapshot)
{
    // An id dropped here may still report; creating an entry for it would bring a dead attempt
    // back.
    const auto it = mLinks.find(id);
    if (it == mLinks.end())
        return;
    it->snapshot = snapshot;
    rebuild();
}

void KLanPairing::onFinished(int id, const KLanPairingAttempt::Snapshot &snapshot)
{
    mHandshakes.remove(id);
    const Link link = mLinks.take(id);
    // Dropped here already, or never more than a connection.
    if (link.fingerprint.isEmpty() || mAttempts.value(link.fingerprint) != id)
        return;
    const QByteArray fingerprint = link.fingerprint;
    mAttempts.remove(fingerprint);
    const Outcome outcome = snapshot.outcome;
    const Candidate *c = candidate(fingerprint);
    // Empty when the computer has stopped announcing itself before its attempt ended.
    const QString name = c ? c->name : QString();
    const bool responder = snapshot.role == KLanPairingAttempt::Role::Responder;
    // A superseded attempt leaves no outcome, since another with the same computer took its place.
    if (outcome != Outcome::Superseded) {
        // Every computer ends in here at most once per attempt; strangers beyond the limit never do.
        if (mEnded.size() >= maximumLoggedOverflow)
            mEnded.clear();
        mEnded.insert(fingerprint, {name, outcome});
    }
    qCInfo(lcLan).noquote() << "KLanPairing: pairing with" << lanlog::peerText(name) << "at"
                            << snapshot.peerAddress.toString()
                            << "ended:" << KLanPairingAttempt::outcomeText(outcome);
    // KLanPairingAttempt gives Paired only after both confirmations. The certificate kept is the
    // one shown on the TLS connection itself, not the one from the announcement.
    if (outcome == Outcome::Paired && !mKeyring->pair(snapshot.peerCertificate, name)) {
        qCCritical(lcLan).noquote() << "KLanPairing: both users confirmed, but the pairing with"
                                    << lanlog::peerText(name) << "cannot be kept";
    }
    // Declined or left unanswered here, or broken by the other side: not shown again for a while.
    const bool quiet = outcome == Outcome::Refused ||
                       (responder && (outcome == Outcome::Cancelled || outcome == Outcome::TimedOut));
    // An attempt this user started and then cancelled does not count as quiet, so it can be tried
    // again at once.
    if (quiet) {
        mQuietUntil.insert(fingerprint, mClock.elapsedMs() + quietMs);
        // An attempt ending at 5000 ms is quiet until 65000. Without the timer the computer would
        // come back only when something else caused a rebuild.
        mClock.singleShot(quietMs, this, [this] { rebuild(); });
    }
    rebuild();
}

void KLanPairing::endAll()
{
    // Handshakes are tested too, because a connection still being set up is not in mAttempts. The
    // tables are left as they are; onFinished() clears them.
    if (mAttempts.isEmpty() && mHandshakes.isEmpty())
        return;
    onLinks([](KLanPairingLinks &links) { links.endAll(); });
}
