/*
 * Exercises what a converter inherits from ConfigManager, through subclasses that add next to
 * nothing. The tests put profile files on disk themselves, drive the converter, then compare its
 * loaded profile, the sync flag and the files. The converters share one DeviceConfigEngine that
 * lives on between tests, so a test that needs a current profile opens it with createDeviceConfig
 * first.
 */
#include "config/configmanager.h"
#include "core/deviceconfigengine.h"
#include "testhome.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>

namespace
{

// The smallest converter: the base's own operations are under test.
class PlainConverter : public ConfigManager
{
public:
    using ConfigManager::ConfigManager;
    void saveConfigValue(const QString &, const QVariantMap &) override {}
    QVariantMap currentConfig(const QString &) override { return {}; }
    QVariantMap loadConfig(const QString &) override { return {}; }
};

// A converter whose one-setting read lists the keys of the current profile file.
class KeyListingConverter : public PlainConverter
{
public:
    using PlainConverter::PlainConverter;
    // The lambda sets "keys" even for an empty object. A result without "keys" therefore means its
    // answer was not used, which is how the tests recognise a file that held no object.
    QVariantMap currentConfig(const QString &) override
    {
        return readCurrentProfile([](const QJsonObject &profile) {
            return QVariantMap{{"keys", QStringList(profile.keys())}};
        });
    }
};

// Spells out the folder layout instead of asking the engine, so a change in where profiles are
// stored fails the tests.
QString profilePath(const QString &device, const QString &profile)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/configs/" + device + "/" +
           profile + ".json";
}

bool writeAll(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

class TestConfigManager : public QObject
{
    Q_OBJECT

    DeviceConfigEngine m_profiles;

private slots:
    void createDeviceConfigLoadsTheStoredProfile_data();
    void createDeviceConfigLoadsTheStoredProfile();
    void forwardsReachTheProfileFiles();
    void exportRequestCarriesTheFileName();
    void currentProfileIsReadAfresh_data();
    void currentProfileIsReadAfresh();
    void isKeyMissingTellsAbsentFromNull_data();
    void isKeyMissingTellsAbsentFromNull();
};

void TestConfigManager::createDeviceConfigLoadsTheStoredProfile_data()
{
    QTest::addColumn<QByteArray>("stored"); // empty: no file
    QTest::addColumn<QString>("profileKeys");
    QTest::addColumn<bool>("syncPending");
    QTest::newRow("no file yet") << QByteArray() << "" << false;
    // A file found on opening leaves a sync pending whatever it holds: the next two rows expect
    // true although no keys could be loaded from them.
    QTest::newRow("stored profile") << QByteArray("{\"dpi\": 1, \"sleepTime\": 3}") << "dpi,sleepTime"
                                    << true;
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "" << true;
    QTest::newRow("unreadable") << QByteArray("{\"dpi\"") << "" << true;
}

void TestConfigManager::createDeviceConfigLoadsTheStoredProfile()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, profileKeys);
    QFETCH(bool, syncPending);
    // The row's tag gives each row a folder of its own, such as "Mouse stored profile". With a
    // shared name, "no file yet" could meet a file left by another row.
    const QString device = QStringLiteral("Mouse ") + QTest::currentDataTag();
    if (!stored.isEmpty())
        QVERIFY(writeAll(profilePath(device, "Default"), stored));

    PlainConverter converter(m_profiles, device, 11);
    converter.createDeviceConfig("Default");

    QCOMPARE(converter.profile().keys().join(","), profileKeys);
    QCOMPARE(converter.syncPending(), syncPending);
    // In the "no file yet" row nothing was written beforehand, so createDeviceConfig must have
    // made this file.
    QVERIFY(QFileInfo::exists(profilePath(device, "Default")));

    // A second profile replaces what was loaded.
    QVERIFY(writeAll(profilePath(device, "Other"), "{\"returnRate\": 3}"));
    converter.createDeviceConfig("Other");
    QCOMPARE(converter.profile().keys(), QStringList{"returnRate"});
}

void TestConfigManager::forwardsReachTheProfileFiles()
{
    PlainConverter converter(m_profiles, "Y45", 8);
    converter.createDeviceConfig("Default");
    converter.setSyncPending(true);
    QCOMPARE(converter.syncPending(), true);
    QCOMPARE(m_profiles.syncPending(), true);
    converter.setSyncPending(false);
    QCOMPARE(m_profiles.syncPending(), false);

    // Takes no name: it removes the profile opened above. Default is then made again, so that the
    // next deletion has a neighbour it must spare.
    converter.deleteDeviceConfig();
    QVERIFY(!QFileInfo::exists(profilePath("Y45", "Default")));

    converter.createDeviceConfig("Default");
    QVERIFY(writeAll(profilePath("Y45", "Second"), "{}"));
    // Second was written straight to disk and not opened, so deleting by name has to work for a
    // profile that is not current.
    converter.deleteConfig("Y45", "Second");
    QVERIFY(!QFileInfo::exists(profilePath("Y45", "Second")));
    QVERIFY(QFileInfo::exists(profilePath("Y45", "Default")));

    QVERIFY(converter.clearDeviceConfigDir());
    QVERIFY(!QFileInfo::exists(QFileInfo(profilePath("Y45", "Default")).absolutePath()));
    QVERIFY(converter.clearDeviceConfigDir()); // already gone
}

void TestConfigManager::exportRequestCarriesTheFileName()
{
    PlainConverter converter(m_profiles, "Y45", 8);
    // The count is read without running an event loop, so the signal has to come from within the
    // call.
    QSignalSpy requested(&converter, &ConfigManager::requestDeviceData);
    converter.requestReadDeviceData("cloud one");
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("cloud one"));
}

void TestConfigManager::currentProfileIsReadAfresh_data()
{
    QTest::addColumn<QByteArray>("onDisk"); // written after the profile was opened
    QTest::addColumn<QVariantMap>("expected");
    // returnRate comes first on disk but second here, because QJsonObject keeps its keys sorted.
    QTest::newRow("changed on disk") << QByteArray("{\"returnRate\": 3, \"dpi\": {}}")
                                     << QVariantMap{{"keys", QStringList{"dpi", "returnRate"}}};
    QTest::newRow("not an object") << QByteArray("[1]") << QVariantMap();
    QTest::newRow("unreadable") << QByteArray("{\"dpi\"") << QVariantMap();
}

void TestConfigManager::currentProfileIsReadAfresh()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(QVariantMap, expected);
    QVERIFY(writeAll(profilePath("Q3", "Default"), "{\"sleepTime\": 1}"));
    KeyListingConverter converter(m_profiles, "Q3", 8);
    converter.createDeviceConfig("Default");
    QVERIFY(writeAll(profilePath("Q3", "Default"), onDisk));

    QCOMPARE(converter.currentConfig("any"), expected);
    // The fresh read leaves the loaded profile alone: sleepTime is still there although the file
    // was replaced.
    QCOMPARE(converter.profile().keys(), QStringList{"sleepTime"});
}

void TestConfigManager::isKeyMissingTellsAbsentFromNull_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("missing");
    QTest::newRow("absent") << QByteArray("{\"other\": 1}") << true;
    // A key with a null value counts as present, so the check cannot simply test the value for
    // null.
    QTest::newRow("null") << QByteArray("{\"key\": null}") << false;
    QTest::newRow("empty array") << QByteArray("{\"key\": []}") << false;
    QTest::newRow("false") << QByteArray("{\"key\": false}") << false;
}

void TestConfigManager::isKeyMissingTellsAbsentFromNull()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, missing);
    QCOMPARE(isKeyMissing(QJsonDocument::fromJson(object).object(), "key"), missing);
}

ORVANE_TEST_MAIN(TestConfigManager)
#include "tst_configmanager.moc"
