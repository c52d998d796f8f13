/*
 * Drives the switch pop-up in two ways. Most tests share one in-process AppRoot built on virtual
 * devices, a hand-moved clock and a fake full-screen probe. They call the pop-up directly or emit
 * a device signal, advance the clock past the settling time, then let the real event loop bring
 * the window up. Because root, clock and probe outlive each test, the probe's answer and the
 * pop-up's state are reset between tests. The last test starts the program itself on a private X
 * server and follows it from outside, through a scenario file, a journal, a log and the list of X
 * windows.
 */
#include "app/approot.h"
#include "app/switchpopup.h"
#include "app/systemtrayicon.h"
#include "app/viewhandler.h"
#include "core/configengine.h"
#include "device/devicelistmanager.h"
#include "ewmhdesk.h"
#include "fakefullscreenprobe.h"
#include "manualclock.h"
#include "privatexserver.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"
#include "xwindows.h"

#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace orvane::test;

namespace
{
// The expected strings further down spell these numbers out as "X:800 Y:1600", so a change here
// has to be made there too.
const QVariantMap kDpi{{"DeviceName", "M1"}, {"DpiX", 800}, {"DpiY", 1600}};

QString textOf(QQuickWindow *window, const char *name)
{
    QObject *item = window ? window->findChild<QObject *>(QLatin1String(name)) : nullptr;
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}
} // namespace

class TestSwitchPopup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void choice_data();
    void choice();
    void texts_data();
    void texts();
    void thirdLineIsCutAndLiteral_data();
    void thirdLineIsCutAndLiteral();
    void bottomRightOfThePointersScreen();
    void secondSwitchKeepsItUp();
    void showsAfterTheDeviceSettles();
    void fullScreenApplicationGetsNoPopup();
    void popupOnARealScreen();

private:
    void setSwitches(const QVariant &pop, const QVariant &orvane, const QVariant &windows);
    QQuickWindow *showAndWait(int kind, const QVariantMap &map);

    ManualClock m_clock;
    std::unique_ptr<AppRoot> m_root;
    // Borrowed from m_root, which has to outlive each use of it; cleanupTestCase clears it right
    // after the root is destroyed.
    ViewHandler *m_view = nullptr;
    std::shared_ptr<FakeFullScreenProbe> m_probe;
};

void TestSwitchPopup::initTestCase()
{
    QVERIFY(startVirtualDevices(scenarioPath("receiver.json")));
    m_probe = std::make_shared<FakeFullScreenProbe>();
    PlatformServices services = systemServices();
    // The other services stay the system's. The test keeps its own share of the probe so that it
    // can set the answer and read how often it was asked.
    services.fullScreenProbe = m_probe;
    m_root = std::make_unique<AppRoot>(services, m_clock);
    m_view = m_root->window();
    m_view->setUserScale(1.0f);
    m_view->setIsUserControlScale(true);
    // The pop-up's component becomes ready some time after construction, so the event loop has to
    // run here before a test can ask for the window.
    QTRY_VERIFY(m_root->switchPopup()->isComponentReady());
}

void TestSwitchPopup::init()
{
    // One probe serves the whole run: a leftover true would suppress the pop-up in the next test,
    // and a leftover count would break the check for exactly one question.
    m_probe->fullScreen = false;
    m_probe->asked = 0;
}

void TestSwitchPopup::cleanup()
{
    // Runs after each data row as well. There may be no window yet, hence the null check; one left
    // visible would satisfy the next test's visibility check too early.
    if (QQuickWindow *popup = m_root->switchPopup()->popupWindow())
        popup->hide();
    // fullScreenApplicationGetsNoPopup takes an empty device name as proof that no texts were set,
    // so a name from an earlier test must not remain.
    m_view->switchTip()->setDeviceName(QString());
}

void TestSwitchPopup::cleanupTestCase()
{
    m_root.reset();
    m_view = nullptr;
    m_probe.reset();
    // Objects handed to deleteLater() during the teardown wait for an event loop that may not run
    // again, so their deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSwitchPopup::setSwitches(const QVariant &pop, const QVariant &orvane, const QVariant &windows)
{
    ConfigEngine *config = m_view->configEngine();
    const QList<QPair<QString, QVariant>> keys{
        {"PopWindow", pop}, {"OrvanePopup", orvane}, {"WindowsPopup", windows}};
    // An invalid QVariant is stored as JSON null and stands for an absent key. Other values keep
    // their type: "true" becomes a JSON string and QVariant(true) a JSON boolean, a difference the
    // choice() rows depend on.
    for (const auto &key : keys)
        config->setValue(key.first,
                         key.second.isValid() ? QJsonValue::fromVariant(key.second) : QJsonValue());
}

QQuickWindow *TestSwitchPopup::showAndWait(int kind, const QVariantMap &map)
{
    m_root->switchPopup()->showSwitchPopup(kind, map);
    // Ends the settling wait at once on the manual clock. Showing the window still takes real
    // event processing, which is why a real wait follows.
    m_clock.advance(SwitchPopup::kSettleMs);
    const bool shown = QTest::qWaitFor([this] {
        QQuickWindow *popup = m_root->switchPopup()->popupWindow();
        return popup && popup->isVisible() && m_root->switchPopup()->hideTimer()->isActive();
    });
    // Null after a timeout, so callers check the result first. On success the window is visible
    // and its hide timer is already running, which secondSwitchKeepsItUp relies on.
    return shown ? m_root->switchPopup()->popupWindow() : nullptr;
}

void TestSwitchPopup::choice_data()
{
    QTest::addColumn<QVariant>("pop");
    QTest::addColumn<QVariant>("orvane");
    QTest::addColumn<QVariant>("windows");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("balloon");
    const QVariant absent;
    const QVariant on("true");
    const QVariant off("false");
    QTest::newRow("PopWindow absent") << absent << on << on << false << false;
    QTest::newRow("PopWindow false") << off << on << on << false << false;
    // Just the string "true" counts as on; a JSON boolean true leaves the notifications off, the
    // same as an absent key.
    QTest::newRow("PopWindow as JSON true") << QVariant(true) << on << on << false << false;
    QTest::newRow("all three on: pop-up only") << on << on << on << true << false;
    // The balloon is a fallback: with both kinds enabled the pop-up wins, and the balloon appears
    // when the program's own pop-up is off.
    QTest::newRow("own pop-up off: balloon") << on << off << on << false << true;
    QTest::newRow("both off") << on << off << off << false << false;
}

void TestSwitchPopup::choice()
{
    QFETCH(QVariant, pop);
    QFETCH(QVariant, orvane);
    QFETCH(QVariant, windows);
    QFETCH(bool, popup);
    QFETCH(bool, balloon);
    setSwitches(pop, orvane, windows);
    m_root->applyStoredWindowSettings(); // reads the switches as at start
    // Clears the text of an earlier balloon. The "both off" row runs after the balloon row and
    // would otherwise still find that message.
    m_root->systemTrayIcon()->sendMessage(QString());

    // Enters through the device list's signal instead of calling the pop-up, so the choice between
    // pop-up, balloon and nothing is part of what is tested.
    emit m_root->deviceListManager()->emitDpiChange(kDpi);
    // The balloon and the pop-up follow a moment later.
    m_clock.advance(std::max<int>(SystemTrayIcon::kMessageDelayMs, SwitchPopup::kSettleMs));
    QCoreApplication::processEvents();
    // The clock has moved by the longer of the two delays, so whatever is absent now was not
    // merely late.
    QQuickWindow *window = m_root->switchPopup()->popupWindow();
    QCOMPARE(window && window->isVisible(), popup);
    QCOMPARE(m_root->systemTrayIcon()->lastMessage().isEmpty(), !balloon);
    if (balloon)
        QCOMPARE(m_root->systemTrayIcon()->lastMessage(), QString("Switch DPI successfully: X:800 Y:1600"));
}

void TestSwitchPopup::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("configuration") << 1 << QVariantMap{{"DeviceName", "K1"}, {"ConfigName", "Game"}}
                                   << QStringList({"K1", "Switch configuration successful",
                                                   "Current configuration", "Game"});
    // ID 3 takes precedence over CRTSwitch: the switch is 0 here, yet the text is "Custom Value".
    // With ID 1 in the next row the same 0 gives "OFF", and the sensitivity of 35 is ignored.
    QTest::newRow("RT ID 3 whatever the switch")
        << 2 << QVariantMap{{"DeviceName", "K1"}, {"ID", 3}, {"CRTSwitch", 0}}
        << QStringList({"K1", "Switch RT successfully", "RT trigger sensitivity", "Custom Value"});
    QTest::newRow("RT off") << 2 << QVariantMap{{"ID", 1}, {"CRTSwitch", 0}, {"PSensitivity", 35}}
                            << QStringList({"", "Switch RT successfully", "RT trigger sensitivity", "OFF"});
    // The value is divided by 100 and rounded to one decimal with halves going up: 35 is 0.35 and
    // shows 0.4mm, 15 is 0.15 and shows 0.2mm. The doubles nearest to 0.35 and 0.15 lie slightly
    // below the half, so simply formatting the quotient to one decimal can give 0.3 and 0.1.
    for (const auto &p :
         QList<QPair<int, QString>>{{35, "0.4mm"}, {10, "0.1mm"}, {5, "0.1mm"}, {15, "0.2mm"}})
        QTest::newRow(qPrintable(QString("RT %1").arg(p.first)))
            << 2 << QVariantMap{{"CRTSwitch", 1}, {"PSensitivity", p.first}}
            << QStringList({"", "Switch RT successfully", "RT trigger sensitivity", p.second});
    QTest::newRow("DPI") << 3 << kDpi
                         << QStringList({"M1", "Switch DPI successfully", "DPI", "X:800 Y:1600"});
    QTest::newRow("report rate") << 4 << QVariantMap{{"ReturnRate", 1000}}
                                 << QStringList(
                                        {"", "Switching return rate successfully", "Rate of return", "1000"});
}

void TestSwitchPopup::texts()
{
    QFETCH(int, kind);
    QFETCH(QVariantMap, map);
    QString name, one, two, three;
    // The order is device name, headline, label, value. A map without "DeviceName" leaves the name
    // empty, as several rows expect.
    SwitchPopup::popupTexts(kind, map, &name, &one, &two, &three);
    QTEST(QStringList({name, one, two, three}), "texts");
}

void TestSwitchPopup::thirdLineIsCutAndLiteral_data()
{
    QTest::addColumn<QString>("configName");
    QTest::addColumn<QString>("line");
    // Only the value is cut, not the label: the first 15 of 20 characters stay, followed by three
    // dots.
    QTest::newRow("20 characters") << "ABCDEFGHIJKLMNOPQRST"
                                   << "Current configuration：  ABCDEFGHIJKLMNO...";
    // The limit is inclusive, so exactly 15 characters appear whole and without dots.
    QTest::newRow("15 characters") << "ABCDEFGHIJKLMNO"
                                   << "Current configuration：  ABCDEFGHIJKLMNO";
    QTest::newRow("markup shown as typed") << "<b>A</b>"
                                           << "Current configuration：  &lt;b&gt;A&lt;/b&gt;";
    // Cutting has to come before escaping. Each & grows to five characters, so escaping first and
    // then cutting at 15 would leave three ampersands instead of fifteen, and could split an
    // entity in other names.
    QTest::newRow("entity cut before escaping")
        << "&&&&&&&&&&&&&&&&"
        << "Current configuration：  " + QString("&amp;").repeated(15) + "...";
}

void TestSwitchPopup::thirdLineIsCutAndLiteral()
{
    QFETCH(QString, configName);
    QQuickWindow *popup = showAndWait(1, {{"DeviceName", "K1"}, {"ConfigName", configName}});
    QVERIFY(popup);
    QCOMPARE(textOf(popup, "tipDeviceName"), QString("K1"));
    QCOMPARE(textOf(popup, "tipTextOne"), QString("Switch configuration successful"));
    QTEST(textOf(popup, "tipTextTwo"), "line");
}

void TestSwitchPopup::bottomRightOfThePointersScreen()
{
    QQuickWindow *popup = showAndWait(3, kDpi);
    QVERIFY(popup);
    // screenAt() returns null when the pointer is on no screen, in which case the primary screen
    // is expected.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize size(int(350 * m_view->scale()), int(140 * m_view->scale()));
    // QRect::bottomRight() is the last pixel inside the area, one less than its edge, hence the
    // added (1, 1). On a 2560 x 1600 area at scale 1: (2559, 1599) - (350, 140) + (1, 1) = (2210,
    // 1460), flush with the corner.
    QCOMPARE(popup->geometry(),
             QRect(area.bottomRight() - QPoint(size.width(), size.height()) + QPoint(1, 1), size));
    QCOMPARE(textOf(popup, "tipTextTwo"), QString("DPI：  X:800 Y:1600"));
    QVERIFY(popup->flags() & Qt::ToolTip);
    // Qt's platform plugins read this property to show a window without activating it, so the
    // pop-up leaves the keyboard focus where it was.
    QVERIFY(popup->property("_q_showWithoutActivating").toBool());
}

void TestSwitchPopup::secondSwitchKeepsItUp()
{
    QQuickWindow *popup = showAndWait(3, kDpi);
    QVERIFY(popup);
    QTimer *hide = m_root->switchPopup()->hideTimer();
    QVERIFY(hide->isActive());
    QVERIFY(hide->isSingleShot());
    QCOMPARE(hide->interval(), SwitchPopup::kShowMs);
    // Standing for a timer that has nearly run out: the next switch starts it over.
    hide->stop();
    m_root->switchPopup()->showSwitchPopup(4, {{"DeviceName", "M1"}, {"ReturnRate", 2}});
    m_clock.advance(SwitchPopup::kSettleMs);
    // Since the timer was stopped by hand, finding it active again proves that the second switch
    // restarted it.
    QTRY_VERIFY(hide->isActive());
    QCOMPARE(m_view->switchTip()->popupTextOne(), QString("Switching return rate successfully"));
    QCOMPARE(m_root->switchPopup()->popupWindow(), popup); // one window, reused
}

// The settling wait is a timer, not a sleep on the window's thread: nothing shows before it ends.
void TestSwitchPopup::showsAfterTheDeviceSettles()
{
    SwitchPopup *switches = m_root->switchPopup();
    switches->showSwitchPopup(3, kDpi);
    m_clock.advance(SwitchPopup::kSettleMs - 1);
    QCoreApplication::processEvents();
    QVERIFY(!switches->popupWindow() || !switches->popupWindow()->isVisible());
    // The texts are set at the call itself; only showing the window waits for the device to
    // settle.
    QCOMPARE(m_view->switchTip()->popupTextOne(), QString("Switch DPI successfully"));
    m_clock.advance(1);
    QTRY_VERIFY(switches->popupWindow() && switches->popupWindow()->isVisible());
}

void TestSwitchPopup::fullScreenApplicationGetsNoPopup()
{
    m_probe->fullScreen = true;
    // QtTest fails the test if this message never arrives, so the line checks the log output as
    // well as silencing it.
    QTest::ignoreMessage(QtDebugMsg, "Fullscreen application detected, skipping popup");
    m_root->switchPopup()->showSwitchPopup(3, kDpi);
    QCoreApplication::processEvents();
    QQuickWindow *popup = m_root->switchPopup()->popupWindow();
    QVERIFY(!popup || !popup->isVisible());
    // The clock was not advanced, so the probe is asked at the call and not after the settling
    // time, and just once per switch.
    QCOMPARE(m_probe->asked, 1);
    QVERIFY(m_view->switchTip()->deviceName().isEmpty());
}

// The binary on a 2560 x 1600 screen: a DPI switch on the device shows the pop-up in the bottom-right
// corner until it hides itself; with a full-screen application in front, a second one shows nothing.
void TestSwitchPopup::popupOnARealScreen()
{
    PrivateXServer x;
    QVERIFY2(x.start(), "no Xvfb could be started");
    const QString d = x.display();

    QTemporaryDir home;
    const QString configs = home.path() + "/.config/Tolvo/Orvane/configs";
    QVERIFY(QDir().mkpath(configs));
    QFile settings(configs + "/config.json");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"PopWindow": "true", "OrvanePopup": "true", "WindowsPopup": "false"})");
    settings.close();
    const QJsonObject mouse{
        {"id", "m1"},
        {"list",
         QJsonObject{
             {"path", "sim/m1"}, {"name", "M1"}, {"connectType", "wired"}, {"type", 1}, {"pid", "4097"}}}};
    const QString scenario = home.filePath("devices.json");
    QVERIFY(writeScenario(scenario, QJsonObject{{"devices", QJsonArray{mouse}}}));
    const QString journal = home.filePath("journal.jsonl");

    QProcessEnvironment env = homeEnvironment(home.path());
    env.insert("DISPLAY", d);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_QUICK_BACKEND", "software");
    env.insert("ORVANE_DEVICE_SCENARIO", scenario);
    env.insert("ORVANE_DEVICE_JOURNAL", journal);
    QProcess orvane;
    orvane.setProcessEnvironment(env);
    orvane.setProcessChannelMode(QProcess::ForwardedChannels);
    orvane.start(orvaneBinaryPath(), {});
    QVERIFY(orvane.waitForStarted(10000));
    // A failed QVERIFY returns from the function at once, so the process is stopped by a guard.
    // Being declared after the X server and the home directory, it runs before either of them is
    // destroyed.
    auto stop = qScopeGuard([&orvane] {
        orvane.kill();
        orvane.waitForFinished(10000);
    });
    // Counts journal entries of one operation by their compact JSON text. A journal that does not
    // exist yet counts as 0, so this can be polled from the start.
    auto journalCount = [&journal](const QByteArray &op) {
        QFile f(journal);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count("\"op\":\"" + op + "\"") : 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(journalCount("openDevice") > 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const XWindow &w : xWindows(d)) {
                if (w.name == "Orvane Audio" && isViewable(d, w.id))
                    return true;
            }
            return false;
        }(),
        60000);
    // The device reports a DPI switch: the watched scenario gets the event (a new one per edit).
    auto switchDpi = [&](int dpiX) {
        // The scenario file is written anew with the mouse still in it, so the device stays listed
        // while the event is added.
        const QJsonObject change{{"DeviceName", "M1"}, {"DpiX", dpiX}, {"DpiY", 1600}};
        return writeScenario(scenario,
                             QJsonObject{{"devices", QJsonArray{mouse}},
                                         {"events", QJsonArray{QJsonObject{{"device", "m1"},
                                                                           {"signal", "emitDpiChange"},
                                                                           {"args", QJsonArray{change}}}}}});
    };
    auto popup = [&d] {
        for (const XWindow &w : xWindows(d)) {
            // The pop-up is recognised by its place and size: 2560 - 350 = 2210 and 1600 - 140 =
            // 1460. An XWindow with an empty id means it is not on screen.
            if (w.geometry == QRect(2210, 1460, 350, 140) && isViewable(d, w.id))
                return w;
        }
        return XWindow();
    };
    const QString log =
        home.path() + "/.config/Tolvo/Orvane/log/" + QDate::currentDate().toString("yyyy_MM_dd") + ".txt";
    auto logText = [&log] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // The program relays a device's changes once its device list is rebuilt, after its window is up,
    // and shows nothing that marks that: a switch made before is lost, so it is made again until
    // its pop-up shows.
    XWindow shown;
    int fired = 0;
    // Up to ten attempts, from 800 to 809. Each uses a different DPI, so the scenario file's
    // content changes every time.
    for (int dpiX = 800; dpiX < 810 && shown.id.isEmpty(); ++dpiX) {
        QVERIFY(switchDpi(dpiX));
        // The journal is cumulative, so delivery of this attempt shows as one entry more than
        // before. Waiting for it keeps a slow delivery from being counted towards the next
        // attempt.
        QTRY_COMPARE_WITH_TIMEOUT(journalCount("signal:emitDpiChange"), fired + 1, 20000);
        ++fired;
        (void)QTest::qWaitFor([&] { return !(shown = popup()).id.isEmpty(); }, 5000);
    }
    QVERIFY(!shown.id.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(d, shown.id), 20000); // it hides itself
    // Also makes the later search of the same log meaningful: the line can't stem from the
    // switches made so far.
    QVERIFY(!logText().contains("Fullscreen application detected"));

    // A game covers the screen.
    QProcess xlogo;
    QProcessEnvironment xenv = QProcessEnvironment::systemEnvironment();
    xenv.insert("DISPLAY", d);
    xlogo.setProcessEnvironment(xenv);
    xlogo.start("xlogo", {});
    QVERIFY2(xlogo.waitForStarted(10000), "xlogo is missing");
    auto stopXlogo = qScopeGuard([&xlogo] {
        xlogo.kill();
        xlogo.waitForFinished(10000);
    });
    EwmhDesk desk(d.toLocal8Bit());
    QVERIFY(desk.isValid());
    xcb_window_t game = XCB_NONE;
    // The window appears some time after the process has started, so it is looked up repeatedly.
    QTRY_VERIFY_WITH_TIMEOUT((game = desk.findWindow("xlogo")) != XCB_NONE, 10000);
    // Both marks, full-screen state and active window, are set before the next switch is fired,
    // because the program decides when the switch arrives.
    desk.setWmState(game, {desk.ewmh()._NET_WM_STATE_FULLSCREEN});
    desk.setActiveWindow(game);

    QVERIFY(switchDpi(1200));
    // fired still holds the count from the loop, so one more entry is the switch to 1200.
    QTRY_COMPARE_WITH_TIMEOUT(journalCount("signal:emitDpiChange"), fired + 1, 20000);
    // The skip is logged where it is decided, so no pop-up of this switch can follow the line.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Fullscreen application detected, skipping popup"), 20000);
    QVERIFY(popup().id.isEmpty());
}

// The class is declared with Q_OBJECT in a .cpp file, so its generated meta-object code has to be
// included here, after the declaration.
ORVANE_TEST_MAIN(TestSwitchPopup)
#include "tst_switchpopup.moc"
