// Two computers that see one mouse: the session probe runs on pc-a (198.18.0.1) and pc-b
// (198.18.0.2), each on its own X server and home; what they announce, whom they connect, where they
// listen and what crosses from one clipboard to the other.
#include "clipboardprobe.h"
#include "lantestsupport.h"
#include "privatexserver.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QString hostA = QStringLiteral("198.18.0.1");
const QString hostB = QStringLiteral("198.18.0.2");

QString scenario(const char *name)
{
    return QStringLiteral(ORVANE_SCENARIOS "/") + QLatin1String(name);
}

// One computer: an X server, a home and the session probe, started in its namespace.
struct Computer {
    orvane::test::PrivateXServer x;
    QTemporaryDir home;
    std::unique_ptr<lantest::EventProcess> probe;

    bool start(const char *scenarioName, int mode, bool inB)
    {
        if (!x.isRunning() && !x.start({"-screen", "0", "640x480x24"})) {
            return false;
        }
        QStringList arguments{QStringLiteral("session"), QStringLiteral("--scenario"),
                              scenario(scenarioName),    QStringLiteral("--device"),
                              QStringLiteral("ms1"),     QStringLiteral("--mode"),
                              QString::number(mode)};
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
        qputenv("DISPLAY", x.display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        probe = std::make_unique<lantest::EventProcess>();
        bool started = false;
        if (inB) {
            started =
                probe->start(QStringLiteral("nsenter"),
                             QStringList{netnsB(), utsB(), QStringLiteral(ORVANE_LANPROBE_PATH)} + arguments);
        } else {
            started = probe->start(QStringLiteral(ORVANE_LANPROBE_PATH), arguments);
        }
        qputenv("QT_QPA_PLATFORM", "minimal");
        return started && !probe->waitForEvent(QStringLiteral("started"), 30000).isEmpty();
    }

    static QString netnsB() { return QStringLiteral("--net=") + qEnvironmentVariable("LAN_NETNS_B"); }
    static QString utsB()
    {
        return QStringLiteral("--uts=") + QFileInfo(qEnvironmentVariable("LAN_NETNS_B")).path() +
               QStringLiteral("/uts");
    }

    QStringList messages()
    {
        QStringList texts;
        for (const QJsonObject &event : probe->eventsNamed(QStringLiteral("sigMsg"))) {
            texts << event.value(QStringLiteral("msg")).toString();
        }
        return texts;
    }

    int countMessages(const QString &text) { return messages().count(text); }
};

bool xclipIn(const QString &display, const QByteArray &data,
             const QString &target = QStringLiteral("UTF8_STRING"))
{
    QProcess xclip;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xclip.setProcessEnvironment(environment);
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-i"});
    xclip.write(data);
    xclip.closeWriteChannel();
    return xclip.waitForFinished(10000) && xclip.exitCode() == 0;
}

QString listeners()
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), {"-ltnH"});
    ss.waitForFinished(10000);
    return QString::fromUtf8(ss.readAllStandardOutput());
}

bool isConnectedTo(const QJsonObject &event, const QString &ip)
{
    return event.value(QStringLiteral("connected")).toBool() &&
           event.value(QStringLiteral("ip")).toString() == ip;
}

const QJsonObject bothComputers{{QStringLiteral("0"), QJsonArray{hostA, QStringLiteral("pc-a")}},
                                {QStringLiteral("1"), QJsonArray{hostB, QStringLiteral("pc-b")}}};

} // namespace

class SharingLanTest : public QObject
{
    Q_OBJECT

private slots:
    void findEachOtherAndListenOnTheLanOnly()
    {
        Computer a;
        Computer b;
        QVERIFY(a.start("cross-a.json", 1, false));
        QVERIFY(b.start("cross-b.json", 1, true));
        const auto devices = [](const QJsonObject &event) {
            return event.value(QStringLiteral("devices")).toObject() == bothComputers;
        };
#ifdef SHARING_LAN_LISTEN_ONLY
        // A's own node may be heard on its other link; B's entry is what matters here.
        const auto devicesOfA = [](const QJsonObject &event) {
            return event.value(QStringLiteral("devices")).toObject().value(QStringLiteral("1")) ==
                   bothComputers.value(QStringLiteral("1"));
        };
#else
        const auto devicesOfA = devices;
#endif
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigUpdateDevice"), 5000, devicesOfA).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigUpdateDevice"), 5000, devices).isEmpty());
        const auto toB = [](const QJsonObject &e) { return isConnectedTo(e, hostB); };
        const auto toA = [](const QJsonObject &e) { return isConnectedTo(e, hostA); };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 5000, toB).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 5000, toA).isEmpty());
        QCOMPARE(
            a.probe->eventsNamed(QStringLiteral("started")).value(0).value(QStringLiteral("mark")).toString(),
            QStringLiteral("9abcdef0-9abcdef0-pc-a"));

        const QString listening = listeners();
        QVERIFY2(listening.contains(hostA + QStringLiteral(":33333")), qPrintable(listening));
        QVERIFY2(!listening.contains(QStringLiteral("*:33333")) &&
                     !listening.contains(QStringLiteral("0.0.0.0:33333")),
                 qPrintable(listening));

        // B goes away: A loses its peer but keeps listening; B back: the same transfer manager serves it.
        b.probe->kill();
        QVERIFY(!a.probe
                     ->waitForEvent(QStringLiteral("sigConnectChanged"), 15000,
                                    [](const QJsonObject &e) {
                                        return !e.value(QStringLiteral("connected")).toBool() &&
                                               e.value(QStringLiteral("ip")).toString() == hostB;
                                    })
                     .isEmpty());
        QVERIFY(listeners().contains(hostA + QStringLiteral(":33333")));
        QVERIFY(b.start("cross-b.json", 1, true));
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 10000, toB).isEmpty());
        QCOMPARE(a.messages().filter(QStringLiteral("[KCloudClipboard] beginOleClipboard")).size(), 1);

        // stop frees the port.
        a.probe->writeLine(QStringLiteral("stop"));
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("stopped"), 5000).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!listeners().contains(QStringLiteral(":33333")), 5000);
    }

    void textCrossesAtOnceWithoutEcho()
    {
#ifdef SHARING_LAN_LISTEN_ONLY
        QSKIP("covered by sharing.lan");
#endif
        Computer a;
        Computer b;
        QVERIFY(a.start("cross-a.json", 0, false));
        QVERIFY(b.start("cross-b.json", 0, true));
        const auto connected = [](const QJsonObject &e) {
            return e.value(QStringLiteral("connected")).toBool();
        };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 5000, connected).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 5000, connected).isEmpty());

        const QByteArray hello = QStringLiteral("héllo").toUtf8();
        QVERIFY(xclipIn(a.x.display(), hello));
        QTRY_COMPARE_WITH_TIMEOUT(sharingtest::xclipOut(b.x.display(), QStringLiteral("UTF8_STRING")), hello,
                                  2000);
        QTest::qWait(3000);
        QCOMPARE(b.countMessages(QStringLiteral("[KCloudClipboard] [Server][receive] héllo")), 1);
        QCOMPARE(b.countMessages(
                     QStringLiteral("[KCloudClipboard] [Server][Send] skipped, content came from the peer")),
                 1);
        QCOMPARE(a.messages().filter(QStringLiteral("[receive]")).size(), 0);
    }

    void keptChangeGoesOnSendto()
    {
#ifdef SHARING_LAN_LISTEN_ONLY
        QSKIP("covered by sharing.lan");
#endif
        Computer a;
        Computer b;
        QVERIFY(a.start("cross-a.json", 1, false));
        QVERIFY(b.start("cross-b.json", 1, true));
        const auto connected = [](const QJsonObject &e) {
            return e.value(QStringLiteral("connected")).toBool();
        };
        QVERIFY(!a.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 5000, connected).isEmpty());
        QVERIFY(!b.probe->waitForEvent(QStringLiteral("sigConnectChanged"), 5000, connected).isEmpty());

        QVERIFY(xclipIn(a.x.display(), "first"));
        QTest::qWait(300);
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QVERIFY(xclipIn(a.x.display(), png, QStringLiteral("image/png")));
        QTest::qWait(300);
        QVERIFY(xclipIn(a.x.display(), "last"));
        QTest::qWait(1000);
        QVERIFY(b.messages().filter(QStringLiteral("[receive]")).isEmpty());

        a.probe->writeLine(QStringLiteral("sendto ") + hostB);
        QTRY_COMPARE_WITH_TIMEOUT(sharingtest::xclipOut(b.x.display(), QStringLiteral("UTF8_STRING")),
                                  QByteArray("last"), 3000);
        a.probe->writeLine(QStringLiteral("sendto ") + hostB);
        QTest::qWait(1500);
        QCOMPARE(b.messages().filter(QStringLiteral("[receive]")),
                 QStringList{"[KCloudClipboard] [Server][receive] last"});
    }
};

QTEST_MAIN(SharingLanTest)
#include "tst_sharinglan.moc"
