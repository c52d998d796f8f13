/*
 * Builds the whole program inside a test process, from a settings file written just before, and
 * checks what the main window does with it. Each in-process test that needs a window calls
 * windowWith(), which writes the JSON, hands over the platform services with a fake system theme
 * in place of the real one, and returns the root that owns the window. A test then acts on the
 * window or its managers and compares their state, their signals and the file read back after a
 * flush. One test instead starts the real binary in a temporary home and polls the file it writes.
 * The test that quits the application has to stay last.
 */
#include "account/loginmanager.h"
#include "app/approot.h"
#include "app/configsetmanager.h"
#include "app/thememanager.h"
#include "app/viewhandler.h"
#include "app/windowscale.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/languagemanager.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "device/devicelistmanager.h"
#include "device/devicemanager.h"
#include "device/devicepairmanager.h"
#include "device/profilepanel.h"
#include "fakesystemthemesource.h"
#include "testhome.h"
#include "testservices.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
// The default argument is evaluated at each call, so the path follows whatever ConfigEngine
// reports at that moment rather than a value fixed at start-up.
QString userFile(const QString &configRoot = ConfigEngine::appConfigPath())
{
    return configRoot + QStringLiteral("/configs/config.json");
}

// A missing file, an unreadable one and text that is not a JSON object all come back as an empty
// object. firstStartSettings() relies on this: it polls while the program may not have written
// anything yet.
QJsonObject readSettings(const QString &path = userFile())
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// QVERIFY returns only from this function: if the file cannot be opened the test is marked failed,
// but the caller carries on. The file is closed when f goes out of scope, so the text is complete
// before the caller builds anything that reads it.
void writeSettings(const QJsonObject &settings, const QString &path = userFile())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Truncate matters when the new JSON is shorter than the previous test's, as leftover text at
    // the end would make the file unparsable.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(settings).toJson());
}
// The program's objects as main() builds them; -> reaches the window.
struct MainWindow {
    // Sole owner of everything the tests reach. The accessors below go through it, so none of them
    // may be used after root.reset().
    std::unique_ptr<AppRoot> root;
    ViewHandler *get() const { return root->window(); }
    ViewHandler *operator->() const { return root->window(); }
    ViewHandler &operator*() const { return *root->window(); }
    // The settings file once the store has written out what it holds (it writes behind).
    QJsonObject stored() const
    {
        root->settings()->flush();
        return readSettings();
    }
};

// Every QML file the engine is asked for.
class FileLog : public QQmlAbstractUrlInterceptor
{
public:
    QStringList files;
    // Returning the URL unchanged keeps loading as it would be without the log. Only the path is
    // kept, so qrc:/ConfigSetting.qml is logged as /ConfigSetting.qml, the form the tests compare
    // with.
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile)
            files << url.path();
        return url;
    }
};
} // namespace

// The order of the slots is the order they run in, which is why the closing test stands at the
// end. The two fields tie a test to the fake theme source: one is an input read while the window
// is built, the other is the handle to what was built.
class TestMainWindow : public QObject
{
    Q_OBJECT
    bool m_systemDark = false;
    // Set by the factory inside windowWith(), so it is only meaningful once that has returned, and
    // it belongs to the window built last.
    FakeSystemThemeSource *m_fake = nullptr;

    // Builds the program on exactly the given settings. Whatever the previous test stored is
    // replaced, and {} leaves a file with no keys, so that the program's own defaults show.
    MainWindow windowWith(const QJsonObject &stored)
    {
        // Has to come before the root is made, because the window and its managers take their
        // starting state from this file.
        writeSettings(stored);
        PlatformServices services = orvane::test::systemServices();
        // The factory reads m_systemDark when the root calls it, so a test has to set that flag
        // before windowWith(); a later change to it does not reach the fake.
        services.systemTheme = [this](QObject *parent) {
            m_fake = new FakeSystemThemeSource(m_systemDark, parent);
            return m_fake;
        };
        return MainWindow{std::make_unique<AppRoot>(services, Clock::system())};
    }

    // Expected scale for a zoom on the screen the test happens to run on. Going through
    // WindowScale keeps the window tests independent of the screen's size; the rule itself is
    // checked with fixed numbers in fitRule().
    static float fitted(const ViewHandler &view, float zoom)
    {
        return WindowScale::fitScale(view.screen()->size(), view.baseSize(), zoom);
    }

private slots:
    // QtTest calls this before every test function and again before every data row, so a dark
    // system set by one row does not leak into the next.
    void init() { m_systemDark = false; }

    void publishesTheSharedServices()
    {
        // The spies and comparisons below all look for one shared instance: a second login state
        // or prompt manager made by the window would leave them without the expected change.
        auto view = windowWith({});
        QVERIFY(view.root->loginManager() && view.root->promptManager());
        // The window shows the login state the login manager writes.
        QSignalSpy permission(view->login(), &LoginView::permissionChanged);
        view.root->loginState()->setPermission(1);
        QCOMPARE(view->login()->permission(), 1);
        QCOMPARE(permission.count(), 1);
        // A stored profile that cannot be written is shown by the one prompt manager.
        QSignalSpy toasts(view.root->promptManager(), &PromptManager::displayPromptPopup);
        // The signal is raised by hand, which tests the route from the profile store to the toast
        // without needing a disk that is really full.
        emit view.root->profiles()->saveFailed(QStringLiteral("disk full"));
        // Waits instead of comparing at once, so the prompt may also arrive through the event
        // loop. Argument 1 of the signal is the message text.
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().at(1).toString(), QStringLiteral("disk full"));

        QQmlContext *context = view->rootContext();
        // Pages find these objects by name at run time, so a renamed or missing property would
        // only show as a QML error. Comparing pointers also proves that the page gets the root's
        // own object and not a copy of the same type.
        QCOMPARE(context->contextProperty("window").value<QObject *>(), view.get());
        QCOMPARE(context->contextProperty("lang_HL").value<QObject *>(), view.root->languageManager());
        QCOMPARE(context->contextProperty("themeManager").value<QObject *>(), view.root->themeManager());
        QCOMPARE(context->contextProperty("login_manager").value<QObject *>(), view.root->loginManager());
        QCOMPARE(context->contextProperty("promptManager").value<QObject *>(), view.root->promptManager());
        QCOMPARE(context->contextProperty("config_set_HL").value<QObject *>(), view.root->configSetManager());
        QVERIFY(view.root->configSetManager());
        // QCOMPARE needs both sides to have the same type, hence the cast to QObject *.
        QCOMPARE(context->contextProperty("device_list_HL").value<QObject *>(),
                 static_cast<QObject *>(view.root->deviceListManager()));
        QVERIFY(view.root->deviceListManager());
        // The device side's objects the root made, each under the name the pages use.
        DeviceManager *session = view.root->deviceManager();
        QVERIFY(session);
        QCOMPARE(context->contextProperty("device_manager_HL").value<QObject *>(), session);
        QVERIFY(view.root->pairManager());
        QCOMPARE(context->contextProperty("pairmanager").value<QObject *>(),
                 static_cast<QObject *>(view.root->pairManager()));
        QVERIFY(view.root->profilePanel());
        QCOMPARE(context->contextProperty("configure_Manager").value<QObject *>(),
                 static_cast<QObject *>(view.root->profilePanel()));
        QVERIFY(view.root->aiAssistantManager());
        QCOMPARE(context->contextProperty("ai_assistant_manager").value<QObject *>(),
                 view.root->aiAssistantManager());
        // The window's scale reaches the session's pages.
        QSignalSpy scale(session, &DeviceManager::scaleFactorChanged);
        emit view->scaleFactorChanged(1.25f);
        // Exactly one: a connection made twice would rescale the session's pages twice.
        QCOMPARE(scale.count(), 1);
        QCOMPARE(view->appInfo()->buildTime(), QStringLiteral("20260701"));
        QCOMPARE(view->appInfo()->appIcon(), QStringLiteral("qrc:/Image/Log/com.tolvo.tolvodriver.ico"));
        // The file started without this key, so the value comes from the defaults written during
        // start-up.
        QCOMPARE(view.stored().value("SurroundDoNotRemindAgain"), QJsonValue(false));
    }

    // QtTest runs this first and then calls fitRule() once per row. The column names and types
    // must match the QFETCH lines there; the other _data functions pair up the same way.
    void fitRule_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<float>("requested");
        QTest::addColumn<float>("expected");
        // Requests under 0.5 are replaced by 0.8, while 0.5 itself is kept, so 0.49 gives a larger
        // window than 0.5 does.
        QTest::newRow("too small becomes 0.8") << QSize(2560, 1600) << 0.3f << 0.8f;
        QTest::newRow("just below 0.5") << QSize(2560, 1600) << 0.49f << 0.8f;
        QTest::newRow("0.5 kept") << QSize(2560, 1600) << 0.5f << 0.5f;
        QTest::newRow("fits") << QSize(2560, 1600) << 1.25f << 1.25f;
        // 1.5 would need 2169x1359. The tighter side decides: 768/906 is about 0.848 against
        // 1366/1446 at about 0.945, and taking off 0.1 leaves about 0.748. That result is below
        // 0.8 and is not raised again.
        QTest::newRow("too large for 1366x768") << QSize(1366, 768) << 1.5f << 768.f / 906 - 0.1f;
        // The width alone would allow 1446 * 1.25 = 1807 of 1920, but the height would need 1132
        // of 1080, so the scale becomes 1080/906 - 0.1, about 1.092.
        QTest::newRow("height limits on 1920x1080") << QSize(1920, 1080) << 1.25f << 1080.f / 906 - 0.1f;
        // Here the width is the tighter side: 1000/1446 - 0.1 is about 0.592, though the height
        // has room for more than 2.
        QTest::newRow("width limits on a tall screen") << QSize(1000, 2000) << 1.0f << 1000.f / 1446 - 0.1f;
        // A window as large as the screen still counts as fitting, so the 0.1 margin is not taken
        // off.
        QTest::newRow("exactly the screen") << QSize(1446, 906) << 1.0f << 1.0f;
    }
    void fitRule()
    {
        QFETCH(QSize, screen);
        QFETCH(float, requested);
        QFETCH(float, expected);
        const float scale = WindowScale::fitScale(screen, QSize(1446, 906), requested);
        // The tolerance allows for float rounding in the division, which need not match the
        // constants in the table to the last bit.
        QVERIFY2(qAbs(scale - expected) < 1e-4f, qPrintable(QString::number(scale)));
    }

    void userZoomReplacesTheDpiScale()
    {
        auto view = windowWith({});
        // The zoom is stored even while the automatic scale is still in charge; it takes effect
        // when user control is switched on below.
        view->setUserScale(1.25f);
        QCOMPARE(view.stored().value("UserScale").toDouble(), 1.25);
        // Gives a known automatic scale before the spy exists, so this change is not among the two
        // counted later.
        view->setScale(1.0f);
        QSignalSpy factor(view.get(), &ViewHandler::scaleFactorChanged);

        view->setIsUserControlScale(true);
        QCOMPARE(view.stored().value("IsUserControlSize").toString(), QStringLiteral("true"));
        // With user control on, the 0.9 an automatic rescale would bring must not win: the result
        // is the user's zoom again. That is why the previous scale below equals the current one.
        view->setScale(0.9f);
        // The user's zoom, fitted to the screen as the automatic scale is.
        const float zoom = fitted(*view, 1.25f);
        QCOMPARE(view->scale(), zoom);
        QCOMPARE(view->currentSize(), QSize(int(1446 * zoom), int(906 * zoom)));
        QCOMPARE(view->previousScale(), zoom);
        // One announcement for each of the two calls above; the last one carries the fitted zoom
        // and not 0.9.
        QCOMPARE(factor.count(), 2);
        QCOMPARE(factor.constLast().constFirst().toFloat(), zoom);

        view->setUserScale(1.1f);
        // 1.1 has no exact binary form: the float widened to double is about 1.10000002, which
        // this comparison would reject. The stored number therefore has to be the rounded decimal.
        // The 1.25 used earlier is exact and would not show the difference.
        QCOMPARE(view.stored().value("UserScale").toDouble(), 1.1);

        // Puts the zoom back to 1.0 in three places: the user scale, the scale in force (fitted to
        // the screen again) and the stored value.
        view->onResetWindowSize();
        QCOMPARE(view->userScale(), 1.0f);
        QCOMPARE(view->scale(), fitted(*view, 1.0f));
        QCOMPARE(view.stored().value("UserScale").toDouble(), 1.0);
    }

    void productColorType_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QJsonValue>("written");
        // An undefined value in the "written" column means that the call must not write anything.
        const QJsonValue none(QJsonValue::Undefined);
        // With no device name there is no key to look up or write, so the answer is -1 and even a
        // stored ColorType is left aside.
        QTest::newRow("no name") << "" << QJsonObject{{"ColorType", "2"}} << -1 << none;
        // Y45 and Y32 fall back to the shared ColorType when they have no choice of their own. The
        // text "2" is returned as 2 and stored as the number 2 under Y45_prodColorType.
        QTest::newRow("Y45 takes ColorType")
            << "Y45" << QJsonObject{{"ColorType", "2"}} << 2 << QJsonValue(2);
        QTest::newRow("Y32 takes ColorType")
            << "Y32" << QJsonObject{{"ColorType", "3"}} << 3 << QJsonValue(3);
        QTest::newRow("Y45 without ColorType") << "Y45" << QJsonObject() << 1 << QJsonValue(1);
        QTest::newRow("Y45 with empty ColorType")
            << "Y45" << QJsonObject{{"ColorType", ""}} << 1 << QJsonValue(1);
        // Other models start at 1 whatever ColorType says, and that 1 is stored for them too.
        QTest::newRow("other model ignores ColorType")
            << "ZK5" << QJsonObject{{"ColorType", "2"}} << 1 << QJsonValue(1);
        QTest::newRow("stored choice") << "ZK5" << QJsonObject{{"ZK5_prodColorType", 3}} << 3 << none;
        // A choice kept as text is understood and left as it is: no rewrite into a number.
        QTest::newRow("stored as text") << "ZK5" << QJsonObject{{"ZK5_prodColorType", "2"}} << 2 << none;
        // An empty own key counts as no choice, so the lookup goes on to ColorType and the result
        // replaces the empty text.
        QTest::newRow("stored empty")
            << "Y45" << QJsonObject{{"Y45_prodColorType", ""}, {"ColorType", "2"}} << 2 << QJsonValue(2);
    }
    void productColorType()
    {
        QFETCH(QString, device);
        QFETCH(QJsonObject, stored);
        QFETCH(int, expected);
        QFETCH(QJsonValue, written);
        auto view = windowWith(stored);
        // Made after the window, so that writes during start-up are not counted as writes of the
        // getter.
        QSignalSpy changes(view->configEngine(), &ConfigEngine::configChanged);
        QCOMPARE(view->getProdColorType(device), expected);
        if (written.isUndefined()) {
            QCOMPARE(changes.count(), 0);
        } else {
            QCOMPARE(changes.count(), 1);
            QCOMPARE(view.stored().value(device + "_prodColorType"), written);
        }
    }

    // The rows walk the edges of the drag band: x from 100 to width - 100 and y from 0 to 54, both
    // ends included. At a width of 1446 the last column is 1346, so 1347 must not drag.
    void dragging_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left of the band") << QPoint(99, 20) << false << false;
        QTest::newRow("first pixel of the band") << QPoint(100, 54) << false << true;
        QTest::newRow("below the band") << QPoint(100, 55) << false << false;
        QTest::newRow("top edge") << QPoint(700, 0) << false << true;
        QTest::newRow("last pixel of the band") << QPoint(1446 - 100, 10) << false << true;
        QTest::newRow("right of the band") << QPoint(1446 - 99, 10) << false << false;
        QTest::newRow("maximised") << QPoint(700, 20) << true << false;
    }
    void dragging()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, maximised);
        QFETCH(bool, moves);
        auto view = windowWith({});
        // The right-hand rows assume a window 1446 wide, so it gets its full size here; the width
        // is checked once it is exposed.
        view->resize(view->currentSize());
        view->setPosition(10, 10);
        if (maximised)
            view->showMaximized();
        else
            view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        if (!maximised)
            QCOMPARE(view->width(), 1446);
        // Read back after the window is exposed, because a window manager may place it elsewhere
        // than asked.
        const QPoint start = view->position();

        // The target is fixed in screen coordinates before the drag. Once the window has moved by
        // (30, 7), the same cursor lies over the original press point, so the release has to be
        // mapped back at that time.
        const QPoint cursor = view->mapToGlobal(press + QPoint(30, 7));
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(view.get(), press + QPoint(30, 7));
        // The cursor stays where it went while the window follows it.
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, view->mapFromGlobal(cursor));
        // The window follows the cursor pixel for pixel: from (10, 10) it ends at (40, 17). A
        // press outside the band, or on a maximised window, leaves it in place.
        QCOMPARE(view->position(), moves ? start + QPoint(30, 7) : start);
    }

    void skinMode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("sysSkinType");
        QTest::addColumn<int>("signalCount");
        // Mode 0 is light, 1 is dark and 2 follows the system, while sysSkinType is the outcome
        // and so only 0 or 1. Setting the mode already in force must neither signal nor write.
        QTest::newRow("same value") << "1" << false << 1 << 1 << 0;
        QTest::newRow("light to dark") << "0" << false << 1 << 1 << 1;
        QTest::newRow("dark to light") << "1" << false << 0 << 0 << 1;
        // Mode 2 over a dark system resolves to 1, although the file said light.
        QTest::newRow("follow a dark system") << "0" << true << 2 << 1 << 1;
        QTest::newRow("follow a light system") << "1" << false << 2 << 0 << 1;
    }
    void skinMode()
    {
        QFETCH(QString, stored);
        QFETCH(bool, systemDark);
        QFETCH(int, mode);
        QFETCH(int, sysSkinType);
        QFETCH(int, signalCount);
        m_systemDark = systemDark;
        auto view = windowWith({{"SkinMode", stored}});
        QSignalSpy changed(view.get(), &ViewHandler::skinModeChanged);
        // Counted separately from the window's signal: a change should reach the store once, not
        // once for each object that reacts to it.
        QSignalSpy writes(view->configEngine(), &ConfigEngine::configChanged);
        view->setSkinMode(mode);
        QCOMPARE(changed.count(), signalCount);
        QCOMPARE(writes.count(), signalCount);
        QCOMPARE(view->sysSkinType(), sysSkinType);
        // The mode is stored as text, so 2 is expected as "2".
        QCOMPARE(view.stored().value("SkinMode").toString(), QString::number(mode));
    }

    void startingTheme_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("sysSkinType");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<bool>("following");
        // The system is dark in this row, yet the theme is light: without a stored 2 the system's
        // theme is not taken into account. The empty text in the next row is treated alike and is
        // replaced by "0".
        QTest::newRow("default file's light")
            << QJsonObject() << true << "LightTheme.qml" << 0 << "0" << false;
        QTest::newRow("empty") << QJsonObject{{"SkinMode", ""}} << true << "LightTheme.qml" << 0 << "0"
                               << false;
        QTest::newRow("dark") << QJsonObject{{"SkinMode", "1"}} << false << "DarkTheme.qml" << 1 << "1"
                              << false;
        QTest::newRow("system dark") << QJsonObject{{"SkinMode", "2"}} << true << "DarkTheme.qml" << 1 << "2"
                                     << true;
        QTest::newRow("system light")
            << QJsonObject{{"SkinMode", "2"}} << false << "LightTheme.qml" << 0 << "2" << true;
    }
    void startingTheme()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(bool, systemDark);
        QFETCH(QString, theme);
        QFETCH(int, sysSkinType);
        QFETCH(QString, storedAfter);
        QFETCH(bool, following);
        // Must precede windowWith(), since the starting theme is settled while the root is being
        // built.
        m_systemDark = systemDark;
        auto view = windowWith(stored);
        QCOMPARE(view.root->themeManager()->currentTheme(), theme);
        QCOMPARE(view->sysSkinType(), sysSkinType);
        QCOMPARE(view->skinMode(), storedAfter.toInt());
        QCOMPARE(view.stored().value("SkinMode").toString(), storedAfter);
        QCOMPARE(view.root->themeManager()->isWatchingSystemTheme(), following);
        // Asks the fake itself as well as the theme manager, so the manager's flag cannot be right
        // while the source is left unwatched, or watched without need.
        QCOMPARE(m_fake->watching(), following);
    }

    void storedWindowSettings_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("trayHost");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("userControl");
        QTest::addColumn<float>("userScale");
        // Both settings are needed for a hidden start; the two rows that set only one of them
        // expect a visible window.
        const QJsonObject hidden{{"MinimizeOnStartUp", "true"}, {"StartUpAuto", "true"}};
        QTest::newRow("first start") << QJsonObject() << true << true << false << false << 1.0f;
        QTest::newRow("hidden start") << hidden << true << false << false << false << 1.0f;
        // Hidden with no tray icon to bring it back, the window would be lost: it starts minimised.
        QTest::newRow("hidden start without a tray") << hidden << false << true << true << false << 1.0f;
        QTest::newRow("minimise without auto start")
            << QJsonObject{{"MinimizeOnStartUp", "true"}} << true << true << false << false << 1.0f;
        QTest::newRow("auto start without minimise")
            << QJsonObject{{"StartUpAuto", "true"}} << true << true << false << false << 1.0f;
        QTest::newRow("user zoom") << QJsonObject{{"IsUserControlSize", "true"}, {"UserScale", 1.25}} << true
                                   << true << false << true << 1.25f;
    }
    void storedWindowSettings()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(bool, trayHost);
        QFETCH(bool, visible);
        QFETCH(bool, minimised);
        QFETCH(bool, userControl);
        QFETCH(float, userScale);
        auto view = windowWith(stored);
        // Replaces the question whether a tray exists with the row's answer, so the result does
        // not depend on the desktop running the test. It has to be set before the stored settings
        // are applied.
        view->setTrayHostProbe([trayHost] { return trayHost; });
        view->show();
        // Announced before the call that logs it. QtTest fails the test if the message never
        // comes, so this also checks that the fallback was really taken.
        if (minimised)
            QTest::ignoreMessage(QtInfoMsg,
                                 "ViewHandler::hideToTray() no system tray: the window is minimised instead");
        // Separate from building the root: the window is already shown at this point, and a hidden
        // start means hiding it again.
        view.root->applyStoredWindowSettings();
        QCOMPARE(view->isVisible(), visible);
        QCOMPARE(bool(view->windowStates() & Qt::WindowMinimized), minimised);
        QCOMPARE(view->isUserControlScale(), userControl);
        QCOMPARE(view->userScale(), userScale);
        const QJsonObject after = view.stored();
        QCOMPARE(after.value("IsUserControlSize").toString(), QString(userControl ? "true" : "false"));
        QCOMPARE(after.value("UserScale").toDouble(), double(userScale));
        // Only the presence of the two keys is checked here: rows that left them out must find
        // them filled in afterwards.
        QCOMPARE(after.value("MinimizeOnStartUp").toString().isEmpty(), false);
        QCOMPARE(after.value("StartUpAuto").toString().isEmpty(), false);
        if (userControl)
            QCOMPARE(view->scale(), fitted(*view, userScale));
    }

    // A stored zoom is a number or decimal text brought into the slider's range; anything else
    // leaves the automatic size. Reading never rewrites the stored value.
    void storedUserScale_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<bool>("userControl");
        QTest::addColumn<float>("userScale");
        QTest::newRow("number") << QJsonValue(1.25) << true << 1.25f;
        QTest::newRow("decimal text") << QJsonValue("1.25") << true << 1.25f;
        QTest::newRow("text with blanks") << QJsonValue(" 1.5 ") << true << 1.5f;
        // Numbers outside 0.8 to 2.5 are moved to the nearer end rather than refused, so 0 and -1
        // give 0.8 and 10 gives 2.5. User control stays on in these rows.
        QTest::newRow("zero") << QJsonValue(0) << true << 0.8f;
        QTest::newRow("negative") << QJsonValue(-1) << true << 0.8f;
        QTest::newRow("too large") << QJsonValue(10) << true << 2.5f;
        QTest::newRow("largest") << QJsonValue(2.5) << true << 2.5f;
        QTest::newRow("smallest") << QJsonValue("0.8") << true << 0.8f;
        QTest::newRow("not a number") << QJsonValue("abc") << false << 1.0f;
        QTest::newRow("empty text") << QJsonValue("") << false << 1.0f;
        // Text is read with a decimal point whatever the user's language, so "1,25" is not a
        // number here.
        QTest::newRow("decimal comma") << QJsonValue("1,25") << false << 1.0f;
        // Infinity is refused instead of being brought down to 2.5, unlike a finite value that is
        // too large.
        QTest::newRow("infinity text") << QJsonValue("inf") << false << 1.0f;
        QTest::newRow("boolean") << QJsonValue(true) << false << 1.0f;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false << 1.0f;
        QTest::newRow("object") << QJsonValue(QJsonObject{{"x", 1}}) << false << 1.0f;
    }
    void storedUserScale()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(bool, userControl);
        QFETCH(float, userScale);
        auto view = windowWith({{"IsUserControlSize", "true"}, {"UserScale", stored}});
        view->show();
        // For a value that is no number, the log line is part of the expected result and has to be
        // registered before the settings are applied.
        if (!userControl)
            QTest::ignoreMessage(QtInfoMsg,
                                 QRegularExpression("^ViewHandler::applyStoredWindowSettings\\(\\) "
                                                    "\"UserScale\" is not a number"));
        view.root->applyStoredWindowSettings();
        QCOMPARE(view->isUserControlScale(), userControl);
        QCOMPARE(view->userScale(), userScale);
        if (userControl) {
            QCOMPARE(view->scale(), fitted(*view, userScale));
            const QRect frame = view->geometry();
            // Even a zoom of 2.5 must leave the whole window on the screen: the scale is fitted
            // first, and the position has to suit the resulting size. The message prints the
            // rectangle if it does not.
            QVERIFY2(view->screen()->geometry().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                                .arg(frame.x())
                                                                                .arg(frame.y())
                                                                                .arg(frame.width())
                                                                                .arg(frame.height())));
        }
        // The value is compared in its original form: 10 is still 10 in the file although the
        // window uses 2.5, and "abc" stays "abc".
        QCOMPARE(view.stored().value("UserScale"), stored);
        // Stays "true" even where the window fell back to the automatic size; giving up user
        // control for this run is not stored.
        QCOMPARE(view.stored().value("IsUserControlSize"), QJsonValue("true"));
    }

    // Unlike reading a stored zoom, setting one writes the corrected value: asking for 10 stores
    // 2.5.
    void userScaleSetterKeepsToTheRange_data()
    {
        QTest::addColumn<float>("requested");
        QTest::addColumn<double>("stored");
        QTest::newRow("inside") << 1.5f << 1.5;
        QTest::newRow("below") << 0.0f << 0.8;
        QTest::newRow("above") << 10.0f << 2.5;
        // NaN compares false with both limits, so a plain range check would let it through. It is
        // expected to leave 1.0, the value the file starts with.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 1.0;
    }
    void userScaleSetterKeepsToTheRange()
    {
        QFETCH(float, requested);
        QFETCH(double, stored);
        auto view = windowWith({{"UserScale", 1.0}});
        if (std::isnan(requested))
            QTest::ignoreMessage(QtInfoMsg,
                                 QRegularExpression("^ViewHandler::setUserScale\\(\\) not a number"));
        view->setUserScale(requested);
        // The float is compared with the expected value rounded to float, the store with the
        // double itself, so 0.8 has to be exact in each form.
        QCOMPARE(view->userScale(), float(stored));
        QCOMPARE(view.stored().value("UserScale").toDouble(), stored);
    }

    void languageChangeNudgesTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("delta");
        QTest::newRow("zh_CN grows") << "zh_CN" << 1;
        QTest::newRow("others shrink") << "ja_JP" << -1;
    }
    void languageChangeNudgesTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(int, delta);
        // Starting in a third language makes both rows a real change, so each gives exactly one
        // signal.
        auto view = windowWith({{"Language", "en_US"}});
        QSignalSpy changed(view.get(), &ViewHandler::languageChanged);
        // The index is a place in the language manager's list: 0 selects zh_CN and 3 selects
        // ja_JP.
        view.root->languageManager()->setOptLanguageIndex(language == "zh_CN" ? 0 : 3);
        QCOMPARE(changed.count(), 1);
        // The window ends one pixel larger or smaller than its nominal size in both directions,
        // while currentSize() keeps the nominal value.
        QCOMPARE(view->size(), view->currentSize() + QSize(delta, delta));
    }

    void sceneFollowsThemeAndShowsToasts()
    {
        // Declared before the window so that it outlives the engine: the handler below holds a
        // reference to it and may still be called during teardown.
        QList<QQmlError> warnings;
        auto view = windowWith({});
        // Connected before the source is set, so warnings from loading the scene are collected
        // too.
        connect(view->engine(), &QQmlEngine::warnings, this,
                [&](const QList<QQmlError> &w) { warnings << w; });
        view->setSource(QUrl(QStringLiteral("qrc:/MainView.qml")));
        QCOMPARE(view->status(), QQuickView::Ready);
        auto *plate = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("root_item"));
        QVERIFY(plate);
        // Looks the toast up afresh at each call, because the item comes and goes during the test.
        const auto toast = [&view] {
            return view->rootObject()->findChild<QQuickItem *>(QStringLiteral("promptPopup"));
        };
        // The toast is made when it first shows, not with the scene.
        QVERIFY(!toast());
        // The colour is polled because it may not have its final value at once after the theme
        // changes.
        QTRY_COMPARE(plate->property("color").value<QColor>(), QColor("#F4F6F7"));

        view.root->themeManager()->setCurrentTheme(QStringLiteral("DarkTheme.qml"));
        QTRY_COMPARE(plate->property("color").value<QColor>(), QColor("#111111"));
        // Back to day: its table is made again, as the dark one was.
        view.root->themeManager()->setCurrentTheme(QStringLiteral("LightTheme.qml"));
        QTRY_COMPARE(plate->property("color").value<QColor>(), QColor("#F4F6F7"));
        view.root->themeManager()->setCurrentTheme(QStringLiteral("DarkTheme.qml"));
        QTRY_COMPARE(plate->property("color").value<QColor>(), QColor("#111111"));

        view.root->promptManager()->showPrompt(QStringLiteral("success"), QStringLiteral("Saved"), -1);
        // A QPointer turns null when the item is deleted, which is how the release is noticed
        // further down.
        QPointer<QQuickItem> shown = toast();
        QVERIFY(shown);
        QCOMPARE(shown->state(), QStringLiteral("success"));
        QCOMPARE(shown->property("promptText").toString(), QStringLiteral("Saved"));
        QTRY_COMPARE(shown->opacity(), 1.0);
        // A second message while it shows replaces the text in the same strip.
        view.root->promptManager()->showPrompt(QStringLiteral("error"), QStringLiteral("Not saved"), -1);
        // The same pointer as before: the message changed in place and no second toast was made on
        // top of the first.
        QCOMPARE(toast(), shown.data());
        QCOMPARE(shown->state(), QStringLiteral("error"));
        QCOMPARE(shown->property("promptText").toString(), QStringLiteral("Not saved"));
        // Faded out, it is released.
        view.root->promptManager()->timeOut();
        // The item goes only after its fade, so the test waits for the deletion instead of
        // expecting it straight after timeOut().
        QTRY_VERIFY(!shown);
        QVERIFY(!toast());
        // Tears the program down before looking at the list, so warnings from bindings that lose
        // their objects at shutdown count as well. The window must not be touched after this.
        view.root.reset();
        QVERIFY2(warnings.isEmpty(), warnings.isEmpty() ? "" : qPrintable(warnings.constFirst().toString()));
    }

    // An overlay's file is read when it is first shown: the scene's start reads none of them.
    void overlayFilesLoadWhenShown_data()
    {
        // Each row names the function that opens an overlay, the file it should bring in and the
        // object name of the item it should show.
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("overlay");
        QTest::newRow("my profiles") << QByteArray("configure")
                                     << QStringLiteral("/Component/UserConfigure.qml")
                                     << QStringLiteral("rootConfigure");
        QTest::newRow("settings") << QByteArray("configset") << QStringLiteral("/ConfigSetting.qml")
                                  << QStringLiteral("configSet");
        QTest::newRow("account") << QByteArray("userCerten") << QStringLiteral("/Component/UserCenter.qml")
                                 << QStringLiteral("user");
    }

    void overlayFilesLoadWhenShown()
    {
        QFETCH(QByteArray, opener);
        QFETCH(QString, file);
        QFETCH(QString, overlay);
        FileLog log; // outlives the engine
        auto view = windowWith({});
        // Installed before the source is set; otherwise the scene's first files would be missing
        // from the log.
        view->engine()->setUrlInterceptor(&log);
        view->setSource(QUrl(QStringLiteral("qrc:/MainView.qml")));
        QCOMPARE(view->status(), QQuickView::Ready);
        // Proves that the log works. Without a file known to load at start, the checks that others
        // were not loaded would pass on an empty list.
        QVERIFY(log.files.contains(QStringLiteral("/Component/SwitchView.qml")));
        for (const char *later :
             {"/Component/UserConfigure.qml", "/ConfigSetting.qml", "/Component/UserCenter.qml",
              "/Controls/DeleteInfo.qml", "/Controls/CustomPopup.qml"})
            QVERIFY2(!log.files.contains(QLatin1String(later)), later);

        auto *switcher = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("switch_view"));
        QVERIFY(switcher);
        // Calls the QML function by name with no arguments; a misspelled opener makes invokeMethod
        // return false and fails here.
        QVERIFY(QMetaObject::invokeMethod(switcher, opener.constData()));
        // Checked without waiting: the overlay's file has to be requested during the call itself.
        QVERIFY(log.files.contains(file));
        auto *shown = view->rootObject()->findChild<QQuickItem *>(overlay);
        QVERIFY(shown && shown->isVisible());
    }

    // A first start of the real program writes the settings the window and the language need.
    void firstStartSettings_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        // Only a Chinese system starts in its own language, and then in Simplified Chinese.
        QTest::newRow("Japanese system") << "ja_JP.UTF-8"
                                         << "en_US";
        QTest::newRow("Korean system") << "ko_KR.UTF-8"
                                       << "en_US";
        QTest::newRow("Taiwanese system") << "zh_TW.UTF-8"
                                          << "zh_CN";
        QTest::newRow("Simplified Chinese system") << "zh_CN.UTF-8"
                                                   << "zh_CN";
    }
    void firstStartSettings()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        // Declared before the process and its guard, so the directory is removed only after the
        // program has been stopped.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        for (const char *dir : {".config", ".local/share", ".cache", "runtime"})
            QVERIFY(QDir().mkpath(home.path() + '/' + dir));
        // A runtime directory is expected to be accessible to its owner only, and Qt checks its
        // permissions.
        QFile::setPermissions(home.path() + "/runtime",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = orvane::test::homeEnvironment(home.path());
        // LC_ALL takes precedence over LANG and the other LC_ variables, so the language of the
        // machine running the test has no influence.
        env.insert("LC_ALL", locale);
        // With the offscreen platform and the software renderer the program needs neither a
        // display nor a graphics card.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        // Named unusable rather than left out, so libdbus does not start a bus from a forked child.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        env.remove("GTK_THEME");

        QProcess orvane;
        orvane.setProcessEnvironment(env);
        // The program's error output appears in the test's own, which helps when it ends before
        // writing its settings.
        orvane.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        orvane.start(QStringLiteral(ORVANE_BINARY), {});
        QVERIFY(orvane.waitForStarted(10000));
        // The QVERIFY and QCOMPARE lines below return early on failure, so the program is stopped
        // from a guard. It is asked to end first and killed only if it is still running after ten
        // seconds.
        auto stop = qScopeGuard([&] {
            orvane.terminate();
            if (!orvane.waitForFinished(10000)) {
                orvane.kill();
                orvane.waitForFinished(5000);
            }
        });
        const QString file = userFile(home.path() + "/.config/Tolvo/Orvane");
        // Services and window write their keys at different moments of the start: wait for all.
        const QStringList keys{
            "Language",          "SkinMode",   "IsUserControlSize", "UserScale", "SurroundDoNotRemindAgain",
            "MinimizeOnStartUp", "StartUpAuto"};
        // Polls for up to a minute until every key is there. A file that is absent or only partly
        // written reads as an empty object and just leads to another round.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QJsonObject stored = readSettings(file);
                return std::all_of(keys.begin(), keys.end(),
                                   [&](const QString &k) { return stored.contains(k); });
            },
            60000));
        const QJsonObject stored = readSettings(file);
        // The language depends on the row; the values below are the same for every system.
        QCOMPARE(stored.value("Language").toString(), language);
        // QJsonValue compares the type too: the skin mode and the switches are text, the zoom is a
        // number and the reminder flag is a boolean.
        QCOMPARE(stored.value("SkinMode"), QJsonValue("0"));
        QCOMPARE(stored.value("IsUserControlSize"), QJsonValue("false"));
        QCOMPARE(stored.value("UserScale"), QJsonValue(1));
        QCOMPARE(stored.value("SurroundDoNotRemindAgain"), QJsonValue(false));
        QCOMPARE(stored.value("MinimizeOnStartUp"), QJsonValue("false"));
        QCOMPARE(stored.value("StartUpAuto"), QJsonValue("false"));
    }

    // Last: quitting the application ends every event loop until the next exec().
    void closingEndsTheApplication()
    {
        auto view = windowWith({});
        view->show();
        // A second open window would normally keep a Qt application running, so it shows that
        // closing the main window ends the program by itself.
        QWindow other;
        other.show();
        QPointer<LanguageManager> language = view.root->languageManager();
        QVERIFY(language);
        // Runs once the loop has started. Closing before exec() would ask a loop to quit that does
        // not exist yet, and exec() would then not return.
        QTimer::singleShot(0, view.get(), [&] { view->close(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!view->isVisible());
        QVERIFY(!other.isVisible());
        // The services are destroyed as the application ends, while the root and its window still
        // exist. The root must then return null instead of a pointer to a deleted object.
        QVERIFY(!language);
        QVERIFY(!view.root->languageManager());
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
ORVANE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
