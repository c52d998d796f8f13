// Pairing attempts between computers of one process, each on an address of its own on loopback and
// all on one manual clock: how an attempt ends on both sides, who is shown afterwards, and the limits
// that keep strangers from flooding this computer.
#include "lan/network/lancrypto.h"
#include "lan/network/lankeyring.h"
#include "lan/sharing/klanpairing.h"
#include "lan/sharing/klanpairinglinks.h"
#include "manualclock.h"
#include "messagelog.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using State = KLanPairingRequest::State;
using Outcome = KLanPairingAttempt::Outcome;

namespace
{

// A port free on every loopback address of the tests.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    return probe.serverPort();
}

// One computer: its keys, its pairing, and how the others hear it.
struct Computer {
    Computer(const QString &name, int host, quint16 port, Clock &clock)
        : name(name), address(QStringLiteral("127.0.0.%1").arg(host)),
          keyring(QSharedPointer<LanKeyring>::create(dir.path())), pairing(keyring, clock)
    {
        pairing.setPort(port);
        pairing.setLocalAddressFor([this](const QString &) { return address; });
        pairing.setListening(true);
    }

    // As its signed announcements carry it.
    KLanNode node(bool self = false, int pairingVersion = LanCrypto::pairingVersion) const
    {
        KLanNode n;
        n.dutyMark = QStringLiteral("9abcdef0-%1-%2").arg(address.section(QLatin1Char('.'), 3), name);
        n.matchAddress = QHostAddress(address);
        n.ipList = {n.matchAddress};
        n.isSelf = self;
        n.certificate = LanCrypto::certificateDer(keyring->certificatePem());
        n.fingerprint = keyring->fingerprint();
        n.pairingVersion = pairingVersion;
        return n;
    }

    void hears(const QList<KLanNode> &others)
    {
        pairing.refresh(QList<KLanNode>{node(true)} + others, true, [](const KLanNode &) { return true; });
    }

    KLanPairingRequest request(const Computer &other) const
    {
        for (const KLanPairingRequest &r : pairing.requests()) {
            if (r.fingerprint == other.keyring->fingerprint())
                return r;
        }
        return {};
    }

    bool shows(const Computer &other) const { return !request(other).fingerprint.isEmpty(); }

    QString name;
    QString address;
    QTemporaryDir dir;
    QSharedPointer<LanKeyring> keyring;
    KLanPairing pairing;
};

QByteArray fingerprintOf(const Computer &computer)
{
    return computer.keyring->fingerprint();
}

} // namespace

class PairingExchangeTest : public QObject
{
    Q_OBJECT

    ManualClock clock;
    ManualClock otherClock; // for a computer whose time runs apart
    quint16 port = 0;
    std::unique_ptr<Computer> a;
    std::unique_ptr<Computer> b;

    // A asked B, and both show the same digits.
    void asked()
    {
        QVERIFY(a->pairing.start(fingerprintOf(*b)));
        QCOMPARE(a->request(*b).state, State::Connecting);
        QTRY_COMPARE(b->request(*a).state, State::Confirming);
        QTRY_COMPARE(a->request(*b).state, State::Confirming);
        QVERIFY(a->request(*b).initiatedHere);
        QVERIFY(!b->request(*a).initiatedHere);
        QCOMPARE(a->request(*b).code.size(), 6);
        QCOMPARE(b->request(*a).code, a->request(*b).code);
    }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        port = freePort();
        QVERIFY(port != 0);
    }

    void init()
    {
        a = std::make_unique<Computer>(QStringLiteral("pc-a"), 1, port, clock);
        b = std::make_unique<Computer>(QStringLiteral("pc-b"), 2, port, clock);
        a->hears({b->node()});
        b->hears({a->node()});
        // The other computer connects at once, as it would only later on a real network.
        QTRY_COMPARE(a->pairing.listeningOn(), QStringList{a->address});
        QTRY_COMPARE(b->pairing.listeningOn(), QStringList{b->address});
        MessageLog::clear();
    }

    void cleanup()
    {
        b.reset();
        a.reset();
    }

    // Steps: "a confirms", "b confirms", "a cancels", "b cancels", "time passes" (the time-out).
    void attempts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<Outcome>("outcomeAtA");
        QTest::addColumn<Outcome>("outcomeAtB");
        // Whether B shows A at once again (it does not for a minute after its user let A down).
        QTest::addColumn<bool>("bShowsA");

        QTest::newRow("both confirm")
            << QStringList{"a confirms", "b confirms"} << true << Outcome::Paired << Outcome::Paired << false;
        QTest::newRow("the asked one confirms first")
            << QStringList{"b confirms", "a confirms"} << true << Outcome::Paired << Outcome::Paired << false;
        QTest::newRow("only A confirms, the time runs out")
            << QStringList{"a confirms", "time passes"} << false << Outcome::TimedOut << Outcome::TimedOut
            << false;
        QTest::newRow("B declines") << QStringList{"b cancels"} << false << Outcome::Declined
                                    << Outcome::Cancelled << false;
        QTest::newRow("A cancels while waiting for B") << QStringList{"a confirms", "a cancels"} << false
                                                       << Outcome::Cancelled << Outcome::Declined << true;
    }

    void attempts()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, paired);
        QFETCH(Outcome, outcomeAtA);
        QFETCH(Outcome, outcomeAtB);
        QFETCH(bool, bShowsA);

        QSignalSpy asking(&b->pairing, &KLanPairing::newRequest);
        asked();
        QCOMPARE(asking.size(), 1);
        for (const QString &step : steps) {
            if (step == QLatin1String("a confirms")) {
                QVERIFY(a->pairing.confirm(fingerprintOf(*b)));
            } else if (step == QLatin1String("b confirms")) {
                QVERIFY(b->pairing.confirm(fingerprintOf(*a)));
            } else if (step == QLatin1String("a cancels")) {
                QVERIFY(a->pairing.cancel(fingerprintOf(*b)));
            } else if (step == QLatin1String("b cancels")) {
                QVERIFY(b->pairing.cancel(fingerprintOf(*a)));
            } else {
                // One side's time-out is enough to end it on both.
                QCOMPARE(a->request(*b).state, State::Waiting);
                QTRY_VERIFY(b->request(*a).peerConfirmed);
                QVERIFY(!a->keyring->isPaired(fingerprintOf(*b)));
                clock.advance(KLanPairingAttempt::timeoutMs);
            }
        }
        // Paired on both sides or on neither.
        QTRY_COMPARE(a->keyring->isPaired(fingerprintOf(*b)), paired);
        QTRY_COMPARE(b->keyring->isPaired(fingerprintOf(*a)), paired);
        a->hears({b->node()});
        b->hears({a->node()});
        if (paired) {
            QVERIFY(!a->shows(*b));
            QVERIFY(!b->shows(*a));
            return;
        }
        QTRY_COMPARE(a->request(*b).lastOutcome, outcomeAtA);
        QCOMPARE(a->request(*b).state, State::WantsToPair);
        QCOMPARE(a->request(*b).code, QString());
        if (bShowsA) {
            QTRY_COMPARE(b->request(*a).lastOutcome, outcomeAtB);
            QVERIFY(b->shows(*a));
            return;
        }
        // B's end runs on its own thread, maybe after A's.
        QTRY_VERIFY(!b->shows(*a));
        // A stranger let down here keeps away for a minute, and is refused meanwhile.
        QVERIFY(a->pairing.start(fingerprintOf(*b)));
        QTRY_COMPARE(a->request(*b).lastOutcome, Outcome::Lost);
        clock.advance(KLanPairing::quietMs);
        QVERIFY(b->shows(*a));
        QCOMPARE(b->request(*a).lastOutcome, outcomeAtB);
    }

    // The side whose time ran out first tells the other why: both record a time-out, and the asked
    // one keeps the stranger away as after its own time-out, not as after a decline.
    void theOthersTimeOut()
    {
        b = std::make_unique<Computer>(QStringLiteral("pc-b"), 2, port, otherClock);
        a->hears({b->node()});
        b->hears({a->node()});
        QTRY_COMPARE(b->pairing.listeningOn(), QStringList{b->address});
        asked();
        QVERIFY(a->pairing.confirm(fingerprintOf(*b)));
        QTRY_VERIFY(b->request(*a).peerConfirmed);
        clock.advance(KLanPairingAttempt::timeoutMs);
        QTRY_VERIFY(!b->keyring->isPaired(fingerprintOf(*a)) && b->request(*a).state != State::Confirming);
        b->hears({a->node()});
        QVERIFY(!b->shows(*a));
        otherClock.advance(KLanPairing::quietMs);
        QVERIFY(b->shows(*a));
        QCOMPARE(b->request(*a).lastOutcome, Outcome::TimedOut);
        QTRY_COMPARE(a->request(*b).lastOutcome, Outcome::TimedOut);
    }

    // A computer that quits mid-attempt tells the other side, which records a decline, not a lost
    // connection: also when its sockets stop with no event handled after the cancel.
    void quittingDeclines_data()
    {
        QTest::addColumn<bool>("stopsAtOnce");
        QTest::newRow("the pairing quits") << false;
        QTest::newRow("its sockets stop at once") << true;
    }

    void quittingDeclines()
    {
        QFETCH(bool, stopsAtOnce);
        const QByteArray aKey = fingerprintOf(*a);
        if (stopsAtOnce) {
            // A's sockets on this thread, so that nothing runs between the cancel and their end.
            auto links = std::make_unique<KLanPairingLinks>(a->keyring, clock);
            QSignalSpy changes(links.get(), &KLanPairingLinks::changed);
            links->connectTo(1, QHostAddress(b->address), port, QHostAddress(a->address),
                             b->node().certificate, fingerprintOf(*b));
            QTRY_COMPARE(b->request(*a).state, State::Confirming);
            QTRY_VERIFY(!changes.isEmpty() &&
                        !changes.last().at(1).value<KLanPairingAttempt::Snapshot>().code.isEmpty());
            links->endAll();
            links.reset();
        } else {
            asked();
            QVERIFY(a->pairing.confirm(fingerprintOf(*b)));
            QTRY_VERIFY(b->request(*a).peerConfirmed);
            a.reset();
        }
        QTRY_VERIFY(b->pairing.ended().contains(aKey));
        QCOMPARE(b->pairing.ended().value(aKey).outcome, Outcome::Declined);
        QVERIFY(!b->keyring->isPaired(aKey));
    }

    // Both users start at once: one attempt goes on, the same on both computers.
    void bothStartAtOnce()
    {
        QVERIFY(a->pairing.start(fingerprintOf(*b)));
        QVERIFY(b->pairing.start(fingerprintOf(*a)));
        QTRY_COMPARE(a->request(*b).state, State::Confirming);
        QTRY_COMPARE(b->request(*a).state, State::Confirming);
        QCOMPARE(a->request(*b).code, b->request(*a).code);
        QVERIFY(a->request(*b).initiatedHere != b->request(*a).initiatedHere);
        QVERIFY(a->pairing.confirm(fingerprintOf(*b)));
        QVERIFY(b->pairing.confirm(fingerprintOf(*a)));
        QTRY_VERIFY(a->keyring->isPaired(fingerprintOf(*b)) && b->keyring->isPaired(fingerprintOf(*a)));
    }

    // The handshake trusts only the key announced at the address: a computer showing another key
    // there gets no exchange.
    void anotherKeyAtTheAddress()
    {
        Computer c(QStringLiteral("pc-c"), 3, port, clock);
        KLanNode cAtB = c.node();
        cAtB.matchAddress = QHostAddress(b->address);
        cAtB.ipList = {cAtB.matchAddress};
        a->hears({cAtB});
        b->hears({a->node()});
        QVERIFY(b->pairing.start(fingerprintOf(*a)));
        QTRY_COMPARE(b->request(*a).state, State::WantsToPair);
        QVERIFY(b->request(*a).lastOutcome == Outcome::Lost ||
                b->request(*a).lastOutcome == Outcome::Refused);
        QCOMPARE(a->request(c).state, State::WantsToPair);
        QVERIFY(
            !MessageLog::startingWith(QStringLiteral("KLanPairing: TLS with 127.0.0.2 refused")).isEmpty());
    }

    void earlierPairing()
    {
        a->hears({b->node(false, 0)});
        QCOMPARE(a->request(*b).state, State::NeedsNewer);
        QVERIFY(!a->pairing.start(fingerprintOf(*b)));
    }

    // Twenty strangers at once: eight are shown (the first ones stay), the others are logged once
    // each and their attempts refused.
    void strangerLimit()
    {
        std::vector<std::unique_ptr<Computer>> strangers;
        QList<KLanNode> nodes;
        for (int i = 0; i < 20; ++i) {
            strangers.push_back(
                std::make_unique<Computer>(QStringLiteral("stranger-%1").arg(i), 10 + i, port, clock));
            nodes << strangers.back()->node();
        }
        a->hears(nodes.mid(5));
        a->hears(nodes);
        QCOMPARE(a->pairing.requests().size(), KLanPairing::maximumStrangers);
        QCOMPARE(a->pairing.requests().first().name, QStringLiteral("stranger-5"));
        QCOMPARE(
            MessageLog::startingWith(QStringLiteral("KLanPairing: more than 8 computers ask to pair")).size(),
            12);
        a->hears(nodes);
        QCOMPARE(
            MessageLog::startingWith(QStringLiteral("KLanPairing: more than 8 computers ask to pair")).size(),
            12);

        for (const auto &stranger : strangers) {
            stranger->hears({a->node()});
            QVERIFY(stranger->pairing.start(fingerprintOf(*a)));
        }
        QTRY_VERIFY(std::none_of(strangers.cbegin(), strangers.cend(), [this](const auto &s) {
            return s->request(*a).state == State::Connecting;
        }));
        int asking = 0;
        for (const auto &stranger : strangers)
            asking += stranger->request(*a).state == State::Confirming ? 1 : 0;
        QCOMPARE(asking, KLanPairing::maximumStrangers);
        for (const KLanPairingRequest &request : a->pairing.requests())
            QCOMPARE(request.state, State::Confirming);
    }
};

ORVANE_TEST_MAIN(PairingExchangeTest)
#include "tst_exchange.moc"
