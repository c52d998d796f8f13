/*
 * Exercises ConfigSetManager as the user interface sees it: properties, notify signals, saved
 * settings, autostart entries, prompts and opened links. A test fills a ConfigSetFixture with
 * stored values, starts the manager, attaches its spies and then calls a setter. It compares the
 * property, the file and the recorded desktop effects. The fake autostart serves most tests, and
 * the real XdgAutoStart is used where the entry file itself matters.
 */
#include "app/softwarefiles.h"
#include "configsetfixture.h"
#include "platform/os/autostartxdg.h"
#include "testhome.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMetaProperty>
#include <QRegularExpression>

using orvane::test::ConfigSetFixture;

namespace
{

// Stored settings are text, even switches and numbers. StartUpAuto, PopWindow, MinimizeOnClose,
// MinimizeOnStartUp and TrayIconColor differ from the first-start defaults, so a manager that
// ignored the file would be noticed.
const QJsonObject allStored{
    {"StartUpAuto", "true"},   {"PopWindow", "true"},         {"OrvanePopup", "true"},
    {"WindowsPopup", "false"}, {"MinimizeOnClose", "false"},  {"MinimizeOnStartUp", "true"},
    {"TrayIconColor", "1"},    {"HomepageAdDisplay", "true"}, {"Language", "en_US"}};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps order and repeats, so a test can compare the exact sequence of writes.
QStringList keysOf(const QSignalSpy &spy)
{
    QStringList keys;
    for (const auto &args : spy)
        keys << args.first().toString();
    return keys;
}

// Stands in for the desktop's browser and file manager.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Must be a slot taking one QUrl: QDesktopServices finds it by the name "open" given to
    // setUrlHandler().
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestConfigSet : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesDefaults()
    {
        ConfigSetFixture f;
        // The start has to log this, as the update service has no address in the test environment.
        // The last two checks show that no update is reported and no version file appears.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("service unavailable \\(ORVANE_URL_SOFTWARE not set\\)"));
        ConfigSetManager &m = f.start();
        const QJsonObject stored = f.storedObject();
        const QJsonObject expected{{"StartUpAuto", "false"},    {"PopWindow", "false"},
                                   {"OrvanePopup", "true"},     {"WindowsPopup", "false"},
                                   {"MinimizeOnClose", "true"}, {"MinimizeOnStartUp", "false"},
                                   {"TrayIconColor", "0"},      {"HomepageAdDisplay", "true"}};
        // Goes through the expected keys only, so further keys in the file do not fail the test.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(stored.value(it.key()), it.value());
        // With nothing stored, the default "false" is applied to the desktop once. There is no
        // refresh, since that belongs to a start with autostart already on.
        QCOMPARE(f.fakeAutoStart.calls, QList<bool>{false});
        QCOMPARE(f.fakeAutoStart.refreshes, 0);
        QCOMPARE(f.notificationsEnabled, 0);
        QVERIFY(!m.softwareUpdate()->updated());
        QVERIFY(!QFile::exists(SoftwareFiles::folder() + "/version.json"));
    }

    void storedValueIsNotWrittenAgain_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // The values below repeat allStored as typed properties, "true" becoming true and "1"
        // becoming 1, so each setter is given what it already has.
        QTest::newRow("startUpAuto") << QByteArray("startUpAuto") << QVariant(true);
        QTest::newRow("minimizeOnStartUp") << QByteArray("minimizeOnStartUp") << QVariant(true);
        QTest::newRow("minimizeOnClose") << QByteArray("minimizeOnClose") << QVariant(false);
        QTest::newRow("popWindow") << QByteArray("popWindow") << QVariant(true);
        QTest::newRow("orvanePopup") << QByteArray("orvanePopup") << QVariant(true);
        QTest::newRow("windowsPopup") << QByteArray("windowsPopup") << QVariant(false);
        QTest::newRow("trayIconColor") << QByteArray("trayIconColor") << QVariant(1);
    }
    void storedValueIsNotWrittenAgain()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        ConfigSetFixture f(allStored);
        ConfigSetManager &m = f.start();
        QVERIFY(f.fakeAutoStart.calls.isEmpty()); // a start with "true" stored leaves the entry alone
        QCOMPARE(f.fakeAutoStart.refreshes, 1);   // but lets an installed program take it over
        // Looks the signal up through the property, because the names do not follow one pattern:
        // startUpAuto notifies with isStartUpAuto.
        const QMetaProperty meta = m.metaObject()->property(m.metaObject()->indexOfProperty(property));
        QCOMPARE(m.property(property), value);
        const QByteArray before = fileBytes(f.userFile());
        // The spies start after the manager, so writes made during the start do not count.
        QSignalSpy changed(&f.engine, &ConfigEngine::configChanged);
        QSignalSpy notified(&m, meta.notifySignal());

        // True means that the property exists and accepted the value, so a misspelt name in the
        // table cannot pass as "nothing changed".
        QVERIFY(m.setProperty(property, value));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(notified.count(), 0);
        // Compares bytes, so even a save with equal content but another layout would show.
        QCOMPARE(fileBytes(f.userFile()), before);
        QVERIFY(f.fakeAutoStart.calls.isEmpty());
        QCOMPARE(f.notificationsEnabled, 0);
    }

    void popupStylesStayOpposite_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QString>("orvaneBefore");
        QTest::addColumn<QString>("windowsBefore");
        // Expected calls to enableNotifications: one when the desktop style goes from off to on,
        // none when it is switched off or was already on.
        QTest::addColumn<int>("notifications");
        QTest::newRow("own pop-up on") << QByteArray("orvanePopup") << true << "false"
                                       << "true" << 0;
        QTest::newRow("own pop-up off") << QByteArray("orvanePopup") << false << "true"
                                        << "false" << 1;
        QTest::newRow("desktop notification on") << QByteArray("windowsPopup") << true << "true"
                                                 << "false" << 1;
        QTest::newRow("desktop notification off") << QByteArray("windowsPopup") << false << "false"
                                                  << "true" << 0;
        // Both "true" by hand: the start keeps them, the first setter reconciles.
        QTest::newRow("both on, own pop-up off") << QByteArray("orvanePopup") << false << "true"
                                                 << "true" << 0;
    }
    void popupStylesStayOpposite()
    {
        QFETCH(QByteArray, property);
        QFETCH(bool, value);
        QFETCH(QString, orvaneBefore);
        QFETCH(QString, windowsBefore);
        QFETCH(int, notifications);
        QJsonObject stored = allStored;
        stored["OrvanePopup"] = orvaneBefore;
        stored["WindowsPopup"] = windowsBefore;
        ConfigSetFixture f(stored);
        ConfigSetManager &m = f.start();
        // Shows that the start leaves the pair as stored, even when both are "true".
        QCOMPARE(f.storedObject().value("OrvanePopup").toString(), orvaneBefore);
        QCOMPARE(f.storedObject().value("WindowsPopup").toString(), windowsBefore);
        QSignalSpy orvane(&m, &ConfigSetManager::orvanePopupChanged);
        QSignalSpy windows(&m, &ConfigSetManager::windowsPopupChanged);

        m.setProperty(property, value);
        // Reduces both properties to one question, whether the own pop-up is on afterwards.
        // windowsPopup = true gives false here, and the desktop style is the opposite.
        const bool orvaneAfter = property == "orvanePopup" ? value : !value;
        QCOMPARE(f.storedObject().value("OrvanePopup").toString(),
                 orvaneAfter ? QString("true") : QString("false"));
        QCOMPARE(f.storedObject().value("WindowsPopup").toString(),
                 orvaneAfter ? QString("false") : QString("true"));
        // A signal is due only for the side that really changed. With both "true" and the own
        // pop-up switched off, orvanePopup signals once and windowsPopup not at all.
        QCOMPARE(orvane.count(), orvaneBefore == (orvaneAfter ? "true" : "false") ? 0 : 1);
        QCOMPARE(windows.count(), windowsBefore == (orvaneAfter ? "false" : "true") ? 0 : 1);
        QCOMPARE(f.notificationsEnabled, notifications);
    }

    void trayColourFallsBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("colour");
        QTest::newRow("black") << "1" << 1;
        QTest::newRow("white") << "0" << 0;
        // A number outside 0 and 1 falls back just like text that is no number.
        QTest::newRow("unknown") << "2" << 0;
        QTest::newRow("not a number") << "black" << 0;
    }
    void trayColourFallsBack()
    {
        QFETCH(QString, stored);
        QFETCH(int, colour);
        QJsonObject values = allStored;
        values["TrayIconColor"] = stored;
        ConfigSetFixture f(values);
        ConfigSetManager &m = f.start();
        QCOMPARE(m.trayIconColor(), colour);
        // The fallback affects only what is returned; the odd stored text is not corrected.
        QCOMPARE(f.storedObject().value("TrayIconColor").toString(), stored);
    }

    void trayColourFallbackFollowsSetter()
    {
        ConfigSetFixture f(allStored);
        ConfigSetManager &m = f.start();
        // allStored already holds 1, so going to 0 first makes the next call a real change.
        m.setTrayIconColor(0);
        m.setTrayIconColor(1);
        // Puts an invalid value in behind the manager. The answer is 1, the last colour set, and
        // not the 0 that a start with an invalid value gives.
        f.engine.setValue("TrayIconColor", "7");
        QCOMPARE(m.trayIconColor(), 1);
    }

    void switchingAdsOffRecordsVersion()
    {
        ConfigSetFixture f(allStored);
        ConfigSetManager &m = f.start();
        QSignalSpy changed(&f.engine, &ConfigEngine::configChanged);
        QSignalSpy display(&m, &ConfigSetManager::homepageAdDisplayChanged);
        m.writeHomepageAdDisplay(false);
        // The repeat is intended: writing "off" again saves both keys again, giving four engine
        // changes, but the display signal fires only once because the property did not change.
        m.writeHomepageAdDisplay(false);
        QCOMPARE(keysOf(changed), (QStringList{"HomepageAdDisplay", "PreviousRecordedVersion",
                                               "HomepageAdDisplay", "PreviousRecordedVersion"}));
        QCOMPARE(display.count(), 1);
        QVERIFY(!m.homepageAdDisplay());
        QCOMPARE(f.storedObject().value("HomepageAdDisplay").toString(), QString("false"));
        // The version is stored together with the choice, after HomepageAdDisplay in the order
        // checked above.
        QCOMPARE(f.storedObject().value("PreviousRecordedVersion").toString(), QString("1.0.2"));
    }

    void adsStoredOffStayOff()
    {
        QJsonObject values = allStored;
        values["HomepageAdDisplay"] = "false";
        // A start must not put the default "true" over a stored "false".
        ConfigSetFixture f(values);
        QVERIFY(!f.start().homepageAdDisplay());
        QCOMPARE(f.storedObject().value("HomepageAdDisplay").toString(), QString("false"));
    }

    void editionTexts()
    {
        ConfigSetFixture f(allStored);
        ConfigSetManager &m = f.start();
        QVERIFY(!m.about()->showContactUs());
        QVERIFY(m.about()->trayIconColorShow());
        QVERIFY(!m.about()->netBarSeries());
        QCOMPARE(m.about()->translateText(),
                 QString("These translations were just completed by the Tolvo community."));
        // The typographic apostrophe is part of the expected text; a plain one would not compare
        // equal.
        QCOMPARE(
            m.about()->contractText(),
            QString(
                "If you have any suggestions or questions about hardware products and driver software, you "
                "can contact us; we will continue to optimize and make tolvo\u2019s user experience more "
                "user-friendly."));
        QCOMPARE(m.about()->copyRightText(), QString("\u00a9 2024 Tolvo"));
        QCOMPARE(m.about()->copyRightUrl(),
                 QString("https://www.qt.io/licensing/open-source-lgpl-obligations"));
        QCOMPARE(m.about()->weChatCode(), QString("qrc:/Image/TitleView/qRcode_tolvo_image.png"));
        // No separate picture is set for the dark theme, so this is empty while the normal one is
        // not.
        QCOMPARE(m.about()->weChatCodeDark(), QString());
    }

    void startUpAutoWritesAndRemovesEntry()
    {
        ConfigSetFixture f;
        // Kept here as well as in the manager, so the test can ask the same object for its entry
        // path.
        auto xdg = std::make_shared<XdgAutoStart>("Orvane Audio", "/opt/Orvane/orvane");
        ConfigSetManager &m = f.start(xdg);
        const QString entry = orvane::test::testHome() + "/.config/autostart/orvane.desktop";
        QCOMPARE(xdg->entryPath(), entry);
        QSignalSpy notified(&m, &ConfigSetManager::isStartUpAuto);

        m.setStartUpAuto(true);
        QVERIFY(m.startUpAuto());
        // Compares the whole file. The program path is quoted in Exec, as a desktop entry needs
        // for paths with spaces.
        QCOMPARE(fileBytes(entry),
                 QByteArray(
                     "[Desktop Entry]\nType=Application\nName=Orvane Audio\nExec=\"/opt/Orvane/orvane\"\n"));
        m.setStartUpAuto(false);
        // Off means that the file is gone, not that it stays with a disabled mark.
        QVERIFY(!QFile::exists(entry));
        QCOMPARE(notified.count(), 2);
    }

    // An autostart entry the desktop folder refuses: the switch stays as the desktop has it, the
    // stored choice with it, and the user reads why.
    void startUpAutoRefused_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("blocker"); // what stands where the entry or its folder should be
        QTest::addColumn<QString>("toast");   // empty: accepted
        const QString onText = "Start automatically at boot could not be switched on: the autostart entry "
                               "cannot be written.";
        const QString offText = "Start automatically at boot could not be switched off: the autostart entry "
                                "cannot be removed.";
        // A regular file named "autostart" stops the folder of that name from being created, so
        // the entry cannot be written.
        QTest::newRow("on, a file where the folder goes") << true << "autostart" << onText;
        // Here "orvane.desktop" is a folder with a file in it: it cannot be opened for writing as
        // a file, nor be removed as one.
        QTest::newRow("on, a folder where the entry goes") << true << "autostart/orvane.desktop/x" << onText;
        QTest::newRow("off, a folder where the entry goes")
            << false << "autostart/orvane.desktop/x" << offText;
        QTest::newRow("on, accepted") << true << ""
                                      << "";
        QTest::newRow("off, accepted") << false << ""
                                       << "";
    }
    void startUpAutoRefused()
    {
        QFETCH(bool, on);
        QFETCH(QString, blocker);
        QFETCH(QString, toast);
        // A config folder for this row alone, so the blockers do not reach other tests.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        if (!blocker.isEmpty()) {
            // For "autostart" the parent is the config folder itself. For the longer path this
            // creates both folders, and the empty file x keeps the inner one from being removed as
            // an empty folder.
            QVERIFY(QDir().mkpath(QFileInfo(config.filePath(blocker)).absolutePath()));
            QFile file(config.filePath(blocker));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Stores the opposite of the wanted state, so the setter has a change to make.
        ConfigSetFixture f(QJsonObject{{"StartUpAuto", on ? "false" : "true"}});
        ConfigSetManager &m =
            f.start(std::make_shared<XdgAutoStart>("Orvane Audio", "/opt/Orvane/orvane", config.path()));
        // Even with a blocker in place, the start reports the stored choice.
        QCOMPARE(m.startUpAuto(), !on);
        QSignalSpy notified(&m, &ConfigSetManager::isStartUpAuto);
        QSignalSpy toasts(&f.prompts, &PromptManager::displayPromptPopup);
        // Announced only after the start, so it stands for the failure inside setStartUpAuto().
        if (!toast.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^XdgAutoStart::apply\\(\\) cannot"));

        m.setStartUpAuto(on);
        const bool accepted = toast.isEmpty();
        QCOMPARE(m.startUpAuto(), accepted ? on : !on);
        // Accepted takes the new value and refused keeps the old one. On and refused compares
        // false with true and gives "false"; off and refused compares false with false and gives
        // "true".
        QCOMPARE(f.storedObject().value("StartUpAuto").toString(),
                 QString(accepted == on ? "true" : "false"));
        // Either way the switch reads the property again: a refused one goes back.
        QCOMPARE(notified.count(), 1);
        QCOMPARE(toasts.count(), accepted ? 0 : 1);
        if (!accepted) {
            // The first two arguments of the prompt are its kind and its text.
            QCOMPARE(toasts.first().at(0).toString(), QString("error"));
            QCOMPARE(toasts.first().at(1).toString(), toast);
        }
    }

    void opensWebLinksOnly_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.example.invalid/page" << true;
        QTest::newRow("http") << "http://www.example.invalid/" << true;
        QTest::newRow("empty (links not published)") << "" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "smb://host/share" << false;
    }
    void opensWebLinksOnly()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        ConfigSetFixture f(allStored);
        ConfigSetManager &m = f.start();
        OpenedUrls desktop;
        // The refused schemes get a handler too, so a link let through by mistake is recorded here
        // and not handed to the real desktop.
        for (const char *scheme : {"http", "https", "file", "javascript", "smb"})
            QDesktopServices::setUrlHandler(scheme, &desktop, "open");
        m.openWebsite(link);
        // Taken back before the comparison, which returns early on failure and would leave
        // handlers pointing at the destroyed `desktop`.
        for (const char *scheme : {"http", "https", "file", "javascript", "smb"})
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(desktop.urls, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    }

    void opensLogFolder_data()
    {
        QTest::addColumn<bool>("logExists");
        QTest::newRow("log folder") << true;
        QTest::newRow("no log yet") << false;
    }
    void opensLogFolder()
    {
        QFETCH(bool, logExists);
        ConfigSetFixture f(allStored);
        ConfigSetManager &m = f.start();
        // The fixture clears the config folder when it is built, so the log folder exists only if
        // this test creates it, and it has to do so after the fixture.
        const QString folder = ConfigEngine::appConfigPath() + "/log";
        if (logExists)
            QDir().mkpath(folder);
        OpenedUrls desktop;
        QDesktopServices::setUrlHandler("file", &desktop, "open");
        m.openLog();
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(desktop.urls, logExists ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>{});
        // The fixture joins title and text with '|'. Exactly one of the two things happens: the
        // folder opens, or the user is told that there is no log.
        QCOMPARE(f.informations, logExists ? QStringList{} : QStringList{"信息|错误日志不存在."});
    }
};

ORVANE_TEST_MAIN(TestConfigSet)
#include "tst_configset.moc"
