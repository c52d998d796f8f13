// Two computers of one mouse, pc-a (198.18.0.1) and pc-b (198.18.0.2), paired by an earlier version
// of this program, and pc-c (198.18.0.3) on the same segment. They stay paired after the update; once
// they forgot each other they pair again by comparing six digits, and only when both users confirm.
// pc-c sits between them with keys of its own, announced to A as pc-b and to B as pc-a: it has to
// commit before it learns A's nonce, so the two screens show other digits, and a reveal it forges
// to make them agree is refused.
#include "lancomputer.h"

#include <QDir>
#include <QFile>
#include <QTest>

using sharingtest::Computer;
using sharingtest::isConnectedTo;
using sharingtest::startIn;
using sharingtest::xclipIn;
using sharingtest::xclipOut;

namespace
{

const QString hostA = QStringLiteral("198.18.0.1");
const QString hostB = QStringLiteral("198.18.0.2");
const QString hostC = QStringLiteral("198.18.0.3");
const QString pairingPort = QStringLiteral(":33334");

QByteArray clipboardOf(Computer &computer)
{
    return xclipOut(computer.x.display(), QStringLiteral("UTF8_STRING"));
}

// Takes the pairing events read so far: the next waits see only what comes after.
void settle(Computer &computer)
{
    computer.probe->events();
    while (!computer.probe->waitForEvent(QStringLiteral("pairing"), 0).isEmpty()) {
    }
}

// The computer's request for the computer of fingerprint once it satisfies accept, from now on (the
// state shown now, then each change); empty when it does not in time.
QJsonObject requestIn(Computer &computer, const QString &fingerprint,
                      const std::function<bool(const QJsonObject &)> &accept, int timeoutMs = 15000)
{
    settle(computer);
    computer.probe->writeLine(QStringLiteral("pairing"));
    QJsonObject found;
    computer.probe->waitForEvent(QStringLiteral("pairing"), timeoutMs, [&](const QJsonObject &event) {
        for (const QJsonValue &value : event.value(QStringLiteral("requests")).toArray()) {
            const QJsonObject request = value.toObject();
            if (request.value(QStringLiteral("fingerprint")).toString() == fingerprint && accept(request)) {
                found = request;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::function<bool(const QJsonObject &)> inState(const QString &state)
{
    return [state](const QJsonObject &r) { return r.value(QStringLiteral("state")).toString() == state; };
}

// Whether the computer lists fingerprint now among the paired, or among the computers not paired.
bool listed(Computer &computer, const QString &list, const QString &fingerprint)
{
    settle(computer);
    computer.probe->writeLine(QStringLiteral("pairing"));
    const QJsonObject event = computer.probe->waitForEvent(QStringLiteral("pairing"), 10000);
    for (const QJsonValue &value : event.value(list).toArray()) {
        if (value.toObject().value(QStringLiteral("fingerprint")).toString() == fingerprint)
            return true;
    }
    return false;
}

// A command of the page's pairing: its answer's result.
bool command(Computer &computer, const QString &line, const char *answer)
{
    settle(computer);
    computer.probe->writeLine(line);
    return computer.probe->waitForEvent(QString::fromLatin1(answer), 10000)
        .value(QStringLiteral("result"))
        .toBool(true);
}

bool waitConnected(Computer &computer, const QString &peer)
{
    return !computer.probe
                ->waitForEvent(QStringLiteral("sigConnectChanged"), 15000,
                               [&peer](const QJsonObject &e) { return isConnectedTo(e, peer); })
                .isEmpty();
}

// The keys folder an earlier version of this program wrote for a computer paired with the other.
bool copyEarlierKeys(const char *computer, const QString &to)
{
    const QDir from(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/earlier/") + QLatin1String(computer));
    if (!QDir().mkpath(to) ||
        !QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    for (const QString &name : from.entryList(QDir::Files)) {
        const QString target = to + QLatin1Char('/') + name;
        if (!QFile::copy(from.filePath(name), target) ||
            !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
    }
    return true;
}

} // namespace

class PairingTest : public QObject
{
    Q_OBJECT

    Computer a{'a'};
    Computer b{'b'};
    QTemporaryDir keysOfC;
    // What pc-c announces: to A as pc-b, to B as pc-a, each under a key of its own.
    std::unique_ptr<lantest::EventProcess> asB;
    std::unique_ptr<lantest::EventProcess> asA;
    QString middleToA;
    QString middleToB;

    bool start(Computer &computer, const char *scenario)
    {
        return computer.start(scenario, 0, {QStringLiteral("--pairing-clock"), QStringLiteral("manual")});
    }

    std::unique_ptr<lantest::EventProcess> announce(const QString &keys, const QString &mark,
                                                    const QStringList &extra = {})
    {
        auto presence = std::make_unique<lantest::EventProcess>();
        if (!startIn(*presence, 'c', QStringLiteral(ORVANE_LANPROBE_PATH),
                     QStringList{QStringLiteral("presence"), QStringLiteral("--keys"), keys,
                                 QStringLiteral("--duty-mark"), mark} +
                         extra,
                     false) ||
            presence->waitForEvent(QStringLiteral("begin"), 10000).isEmpty()) {
            return nullptr;
        }
        return presence;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(copyEarlierKeys("pc-a", a.keys()));
        QVERIFY(copyEarlierKeys("pc-b", b.keys()));
        asB = announce(keysOfC.filePath(QStringLiteral("as-b")), QStringLiteral("9abcdef0-1-pc-b"));
        asA = announce(keysOfC.filePath(QStringLiteral("as-a")), QStringLiteral("9abcdef0-2-pc-a"));
        QVERIFY(asB && asA);
        middleToA =
            QString::fromLatin1(LanKeyring(keysOfC.filePath(QStringLiteral("as-b"))).fingerprint().toHex());
        middleToB =
            QString::fromLatin1(LanKeyring(keysOfC.filePath(QStringLiteral("as-a"))).fingerprint().toHex());
        QVERIFY(start(a, "cross-a.json"));
        QVERIFY(start(b, "cross-b.json"));
    }

    // The pairs an earlier version kept go on sharing, without anyone being asked.
    void earlierPairsStay()
    {
        QVERIFY(waitConnected(a, hostB));
        QVERIFY(waitConnected(b, hostA));
        QVERIFY(xclipIn(a.x.display(), "shared as before the update"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(b), QByteArray("shared as before the update"), 5000);
        QVERIFY(listed(a, QStringLiteral("paired"), b.fingerprint()));
        QVERIFY(!listed(a, QStringLiteral("requests"), b.fingerprint()));
    }

    // Each forgets the other: both drop at once and show the other, online, as wanting to pair.
    void forgetting()
    {
        QVERIFY(command(a, QStringLiteral("forget ") + b.fingerprint(), "forgotten"));
        QVERIFY(command(b, QStringLiteral("forget ") + a.fingerprint(), "forgotten"));
        QVERIFY(!a.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 5000,
                                    [](const QJsonObject &e) {
                                        return !e.value(QStringLiteral("connected")).toBool() &&
                                               e.value(QStringLiteral("ip")).toString() == hostB;
                                    })
                     .isEmpty());
        const QJsonObject fromB = requestIn(a, b.fingerprint(), inState(QStringLiteral("wantsToPair")));
        QCOMPARE(fromB.value(QStringLiteral("name")).toString(), QStringLiteral("pc-b"));
        QCOMPARE(fromB.value(QStringLiteral("address")).toString(), hostB);
        QVERIFY(!requestIn(b, a.fingerprint(), inState(QStringLiteral("wantsToPair"))).isEmpty());
    }

    void middle_data()
    {
        QTest::addColumn<bool>("forge");
        QTest::newRow("relays with keys of its own") << false;
        QTest::newRow("forges its reveal to match B's digits") << true;
    }

    void middle()
    {
        QFETCH(bool, forge);
        lantest::EventProcess relay;
        QStringList arguments{QStringLiteral(ORVANE_LAN_MIDDLE_PATH),
                              QStringLiteral("pair-relay"),
                              QStringLiteral("--listen"),
                              hostC + pairingPort,
                              QStringLiteral("--keys-a"),
                              keysOfC.filePath(QStringLiteral("as-b")),
                              QStringLiteral("--cert-a"),
                              a.keys() + QStringLiteral("/identity.crt"),
                              QStringLiteral("--to"),
                              hostB + pairingPort,
                              QStringLiteral("--keys-b"),
                              keysOfC.filePath(QStringLiteral("as-a")),
                              QStringLiteral("--cert-b"),
                              b.keys() + QStringLiteral("/identity.crt")};
        if (forge)
            arguments << QStringLiteral("--forge");
        QVERIFY(startIn(relay, 'c', QStringLiteral("python3"), arguments, false));
        QVERIFY(!relay.waitForEvent(QStringLiteral("ready"), 10000).isEmpty());

        // A's user takes the middle for pc-b and starts pairing with it.
        const QJsonObject shown = requestIn(a, middleToA, inState(QStringLiteral("wantsToPair")));
        QCOMPARE(shown.value(QStringLiteral("name")).toString(), QStringLiteral("pc-b"));
        QVERIFY(command(a, QStringLiteral("ask ") + middleToA, "asked"));

        // It had to commit to A before it knew A's nonce.
        QVERIFY(!relay.waitForEvent(QStringLiteral("nonce"), 15000).isEmpty());
        const QList<QJsonObject> steps = relay.events();
        const auto at = [&steps](const char *name) {
            for (int i = 0; i < steps.size(); ++i) {
                if (steps.at(i).value(QStringLiteral("event")).toString() == QLatin1String(name))
                    return i;
            }
            return -1;
        };
        QVERIFY(at("committed") >= 0 && at("committed") < at("nonce"));

        const QJsonObject codes = relay.waitForEvent(QStringLiteral("codes"), 60000);
        QVERIFY2(!codes.isEmpty(), relay.standardError().constData());
        const QString codeOfB = codes.value(QStringLiteral("b")).toString();
        // B is asked by "pc-a", and shows the digits of its own exchange with the middle.
        const QJsonObject atB = requestIn(b, middleToB, inState(QStringLiteral("confirming")));
        QCOMPARE(atB.value(QStringLiteral("name")).toString(), QStringLiteral("pc-a"));
        QCOMPARE(atB.value(QStringLiteral("code")).toString(), codeOfB);
        qInfo().noquote() << "B shows" << codeOfB;
        if (!forge) {
            const QJsonObject atA = requestIn(a, middleToA, inState(QStringLiteral("confirming")));
            const QString codeOfA = atA.value(QStringLiteral("code")).toString();
            qInfo().noquote() << "A shows" << codeOfA;
            QCOMPARE(codeOfA, codes.value(QStringLiteral("a")).toString());
            QVERIFY(codeOfA != codeOfB);
            // The users compare, see other digits and decline.
            QVERIFY(command(a, QStringLiteral("cancel ") + middleToA, "cancelled"));
        } else {
            QVERIFY(codes.value(QStringLiteral("forged")).toBool());
            // A refuses it, says so, and keeps it away for a minute.
            const QString middle = middleToA;
            QVERIFY(!a.probe
                         ->waitForEvent(QStringLiteral("pairing"), 15000,
                                        [&middle](const QJsonObject &e) {
                                            return e.value(QStringLiteral("ended"))
                                                       .toObject()
                                                       .value(middle)
                                                       .toObject()
                                                       .value(QStringLiteral("outcome")) == "refused";
                                        })
                         .isEmpty());
            QVERIFY(!listed(a, QStringLiteral("requests"), middleToA));
            QByteArray errorsOfA;
            QTRY_VERIFY_WITH_TIMEOUT(
                (errorsOfA += a.probe->standardError()).contains("its nonce does not match its commitment"),
                5000);
        }
        // Nothing pinned anywhere.
        QVERIFY(!listed(a, QStringLiteral("paired"), middleToA));
        QVERIFY(!listed(b, QStringLiteral("paired"), middleToB));
        relay.kill();
        QVERIFY(!requestIn(b, middleToB, inState(QStringLiteral("wantsToPair"))).isEmpty());
    }

    // A asks B each time; the users confirm in turn, or only A does and the time runs out.
    void attempts_data()
    {
        QTest::addColumn<bool>("bConfirms");
        QTest::newRow("only A confirms: waiting, nothing crosses, dropped on both") << false;
        QTest::newRow("both confirm: paired, and text crosses") << true;
    }

    void attempts()
    {
        QFETCH(bool, bConfirms);
        QVERIFY(command(a, QStringLiteral("ask ") + b.fingerprint(), "asked"));
        const QJsonObject atB = requestIn(b, a.fingerprint(), inState(QStringLiteral("confirming")));
        const QJsonObject atA = requestIn(a, b.fingerprint(), inState(QStringLiteral("confirming")));
        QCOMPARE(atA.value(QStringLiteral("code")).toString().size(), 6);
        QCOMPARE(atB.value(QStringLiteral("code")).toString(), atA.value(QStringLiteral("code")).toString());
        QVERIFY(!atB.value(QStringLiteral("initiatedHere")).toBool());

        QVERIFY(command(a, QStringLiteral("pair ") + b.fingerprint(), "paired"));
        QVERIFY(!requestIn(a, b.fingerprint(), inState(QStringLiteral("waiting"))).isEmpty());
        QVERIFY(!requestIn(b, a.fingerprint(), [](const QJsonObject &r) {
                     return r.value(QStringLiteral("peerConfirmed")).toBool();
                 }).isEmpty());
        if (!bConfirms) {
            // One confirmation pins nothing and connects nothing.
            QVERIFY(!listed(a, QStringLiteral("paired"), b.fingerprint()));
            QVERIFY(xclipIn(a.x.display(), "before B confirms"));
            QTest::qWait(1500);
            QVERIFY(clipboardOf(b) != "before B confirms");
            a.probe->writeLine(QStringLiteral("advance %1").arg(120000));
            QVERIFY(!requestIn(a, b.fingerprint(), [](const QJsonObject &r) {
                         return r.value(QStringLiteral("lastOutcome")).toString() ==
                                    QLatin1String("timedOut") &&
                                r.value(QStringLiteral("state")).toString() == QLatin1String("wantsToPair");
                     }).isEmpty());
            // B's time did not move: A's cancel ended it there too, as a time-out, and B, whose user
            // left A unanswered, keeps A away for a minute.
            QTRY_VERIFY_WITH_TIMEOUT(!listed(b, QStringLiteral("requests"), a.fingerprint()), 10000);
            b.probe->writeLine(QStringLiteral("advance %1").arg(60000));
            QVERIFY(!requestIn(b, a.fingerprint(), [](const QJsonObject &r) {
                         return r.value(QStringLiteral("lastOutcome")).toString() ==
                                    QLatin1String("timedOut") &&
                                r.value(QStringLiteral("state")).toString() == QLatin1String("wantsToPair");
                     }).isEmpty());
            QVERIFY(!listed(a, QStringLiteral("paired"), b.fingerprint()));
            QVERIFY(!listed(b, QStringLiteral("paired"), a.fingerprint()));
            return;
        }
        QVERIFY(command(b, QStringLiteral("pair ") + a.fingerprint(), "paired"));
        QVERIFY(waitConnected(a, hostB));
        QVERIFY(waitConnected(b, hostA));
        QVERIFY(listed(a, QStringLiteral("paired"), b.fingerprint()));
        QVERIFY(listed(b, QStringLiteral("paired"), a.fingerprint()));
        QVERIFY(xclipIn(a.x.display(), "shared after pairing"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(b), QByteArray("shared after pairing"), 5000);
        QVERIFY(xclipIn(b.x.display(), "and back"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(a), QByteArray("and back"), 5000);
    }

    // Both start again: they know each other, nobody is asked.
    void restartKeepsThePair()
    {
        a.probe->kill();
        b.probe->kill();
        QVERIFY(start(a, "cross-a.json"));
        QVERIFY(start(b, "cross-b.json"));
        QVERIFY(waitConnected(a, hostB));
        QVERIFY(waitConnected(b, hostA));
        QVERIFY(xclipIn(a.x.display(), "shared after the restart"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(b), QByteArray("shared after the restart"), 5000);
        QVERIFY(!listed(a, QStringLiteral("requests"), b.fingerprint()));
        QVERIFY(!listed(b, QStringLiteral("requests"), a.fingerprint()));
    }

    // A computer that speaks only the earlier pairing is shown as needing a newer version, not paired.
    void earlierPairingNeedsNewer()
    {
        const auto old =
            announce(keysOfC.filePath(QStringLiteral("old")), QStringLiteral("9abcdef0-3-pc-old"),
                     {QStringLiteral("--pairing-version"), QStringLiteral("0")});
        QVERIFY(old);
        const QString fingerprint =
            QString::fromLatin1(LanKeyring(keysOfC.filePath(QStringLiteral("old"))).fingerprint().toHex());
        const QJsonObject shown = requestIn(a, fingerprint, inState(QStringLiteral("needsNewer")));
        QCOMPARE(shown.value(QStringLiteral("name")).toString(), QStringLiteral("pc-old"));
        QVERIFY(!command(a, QStringLiteral("ask ") + fingerprint, "asked"));
    }
};

QTEST_MAIN(PairingTest)
#include "tst_pairing.moc"
