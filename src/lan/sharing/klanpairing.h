#pragma once

#include "lan/sharing/klannode.h"
#include "lan/sharing/klanpairingattempt.h"

#include <QThread>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class KLanPairingLinks;
class LanKeyring;

// A computer of the mouse this one may pair with, as it announces itself, and where its pairing
// stands.
struct KLanPairingRequest {
    enum class State {
        // Announces itself, not paired, no attempt under way.
        WantsToPair,
        // An attempt is under way; the digits are not known yet.
        Connecting,
        // Both computers show the digits; this user has not answered.
        Confirming,
        // This user confirmed; the other has not yet.
        Waiting,
        // It speaks only the earlier pairing, which this computer no longer accepts.
        NeedsNewer,
    };

    QByteArray fingerprint;
    QString name;
    QString address;
    // The node key of its mark, which places it in the mouse's RF list.
    QString key;
    QByteArray certificate;
    State state = State::WantsToPair;
    // The six digits, while an attempt shows them.
    QString code;
    // The attempt under way was started here (not asked for by the other computer).
    bool initiatedHere = false;
    bool peerConfirmed = false;
    // How the last attempt with it ended, until another starts.
    KLanPairingAttempt::Outcome lastOutcome = KLanPairingAttempt::Outcome::None;

    static QString stateName(State state);
};

// Pairing with the computers of the mouse: the ones that announce themselves and are not paired (at
// most maximumStrangers at once), the attempts with them (one per computer), and the server that
// takes the attempts other computers start. A pair is pinned only once both users confirmed the
// same digits. Lives on the window's thread, its sockets on a thread of their own; its waits run on
// its clock.
class KLanPairing : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 33334;
    static constexpr int maximumStrangers = 8;
    // A computer whose attempt this user declined or left unanswered, or that broke the exchange, is
    // not shown for this long.
    static constexpr int quietMs = 60000;

    KLanPairing(const QSharedPointer<LanKeyring> &keyring, Clock &clock, QObject *parent = nullptr);
    ~KLanPairing() override;

    // Tests use ports of their own; used by the next listen and attempt.
    void setPort(quint16 port) { mPort = port; }
    quint16 port() const { return mPort; }

    // This computer's address on the network of a peer address; attempts started here leave from it.
    void setLocalAddressFor(const std::function<QString(const QString &)> &localAddressFor)
    {
        mLocalAddressFor = localAddressFor;
    }

    // Whether attempts of other computers are taken: on this computer's own addresses among the nodes
    // of the next refresh().
    void setListening(bool on);

    QList<KLanPairingRequest> requests() const { return mRequests; }
    // The addresses whose servers take attempts now; they follow setListening() and refresh() a
    // moment later.
    QStringList listeningOn() const { return mServing; }

    // How the last attempt with a computer ended, until another starts: also for the ones no longer
    // shown (kept away for a while, or gone).
    struct Ended {
        QString name;
        KLanPairingAttempt::Outcome outcome = KLanPairingAttempt::Outcome::None;
    };
    QHash<QByteArray, Ended> ended() const { return mEnded; }

    // This user chose to pair with a computer shown: an attempt starts unless one is under way. False
    // when it is not shown or speaks an earlier pairing.
    bool start(const QByteArray &fingerprint);
    // This user saw the same digits on both computers; false unless digits are shown.
    bool confirm(const QByteArray &fingerprint);
    // This user declines or cancels the attempt under way; false when there is none.
    bool cancel(const QByteArray &fingerprint);

    // The nodes heard now; asking false (a stopped session) ends every attempt and shows nobody.
    // ofTheMouse tells the computers of this mouse.
    void refresh(const QList<KLanNode> &nodes, bool asking,
                 const std::function<bool(const KLanNode &)> &ofTheMouse);

signals:
    void requestsChanged();
    // A computer started an attempt and its digits are shown: this user is asked.
    void newRequest();

private:
    struct Candidate {
        KLanNode node;
        QString name;
        QString address;
        bool paired = false;
    };
    // An attempt as its sockets' thread last told it.
    struct Link {
        QByteArray fingerprint;
        KLanPairingAttempt::Snapshot snapshot;
    };

    void rebuild();
    void listen();
    void onIncoming(int id, const QString &fromText);
    void onIdentified(int id, const QByteArray &fingerprint);
    void onChanged(int id, const KLanPairingAttempt::Snapshot &snapshot);
    void onFinished(int id, const KLanPairingAttempt::Snapshot &snapshot);
    // Runs on the sockets' thread.
    void onLinks(const std::function<void(KLanPairingLinks &)> &call);
    void refuse(int id, const QHostAddress &from, const char *why, const QByteArray &fingerprint = {});
    bool isQuiet(const QByteArray &fingerprint) const;
    const Candidate *candidate(const QByteArray &fingerprint) const;
    bool isShown(const QByteArray &fingerprint) const;
    const Link *attemptWith(const QByteArray &fingerprint) const;
    void endAll();

    QSharedPointer<LanKeyring> mKeyring;
    Clock &mClock;
    quint16 mPort = defaultPort;
    std::function<QString(const QString &)> mLocalAddressFor;
    bool mListening = false;
    bool mAsking = false;
    // Computers of the mouse heard now, at an address, with a key (this one left out), in node order.
    QList<Candidate> mCandidates;
    QList<QHostAddress> mOwnAddresses;
    QList<QHostAddress> mListeningOn;
    // As the sockets' thread last told.
    QStringList mServing;
    QList<KLanPairingRequest> mRequests;
    // Attempts by the computer's fingerprint (one each), and each attempt by its id.
    QHash<QByteArray, int> mAttempts;
    QHash<int, Link> mLinks;
    int mNextId = 0;
    // Taken connections that have not shown their key yet.
    QSet<int> mHandshakes;
    QHash<QByteArray, qint64> mQuietUntil;
    QHash<QByteArray, Ended> mEnded;
    // Strangers left out for the limit, already logged.
    QSet<QByteArray> mLoggedOverflow;
    QThread mThread;
    KLanPairingLinks *mSockets = nullptr;
};
