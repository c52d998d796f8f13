/*
 * Tests the tray icon, its menu and the way the main window hides to the tray and returns. Most
 * tests run inside this process: each gets a fresh AppRoot on two virtual devices, with a probe
 * function answering whether a tray host exists, and then looks at the menu model, the icon image
 * and the stored settings. The last two start an X server, a tray host and the real program as
 * child processes, and judge them by the windows on that server and by simulated clicks. Device
 * cards are listed only for the light and dark themes, so tests that need them set a theme before
 * they fill the menu.
 */
#include "app/approot.h"
#include "app/configsetmanager.h"
#include "app/systemtrayicon.h"
#include "app/traymenumodel.h"
#include "app/viewhandler.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "device/devicelistmanager.h"
#include "device/devicemodel.h"
#include "privatexserver.h"
#include "testhome.h"
#include "testservices.h"
#include "virtualdevicetesting.h"
#include "xwindows.h"

#include <QCursor>
#include <QJsonValue>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtMath>

#include <memory>

using namespace orvane::test;

namespace
{

// A pixel inside every battery base's level bar and clear of the digits.
const QPoint kBarPixel(150, 420);

// Counts exact matches, alpha included, in the square from 100 up to but not including 900 on both
// axes, so blended edge pixels do not count. Lines are read as QRgb, so the image has to have 32
// bits per pixel and at least 900 rows and columns; a null image must not be passed.
int pixelsOf(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 100; y < 900; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 100; x < 900; ++x)
            n += line[x] == colour ? 1 : 0;
    }
    return n;
}

QStringList rowNames(TrayMenuModel *model)
{
    QStringList names;
    for (int i = 0; i < model->rowCount(); ++i)
        names << model->rowAt(i).name;
    return names;
}

// A private X server with a tray host (trayer docks icons along its bottom edge) and the real
// program on it; both processes end with the fixture.
struct TrayDesktop {
    // Members are destroyed in reverse order, so the server outlives both processes and the
    // temporary home outlives the program that writes to it.
    PrivateXServer x;
    QProcess trayer;
    QTemporaryDir home;
    QProcess orvane;

    // The program ends before its tray host, so it never sees the host leave during the clean-up.
    ~TrayDesktop()
    {
        end(orvane);
        end(trayer);
    }
    // Does nothing for a process that was not started or has already ended. Waiting after the kill
    // keeps QProcess from being destroyed while its child still runs.
    static void end(QProcess &process)
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    QString display() const { return x.display(); }

    // Empty when the server and the tray host run, else what did not start.
    QString startTray()
    {
        // The server has to come first, because the tray host is pointed at its display. Replacing
        // DISPLAY also keeps the panel off the desktop the tests are started from.
        if (!x.start())
            return QStringLiteral("no Xvfb could be started");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display());
        trayer.setProcessEnvironment(env);
        trayer.start("trayer", {"--edge", "bottom", "--align", "right"});
        // This only says that the process was launched. A test that needs the tray to be ready
        // waits for the "panel" window as well.
        return trayer.waitForStarted(10000) ? QString() : QStringLiteral("trayer is missing");
    }
    bool startOrvane(const QStringList &arguments)
    {
        QProcessEnvironment env = homeEnvironment(home.path());
        env.insert("DISPLAY", display());
        // The platform is named outright because the tests themselves may run on another one, and
        // the software backend draws Qt Quick without OpenGL.
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_QUICK_BACKEND", "software");
        // The same scenario as initTestCase() uses, which gives the two device cards that the menu
        // heights and click positions count on.
        env.insert("ORVANE_DEVICE_SCENARIO", QStringLiteral(ORVANE_TEST_SOURCE_DIR "/devices.json"));
        orvane.setProcessEnvironment(env);
        orvane.setProcessChannelMode(QProcess::ForwardedChannels);
        orvane.start(orvaneBinaryPath(), arguments);
        return orvane.waitForStarted(10000);
    }
    // Asks the server anew on each call and returns the first match, or an XWindow with an empty
    // id when there is none; callers test the id. The geometry is a snapshot and does not follow a
    // window that moves.
    XWindow find(const std::function<bool(const XWindow &)> &match) const
    {
        for (const XWindow &w : xWindows(display())) {
            if (match(w))
                return w;
        }
        return XWindow();
    }
    // Our icon, docked inside the panel along the bottom edge.
    XWindow dockedIcon() const
    {
        // The name alone does not show that the icon is docked. The limits on position and height
        // do, which makes waiting for this window a wait for docking.
        return find([](const XWindow &w) {
            return w.name == "Orvane" && w.geometry.top() >= 1574 && w.geometry.height() <= 40;
        });
    }
};

} // namespace

class TestTray : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void batteryIcon_data();
    void batteryIcon();
    void batteryRowText_data();
    void batteryRowText();
    void menuModelRows();
    void menuModelActiveState();

    void deviceCardsInDeviceOrder();
    void unknownThemeListsCommandsOnly();
    void menuCommandsAndHeight_data();
    void menuCommandsAndHeight();
    void menuOpensTowardsTheScreen_data();
    void menuOpensTowardsTheScreen();
    void oneBatterySwitchAtATime();
    void storedDeviceAbsentShowsTheAppIcon();
    void digitsFollowTheColourSetting();
    void balloonTexts_data();
    void balloonTexts();
    void closeFromTheTitleBar_data();
    void closeFromTheTitleBar();
    void trayLeavingBringsTheWindowBack();
    void menuOnARealTray();
    void realTrayEndingBringsTheWindowBack();

private:
    std::unique_ptr<AppRoot> m_root;
    // Borrowed from m_root, so it is valid only between init() and cleanup().
    ViewHandler *m_view = nullptr;
    // Looked up on each use and never stored, because closing can end the tray icon, after which
    // this is null.
    SystemTrayIcon *tray() const { return m_root->systemTrayIcon(); }
    DeviceModel *devices() const { return m_root->deviceListManager()->deviceModel(); }
    QJsonValue setting(const QString &key) const { return m_view->configEngine()->value(key, false); }
};

void TestTray::initTestCase()
{
    // The devices are set up once for the whole run; init() builds a new AppRoot on them for each
    // test.
    QVERIFY(startVirtualDevices(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/devices.json")));
}

void TestTray::init()
{
    m_root = std::make_unique<AppRoot>(systemServices(), Clock::system());
    m_view = m_root->window();
    // A tray menu is clicked on a desktop with a tray host.
    m_view->setTrayHostProbe([] { return true; });
    // The devices turn up while the event loop runs, and both have to be there before their levels
    // can be overwritten.
    QTRY_COMPARE(devices()->count(), 2);
    // Fixed levels, one without and one with "%", so that deviceCardsInDeviceOrder() sees both
    // forms become "55%" and "90%".
    devices()->setDataAt(0, QStringLiteral("55"), DeviceModel::BatteryValueRole);
    devices()->setDataAt(1, QStringLiteral("90%"), DeviceModel::BatteryValueRole);
}

void TestTray::cleanup()
{
    // The stored choice would outlast this AppRoot and switch a battery icon on in the next test.
    m_view->configEngine()->setValue(QStringLiteral("togglePower"), QJsonValue(QJsonValue::Null));
    m_root.reset();
    m_view = nullptr;
    // Objects given to deleteLater() go only when this event is delivered; doing it here stops
    // them from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTray::batteryIcon_data()
{
    QTest::addColumn<QString>("battery");
    QTest::addColumn<QString>("connectType");
    QTest::addColumn<QRgb>("bar");
    QTest::addColumn<bool>("digits");

    const QRgb full = qRgb(0x20, 0xB2, 0x6B);
    const QRgb low = qRgb(0xF5, 0xA6, 0x23);
    const QRgb empty = qRgb(0xED, 0x20, 0x20);
    const QRgb charging = qRgb(0x2A, 0x2C, 0x31);
    // The rows sit on the limits: 31 and above is green, 21 to 30 orange, 20 and below red. Text
    // that is not a number is drawn like an empty battery, and a wired device shows the charging
    // colour whatever its level.
    QTest::newRow("31%") << "31%"
                         << "wireless" << full << true;
    QTest::newRow("31") << "31"
                        << "wireless" << full << true;
    QTest::newRow("30%") << "30%"
                         << "wireless" << low << true;
    QTest::newRow("21%") << "21%"
                         << "ble" << low << true;
    QTest::newRow("20%") << "20%"
                         << "wireless" << empty << true;
    QTest::newRow("0") << "0"
                       << "wireless" << empty << true;
    QTest::newRow("not a number") << "x"
                                  << "wireless" << empty << true;
    QTest::newRow("wired: charging, no digits") << "80"
                                                << "wired" << charging << false;
}

void TestTray::batteryIcon()
{
    QFETCH(QString, battery);
    QFETCH(QString, connectType);
    QFETCH(QRgb, bar);
    QFETCH(bool, digits);
    // Drawing the same level with white and with black digits lets each exact colour be counted
    // apart from the rest of the picture.
    const QImage white = SystemTrayIcon::batteryIconImage(battery, connectType, Qt::white);
    const QImage black = SystemTrayIcon::batteryIconImage(battery, connectType, Qt::black);
    QCOMPARE(white.size(), QSize(1024, 1024));
    const QRgb at = white.pixel(kBarPixel);
    // A tolerance of 15 per channel allows for small rendering differences and still tells the
    // four bar colours apart.
    QVERIFY2(qAbs(qRed(at) - qRed(bar)) < 16 && qAbs(qGreen(at) - qGreen(bar)) < 16 &&
                 qAbs(qBlue(at) - qBlue(bar)) < 16,
             qPrintable(QString::number(at, 16)));
    // More than 2000 matching pixels counts as digits drawn. The comparison works both ways: for
    // the wired row the count has to stay at or below that.
    QCOMPARE(pixelsOf(white, qRgb(255, 255, 255)) > 2000, digits);
    QCOMPARE(pixelsOf(black, qRgb(0, 0, 0)) > 2000, digits);
    // "%" only decorates the level.
    if (battery.endsWith('%'))
        QCOMPARE(white, SystemTrayIcon::batteryIconImage(battery.chopped(1), connectType, Qt::white));
}

void TestTray::batteryRowText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << "80"
                            << "80%";
    QTest::newRow("digits with %") << "80%"
                                   << "80%";
    // An unknown level stays empty instead of becoming a lone "%".
    QTest::newRow("unknown") << ""
                             << "";
}

void TestTray::batteryRowText()
{
    QFETCH(QString, value);
    QTEST(SystemTrayIcon::batteryRowText(value), "text");
}

void TestTray::menuModelRows()
{
    TrayMenuModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    // Qt::UserRole is 256, so the roles run from 257 to 265. The invalid reads of 256 and 266
    // further down probe just outside both ends.
    QCOMPARE(roles.value(257), QByteArray("group"));
    QCOMPARE(roles.value(259), QByteArray("type_image"));
    QCOMPARE(roles.value(262), QByteArray("connect_type"));
    QCOMPARE(roles.value(265), QByteArray("isActive"));

    model.insertItem("1", 1, "", "first", "", "", 0, "", false); // an empty model: the first row
    model.addItem("0", 0, "", "last", "", "", 0, "", false);
    // New rows go in before those inserted earlier: a third insert would stand ahead of "second".
    model.insertItem("1", 2, "", "second", "", "", 0, "", false); // right after the first row
    QCOMPARE(rowNames(&model), QStringList({"first", "second", "last"}));
    QCOMPARE(model.data(model.index(1), 258).toInt(), 2);
    QVERIFY(!model.data(model.index(1), 256).isValid());
    QVERIFY(!model.data(model.index(1), 266).isValid());
    // 3 is one past the last row and -1 is before the first; both are ignored and leave the rows
    // alone.
    model.removeItem(3);
    model.removeItem(-1);
    QCOMPARE(model.rowCount(), 3);
    model.removeItem(0);
    QCOMPARE(rowNames(&model), QStringList({"second", "last"}));
}

void TestTray::menuModelActiveState()
{
    TrayMenuModel model;
    for (const char *name : {"a", "b", "c"})
        model.addItem("1", 0, "", name, "", "", 0, "", false);
    QSignalSpy changed(&model, &TrayMenuModel::dataChanged);

    model.updateActiveState(1, true);
    QCOMPARE(changed.count(), 1);
    // The third signal argument lists the changed roles. Naming only the active one spares a view
    // from refreshing the rest of the row.
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{TrayMenuModel::IsActiveRole});
    model.updateActiveState(1, true); // unchanged
    model.updateActiveState(7, true); // no such row
    QCOMPARE(changed.count(), 1);

    // Unlike updateActiveState(), which touches one row, this switches the others off as well: row
    // 1 was still on from the first call.
    model.updateActiveStates(2, true);
    QCOMPARE(model.rowAt(1).isActive, false);
    QCOMPARE(model.rowAt(2).isActive, true);
    model.updateActiveStates(2, false);
    QCOMPARE(model.rowAt(2).isActive, false);
    // Matches by name and also leaves just that row on.
    model.setActiveDeviceByName("a");
    QVERIFY(model.rowAt(0).isActive && !model.rowAt(1).isActive && !model.rowAt(2).isActive);
}

void TestTray::deviceCardsInDeviceOrder()
{
    // The theme comes first because it decides whether cards are listed at all and which pictures
    // they carry, here the "_dark" ones.
    tray()->setCurrentTheme("DarkTheme.qml");
    TrayMenuModel *model = tray()->menuModel();
    model->clear();
    // Two commands are needed to show where the cards go: after the first row and before the rest.
    model->addItem("0", 0, "", "Open Orvane", "", "", 0, "", false);
    model->addItem("0", 3, "", "Quit", "", "", 0, "", false);
    tray()->updateDeviceList();

    const QStringList expected{"Open Orvane", devices()->deviceAt(0).deviceName,
                               devices()->deviceAt(1).deviceName, "Quit"};
    QCOMPARE(rowNames(model), expected);
    for (int row = 1; row <= 2; ++row) {
        const TrayMenuModel::Row r = model->rowAt(row);
        const DeviceDataInfo d = devices()->deviceAt(row - 1);
        QCOMPARE(r.group, QString("1"));
        // With two devices, row 1 is device 0 and carries 2, and row 2 is device 1 and carries 1.
        QCOMPARE(r.buttonIndex, 3 - row); // device k carries n - k
        QCOMPARE(r.connectType, d.connectType == "wireless"
                                    ? QString("qrc:/Image/Icon/image_wireless_dark.svg")
                                    : QString("qrc:/Image/Icon/image_wired_dark.svg"));
        QCOMPARE(r.typeImage, d.deviceType == 0 ? QString("qrc:/Image/Icon/device_keyboard_dark.svg")
                                                : QString("qrc:/Image/Icon/device_mouse_dark.svg"));
    }
    QCOMPARE(model->rowAt(1).battery, QString("55%"));
    QCOMPARE(model->rowAt(2).battery, QString("90%"));
}

void TestTray::unknownThemeListsCommandsOnly()
{
    tray()->setCurrentTheme("Other.qml");
    TrayMenuModel *model = tray()->menuModel();
    model->clear();
    model->addItem("0", 0, "", "Open Orvane", "", "", 0, "", false);
    // For a theme that is neither light nor dark no card is added, and the command rows already
    // there stay.
    tray()->updateDeviceList();
    QCOMPARE(rowNames(model), QStringList{"Open Orvane"});
}

void TestTray::menuCommandsAndHeight_data()
{
    QTest::addColumn<bool>("userScale");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("height");
    // At scale 1 the three commands of 32, the two cards of 100 and six gaps of 6 make 96 + 200 +
    // 36 = 332. "Reset window size" adds one more row and gap, 38, which gives 370.
    QTest::newRow("zoom by DPI") << false << QStringList({"Open Orvane", "Minimized", "Quit"}) << 332;
    QTest::newRow("zoom by the user")
        << true << QStringList({"Open Orvane", "Reset window size", "Minimized", "Quit"}) << 370;
}

void TestTray::menuCommandsAndHeight()
{
    QFETCH(bool, userScale);
    m_view->setUserScale(1.0f);
    m_view->setIsUserControlScale(userScale);
    tray()->setCurrentTheme("LightTheme.qml");
    // Read after both setters, since the expected sizes below are multiples of the scale they
    // leave behind.
    const qreal scale = m_view->scale();

    tray()->openMenu();
    QVERIFY(tray()->menuWindow());
    QStringList commands;
    TrayMenuModel *model = tray()->menuModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->rowAt(i).group == "0")
            commands << model->rowAt(i).name;
    }
    QTEST(commands, "commands");
    // openMenu() fills the model by itself; the two rows beyond the commands are the device cards.
    QCOMPARE(model->rowCount(), commands.size() + 2);
    QFETCH(int, height);
    QCOMPARE(tray()->menuWindow()->rootObject()->height(), height * scale);
    // A window has a whole number of pixels, so the width is rounded up: at a scale of 1.1, 196
    // becomes 215.6 and then 216.
    QCOMPARE(tray()->menuWindow()->width(), qCeil(196 * scale));

    tray()->itemClicked(2);
    // Handling a command also closes the menu, after which menuWindow() is null.
    QVERIFY(!tray()->menuWindow());
    QVERIFY(!m_view->isVisible());
}

void TestTray::menuOpensTowardsTheScreen_data()
{
    QTest::addColumn<bool>("nearTopLeft");
    QTest::newRow("top left: below and right") << true;
    QTest::newRow("bottom right: above and left") << false;
}

void TestTray::menuOpensTowardsTheScreen()
{
    QFETCH(bool, nearTopLeft);
    m_view->setScale(1.0f);
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // Both points lie so close to a corner that the menu fits on one side only: at the bottom
    // right there are 5 pixels left to the right and 8 below.
    const QPoint pointer =
        nearTopLeft ? QPoint(10, 20) : QPoint(available.width() - 5, available.height() - 8);
    QCursor::setPos(pointer);
    if (QCursor::pos() != pointer)
        QSKIP("this platform does not move the pointer");
    tray()->openMenu();
    // The far corner is worked out as top left plus size, because QRect::bottomRight() lies one
    // pixel further in.
    const QRect g = tray()->menuWindow()->geometry();
    if (nearTopLeft)
        QCOMPARE(g.topLeft(), pointer);
    else
        QCOMPARE(g.topLeft() + QPoint(g.width(), g.height()), pointer);
}

void TestTray::oneBatterySwitchAtATime()
{
    tray()->setCurrentTheme("LightTheme.qml");
    TrayMenuModel *model = tray()->menuModel();
    model->clear();
    model->addItem("0", 0, "", "Open Orvane", "", "", 0, "", false);
    tray()->updateDeviceList();
    const QString a = devices()->deviceAt(0).deviceName;
    const QString b = devices()->deviceAt(1).deviceName;

    // Row 0 is the command, so the cards of devices 0 and 1 are rows 1 and 2.
    tray()->choicePowerSwitich(1, true);
    QCOMPARE(tray()->switchedOnDevice(), a);
    // Switching the second on has to turn the first off and replace the stored name, with no
    // separate call for the first.
    tray()->choicePowerSwitich(2, true);
    QVERIFY(!model->rowAt(1).isActive);
    QVERIFY(model->rowAt(2).isActive);
    QCOMPARE(setting("togglePower").toString(), b);
    QCOMPARE(tray()->switchedOnDevice(), b);
    QVERIFY(!tray()->shownBatteryImage().isNull());

    // The stored choice is applied again when the menu fills.
    model->clear();
    model->addItem("0", 0, "", "Open Orvane", "", "", 0, "", false);
    tray()->updateDeviceList();
    QVERIFY(model->rowAt(2).isActive);

    // Switching the active one off stores null, so there is nothing to restore later, and the
    // battery image gives way to the application icon.
    tray()->choicePowerSwitich(2, false);
    QVERIFY(setting("togglePower").isNull());
    QVERIFY(tray()->shownBatteryImage().isNull());
    QVERIFY(tray()->switchedOnDevice().isEmpty());
}

void TestTray::storedDeviceAbsentShowsTheAppIcon()
{
    tray()->setCurrentTheme("LightTheme.qml");
    tray()->updateDeviceList();
    // Starts with a battery image on show, so that the null image below is a real change.
    tray()->choicePowerSwitich(1, true);
    QVERIFY(!tray()->shownBatteryImage().isNull());

    // No device has this name. The icon falls back, but the setting keeps the name and is not
    // cleared.
    m_view->configEngine()->setValue("togglePower", "Z9");
    tray()->restorePowerToggle();
    QVERIFY(tray()->shownBatteryImage().isNull());
    QCOMPARE(setting("togglePower").toString(), QString("Z9"));

    // A device whose level is unknown also shows the application icon.
    devices()->setDataAt(0, QStringLiteral(""), DeviceModel::BatteryValueRole);
    m_view->configEngine()->setValue("togglePower", devices()->deviceAt(0).deviceName);
    tray()->restorePowerToggle();
    QVERIFY(tray()->shownBatteryImage().isNull());
    // The device still counts as switched on; only its picture cannot be drawn without a level.
    QCOMPARE(tray()->switchedOnDevice(), devices()->deviceAt(0).deviceName);
}

void TestTray::digitsFollowTheColourSetting()
{
    m_view->configEngine()->setValue("TrayIconColor", "0");
    QCOMPARE(tray()->digitColor(), QColor(Qt::white));
    tray()->setCurrentTheme("LightTheme.qml");
    tray()->updateDeviceList();
    // Picks the card of the wireless device, since a wired one is drawn without digits and there
    // would be nothing to count.
    const int wireless = devices()->deviceAt(0).connectType == "wireless" ? 1 : 2;
    tray()->choicePowerSwitich(wireless, true);
    QVERIFY(pixelsOf(tray()->shownBatteryImage(), qRgb(255, 255, 255)) > 2000);

    // The tray is not called after this write, so the icon on show has to be redrawn in answer to
    // the setting alone.
    m_view->configEngine()->setValue("TrayIconColor", "1");
    QCOMPARE(tray()->digitColor(), QColor(Qt::black));
    QVERIFY(pixelsOf(tray()->shownBatteryImage(), qRgb(0, 0, 0)) > 2000);
    // No white pixel is left in the counted square, which shows that the white found before came
    // from the digits.
    QCOMPARE(pixelsOf(tray()->shownBatteryImage(), qRgb(255, 255, 255)), 0);
}

void TestTray::balloonTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<QString>("text");
    const QString rt = "Switch RT successfully: ";
    QTest::newRow("configuration") << 1 << QVariantMap{{"ConfigName", "Profile 2"}}
                                   << "Switch configuration successful: Profile 2";
    // ID 3 is decided before the switch is looked at, so it gives "Custom Value" even with
    // CRTSwitch 0. With ID 1 the same 0 gives "OFF", and the sensitivity is not shown.
    QTest::newRow("RT ID 3") << 2 << QVariantMap{{"ID", 3}, {"CRTSwitch", 0}} << rt + "Custom Value";
    QTest::newRow("RT off") << 2 << QVariantMap{{"ID", 1}, {"CRTSwitch", 0}, {"PSensitivity", 40}}
                            << rt + "OFF";
    // The value is in hundredths of a millimetre, rounded half up to tenths: 15 gives 0.2 and 35
    // gives 0.4. Formatting 0.15 or 0.35 directly to one decimal would give 0.1 and 0.3, because
    // the nearest doubles lie just below them.
    const QList<QPair<int, QString>> sensitivities{{5, "0.1mm"},  {10, "0.1mm"},  {15, "0.2mm"},
                                                   {35, "0.4mm"}, {100, "1.0mm"}, {0, "0.0mm"}};
    for (const auto &p : sensitivities)
        QTest::newRow(qPrintable(QString("RT %1").arg(p.first)))
            << 2 << QVariantMap{{"CRTSwitch", 1}, {"PSensitivity", p.first}} << rt + p.second;
    QTest::newRow("DPI") << 3 << QVariantMap{{"DpiX", 800}, {"DpiY", 1600}}
                         << "Switch DPI successfully: X:800 Y:1600";
    QTest::newRow("report rate") << 4 << QVariantMap{{"ReturnRate", 3}}
                                 << "Switching return rate successfully: 3";
    QTest::newRow("unknown kind") << 5 << QVariantMap{} << "";
}

void TestTray::balloonTexts()
{
    QFETCH(int, kind);
    QFETCH(QVariantMap, data);
    QTEST(SystemTrayIcon::switchMessageText(kind, data), "text");
}

// The title bar's close button with and without a tray host to hide the window to: a window with
// no tray icon to bring it back is minimised, never hidden while the process runs on.
void TestTray::closeFromTheTitleBar_data()
{
    QTest::addColumn<bool>("trayHost");
    QTest::addColumn<bool>("minimizeOnClose");
    QTest::addColumn<QString>("outcome");
    // The tray host matters only when closing is set to minimise; otherwise closing ends the
    // program either way.
    QTest::newRow("tray, to the tray") << true << true << "hidden";
    QTest::newRow("tray, closing ends") << true << false << "ended";
    QTest::newRow("no tray, to the tray") << false << true << "minimised";
    QTest::newRow("no tray, closing ends") << false << false << "ended";
}

void TestTray::closeFromTheTitleBar()
{
    QFETCH(bool, trayHost);
    QFETCH(bool, minimizeOnClose);
    QFETCH(QString, outcome);
    // Takes the place of the probe from init(). The flag is captured by value because the probe
    // stays installed after this function returns, until cleanup().
    m_view->setTrayHostProbe([trayHost] { return trayHost; });
    m_root->configSetManager()->setMinimizeOnClose(minimizeOnClose);
    m_view->setSource(QUrl(QStringLiteral("qrc:/MainView.qml")));
    m_view->show();
    // The window has to be on screen first, or finding it hidden afterwards would prove nothing.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QObject *titleBar = m_view->rootObject()->findChild<QObject *>(QStringLiteral("titleBar"));
    QVERIFY(titleBar);

    // Has to be announced before the close. It is a check as well: Qt Test fails the test if the
    // message never comes.
    if (!trayHost && minimizeOnClose)
        QTest::ignoreMessage(QtInfoMsg,
                             "ViewHandler::hideToTray() no system tray: the window is minimised instead");
    QVERIFY(QMetaObject::invokeMethod(titleBar, "closeWindow"));

    if (outcome == QLatin1String("hidden")) {
        QVERIFY(!m_view->isVisible());
        QVERIFY(tray());
    } else if (outcome == QLatin1String("minimised")) {
        QVERIFY(m_view->isVisible());
        // The window system may report the new state a little later, so this is retried, while the
        // visibility is checked at once.
        QTRY_VERIFY(m_view->windowStates() & Qt::WindowMinimized);
        QVERIFY(tray());
    } else {
        // Ended: every window hidden and the tray icon gone at once.
        QVERIFY(!m_view->isVisible());
        QVERIFY(!tray());
    }
}

// A window hidden to the tray comes back, minimised, when the tray host goes away.
void TestTray::trayLeavingBringsTheWindowBack()
{
    bool trayHost = true;
    // Captured by reference so that the answer can change under the view. The probe must therefore
    // not outlive this function, which is why it is replaced at the end.
    m_view->setTrayHostProbe([&trayHost] { return trayHost; });
    QSignalSpy availability(m_view, &ViewHandler::trayAvailableChanged);
    m_view->show();
    m_view->hideToTray();
    QVERIFY(!m_view->isVisible());

    trayHost = false;
    // Flipping the flag sends no event, so the loss shows only once the view asks its probe again;
    // the five seconds leave time for that.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->isVisible(), 5000);
    QVERIFY(m_view->windowStates() & Qt::WindowMinimized);
    QVERIFY(!m_view->trayAvailable());
    // The probe may be asked many times, but the change is announced once.
    QCOMPARE(availability.count(), 1);
    m_view->setTrayHostProbe({});
}

// The binary on an X server with a tray host: the icon docks, a right click opens the menu with
// its bottom-right corner at the pointer, "Minimized" hides the window and "Quit" ends the program.
void TestTray::menuOnARealTray()
{
    TrayDesktop desktop;
    const QString trayProblem = desktop.startTray();
    QVERIFY2(trayProblem.isEmpty(), qPrintable(trayProblem));
    const QString d = desktop.display();
    QVERIFY(desktop.startOrvane({}));
    QProcess &orvane = desktop.orvane;

    XWindow icon;
    // The assignment sits inside the condition so that each retry looks the icon up again. The
    // minute is an upper limit, not a delay.
    QTRY_VERIFY_WITH_TIMEOUT(!(icon = desktop.dockedIcon()).id.isEmpty(), 60000);
    XWindow main;
    // The main window is told from the icon by its title. It can exist before it is mapped, hence
    // the extra test that it is viewable.
    QTRY_VERIFY_WITH_TIMEOUT(
        !(main = desktop.find([](const XWindow &w) { return w.name == "Orvane Audio"; })).id.isEmpty() &&
            isViewable(d, main.id),
        60000);
    // A real wait: the orvane child process scales and places its window after mapping it; nothing
    // it shows marks the end of that, and clicks meanwhile may land on a moving window.
    QTest::qWait(1500);

    const QPoint pointer = icon.geometry.center();
    auto openMenu = [&]() {
        // A single right click can go unanswered, so it is tried up to three times with five
        // seconds each. The menu is recognised by its width, one pixel of rounding allowed, and
        // the result has an empty id if it never shows.
        for (int attempt = 0; attempt < 3; ++attempt) {
            xdotool(d,
                    {"mousemove", QString::number(pointer.x()), QString::number(pointer.y()), "click", "3"});
            XWindow menu;
            const bool shown = QTest::qWaitFor(
                [&] {
                    menu = desktop.find([&d](const XWindow &w) {
                        return (w.geometry.width() == 196 || w.geometry.width() == 197) &&
                               isViewable(d, w.id);
                    });
                    return !menu.id.isEmpty();
                },
                5000);
            if (shown)
                return menu;
        }
        return XWindow();
    };
    XWindow menu = openMenu();
    QVERIFY2(!menu.id.isEmpty(), "no menu after a right click on the icon");
    // Its corner at the pointer, give or take the pixel the 1.1 scale rounds its size by (as below).
    const QPoint corner = menu.geometry.bottomRight() + QPoint(1, 1);
    QVERIFY2(qAbs(corner.x() - pointer.x()) <= 1 && qAbs(corner.y() - pointer.y()) <= 1,
             qPrintable(QStringLiteral("menu corner %1,%2, pointer %3,%4")
                            .arg(corner.x())
                            .arg(corner.y())
                            .arg(pointer.x())
                            .arg(pointer.y())));
    // Two device cards and three commands: no "Reset window size".
    QVERIFY2(menu.geometry.height() == 332 || menu.geometry.height() == 333,
             qPrintable(QString::number(menu.geometry.height())));

    // Rows: 6 margin, "Open Orvane" 32, two cards of 100, then "Minimized" and "Quit", 6 apart.
    const int minimizedY = 6 + 32 + 6 + 100 + 6 + 100 + 6 + 16;
    // The sum is 272: the top of the "Minimized" row at 256 plus half its height of 32, so the
    // click lands in its middle.
    xdotool(d, {"mousemove", QString::number(menu.geometry.center().x()),
                QString::number(menu.geometry.top() + minimizedY), "click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(d, main.id), 10000);

    // The click closed the first menu, so it has to be opened and found again before its geometry
    // is used.
    menu = openMenu();
    QVERIFY(!menu.id.isEmpty());
    // One row of 32 and a gap of 6 further down, 272 + 38 = 310 is the middle of "Quit".
    xdotool(d, {"mousemove", QString::number(menu.geometry.center().x()),
                QString::number(menu.geometry.top() + minimizedY + 38), "click", "1"});
    QVERIFY(orvane.waitForFinished(30000));
    // A crash would also finish the process, so the way it ended and its exit code are both
    // checked.
    QCOMPARE(orvane.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvane.exitCode(), 0);
}

// The binary started hidden in a real tray: nothing polls the tray any more, so the window comes back
// only because the desktop reports the tray manager's end.
void TestTray::realTrayEndingBringsTheWindowBack()
{
    TrayDesktop desktop;
    const QString trayProblem = desktop.startTray();
    QVERIFY2(trayProblem.isEmpty(), qPrintable(trayProblem));
    const QString d = desktop.display();
    // The hidden start needs the tray up: its panel is made once it holds the tray selection.
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.find([](const XWindow &w) { return w.name == "panel"; }).id.isEmpty(),
                             20000);
    QVERIFY(desktop.startOrvane({"-mini"}));

    // Docked, and the window held by the tray.
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.dockedIcon().id.isEmpty(), 60000);
    XWindow main;
    // Looked up by title alone, because the window exists but is not meant to be viewable. The
    // check after it makes sure it really is hidden before the tray host ends.
    QTRY_VERIFY_WITH_TIMEOUT(
        !(main = desktop.find([](const XWindow &w) { return w.name == "Orvane Audio"; })).id.isEmpty(),
        60000);
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(d, main.id), 30000);

    // Killed outright, so the tray host has no chance to undock the icon or sign off in order.
    desktop.trayer.kill();
    QVERIFY(desktop.trayer.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(isViewable(d, main.id), 30000);
    // The program has to outlive its tray host: the window comes back in the same running process.
    QCOMPARE(desktop.orvane.state(), QProcess::Running);
}

ORVANE_TEST_MAIN(TestTray)
#include "tst_tray.moc"
