/*
 * Checks how ThemeManager picks and follows a light or dark theme, what the two theme QML
 * documents contain, and how the Linux source works out the desktop's preference. The manager
 * tests hand in a factory for a fake source and keep a pointer to it, through which they flip the
 * system's mode; the change reaches the manager through the event loop. The Linux source is tested
 * in steps: the bare order of precedence, then a source without a bus, then one that talks to a
 * portal object over a private bus. That last test starts dbus-daemon and fails where the program
 * is not installed.
 */
#include "app/thememanager.h"
#include "fakesystemthemesource.h"
#include "platform/os/systemthemesourcelinux.h"
#include "testhome.h"

#include <QColor>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QSignalSpy>
#include <QThread>

#include <memory>

namespace
{
// File names relative to qrc:/Theme/, the prefix themeEntries() puts before them; the manager
// tests compare them as plain strings.
const QString Light = QStringLiteral("LightTheme.qml");
const QString Dark = QStringLiteral("DarkTheme.qml");

// The settings portal of a desktop, served from its own thread so that a blocking call from the
// test's thread is answered.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Atomic because the test's thread writes both fields while Read() runs in the portal's
    // thread. In the tests below 1 means dark, 2 light and 0 no preference.
    std::atomic<uint> scheme{0};
    std::atomic<bool> nested{true};

public slots:
    // The object is exported with all its slots, so the name and the argument types here are the
    // D-Bus method itself; renaming the slot would break the call. Any other key is answered with
    // an empty string, not with a D-Bus error.
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        if (ns != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QString());
        // The cast loads the atomic, which cannot be copied into a variant, and gives the value
        // the D-Bus type of an unsigned 32-bit number.
        const QVariant value = QVariant::fromValue(uint(scheme));
        // Portals before version 2 wrap the value in a second variant.
        return nested ? QDBusVariant(QVariant::fromValue(QDBusVariant(value))) : QDBusVariant(value);
    }
};

// The fallbacks after the portal, fixed by the test.
class LinuxSourceWithFallbacks : public SystemThemeSourceLinux
{
public:
    using SystemThemeSourceLinux::SystemThemeSourceLinux;
    // Left alone, these values resolve to light: "default" states no preference, an empty theme
    // name says nothing, and 239 is not below 128.
    QString gnome = QStringLiteral("default");
    QString gtk;
    int lightness = 239;

protected:
    // Overriding the three lookups keeps the result independent of the desktop the tests run on.
    QString gnomeColorScheme() override { return gnome; }
    QString gtkTheme() override { return gtk; }
    int windowLightness() override { return lightness; }
};

// Creates one theme document and returns the properties it declares, by name. When it cannot be
// created, the map is empty and the counters are left unwritten, so a caller has to check the map
// before it reads them.
QVariantMap themeEntries(QQmlEngine &engine, const QString &file, int *colours, int *pictures)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Theme/") + file));
    // create() passes ownership to the caller, hence the unique_ptr; the values put in the map are
    // copies and outlive the object.
    std::unique_ptr<QObject> theme(component.create());
    if (!theme) {
        qWarning() << component.errors();
        return {};
    }
    QVariantMap entries;
    const QMetaObject *mo = theme->metaObject();
    *colours = *pictures = 0;
    // Starting at propertyOffset() leaves out inherited properties such as objectName, so they do
    // not disturb the totals.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant v = p.read(theme.get());
        if (v.userType() == QMetaType::QColor)
            ++*colours;
        else if (v.userType() == QMetaType::QString)
            ++*pictures;
        entries.insert(QString::fromLatin1(p.name()), v);
    }
    return entries;
}
} // namespace

class TestTheme : public QObject
{
    Q_OBJECT
    FakeSystemThemeSource *m_fake = nullptr;
    // Read by the factory at the moment it runs, so it has to be set before the ThemeManager is
    // constructed.
    bool m_startDark = false;

    // Gives a manager that already follows the system. The theme is set before the watch starts
    // because setCurrentTheme() ends a running watch, as explicitChoiceStopsFollowing() shows.
    std::unique_ptr<ThemeManager> followingSystem(bool dark)
    {
        m_startDark = dark;
        auto tm = std::make_unique<ThemeManager>(fakeSource());
        tm->setCurrentTheme(tm->themeFileForSkinMode(2));
        tm->watchSystemTheme();
        return tm;
    }

    // Captures the fixture and not the mode, so one factory serves either start mode. Calling it
    // also points m_fake at the new source, which is created with the given parent and is not
    // owned here.
    SystemThemeSource::Factory fakeSource()
    {
        return [this](QObject *parent) {
            m_fake = new FakeSystemThemeSource(m_startDark, parent);
            return m_fake;
        };
    }

private slots:
    // Runs before each data row too, so a dark start set by one row does not carry over to the
    // next.
    void init() { m_startDark = false; }

    void skinModeSelectsTheme_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QString>("expected");
        // Modes 0 and 1 are paired with the opposite system mode, so a result taken from the
        // system by mistake would fail. The out-of-range modes -1 and 3 run on a dark system for
        // the same reason: they have to give light.
        QTest::newRow("0 light") << 0 << true << Light;
        QTest::newRow("1 dark") << 1 << false << Dark;
        QTest::newRow("2 system dark") << 2 << true << Dark;
        QTest::newRow("2 system light") << 2 << false << Light;
        QTest::newRow("-1") << -1 << true << Light;
        QTest::newRow("3") << 3 << true << Light;
    }
    void skinModeSelectsTheme()
    {
        QFETCH(int, mode);
        QFETCH(bool, systemDark);
        QFETCH(QString, expected);
        m_startDark = systemDark;
        ThemeManager tm(fakeSource());
        QCOMPARE(tm.themeFileForSkinMode(mode), expected);
    }

    void followsTheSystemWhileWatching()
    {
        auto tm = followingSystem(true);
        QCOMPARE(tm->currentTheme(), Dark);
        QCOMPARE(tm->themeFlag(), 1);

        QSignalSpy themeChanged(tm.get(), &ThemeManager::themeChanged);
        m_fake->setDark(false);
        // The change is only posted by setDark(), so the theme is still the old one until wait()
        // runs the event loop.
        QVERIFY(themeChanged.wait());
        QCOMPARE(themeChanged.constLast().constFirst().toString(), Light);
        QCOMPARE(tm->currentTheme(), Light);
        QCOMPARE(tm->themeFlag(), 0);

        // The watch is armed again after each change.
        QVERIFY(m_fake->watching());
        m_fake->setDark(true);
        QVERIFY(themeChanged.wait());
        QCOMPARE(tm->currentTheme(), Dark);
    }

    void explicitChoiceStopsFollowing()
    {
        auto tm = followingSystem(true);
        tm->setCurrentTheme(Light);
        QVERIFY(!m_fake->watching());
        QVERIFY(!tm->isWatchingSystemTheme());

        // Created after the explicit choice, so that the signal of that choice is not counted.
        QSignalSpy currentChanged(tm.get(), &ThemeManager::currentThemeChanged);
        m_fake->setDark(true);
        QCoreApplication::processEvents();
        QCOMPARE(currentChanged.count(), 0);
        QCOMPARE(tm->currentTheme(), Light);
    }

    void changeOnItsWayWhenTheWatchEndsIsDropped()
    {
        // The order is the point here: the change is posted under the first watch, that watch
        // ends, and a second one starts before the event loop runs. If the late change were tied
        // only to "a watch is active", it would turn the theme light.
        auto tm = followingSystem(true);
        m_fake->setDark(false); // posted to the manager, not yet handled
        tm->setCurrentTheme(Dark);
        tm->watchSystemTheme(); // a new watch does not adopt the old one's change
        QSignalSpy currentChanged(tm.get(), &ThemeManager::currentThemeChanged);
        QCoreApplication::processEvents();
        QCOMPARE(currentChanged.count(), 0);
        QCOMPARE(tm->currentTheme(), Dark);
    }

    void watchThatCannotStartFollowsNothing()
    {
        ThemeManager tm(fakeSource());
        // The constructor has already called the factory, so m_fake is this manager's source, and
        // its watch has not started yet.
        m_fake->setCanWatch(false);
        tm.watchSystemTheme();
        QVERIFY(!tm.isWatchingSystemTheme());
    }

    void setCurrentTheme_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("flagSignals");
        // The theme signals are expected once even for an unchanged name, while the flag signal
        // comes only when the flag's value changes. A name that is neither document keeps the flag
        // as it was: from dark, "Other.qml" leaves 1.
        QTest::newRow("same name again") << Light << Light << 0 << 0;
        QTest::newRow("light to dark") << Light << Dark << 1 << 1;
        QTest::newRow("dark to light") << Dark << Light << 0 << 1;
        QTest::newRow("other name keeps dark flag") << Dark << "Other.qml" << 1 << 0;
        QTest::newRow("other name keeps light flag") << Light << "Other.qml" << 0 << 0;
    }
    void setCurrentTheme()
    {
        QFETCH(QString, before);
        QFETCH(QString, theme);
        QFETCH(int, flag);
        QFETCH(int, flagSignals);
        ThemeManager tm(fakeSource());
        tm.setCurrentTheme(before);
        // The spies start after the "before" theme is set, so the counts cover the single call
        // under test.
        QSignalSpy current(&tm, &ThemeManager::currentThemeChanged);
        QSignalSpy named(&tm, &ThemeManager::themeChanged);
        QSignalSpy flagged(&tm, &ThemeManager::themeFlagChanged);
        tm.setCurrentTheme(theme);
        QCOMPARE(tm.currentTheme(), theme);
        QCOMPARE(current.count(), 1);
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.constFirst().constFirst().toString(), theme);
        QCOMPARE(tm.themeFlag(), flag);
        QCOMPARE(flagged.count(), flagSignals);
    }

    void themeDocumentsDeclareTheSameEntries()
    {
        QQmlEngine engine;
        int lightColours, lightPictures, darkColours, darkPictures;
        const QVariantMap light = themeEntries(engine, Light, &lightColours, &lightPictures);
        const QVariantMap dark = themeEntries(engine, Dark, &darkColours, &darkPictures);
        QCOMPARE(light.size(), 345);
        // QVariantMap keeps its keys sorted, so this compares the sets of names whatever their
        // order in the documents.
        QCOMPARE(light.keys(), dark.keys());
        // 191 colours and 154 pictures make up the 345 entries, so there is no entry of a third
        // type. An entry added to the themes needs these totals raised along with the size above.
        QCOMPARE(lightColours, 191);
        QCOMPARE(darkColours, 191);
        QCOMPARE(lightPictures, 154);
        QCOMPARE(darkPictures, 154);
    }

    void themePicturesExistAndPair()
    {
        QQmlEngine engine;
        int colours, pictures;
        const QVariantMap light = themeEntries(engine, Light, &colours, &pictures);
        const QVariantMap dark = themeEntries(engine, Dark, &colours, &pictures);
        // With an empty map the loop below would pass without checking a single picture.
        QVERIFY(!light.isEmpty());
        // Entries whose dark picture is not the light one with "_dark" for "_day".
        const QSet<QString> ownNames{"lighting_add_normal", "lighting_add_hover", "decorative_lights",
                                     "rechargeable_lights", "key_press_checked",  "key_release_checked",
                                     "toggle_image",        "login_background"};
        for (auto it = light.cbegin(); it != light.cend(); ++it) {
            if (it.value().userType() != QMetaType::QString)
                continue;
            const QString day = it.value().toString();
            // A key absent from the dark map gives an empty string, which then fails the prefix
            // check.
            const QString night = dark.value(it.key()).toString();
            for (const QString &url : {day, night}) {
                QVERIFY2(url.startsWith(QLatin1String("qrc:/Image/")), qPrintable(it.key()));
                // Dropping the first three characters turns "qrc:/Image/..." into ":/Image/...",
                // the form in which QFile reaches resources.
                QVERIFY2(QFile::exists(url.mid(3)), qPrintable(url));
            }
            if (day == night || ownNames.contains(it.key()))
                continue;
            // A picture shared by both themes was skipped above, so from here the names have to
            // differ in just this part: "x_day.svg" pairs with "x_dark.svg". The dot ties the
            // match to the end of the base name.
            QVERIFY2(day.contains(QLatin1String("_day.")), qPrintable(day));
            QCOMPARE(night, QString(day).replace(QLatin1String("_day."), QLatin1String("_dark.")));
        }
        QCOMPARE(light.value("backgroundColor").value<QColor>(), QColor("#F4F6F7"));
        QCOMPARE(dark.value("backgroundColor").value<QColor>(), QColor("#111111"));
        // fromRgba() keeps the alpha 0xA3; the QColor constructor that takes a QRgb would drop it
        // and compare with opaque white.
        QCOMPARE(dark.value("universalWhite1").value<QColor>(), QColor::fromRgba(0xA3FFFFFF));
    }

    void systemPreferenceOrder_data()
    {
        QTest::addColumn<int>("portal");
        QTest::addColumn<QString>("gnome");
        QTest::addColumn<QString>("gtk");
        QTest::addColumn<int>("lightness");
        QTest::addColumn<bool>("dark");
        // The first two rows set every later source against the portal, so the portal has to win
        // on its own. A portal value of -1 stands for no answer and is treated like 0, no
        // preference.
        QTest::newRow("portal dark beats the rest") << 1 << "prefer-light"
                                                    << "Adwaita" << 239 << true;
        QTest::newRow("portal light beats the rest") << 2 << "prefer-dark"
                                                     << "Adwaita:dark" << 20 << false;
        QTest::newRow("no preference, GNOME dark") << 0 << "prefer-dark"
                                                   << "" << 239 << true;
        QTest::newRow("no portal, GNOME dark") << -1 << "prefer-dark"
                                               << "" << 239 << true;
        QTest::newRow("GNOME default, GTK_THEME :dark") << 0 << "default"
                                                        << "Adwaita:dark" << 239 << true;
        QTest::newRow("GTK_THEME -dark") << -1 << ""
                                         << "Adwaita-dark" << 239 << true;
        QTest::newRow("GTK_THEME light") << -1 << ""
                                         << "Adwaita" << 239 << false;
        // Together with the ":dark" and "-dark" rows this rules out a plain search for "-dark"
        // inside the name: the word has to end it.
        QTest::newRow("GTK_THEME darker is no dark") << -1 << ""
                                                     << "Adwaita-darker" << 239 << false;
        // 127 and 128 pin the limit from both sides. The last row's -1 means unknown and has to
        // give light, although it is also below 128.
        QTest::newRow("dark palette") << -1 << ""
                                      << "" << 127 << true;
        QTest::newRow("palette at 128 is light") << 0 << "default"
                                                 << "" << 128 << false;
        QTest::newRow("nothing known") << -1 << ""
                                       << "" << -1 << false;
    }
    void systemPreferenceOrder()
    {
        QFETCH(int, portal);
        QFETCH(QString, gnome);
        QFETCH(QString, gtk);
        QFETCH(int, lightness);
        QFETCH(bool, dark);
        QCOMPARE(SystemThemeSourceLinux::resolveDark(portal, gnome, gtk, lightness), dark);
    }

    void withoutSessionBusFallsBackAndCannotWatch()
    {
        // A QDBusConnection made from a name that was never connected is a disconnected one, so
        // calls on it fail without touching the user's session bus.
        LinuxSourceWithFallbacks source(QDBusConnection(QStringLiteral("orvane-test-no-bus")));
        QVERIFY(!source.isDark());
        source.gtk = QStringLiteral("Adwaita:dark");
        QVERIFY(source.isDark());
        QVERIFY(!source.startWatching());
    }

    void readsAndWatchesThePortal()
    {
        QProcess daemon;
        // --nofork keeps the daemon as the direct child that terminate() reaches, and
        // --print-address=1 writes the bus address to standard output, where it is read below.
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        QVERIFY2(daemon.waitForStarted(5000), "dbus-daemon is missing");
        QVERIFY(daemon.waitForReadyRead(5000));
        const QString address = QString::fromLatin1(daemon.readLine()).trimmed();
        // The guards also run when a QVERIFY returns early. They run in reverse order: the
        // portal's thread stops first, then the daemon, and the portal object is destroyed only
        // after its thread has ended.
        auto stopDaemon = qScopeGuard([&] {
            daemon.terminate();
            daemon.waitForFinished(5000);
        });

        QThread portalThread;
        FakePortal portal;
        portal.moveToThread(&portalThread);
        portalThread.start();
        auto stopThread = qScopeGuard([&] {
            portalThread.quit();
            portalThread.wait();
        });
        {
            // Two named connections make the portal and the source separate peers, so their
            // messages travel through the daemon.
            QDBusConnection desktop = QDBusConnection::connectToBus(address, QStringLiteral("desktop"));
            QVERIFY(desktop.isConnected());
            QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                           QDBusConnection::ExportAllSlots));
            QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

            QDBusConnection app = QDBusConnection::connectToBus(address, QStringLiteral("app"));
            {
                LinuxSourceWithFallbacks source(app);
                source.gnome = QStringLiteral("prefer-dark"); // only reached when the portal says nothing

                portal.scheme = 1;
                QVERIFY(source.isDark());
                // The GNOME fallback says dark, so a light result can only come from the portal.
                portal.scheme = 2;
                QVERIFY(!source.isDark());
                portal.nested = false;
                portal.scheme = 1;
                QVERIFY(source.isDark());
                // With no preference from the portal the GNOME value decides, which makes this
                // dark again.
                portal.scheme = 0;
                QVERIFY(source.isDark());

                QVERIFY(source.startWatching());
                QSignalSpy changed(&source, &SystemThemeSource::changed);
                // QVERIFY returns from the lambda only: a failed send marks the test as failed,
                // but the caller carries on.
                auto announce = [&](const QString &ns, const QString &key) {
                    QDBusMessage signal = QDBusMessage::createSignal(
                        QStringLiteral("/org/freedesktop/portal/desktop"),
                        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
                    signal << ns << key << QVariant::fromValue(QDBusVariant(uint(1)));
                    QVERIFY(desktop.send(signal));
                };
                // The unrelated key is sent first. Messages from one sender keep their order, so
                // once the second has arrived the first has been dealt with, and a count of 1
                // shows that it was ignored.
                announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"));
                announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"));
                QVERIFY(changed.wait());
                QCOMPARE(changed.count(), 1);

                source.stopWatching();
                announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"));
                // A round trip through the bus delivers anything still queued for the app.
                source.isDark();
                QCoreApplication::processEvents();
                QCOMPARE(changed.count(), 1);
            }
            desktop.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        }
        // A bus connection stays open while a QDBusConnection object refers to it, so the scopes
        // above have to end before the names are dropped.
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }
};

ORVANE_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
