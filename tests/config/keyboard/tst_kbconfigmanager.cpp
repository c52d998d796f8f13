/*
 * Tests the ways KbConfigManager moves settings: device data into an upload copy, single values
 * into the stored profile, and a profile file into the map written to the device. Most cases are
 * rows of JSON fixtures, with expected and actual results compared in compact form. The upload
 * copy has its own path, so an export must leave the current profile untouched, while recording
 * must change both the file and the loaded profile.
 */
#include "config/kbconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "profilecases.h"
#include "testhome.h"

#include <QSignalSpy>

using namespace profilecases;

namespace
{
const QString device = QStringLiteral("Test K1");
constexpr int chip = 8;
} // namespace

class TestKbConfigManager : public QObject
{
    Q_OBJECT

private slots:
    void exportBuildsTheUploadCopy_data() { addRows("export-cases.json"); }
    void exportBuildsTheUploadCopy();
    void exportLeavesTheStoredProfileAlone();
    void exportThatCannotBeWrittenIsNotAnnounced();

    void recordingChangesTheStoredProfile_data() { addRows("record-cases.json"); }
    void recordingChangesTheStoredProfile();

    void profileBecomesTheWriteMap_data() { addRows("writemap-cases.json"); }
    void profileBecomesTheWriteMap();
    void writeMapOfTheCurrentProfile();

private:
    DeviceConfigEngine m_store;
    int m_profiles = 0;
};

void TestKbConfigManager::exportBuildsTheUploadCopy()
{
    QFETCH(QJsonObject, fixture);
    KbConfigManager converter(m_store, device, chip);
    QSignalSpy saved(&converter, &ConfigManager::cloudConfigSaved);

    converter.onDeviceData(fixture.value("exportMap").toObject().toVariantMap(), "cloud");

    QCOMPARE(saved.count(), 1);
    QCOMPARE(compact(readJson(uploadPath(device, "cloud"))), compact(fixture.value("upload").toObject()));
}

void TestKbConfigManager::exportLeavesTheStoredProfileAlone()
{
    const QString stored = profilePath(device, "Game");
    QVERIFY(writeFile(stored, "{\"sleepTime\": 3}"));
    KbConfigManager converter(m_store, device, chip);
    converter.createDeviceConfig("Game");
    // Taken after createDeviceConfig, so that the comparison below covers the export alone and not
    // anything that opening may do to the file.
    const QByteArray before = readFile(stored);

    // The device's value sits inside "DataMap" and comes out as a plain "sleepTime": 9 in the
    // upload. The stored profile has 3, so a value leaking from one into the other would show.
    converter.onDeviceData({{"deviceName", device},
                            {"chipType", chip},
                            {"sleepTime", QVariantMap{{"DataMap", QVariantMap{{"SleepTime", 9}}}}}},
                           QString());

    // An empty file name stands for the device's name.
    QCOMPARE(compact(readJson(uploadPath(device, device))),
             compact(QJsonObject{{"deviceName", device}, {"chipType", chip}, {"sleepTime", 9}}));
    QCOMPARE(readFile(stored), before);
    QCOMPARE(compact(converter.profile()), compact(QJsonObject{{"sleepTime", 3}}));
    // The store must still point at the profile, not at the upload copy just written.
    QCOMPARE(m_store.currentConfigPath(), stored);
}

void TestKbConfigManager::exportThatCannotBeWrittenIsNotAnnounced()
{
    // A file where the device's upload folder belongs.
    const QString blocked = QStringLiteral("Blocked K1");
    // A plain file and a folder cannot share a name, so the upload folder cannot be created and
    // the write has to fail.
    QVERIFY(writeFile(configLocation() + "/temp/" + blocked, "x"));
    KbConfigManager converter(m_store, blocked, chip);
    QSignalSpy saved(&converter, &ConfigManager::cloudConfigSaved);

    converter.onDeviceData({{"deviceName", blocked}}, "cloud");

    QCOMPARE(saved.count(), 0);
}

void TestKbConfigManager::recordingChangesTheStoredProfile()
{
    QFETCH(QJsonObject, fixture);
    const QString profile = QStringLiteral("record %1").arg(++m_profiles);
    const QString path = profilePath(device, profile);
    const QJsonObject stored = fixture.value("stored").toObject();
    QVERIFY(writeJson(path, stored));
    // Taken before the profile is opened, so where a fixture expects no change, opening it must
    // not rewrite the file either.
    const QByteArray before = readFile(path);
    KbConfigManager converter(m_store, device, chip);
    converter.createDeviceConfig(profile);

    // The calls run in order on one converter, so a later one works on what the earlier ones
    // recorded.
    for (const QJsonValue &call : fixture.value("calls").toArray())
        converter.saveConfigValue(call[0].toString(), call[1].toObject().toVariantMap());

    // A null "profile" in the fixture means the calls must change nothing, on disk or in memory. A
    // fixture without that key would not count as null and would go on to the comparison below.
    if (fixture.value("profile").isNull()) {
        QCOMPARE(readFile(path), before);
        QCOMPARE(compact(converter.profile()), compact(stored));
        return;
    }
    QJsonObject expected = fixture.value("profile").toObject();
    // Recording also stamps the device name and chip type into the profile. They are added here,
    // so the fixtures need not repeat them.
    expected.insert("deviceName", device);
    expected.insert("chipType", chip);
    QCOMPARE(compact(readJson(path)), compact(expected));
    QCOMPARE(compact(converter.profile()), compact(expected));
}

void TestKbConfigManager::profileBecomesTheWriteMap()
{
    QFETCH(QJsonObject, fixture);
    // A downloaded profile, beside the current one.
    const QString downloaded =
        configLocation() + QStringLiteral("/downloads/profile %1.json").arg(++m_profiles);
    QVERIFY(writeJson(downloaded, fixture.value("profile").toObject()));
    KbConfigManager converter(m_store, device, chip);

    const QVariantMap map = converter.loadConfig(downloaded);

    QCOMPARE(compact(map), compact(fixture.value("writeMap").toObject()));
}

void TestKbConfigManager::writeMapOfTheCurrentProfile()
{
    const QString path = profilePath(device, "Current");
    QVERIFY(writeFile(path, "{\"sleepTime\": 3, \"curLightModel\": 5}"));
    KbConfigManager converter(m_store, device, chip);
    converter.createDeviceConfig("Current");
    // Without a path, loadConfig reads the current profile, and "sleepTime" in the file becomes
    // "SleepTime" in the map.
    QCOMPARE(converter.loadConfig(QString()), (QVariantMap{{"SleepTime", 3}, {"CurLightModel", 5}}));

    // Read afresh: what is in the file now counts.
    QVERIFY(writeFile(path, "[1, 2]"));
    QCOMPARE(converter.loadConfig(QString()), QVariantMap());
    QVERIFY(writeFile(path, "{\"sleepTime\""));
    QCOMPARE(converter.loadConfig(QString()), QVariantMap());
    QCOMPARE(converter.loadConfig(configLocation() + "/no such profile.json"), QVariantMap());
}

ORVANE_TEST_MAIN(TestKbConfigManager)
#include "tst_kbconfigmanager.moc"
