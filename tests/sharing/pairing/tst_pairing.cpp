// Two computers of one mouse, pc-a (198.18.0.1) and pc-b (198.18.0.2), that were never paired: each
// shows the other as wanting to pair with the same code, they share once both users confirmed it, again
// after both restart without asking, and no more once one of them forgets the other.
#include "lancomputer.h"

#include <QTest>

using sharingtest::Computer;
using sharingtest::isConnectedTo;
using sharingtest::xclipIn;
using sharingtest::xclipOut;

namespace
{

const QString hostA = QStringLiteral("198.18.0.1");
const QString hostB = QStringLiteral("198.18.0.2");

// The request of the computer named name in the computer's latest pairing event, once its code is known.
QJsonObject requestFrom(Computer &computer, const QString &name, int timeoutMs = 60000)
{
    const auto asking = [&name](const QJsonObject &event) {
        for (const QJsonValue &request : event.value(QStringLiteral("requests")).toArray()) {
            const QJsonObject r = request.toObject();
            if (r.value(QStringLiteral("name")).toString() == name &&
                !r.value(QStringLiteral("code")).toString().isEmpty()) {
                return true;
            }
        }
        return false;
    };
    const QJsonObject event = computer.probe->waitForEvent(QStringLiteral("pairing"), timeoutMs, asking);
    for (const QJsonValue &request : event.value(QStringLiteral("requests")).toArray()) {
        if (request.toObject().value(QStringLiteral("name")).toString() == name) {
            return request.toObject();
        }
    }
    return {};
}

QByteArray clipboardOf(Computer &computer)
{
    return xclipOut(computer.x.display(), QStringLiteral("UTF8_STRING"));
}

} // namespace

class PairingTest : public QObject
{
    Q_OBJECT

private slots:
    void pairShareRestartForget()
    {
        Computer a('a');
        Computer b('b');
        QVERIFY(a.start("cross-a.json", 0));
        QVERIFY(b.start("cross-b.json", 0));

        // First contact: each shows the other, with the code derived from both keys.
        const QJsonObject fromB = requestFrom(a, QStringLiteral("pc-b"));
        const QJsonObject fromA = requestFrom(b, QStringLiteral("pc-a"));
        QVERIFY(!fromB.isEmpty() && !fromA.isEmpty());
        QCOMPARE(fromB.value(QStringLiteral("fingerprint")).toString(), b.fingerprint());
        QCOMPARE(fromA.value(QStringLiteral("fingerprint")).toString(), a.fingerprint());
        QCOMPARE(fromB.value(QStringLiteral("address")).toString(), hostB);
        const QString code = fromB.value(QStringLiteral("code")).toString();
        QCOMPARE(code.size(), 6);
        QCOMPARE(fromA.value(QStringLiteral("code")).toString(), code);
        // Asked, not connected: neither made a transfer manager for the other.
        QVERIFY(a.messages().filter(QStringLiteral("beginOleClipboard")).isEmpty());
        QVERIFY(b.messages().filter(QStringLiteral("beginOleClipboard")).isEmpty());

        // One confirmation is not enough: A pins B, B still refuses A.
        a.probe->writeLine(QStringLiteral("pair ") + b.fingerprint());
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("paired"), 5000).isEmpty());
        QVERIFY(!a.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 5000,
                                    [](const QJsonObject &e) { return isConnectedTo(e, hostB); })
                     .isEmpty());
        QByteArray errorsOfA = a.probe->standardError();
        QVERIFY(xclipIn(a.x.display(), "before B confirms"));
        // A's send is refused in the handshake: B does not know A's key.
        QTRY_VERIFY2_WITH_TIMEOUT((errorsOfA += a.probe->standardError()).contains("[Error]"),
                                  errorsOfA.right(2000).constData(), 10000);
        QVERIFY(clipboardOf(b) != "before B confirms");

        b.probe->writeLine(QStringLiteral("pair ") + a.fingerprint());
        QVERIFY(!b.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 5000,
                                    [](const QJsonObject &e) { return isConnectedTo(e, hostA); })
                     .isEmpty());
        QVERIFY(xclipIn(a.x.display(), "shared after pairing"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(b), QByteArray("shared after pairing"), 5000);
        QVERIFY(xclipIn(b.x.display(), "and back"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(a), QByteArray("and back"), 5000);

        // Both start again: they know each other, nobody is asked.
        a.probe->kill();
        b.probe->kill();
        QVERIFY(a.start("cross-a.json", 0));
        QVERIFY(b.start("cross-b.json", 0));
        QVERIFY(!a.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 15000,
                                    [](const QJsonObject &e) { return isConnectedTo(e, hostB); })
                     .isEmpty());
        QVERIFY(!b.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 15000,
                                    [](const QJsonObject &e) { return isConnectedTo(e, hostA); })
                     .isEmpty());
        QVERIFY(xclipIn(a.x.display(), "shared after the restart"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardOf(b), QByteArray("shared after the restart"), 5000);
        for (Computer *computer : {&a, &b}) {
            for (const QJsonObject &event : computer->probe->eventsNamed(QStringLiteral("pairing"))) {
                QVERIFY(event.value(QStringLiteral("requests")).toArray().isEmpty());
            }
        }

        // A forgets B: A drops it at once and shows it asking again; nothing crosses either way.
        a.probe->writeLine(QStringLiteral("forget ") + b.fingerprint());
        QVERIFY(!a.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 5000,
                                    [](const QJsonObject &e) {
                                        return !e.value(QStringLiteral("connected")).toBool() &&
                                               e.value(QStringLiteral("ip")).toString() == hostB;
                                    })
                     .isEmpty());
        QVERIFY(!requestFrom(a, QStringLiteral("pc-b")).isEmpty());
        const QByteArray errorsBefore = b.probe->standardError();
        QVERIFY(xclipIn(a.x.display(), "after forget, from A"));
        QVERIFY(xclipIn(b.x.display(), "after forget, from B"));
        // B still knows A and tries; A's server refuses its key.
        QByteArray errorsOfB = errorsBefore;
        QTRY_VERIFY_WITH_TIMEOUT((errorsOfB += b.probe->standardError()).contains("[Error]"), 15000);
        QCOMPARE(clipboardOf(a), QByteArray("after forget, from A"));
        QCOMPARE(clipboardOf(b), QByteArray("after forget, from B"));
    }
};

QTEST_MAIN(PairingTest)
#include "tst_pairing.moc"
