/*
 * Checks the firmware update logs that the headset and station managers show, with a local server
 * in place of the real one. Opening a log popup clears the old text, opens the popup and requests
 * a JSON file. Each release in that file then arrives as one appended piece of HTML in the chosen
 * language. The tests cover the requested addresses, the choice of language, a file that is not
 * JSON, and a version check made after a log was fetched. Files must be put on the server before
 * the popup is opened, since opening it starts the request.
 */
#include "core/configengine.h"
#include "core/languagemanager.h"
#include "core/updatemanager.h"
#include "fwupdatetesting.h"
#include "headset/hpsettingsmanager.h"
#include "messagelog.h"
#include "queuedwork.h"
#include "settingsdevicetesting.h"
#include "station/stsettingmanager.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace orvane::test;

namespace
{
// The releases sit in an array under "Package", the shape the log reader is expected to accept.
QByteArray logFile(const QJsonArray &entries)
{
    return QJsonDocument(QJsonObject{{"Package", entries}}).toJson(QJsonDocument::Compact);
}

// Has only English and Chinese texts, so it also serves to test the fallback for other languages.
// The line break in each text separates two bullet points.
const QJsonObject kRelease{
    {"Version", "1.0.3"}, {"Date", "2025-01-02"}, {"DescriptionEn", "a\nb"}, {"DescriptionZh", "甲\n乙"}};
// The English text "a\nb" becomes "• a<br>• b": each line gets its own bullet.
const QString kReleaseText = "<span style=\"font-size: 14px;\">1.0.3（2025-01-02）<br><br></span>"
                             "<span style='color: #9A9EA6 ;'>• a<br>• b<br><br> </span>";
} // namespace

class TestUpdateLog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<UserState> m_user;
    std::unique_ptr<FirmwareServer> m_server;
    std::unique_ptr<LanguageManager> m_language;
    QSharedPointer<BaseDevice> m_device;

    QSharedPointer<BaseDevice> open(const QString &name, int type, int chip, const QString &connect = "wired")
    {
        SettingsDevice d;
        d.name = name;
        d.type = type;
        d.chipType = chip;
        d.connectType = connect;
        m_device = openSettingsDevice(m_dir, d);
        return m_device;
    }

    // Indexes of the languages the language manager offers.
    void chooseLanguage(const QString &name)
    {
        // Languages are found by selecting them one after another and reading the name back, so on
        // a match the wanted language is already the current one.
        for (int i = 0; i < m_language->langModel()->rowCount(); ++i) {
            m_language->setOptLanguageIndex(i);
            if (m_language->optLanguageName() == name)
                return;
        }
        // Ends only this helper. The calling test is marked as failed but goes on running.
        QFAIL("no such language");
    }

private slots:
    void initTestCase() { MessageLog::install(MessageLog::KeepDebugQuiet); }
    void init()
    {
        m_user = std::make_unique<UserState>();
        m_server = std::make_unique<FirmwareServer>();
        QVERIFY(m_server->isListening());
        // Built on the settings held by m_user, so the user state has to exist first and is
        // released last in cleanup().
        m_language = std::make_unique<LanguageManager>(nullptr, &m_user->settings);
    }
    void cleanup()
    {
        m_device.reset();
        m_language.reset();
        m_server.reset();
        m_user.reset();
    }

    void addresses_data();
    void addresses();
    void entriesPerLanguage_data();
    void entriesPerLanguage();
    void brokenLogAppendsNothing();
    void versionChecksWorkAfterALog();
};

void TestUpdateLog::addresses_data()
{
    QTest::addColumn<bool>("station");
    QTest::addColumn<bool>("receiver");
    QTest::addColumn<QString>("pattern");
    // Headset addresses end in a key of 14 digits, while station addresses carry no query at all.
    // The "$" straight after ".json" makes a station request with a query fail.
    QTest::newRow("headset") << false << false
                             << "^/TolvoDriver/Firmware/ZW5/firmware_update_log\\.json\\?key=\\d{14}$";
    QTest::newRow("headset receiver")
        << false << true << "^/TolvoDriver/Firmware/Dongle_Cmedia/dongle_update_log\\.json\\?key=\\d{14}$";
    // The pattern is matched against the raw path, so the space in the device name appears as %20.
    QTest::newRow("station") << true << false
                             << "^/TolvoDriver/Firmware/NQF4%20PLUS/firmware_update_log\\.json$";
    QTest::newRow("station receiver")
        << true << true << "^/TolvoDriver/Firmware/Dongle_NordicL/dongle_update_log\\.json$";
}

void TestUpdateLog::addresses()
{
    QFETCH(bool, station);
    QFETCH(bool, receiver);
    QSignalSpy requests(&m_server->services(), &FakeServices::requestReceived);
    QStringList order;
    // Owns whichever manager the row needs through their common base. The logs pointer is taken
    // from that manager and is used only while it lives.
    std::unique_ptr<QObject> manager;
    FirmwareUpdateLogs *logs = nullptr;
    if (station) {
        QVERIFY(open("NQF4 PLUS", 5, 6));
        auto *m = new STSettingManager(&m_user->settings, &m_user->login, nullptr, m_device.data(), nullptr,
                                       m_language.get());
        manager.reset(m);
        logs = m->updateLogs();
    } else {
        QVERIFY(open("ZW5", 3, 16, "wireless"));
        auto *m =
            new HpSettingsManager(&m_user->settings, nullptr, m_device.data(), m_language.get(), nullptr);
        manager.reset(m);
        logs = m->updateLogs();
    }
    connect(logs, &FirmwareUpdateLogs::firmwareUpdateLogCleared, this, [&] { order << "cleared"; });
    connect(logs, &FirmwareUpdateLogs::firmwareUpdateLogPopupOpened, this, [&] { order << "opened"; });
    connect(logs, &FirmwareUpdateLogs::dongleUpdateLogCleared, this, [&] { order << "cleared"; });
    connect(logs, &FirmwareUpdateLogs::dongleUpdateLogPopupOpened, this, [&] { order << "opened"; });
    receiver ? logs->openDongleUpdateLogPopup() : logs->openFirmwareUpdateLogPopup();
    // Compared before the event loop runs again, so both signals must be sent during the call
    // itself. The popup therefore opens without waiting for the server's answer.
    QCOMPARE(order, (QStringList{"cleared", "opened"}));
    // No log file was put on the server. The request alone is enough here, whatever the answer.
    QVERIFY(requests.wait());
    const QString path = m_server->services().requests().first().rawPath;
    const QString query = m_server->services().requests().first().query;
    QFETCH(QString, pattern);
    // A question mark is added only if there is a query, so an address without one is matched
    // exactly as it was asked.
    const QString asked = query.isEmpty() ? path : path + "?" + query;
    QVERIFY2(QRegularExpression(pattern).match(asked).hasMatch(), qPrintable(asked));
}

void TestUpdateLog::entriesPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<QStringList>("texts");
    // Each text is just its language's code, so the output shows which description was picked.
    const QJsonObject japanese{{"Version", "2.0"},
                               {"Date", "2025-03-04"},
                               {"DescriptionEn", "en"},
                               {"DescriptionZh", "zh"},
                               {"DescriptionJa", "ja"}};
    const QString japaneseText = "<span style=\"font-size: 14px;\">2.0（2025-03-04）<br><br></span>"
                                 "<span style='color: #9A9EA6 ;'>• %1<br><br> </span>";
    QTest::newRow("English") << "English(United States)" << QJsonArray{kRelease} << QStringList{kReleaseText};
    // This release has no "DescriptionJa", so the English text is expected in its place.
    QTest::newRow("Japanese without a Japanese text: English")
        << "日本語" << QJsonArray{kRelease} << QStringList{kReleaseText};
    QTest::newRow("Japanese") << "日本語" << QJsonArray{japanese} << QStringList{japaneseText.arg("ja")};
    QTest::newRow("Simplified Chinese")
        << "中文(简体)" << QJsonArray{japanese} << QStringList{japaneseText.arg("zh")};
    QTest::newRow("Korean: English") << "한국어" << QJsonArray{japanese}
                                     << QStringList{japaneseText.arg("en")};
    // The first and last releases are identical, and both must appear: entries are neither merged
    // nor sorted.
    QTest::newRow("three releases in file order")
        << "English(United States)" << QJsonArray{japanese, kRelease, japanese}
        << QStringList{japaneseText.arg("en"), kReleaseText, japaneseText.arg("en")};
}

void TestUpdateLog::entriesPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QJsonArray, entries);
    // The language is set before the manager is created and the log opened, so the entries are
    // built in it from the start.
    chooseLanguage(language);
    QVERIFY(open("ZW5", 3, 6));
    QVERIFY(m_server->put("ZW5", "firmware_update_log.json", logFile(entries)));
    HpSettingsManager m(&m_user->settings, nullptr, m_device.data(), m_language.get(), nullptr);
    QSignalSpy appended(m.updateLogs(), &FirmwareUpdateLogs::firmwareUpdateLogAppended);
    m.updateLogs()->openFirmwareUpdateLogPopup();
    QFETCH(QStringList, texts);
    // Entries arrive after the download, so this keeps the event loop running until there is one
    // signal for each expected text. Order and content are compared afterwards.
    QTRY_COMPARE(appended.count(), texts.size());
    QStringList got;
    for (const QList<QVariant> &a : appended)
        got.append(a.at(0).toString());
    QCOMPARE(got, texts);
}

void TestUpdateLog::brokenLogAppendsNothing()
{
    QVERIFY(open("NQF4 PLUS", 5, 6));
    QVERIFY(m_server->put("NQF4 PLUS", "firmware_update_log.json", "<html>not json</html>"));
    STSettingManager m(&m_user->settings, &m_user->login, nullptr, m_device.data(), nullptr,
                       m_language.get());
    QSignalSpy appended(m.updateLogs(), &FirmwareUpdateLogs::firmwareUpdateLogAppended);
    QSignalSpy requests(&m_server->services(), &FakeServices::requestReceived);
    // Nothing being appended proves something only once the download is over, so the test waits
    // for this signal before it counts.
    QSignalSpy fetched(m.firmwareEngine()->updater(), &UpdateManager::downloadFinished);
    m.updateLogs()->openFirmwareUpdateLogPopup();
    QVERIFY(fetched.wait());
    QCOMPARE(requests.count(), 1);
    // Handling that was queued when the download finished runs here. Without this step the count
    // of 0 could merely mean it was checked too early.
    orvane::test::deliverQueued();
    QCOMPARE(appended.count(), 0);
}

// A log fetch leaves the version handlers off until the page loads again.
void TestUpdateLog::versionChecksWorkAfterALog()
{
    QVERIFY(open("ZW5", 3, 6));
    QVERIFY(m_server->put("ZW5", "firmware_update_log.json", logFile({kRelease})));
    // The published version equals the current one set below, 1.0.0, so the check should report
    // that the firmware is up to date.
    QVERIFY(
        m_server->publish("ZW5", {QJsonObject{{"FirmwareVersion", "1.0.0"}, {"FirmwareURL", "app.zip"}}}));
    HpSettingsManager m(&m_user->settings, nullptr, m_device.data(), m_language.get(), nullptr);
    m.onHpSetInfo({{"CurFWVersion", "1.0.0"}});
    QSignalSpy appended(m.updateLogs(), &FirmwareUpdateLogs::firmwareUpdateLogAppended);
    m.updateLogs()->openFirmwareUpdateLogPopup();
    // The log must have arrived completely before the version check begins, otherwise the two
    // fetches would overlap.
    QTRY_COMPARE(appended.count(), 1);
    QSignalSpy last(&m, &HpSettingsManager::lastFwVersionTip);
    // The page load has to come before the version request, as it puts the version handlers back
    // on.
    m.loadInfo(43);
    m.getRemoteFWVersion();
    QVERIFY(last.wait());
    // The answer to the version check must not be taken for a log: the count stays at the one
    // entry from before.
    QCOMPARE(appended.count(), 1);
}

ORVANE_TEST_MAIN(TestUpdateLog)
#include "tst_updatelog.moc"
