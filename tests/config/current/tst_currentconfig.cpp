/*
 * Checks the map currentConfig returns for one key, with keyboard and mouse converters. Each
 * fixture's profile is written to disk and opened with createDeviceConfig before the key is asked
 * for. A second test changes the file under an open keyboard converter and expects the answer to
 * follow the disk.
 */
#include "config/kbconfigmanager.h"
#include "config/msconfigmanager.h"
#include "core/deviceconfigengine.h"

#include "profilecases.h"
#include "testhome.h"
#include <memory>

using namespace profilecases;

class TestCurrentConfig : public QObject
{
    Q_OBJECT

private slots:
    void oneKeyAsDeviceEntries_data() { addRows("current-cases.json"); }
    void oneKeyAsDeviceEntries();
    void keyboardReadsTheFileAfresh();

private:
    DeviceConfigEngine m_store;
    int m_profiles = 0;
};

void TestCurrentConfig::oneKeyAsDeviceEntries()
{
    QFETCH(QJsonObject, fixture);
    const QJsonObject profile = fixture.value("profile").toObject();
    const QString key = fixture.value("key").toString();
    const bool keyboard = fixture.value("family").toString() == "keyboard";
    const QString device = keyboard ? QStringLiteral("Test K1") : QStringLiteral("Test M1");
    // Numbered names ("current 1", "current 2") keep a row from opening the profile of an earlier
    // one.
    const QString name = QStringLiteral("current %1").arg(++m_profiles);
    QVERIFY(writeJson(profilePath(device, name), profile));
    std::unique_ptr<ConfigManager> converter;
    if (keyboard)
        converter = std::make_unique<KbConfigManager>(m_store, device, 8);
    else
        converter = std::make_unique<MsConfigManager>(m_store, device, 0);
    converter->createDeviceConfig(name);
    const QVariantMap map = converter->currentConfig(key);
    QCOMPARE(compact(map), compact(fixture.value("map").toObject()));
}

void TestCurrentConfig::keyboardReadsTheFileAfresh()
{
    const QString path = profilePath("Test K1", "Afresh");
    QVERIFY(writeFile(path, "{\"sleepTime\": 3}"));
    KbConfigManager converter(m_store, "Test K1", 8);
    converter.createDeviceConfig("Afresh");
    QVERIFY(writeFile(path, "{\"sleepTime\": 4}"));
    // 3 was loaded on opening, so 4 can only come from a new read. The array and the removed file
    // below give an empty map, not the last good value.
    QCOMPARE(converter.currentConfig("sleepTime"), (QVariantMap{{"SleepTime", 4}}));
    QVERIFY(writeFile(path, "[{\"sleepTime\": 4}]"));
    QCOMPARE(converter.currentConfig("sleepTime"), QVariantMap());
    QVERIFY(QFile::remove(path));
    QCOMPARE(converter.currentConfig("sleepTime"), QVariantMap());
}

ORVANE_TEST_MAIN(TestCurrentConfig)
#include "tst_currentconfig.moc"
