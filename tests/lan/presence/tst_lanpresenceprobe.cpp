// Two `orvane-lanprobe presence` runs, one in host A and one in host B of tests/support/lan-netns.sh,
// on the clipboard's real group, port and intervals.
#include "lanpresencepeer.h"
#include "testhome.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

using orvane::test::LanPresencePeer;
using orvane::test::PeerDatagram;

namespace
{

// The tests compare these with the source of a datagram and the matchAddress the probes report.
// Host A's address is also spelled out in the ipList pattern of twoHostsFindEachOther(), so the
// two must change together.
const QHostAddress hostA(QStringLiteral("198.18.0.1"));
const QHostAddress hostB(QStringLiteral("198.18.0.2"));
const QHostAddress group(QStringLiteral("228.12.23.34"));
const quint16 port = 12345;

using Predicate = std::function<bool(const QJsonObject &)>;

// One probe; its JSON lines are read as they come.
class Probe
{
public:
    // Host A's probe starts directly, because the test process itself has to be inside host A's
    // namespace, which initTestCase() checks; only host B's command needs wrapping. Nothing here
    // waits for the start: begun() finds out whether it worked.
    Probe(LanPresencePeer::Host host, const QString &dutyMark)
    {
        const QString program = QStringLiteral(ORVANE_LANPROBE_PATH);
        const QStringList arguments{QStringLiteral("presence"), QStringLiteral("--duty-mark"), dutyMark};
        const QStringList command = host == LanPresencePeer::Host::B
                                        ? orvane::test::commandInHostB(program, arguments)
                                        : QStringList{program} + arguments;
        // Error output goes straight to the test's own, so read() gets standard output alone.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(command.first(), command.mid(1));
    }

    // A failed check returns from the test early and can leave a probe running; ending it here
    // keeps it from sending to the same group during the next test.
    ~Probe()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    void command(const QByteArray &line)
    {
        // The newline ends the command. The wait pushes the bytes out at once, as no event loop
        // runs here to do it.
        process_.write(line + '\n');
        process_.waitForBytesWritten(5000);
    }

    // The first event not yet taken that matches, waiting up to timeoutMs; empty when none comes.
    QJsonObject take(const Predicate &matches, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        // Events that do not match stay untaken, so a caller may ask for them later and in another
        // order than they came.
        for (;;) {
            read();
            for (int i = 0; i < events_.size(); ++i) {
                if (!taken_.at(i) && matches(events_.at(i))) {
                    taken_[i] = true;
                    return events_.at(i);
                }
            }
            // Tested only after a read and a scan, so the last lines of a probe that has ended, or
            // of a wait that has just run out, are still matched.
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
                return QJsonObject();
            // Waits between 1 and 20 ms at a time: with 500 ms left it waits 20, with 7 left it
            // waits 7, with 0 left it waits 1.
            process_.waitForReadyRead(qMax<qint64>(1, qMin<qint64>(20, deadline.remainingTime())));
        }
    }

    void kill()
    {
        // Killed outright, the probe has no chance to say it goes offline. The wait makes sure it
        // is gone before the caller starts its clock.
        process_.kill();
        process_.waitForFinished(10000);
    }

    bool finishedCleanly()
    {
        // False on a time-out, a crash or a non-zero exit code. Call it once: waitForFinished()
        // also returns false for a process already known to have finished.
        return process_.waitForFinished(15000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

private:
    void read()
    {
        // Output can arrive cut anywhere, so the part after the last newline stays in pending_ for
        // the next read. A line that is no JSON object becomes an empty event, which eventNamed()
        // does not match for the names used here.
        pending_ += process_.readAllStandardOutput();
        int newline;
        while ((newline = pending_.indexOf('\n')) >= 0) {
            events_.append(QJsonDocument::fromJson(pending_.left(newline)).object());
            taken_.append(false);
            pending_.remove(0, newline + 1);
        }
    }

    QProcess process_;
    QByteArray pending_;
    QList<QJsonObject> events_;
    // Runs parallel to events_: index i in both is the same event, so they must grow together.
    QList<bool> taken_;
};

// An empty dutyMark accepts the event from whichever node it concerns. Both strings are captured
// by value, since the predicate outlives the call.
Predicate eventNamed(const QString &name, const QString &dutyMark = QString())
{
    return [name, dutyMark](const QJsonObject &e) {
        return e.value(QStringLiteral("event")).toString() == name &&
               (dutyMark.isEmpty() || e.value(QStringLiteral("dutyMark")).toString() == dutyMark);
    };
}

bool begun(Probe &probe)
{
    // With no event in time, take() gives an empty object whose "succeed" reads as false, so a
    // late begin and a failed one look alike here.
    return probe.take(eventNamed(QStringLiteral("begin")), 30000).value(QStringLiteral("succeed")).toBool();
}

int indexOf(const PeerDatagram &datagram)
{
    return datagram.object.value(QStringLiteral("dataPackageIndex")).toInt();
}

} // namespace

// Each test starts real probe processes and follows them through their JSON events; the first also
// records the datagrams themselves with a listener in host B.
class TestLanPresenceProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString why;
        // When this fails, QtTest runs none of the tests below.
        QVERIFY2(orvane::test::isInsideLanNetns(QStringLiteral("a"), &why), qPrintable(why));
    }

    void twoHostsFindEachOther()
    {
        // Listens before A starts, so that A's very first datagram is among those recorded.
        LanPresencePeer listener(LanPresencePeer::Host::B);
        QVERIFY(listener.listen(group, port, hostB));

        Probe a(LanPresencePeer::Host::A, QStringLiteral("probe-a"));
        QVERIFY(begun(a));
        QVERIFY(listener.waitFor([](const QList<PeerDatagram> &all) { return !all.isEmpty(); }));
        const PeerDatagram first = listener.datagrams().first();
        QCOMPARE(first.source, hostA);
        // Matches the whole datagram from start to end, so an added key, another key order or a
        // space fails it. The index of the first datagram must be 1.
        const QRegularExpression firstDatagram(QStringLiteral(
            R"(^\{"appendData":null,"dataPackageIndex":1,"dutyMark":"probe-a","ipList":\["198\.18\.0\.1"\],)"
            R"("nodeMarkSummary":"[0-9a-f]{32}","requestFeedback":true,"requestOffline":false\}$)"));
        QVERIFY2(firstDatagram.match(QString::fromUtf8(first.data)).hasMatch(), first.data.constData());
        const QString summaryA = first.object.value(QStringLiteral("nodeMarkSummary")).toString();

        Probe b(LanPresencePeer::Host::B, QStringLiteral("probe-b"));
        QVERIFY(begun(b));
        QElapsedTimer sinceB;
        sinceB.start();
        // A answers B's first datagram at once: no wait for a check loop on either side.
        const QJsonObject aOnB =
            b.take(eventNamed(QStringLiteral("online"), QStringLiteral("probe-a")), 1000);
        const QJsonObject bOnA =
            a.take(eventNamed(QStringLiteral("online"), QStringLiteral("probe-b")), 1000);
        // Both events are taken before either is checked, so the elapsed time in the message
        // covers the two waits.
        QVERIFY2(!aOnB.isEmpty() && !bOnA.isEmpty(), qPrintable(QString::number(sinceB.elapsed())));
        QCOMPARE(aOnB.value(QStringLiteral("isSelf")), QJsonValue(false));
        QCOMPARE(aOnB.value(QStringLiteral("matchAddress")), QJsonValue(hostA.toString()));
        QCOMPARE(aOnB.value(QStringLiteral("nodeMarkSummary")), QJsonValue(summaryA));
        QCOMPARE(bOnA.value(QStringLiteral("isSelf")), QJsonValue(false));
        QCOMPARE(bOnA.value(QStringLiteral("matchAddress")), QJsonValue(hostB.toString()));

        a.command("list");
        const QJsonArray nodes =
            a.take(eventNamed(QStringLiteral("list")), 5000).value(QStringLiteral("nodes")).toArray();
        // A lists itself as well as B, and isSelf must hold for its own entry alone.
        QCOMPARE(nodes.size(), 2);
        for (const QJsonValue &node : nodes) {
            const bool self = node.toObject().value(QStringLiteral("dutyMark")).toString() == "probe-a";
            QCOMPARE(node.toObject().value(QStringLiteral("isSelf")).toBool(), self);
        }

        QElapsedTimer sinceAppend;
        sinceAppend.start();
        a.command("append 12345678-00");
        // Matches on the data and not on the event's name, so that a wrong name shows up in the
        // check below: new data from a known node must come as "active", not as a second "online".
        const QJsonObject appended = b.take(
            [](const QJsonObject &e) {
                return e.value(QStringLiteral("dutyMark")).toString() == QLatin1String("probe-a") &&
                       e.value(QStringLiteral("appendData")).toString() == QLatin1String("12345678-00");
            },
            1000);
        QVERIFY2(!appended.isEmpty(), qPrintable(QString::number(sinceAppend.elapsed())));
        QCOMPARE(appended.value(QStringLiteral("event")), QJsonValue(QStringLiteral("active")));

        QElapsedTimer sinceStop;
        sinceStop.start();
        a.command("stop");
        // The limit of 1000 ms is far below the 7000 ms of silence that would expire A, so only
        // A's own goodbye can bring this event in time.
        QVERIFY2(!b.take(eventNamed(QStringLiteral("offline"), QStringLiteral("probe-a")), 1000).isEmpty(),
                 qPrintable(QString::number(sinceStop.elapsed())));
        QVERIFY(a.finishedCleanly());

        // What A put on the LAN, in order: the first datagram, a reply to B, the appended data, the
        // offline datagram; each new datagram one index above the last.
        int last = 0;
        bool replied = false;
        bool leftOffline = false;
        for (const PeerDatagram &datagram : listener.datagramsFrom(hostA)) {
            const int index = indexOf(datagram);
            // A repeated index is accepted, a gap or a step back is not: 1, 1, 2, 3 passes, while
            // 1, 3 fails.
            QVERIFY2(index == last || index == last + 1, datagram.data.constData());
            last = index;
            const bool feedback = datagram.object.value(QStringLiteral("requestFeedback")).toBool();
            const bool offline = datagram.object.value(QStringLiteral("requestOffline")).toBool();
            // A datagram that asks for neither feedback nor offline counts as a reply.
            replied = replied || (!feedback && !offline);
            if (offline) {
                QVERIFY(!feedback);
                leftOffline = true;
            }
        }
        QVERIFY(replied);
        QVERIFY(leftOffline);
    }

    void killedNodeExpires()
    {
        Probe a(LanPresencePeer::Host::A, QStringLiteral("probe-a"));
        QVERIFY(begun(a));
        Probe b(LanPresencePeer::Host::B, QStringLiteral("probe-b"));
        QVERIFY(begun(b));
        QVERIFY(!b.take(eventNamed(QStringLiteral("online"), QStringLiteral("probe-a")), 10000).isEmpty());
        // Killed right after a datagram, A falls silent for the whole node time-out.
        QVERIFY(!b.take(eventNamed(QStringLiteral("active"), QStringLiteral("probe-a")), 10000).isEmpty());
        a.kill();
        QElapsedTimer sinceKill;
        sinceKill.start();
        // The 12000 ms limit lies above the upper bound checked below, so an event that is
        // somewhat late is reported with its time and not as missing.
        QVERIFY(!b.take(eventNamed(QStringLiteral("offline"), QStringLiteral("probe-a")), 12000).isEmpty());
        // 7000 ms of silence, found by a check loop that runs every 2000 ms.
        const qint64 elapsed = sinceKill.elapsed();
        // The silence starts with A's last datagram, a little before the kill, so slightly under
        // 7000 ms is allowed. At the other end 7000 + 2000 = 9000 ms is the expected worst case,
        // with 1000 ms to spare.
        QVERIFY2(elapsed >= 6500 && elapsed <= 10000, qPrintable(QString::number(elapsed)));
    }
};

ORVANE_TEST_MAIN(TestLanPresenceProbe)
#include "tst_lanpresenceprobe.moc"
