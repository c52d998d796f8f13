// The clipboard session runs only in LAN mode with the clipboard switch on: whatever the stored
// switches, the user's choices and the page's reloads, offline nothing listens or announces.
#include "../support/crossscreenfixture.h"
#include "manualclock.h"
#include "messagelog.h"
#include "testhome.h"

#include <QFile>
#include <QtTest>

using Stored = CrossScreenFixture::Stored;

namespace
{
constexpr quint16 presencePort = 12345;

// The task engine's reply for the fixture's mouse, this computer first of three.
QVariantMap reply()
{
    return {{QStringLiteral("rfBuffer"), kRf},
            {QStringLiteral("deviceArray"), QVariantList{0, 1, 2}},
            {QStringLiteral("currentID"), 0},
            {QStringLiteral("dgRF"), kRf.at(0)}};
}

// The local ports of this namespace's sockets in table (/proc/net/udp, tcp): for TCP only those
// listening. The namespace holds no other process.
QList<quint16> ports(const char *table)
{
    QList<quint16> out;
    for (const char *family : {"", "6"}) {
        QFile file(QStringLiteral("/proc/net/%1%2").arg(QLatin1String(table), QLatin1String(family)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (int i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
            if (fields.size() < 4)
                continue;
            const bool listening = fields.at(3) == "0A";
            if (qstrcmp(table, "tcp") == 0 && !listening)
                continue;
            out << quint16(fields.at(1).split(':').value(1).toUInt(nullptr, 16));
        }
    }
    return out;
}
} // namespace

class TestSharingOffline : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    CrossScreenFixture m_fx;

    MsCrossScreenManager *open(const Stored &stored)
    {
        return m_fx.open(CrossScreenFixture::scenario(), stored, nullptr, m_clock);
    }

    // What the page and the user do, one step each.
    void run(MsCrossScreenManager *manager, const QString &step)
    {
        if (step == QLatin1String("reply")) {
            manager->slot_msCrossInfoChanged(reply());
        } else if (step == QLatin1String("reload")) {
            // The page left and shown again: it asks for the cross info, the task engine answers.
            manager->loadInfo();
            manager->slot_msCrossInfoChanged(reply());
        } else if (step == QLatin1String("lan") || step == QLatin1String("offline")) {
            manager->setIsLanMode(step == QLatin1String("lan"));
        } else if (step == QLatin1String("clipboard on") || step == QLatin1String("clipboard off")) {
            manager->setIsClipboardEnabled(step == QLatin1String("clipboard on"));
        } else if (step == QLatin1String("swap")) {
            QVERIFY(manager->swapDevices(0, 1));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

private slots:
    void initTestCase()
    {
        MessageLog::install(MessageLog::KeepDebugQuiet);
        QVERIFY(m_fx.dir.isValid());
        m_fx.startSession();
        QVERIFY(!ports("udp").contains(presencePort));
    }

    void cleanupTestCase() { m_fx.stopSession(); }

    void cleanup()
    {
        m_fx.close();
        QVERIFY(!m_fx.session->isStarted());
        QTRY_VERIFY(!ports("udp").contains(presencePort));
    }

    void sessionFollowsModeAndSwitch_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("sharing");

        const Stored lanOn{{"isLanMode", "true"}, {"isClipboardEnabled", "true"}};
        const Stored lanOff{{"isLanMode", "true"}, {"isClipboardEnabled", "false"}};
        const Stored offlineOn{{"isLanMode", "false"}, {"isClipboardEnabled", "true"}};
        const Stored offlineOff{{"isLanMode", "false"}, {"isClipboardEnabled", "false"}};

        QTest::newRow("LAN, switch on") << lanOn << QStringList{"reply"} << true;
        QTest::newRow("LAN, switch on, page reloaded") << lanOn << QStringList{"reply", "reload"} << true;
        QTest::newRow("LAN, switch off") << lanOff << QStringList{"reply", "reload"} << false;
        QTest::newRow("LAN, switched off by the user, page reloaded")
            << lanOn << QStringList{"reply", "clipboard off", "reload"} << false;
        QTest::newRow("offline, switch on") << offlineOn << QStringList{"reply"} << false;
        QTest::newRow("offline, switch on, page reloaded twice")
            << offlineOn << QStringList{"reply", "reload", "reload"} << false;
        QTest::newRow("offline, switch off") << offlineOff << QStringList{"reply", "reload"} << false;
        QTest::newRow("switch on, LAN then offline, page reloaded")
            << offlineOn << QStringList{"reply", "lan", "offline", "reload"} << false;
        QTest::newRow("switch on, offline then LAN")
            << offlineOn << QStringList{"reply", "offline", "lan"} << true;
        QTest::newRow("offline, the switch turned on")
            << offlineOff << QStringList{"reply", "clipboard on"} << false;
        QTest::newRow("offline, switch on, order swapped")
            << offlineOn << QStringList{"reply", "swap"} << false;
        QTest::newRow("LAN, switch on, order swapped") << lanOn << QStringList{"reply", "swap"} << true;
    }

    void sessionFollowsModeAndSwitch()
    {
        QFETCH(Stored, stored);
        QFETCH(QStringList, steps);
        QFETCH(bool, sharing);

        MsCrossScreenManager *manager = open(stored);
        QVERIFY(manager);
        for (const QString &step : qAsConst(steps))
            run(manager, step);
        QCOMPARE(m_fx.session->isStarted(), sharing);
        // The presence's socket opens with the session and closes once its node is gone.
        QTRY_COMPARE(ports("udp").contains(presencePort), sharing);
        // No peer answered: no clipboard server listens in either case.
        QCOMPARE(ports("tcp"), QList<quint16>{});
        m_clock.advance(5000);
        QCOMPARE(m_fx.session->isStarted(), sharing);
    }
};

ORVANE_TEST_MAIN(TestSharingOffline)
#include "tst_offline.moc"
