// pc-a (198.18.0.1) and pc-b (198.18.0.2) are paired and share their clipboards. pc-c (198.18.0.3)
// replays their presence datagrams byte for byte, announces their duty mark unsigned and with a key of
// its own, listens on their clipboard ports and sends text to both: it gets no connection and changes
// no clipboard; as twenty strangers asking to pair at once it gets eight of them shown. pc-d (198.18.0.4)
// relays the TCP from A to B and sees no clipboard text in it.
#include "lancomputer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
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
const QString hostD = QStringLiteral("198.18.0.4");
const QString clipboardPorts = QStringLiteral("33333,34333,34334,34335");

QByteArray clipboardOf(Computer &computer)
{
    return xclipOut(computer.x.display(), QStringLiteral("UTF8_STRING"));
}

QString secret()
{
    return QStringLiteral("secret-%1").arg(QRandomGenerator::global()->generate64());
}

// Runs a command in host ('a' here); true when it succeeded.
bool runIn(char host, const QString &program, const QStringList &arguments)
{
    lantest::EventProcess process;
    return startIn(process, host, program, arguments, false) && process.waitForFinished(10000) &&
           process.exitCode() == 0;
}

bool writeIn(char host, const QString &path, const QString &value)
{
    return runIn(host, QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("echo %1 > %2").arg(value, path)});
}

// lanpeer.py clip from host C to `to`, in clear or with the keys of keys; the reply's payload.
QString clipFromC(const QString &to, const QString &action, const QStringList &payload, const QString &keys)
{
    lantest::EventProcess peer;
    QStringList arguments{QStringLiteral(ORVANE_LANPEER_PATH),
                          QStringLiteral("clip"),
                          action,
                          QStringLiteral("--connect"),
                          to,
                          QStringLiteral("--bind"),
                          hostC,
                          QStringLiteral("--timeout"),
                          QStringLiteral("10")};
    arguments += payload;
    if (!keys.isEmpty()) {
        arguments += QStringList{QStringLiteral("--tls"), keys};
    }
    if (!startIn(peer, 'c', QStringLiteral("python3"), arguments, false)) {
        return QStringLiteral("not started");
    }
    peer.waitForFinished(30000);
    return peer.eventsNamed(QStringLiteral("reply")).value(0).value(QStringLiteral("payload")).toString();
}

bool waitConnected(Computer &computer, const QString &peer)
{
    return !computer.probe
                ->waitForEvent(QStringLiteral("sigConnectChanged"), 15000,
                               [&peer](const QJsonObject &e) { return isConnectedTo(e, peer); })
                .isEmpty();
}

} // namespace

class ImpostorTest : public QObject
{
    Q_OBJECT

private slots:
    void strangersGetNothingAndChangeNothing()
    {
        Computer a('a');
        Computer b('b');
        Computer c('c');
        QVERIFY(sharingtest::pair(a, QStringLiteral("pc-a"), b, QStringLiteral("pc-b")));
        // The impostor trusts A and B, so that its handshakes get as far as their refusal.
        {
            LanKeyring keysC(c.keys());
            QVERIFY(keysC.pair(LanKeyring(a.keys()).certificatePem(), QStringLiteral("pc-a")));
            QVERIFY(keysC.pair(LanKeyring(b.keys()).certificatePem(), QStringLiteral("pc-b")));
        }

        // C listens on the clipboard ports and on the presence port.
        lantest::EventProcess listener;
        QVERIFY(startIn(listener, 'c', QStringLiteral("python3"),
                        {QStringLiteral(ORVANE_LAN_MIDDLE_PATH), QStringLiteral("listen"),
                         QStringLiteral("--address"), hostC, QStringLiteral("--ports"), clipboardPorts}));
        QVERIFY(!listener.waitForEvent(QStringLiteral("ready"), 10000).isEmpty());
        lantest::EventProcess presence;
        QVERIFY(startIn(presence, 'c', QStringLiteral("python3"),
                        {QStringLiteral(ORVANE_LAN_PRESENCE_PEER), QStringLiteral("listen"),
                         QStringLiteral("--group"), QStringLiteral("228.12.23.34"), QStringLiteral("--port"),
                         QStringLiteral("12345"), QStringLiteral("--iface"), hostC}));
        QVERIFY(!presence.waitForEvent(QStringLiteral("ready"), 10000).isEmpty());

        QVERIFY(a.start("cross-a.json", 0));
        QVERIFY(b.start("cross-b.json", 0));
        QVERIFY(waitConnected(a, hostB));
        QVERIFY(waitConnected(b, hostA));

        // Every datagram of A and B that C overheard goes back out from C, byte for byte, to the group,
        // the network and each of them.
        const auto from = [](const QString &host) {
            return [host](const QJsonObject &e) { return e.value(QStringLiteral("src")).toString() == host; };
        };
        QVERIFY(!presence.waitForEvent(QStringLiteral("datagram"), 10000, from(hostA)).isEmpty());
        QVERIFY(!presence.waitForEvent(QStringLiteral("datagram"), 10000, from(hostB)).isEmpty());
        int replayed = 0;
        for (const QJsonObject &datagram : presence.eventsNamed(QStringLiteral("datagram"))) {
            const QString source = datagram.value(QStringLiteral("src")).toString();
            if (source != hostA && source != hostB) {
                continue;
            }
            for (const QString &to :
                 {QStringLiteral("228.12.23.34"), QStringLiteral("198.18.0.255"), hostA, hostB}) {
                presence.writeLine(QString::fromUtf8(
                    QJsonDocument(
                        QJsonObject{{QStringLiteral("to"), to},
                                    {QStringLiteral("data"), datagram.value(QStringLiteral("data"))}})
                        .toJson(QJsonDocument::Compact)));
                ++replayed;
            }
        }
        QVERIFY(!presence
                     .waitForEvent(QStringLiteral("sent"), 10000,
                                   [replayed](const QJsonObject &e) {
                                       return e.value(QStringLiteral("count")).toInt() == replayed;
                                   })
                     .isEmpty());

        // C also announces A's duty mark without a signature, and as a computer of the mouse with a key
        // of its own.
        lantest::EventProcess unsigned_;
        QVERIFY(startIn(unsigned_, 'c', QStringLiteral(ORVANE_LANPROBE_PATH),
                        {QStringLiteral("presence"), QStringLiteral("--duty-mark"),
                         QStringLiteral("9abcdef0-9abcdef0-pc-a")}));
        QVERIFY(c.start("cross-a.json", 0));
        const auto asksAsC = [](const QJsonObject &e) {
            const QJsonArray requests = e.value(QStringLiteral("requests")).toArray();
            return requests.size() == 1 && requests.at(0).toObject().value(QStringLiteral("name")) == "pc-c";
        };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("pairing"), 15000, asksAsC).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("pairing"), 15000, asksAsC).isEmpty());

        // Meanwhile A and B share as before.
        const QString fromA = secret();
        QVERIFY(xclipIn(a.x.display(), fromA.toUtf8()));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(b), fromA.toUtf8(), 5000);
        const QString fromB = secret();
        QVERIFY(xclipIn(b.x.display(), fromB.toUtf8()));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(a), fromB.toUtf8(), 5000);

        // Text from C, in clear, with a key A and B never paired, and as a file request: no answer.
        for (const QString &to : {hostA, hostB}) {
            const QString target = to + QStringLiteral(":33333");
            const QStringList text{QStringLiteral("--text"), QStringLiteral("impostor text")};
            QCOMPARE(clipFromC(target, QStringLiteral("SetClipboardToText"), text, QString()), QString());
            QCOMPARE(clipFromC(target, QStringLiteral("SetClipboardToText"), text, c.keys()), QString());
            QCOMPARE(clipFromC(target, QStringLiteral("requireFile"),
                               {QStringLiteral("--json"),
                                QStringLiteral("{\"filePath\":\"/etc/passwd\",\"ip\":\"%1\","
                                               "\"port\":34333}")
                                    .arg(hostC)},
                               c.keys()),
                     QString());
        }
        QCOMPARE(clipboardOf(a), fromB.toUtf8());
        QCOMPARE(clipboardOf(b), fromB.toUtf8());

        // C got no connection at all, and neither A nor B took it for a peer.
        QVERIFY2(listener.eventsNamed(QStringLiteral("accepted")).isEmpty(),
                 qPrintable(QString::number(listener.eventsNamed(QStringLiteral("accepted")).size())));
        for (Computer *computer : {&a, &b}) {
            QCOMPARE(computer->messages().filter(QStringLiteral("beginOleClipboard")).size(), 1);
            for (const QJsonObject &event :
                 computer->probe->eventsNamed(QStringLiteral("sigConnectChanged"))) {
                QVERIFY(event.value(QStringLiteral("ip")).toString() != hostC);
            }
        }
        // The replays and the unsigned announcement reached A, and were dropped.
        const QString errorsOfA = QString::fromUtf8(a.probe->standardError());
        QVERIFY(errorsOfA.contains(QStringLiteral("sender not in ipList")));
        QVERIFY(errorsOfA.contains(QStringLiteral("its signature or key fingerprint fails")));
    }

    // Twenty strangers of the mouse announce themselves from C and all ask A to pair at once: A shows
    // at most eight, logs each of the others once, and its window's loop goes on.
    void manyStrangersAtOnce()
    {
        Computer a('a');
        // Its log goes where the application's goes: a test reading its pipes late holds nothing up.
        QVERIFY(a.start("cross-a.json", 0, {QStringLiteral("--daily-log")}));
        a.probe->writeLine(QStringLiteral("lag")); // from here on
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("heartbeat"), 10000).isEmpty());

        QTemporaryDir keys;
        lantest::EventProcess strangers;
        QVERIFY(startIn(strangers, 'c', QStringLiteral(ORVANE_LANPROBE_PATH),
                        {QStringLiteral("presence"), QStringLiteral("--keys"), keys.path(),
                         QStringLiteral("--count"), QStringLiteral("20"), QStringLiteral("--duty-mark"),
                         QStringLiteral("9abcdef0-77-stranger"), QStringLiteral("--ask"), a.fingerprint()},
                        false));
        // Every stranger's attempt shows digits or ends. The waits read both programs' output as it
        // comes, so that neither waits on a full pipe.
        const auto settled = [&strangers, &a] {
            a.probe->events();
            QSet<int> nodes;
            for (const QJsonObject &e : strangers.events()) {
                const QString name = e.value(QStringLiteral("event")).toString();
                if (name == QLatin1String("pairingAttemptEnded") ||
                    (name == QLatin1String("pairingAttempt") &&
                     !e.value(QStringLiteral("code")).toString().isEmpty()))
                    nodes.insert(e.value(QStringLiteral("node")).toInt());
            }
            return nodes.size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(settled(), 20, 120000);

        a.probe->writeLine(QStringLiteral("pairing"));
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("pairing"), 10000).isEmpty());
        int most = 0;
        for (const QJsonObject &event : a.probe->eventsNamed(QStringLiteral("pairing")))
            most = qMax(most, event.value(QStringLiteral("requests")).toArray().size());
        QCOMPARE(most, 8);
        // Each stranger left out is logged once. A slow machine may drop a shown one whose handshake
        // took too long, and show one left out before in its place: more than 12 may be logged.
        const auto leftOut = [&a] {
            static const QRegularExpression key(QStringLiteral("ask to pair at once;.* key ([0-9a-f]{16})"));
            QStringList keys;
            for (const QByteArray &line : a.dailyLog().split('\n')) {
                const QRegularExpressionMatch match = key.match(QString::fromUtf8(line));
                if (match.hasMatch())
                    keys << match.captured(1);
            }
            return keys;
        };
        QTRY_VERIFY_WITH_TIMEOUT(leftOut().size() >= 12, 10000);
        const QStringList logged = leftOut();
        QCOMPARE(QSet<QString>(logged.cbegin(), logged.cend()).size(), logged.size());

        a.probe->writeLine(QStringLiteral("lag"));
        const QJsonObject lag = a.probe->waitForEvent(QStringLiteral("heartbeat"), 10000);
        QVERIFY(!lag.isEmpty());
        const int busy = lag.value(QStringLiteral("worstBusyMs")).toInt();
        const int late = lag.value(QStringLiteral("worstLagMs")).toInt();
        qInfo() << "A's worst loop delay while the strangers asked, ms:" << busy << "of its own work," << late
                << "in all";
        // Work of A's held its loop up for less than 100 ms; the loaded test machine may add more.
        QVERIFY(busy < 100);
        QVERIFY(late < 1000);
    }

    void relayedTrafficShowsNoClipboardText()
    {
        // D takes the packets A sends to B's address (A routes them through D) and passes each
        // connection on to B, recording every byte.
        const QString lo = QStringLiteral("/proc/sys/net/ipv4/conf/%1/%2");
        QVERIFY(runIn('d', QStringLiteral("ip"), {"addr", "add", hostB + "/32", "dev", "lo"}));
        for (const QString &link : {QStringLiteral("all"), QStringLiteral("lan1")}) {
            QVERIFY(writeIn('d', lo.arg(link, QStringLiteral("accept_local")), QStringLiteral("1")));
            QVERIFY(writeIn('d', lo.arg(link, QStringLiteral("arp_ignore")), QStringLiteral("1")));
            QVERIFY(writeIn('d', lo.arg(link, QStringLiteral("rp_filter")), QStringLiteral("0")));
        }
        // D's own connections to B leave through lan1; what comes in for B's address stays in D.
        QVERIFY(
            runIn('d', QStringLiteral("ip"), {"rule", "add", "pref", "10", "oif", "lan1", "lookup", "main"}));
        QVERIFY(runIn('d', QStringLiteral("ip"), {"rule", "add", "pref", "100", "lookup", "local"}));
        QVERIFY(runIn('d', QStringLiteral("ip"), {"rule", "del", "pref", "0"}));
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("relayed.bin"));
        lantest::EventProcess relay;
        QVERIFY(startIn(relay, 'd', QStringLiteral("python3"),
                        {QStringLiteral(ORVANE_LAN_MIDDLE_PATH), QStringLiteral("relay"),
                         QStringLiteral("--listen"), hostB, QStringLiteral("--ports"), clipboardPorts,
                         QStringLiteral("--to"), hostB, QStringLiteral("--device"), QStringLiteral("lan1"),
                         QStringLiteral("--record"), record}));
        QVERIFY(!relay.waitForEvent(QStringLiteral("ready"), 10000).isEmpty());
        QVERIFY(
            runIn('a', QStringLiteral("ip"), {"route", "add", hostB + "/32", "via", hostD, "dev", "lan0"}));
        const auto restoreRoute = qScopeGuard([] {
            runIn('a', QStringLiteral("ip"), {"route", "del", hostB + "/32"});
        });

        Computer a('a');
        Computer b('b');
        QVERIFY(sharingtest::pair(a, QStringLiteral("pc-a"), b, QStringLiteral("pc-b")));
        QVERIFY(a.start("cross-a.json", 0));
        QVERIFY(b.start("cross-b.json", 0));
        QVERIFY(waitConnected(a, hostB));

        const QString text = secret();
        QVERIFY(xclipIn(a.x.display(), text.toUtf8()));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(b), text.toUtf8(), 10000);
        // It came through D.
        QVERIFY(!relay.waitForEvent(QStringLiteral("relaying"), 5000).isEmpty());
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray relayed = file.readAll();
        QVERIFY2(relayed.size() > 1000, qPrintable(QString::number(relayed.size())));
        QVERIFY(!relayed.contains(text.toUtf8()));
        QVERIFY(!relayed.contains("SetClipboardToText"));
        // What it relayed is TLS: records of type 22 (handshake) and 23 (application data), version 3.x.
        QCOMPARE(relayed.left(2), QByteArray("\x16\x03", 2));
        QVERIFY(relayed.contains(QByteArray("\x17\x03\x03", 3)));
    }
};

QTEST_MAIN(ImpostorTest)
#include "tst_impostor.moc"
