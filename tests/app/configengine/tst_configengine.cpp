#include "core/configengine.h"
#include "testhome.h"

#include <QJsonArray>
#include <QJsonObject>

namespace
{
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QMap<QString, QString> paths()
{
    return {{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")},
            {QStringLiteral("AppVersion"), QStringLiteral("1.0.2")}};
}
} // namespace

class TestConfigEngine : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void firstStartCreatesEmptyObject();
    void value_data();
    void value();
    void equalWritesBothWriteAndSignal();
    void handEditAfterFirstWriteIsOverwritten();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void damagedFileFoundByReadIsSetAside();
    void readJson();

private:
    QString configDir() const { return ConfigEngine::appConfigPath() + QStringLiteral("/configs"); }
    QString userFile() const { return configDir() + QStringLiteral("/config.json"); }
    QStringList asideFiles() const
    {
        return QDir(configDir()).entryList({QStringLiteral("config.json.corrupt-*")}, QDir::Files);
    }
};

void TestConfigEngine::init()
{
    QDir(configDir()).removeRecursively();
}

void TestConfigEngine::firstStartCreatesEmptyObject()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    QCOMPARE(store.userConfigFilePath(), userFile());
    QCOMPARE(readFile(userFile()), QByteArray("{}"));
    QCOMPARE(store.appPath("AppVersion"), QStringLiteral("1.0.2"));
    QCOMPARE(store.appPath("AppLanguagePath"), QString());
}

void TestConfigEngine::value_data()
{
    QTest::addColumn<QByteArray>("userContent");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("useDefault");
    QTest::addColumn<QJsonValue>("expected");
    QTest::addColumn<QByteArray>("fileAfter"); // empty: the file is not written
    QTest::addColumn<int>("changes");

    const QJsonValue undefined(QJsonValue::Undefined);
    QTest::newRow("default copied into the user file")
        << QByteArray("{}") << "Theme" << true << QJsonValue("dark") << indented({{"Theme", "dark"}}) << 1;
    QTest::newRow("copied default keeps its type")
        << QByteArray(R"({"Theme":"light"})") << "Volume" << true << QJsonValue(7)
        << indented({{"Theme", "light"}, {"Volume", 7}}) << 1;
    QTest::newRow("user file only") << QByteArray("{}") << "Theme" << false << undefined << QByteArray() << 0;
    QTest::newRow("in neither file") << QByteArray("{}") << "Missing" << true << undefined << QByteArray()
                                     << 0;
    QTest::newRow("stored null is not replaced") << QByteArray(R"({"Theme":null})") << "Theme" << true
                                                 << QJsonValue(QJsonValue::Null) << QByteArray() << 0;
    QTest::newRow("user value wins") << QByteArray(R"({"Theme":"light"})") << "Theme" << true
                                     << QJsonValue("light") << QByteArray() << 0;
}

void TestConfigEngine::value()
{
    QFETCH(QByteArray, userContent);
    QFETCH(QString, key);
    QFETCH(bool, useDefault);
    QFETCH(QJsonValue, expected);
    QFETCH(QByteArray, fileAfter);
    QFETCH(int, changes);

    writeFile(userFile(), userContent);
    ConfigEngine store;
    store.setAppPaths(paths());
    QSignalSpy spy(&store, &ConfigEngine::configChanged);

    QCOMPARE(store.value(key, useDefault), expected);
    QCOMPARE(spy.count(), changes);
    if (changes)
        QCOMPARE(spy.first().first().toString(), key);
    QCOMPARE(readFile(userFile()), fileAfter.isEmpty() ? userContent : fileAfter);
}

void TestConfigEngine::equalWritesBothWriteAndSignal()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    QSignalSpy spy(&store, &ConfigEngine::configChanged);

    store.setValue("Theme", "light");
    QVERIFY(QFile::remove(userFile()));
    store.setValue("Theme", "light");

    QCOMPARE(spy.count(), 2);
    QCOMPARE(readFile(userFile()), indented({{"Theme", "light"}}));
}

void TestConfigEngine::handEditAfterFirstWriteIsOverwritten()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    store.setValue("Theme", "light");
    writeFile(userFile(), R"({"Theme":"light","ByHand":"yes"})");

    QCOMPARE(store.value("ByHand", false), QJsonValue(QJsonValue::Undefined));
    store.setValue("Volume", 3);
    QCOMPARE(readFile(userFile()), indented({{"Theme", "light"}, {"Volume", 3}}));
}

void TestConfigEngine::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("truncated") << QByteArray(R"({"SkinMode":)");
    QTest::newRow("not JSON") << QByteArray("\xff\xfe garbage");
}

void TestConfigEngine::damagedFileIsSetAside()
{
    QFETCH(QByteArray, content);
    writeFile(userFile(), content);
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QRegularExpression::escape(userFile()) + ".*moved to " +
                                            QRegularExpression::escape(userFile()) + "\\.corrupt-\\d{14}$"));

    ConfigEngine store;
    store.setAppPaths(paths());

    QCOMPARE(readFile(userFile()), QByteArray("{}"));
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(configDir() + '/' + aside.first()), content);
}

void TestConfigEngine::damagedFileFoundByReadIsSetAside()
{
    ConfigEngine store;
    store.setAppPaths(paths());
    writeFile(userFile(), "[1, 2");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("moved to .*config\\.json\\.corrupt-"));

    QCOMPARE(store.value("Theme", true), QJsonValue("dark"));

    QCOMPARE(readFile(userFile()), indented({{"Theme", "dark"}}));
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(configDir() + '/' + aside.first()), QByteArray("[1, 2"));
}

void TestConfigEngine::readJson()
{
    QJsonParseError error{42, QJsonParseError::GarbageAtEnd};
    QVERIFY(Engine::readJson(configDir() + "/missing.json", &error).isNull());
    QCOMPARE(error.offset, 42);
    QCOMPARE(error.error, QJsonParseError::GarbageAtEnd);

    writeFile(configDir() + "/bad.json", "{\"a\":");
    QVERIFY(Engine::readJson(configDir() + "/bad.json", &error).isNull());
    QVERIFY(error.error != QJsonParseError::NoError);

    writeFile(configDir() + "/good.json", "[1]");
    QCOMPARE(Engine::readJson(configDir() + "/good.json", &error).array().first().toInt(), 1);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

ORVANE_TEST_MAIN(TestConfigEngine)
#include "tst_configengine.moc"
