// Saves of the stored profiles and of the settings file are written behind their callers: these
// cases check when they reach the disk, that reads see them at once, and what a failure or a crash
// costs.
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/writebehind.h"
#include "manualclock.h"
#include "mountnamespace.h"
#include "settingsdevicetesting.h"
#include "testhome.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <iostream>
#include <memory>
#include <string>

namespace
{
const char *const childVariable = "ORVANE_WRITEBEHIND_CHILD";

QString configDir()
{
    return ConfigEngine::appConfigPath() + QStringLiteral("/configs");
}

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
    QCOMPARE(f.write(data), data.size());
}

// The form every store writes: indented JSON.
QByteArray stored(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QMap<QString, QString> appPaths()
{
    return {{QStringLiteral("AppVer3ConfigPath"), QStringLiteral("configs")}};
}

// Everything in folder but the given names.
QStringList litter(const QString &folder, const QStringList &expected)
{
    QStringList found = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : expected)
        found.removeAll(name);
    return found;
}

// The child of crashKeepsTheDeviceValues: a profile store on its own manual clock and one virtual
// device, driven line by line from stdin ("set N": the device's sleep time, then the profile;
// "advance MS": the clock), each line answered "ok". It never exits by itself.
int runChild()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    int argc = 1;
    char name[] = "writebehind-child";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir scenario;
    orvane::test::SettingsDevice wanted;
    wanted.name = QStringLiteral("M1");
    wanted.type = 1;
    const QSharedPointer<BaseDevice> device = orvane::test::openSettingsDevice(scenario, wanted);
    if (!device)
        return 2;
    ManualClock clock;
    DeviceConfigEngine profiles(clock);
    profiles.createUserConfig(QStringLiteral("M1"), QStringLiteral("Default"));
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        const int value = words.value(1).toInt();
        if (words.first() == QLatin1String("set")) {
            device->setSleepTime(value);
            profiles.saveConfig(QJsonDocument(QJsonObject{{"sleepTime", value}}));
        } else if (words.first() == QLatin1String("advance")) {
            clock.advance(value);
        }
        std::cout << "ok" << std::endl;
    }
    return 0;
}
} // namespace

class TestWriteBehind : public QObject
{
    Q_OBJECT

    QString profileFile(const QString &device) const
    {
        return configDir() + QLatin1Char('/') + device + QStringLiteral("/Default.json");
    }

private slots:
    void init();

    void savesReachTheDisk_data();
    void savesReachTheDisk();
    void quickWritesBecomeOneFileWrite();
    void removedProfileStaysRemoved();
    void failedWriteKeepsOldFileAndNewValue_data();
    void failedWriteKeepsOldFileAndNewValue();
    void crashKeepsTheDeviceValues();
};

void TestWriteBehind::init()
{
    QDir(configDir()).removeRecursively();
    QVERIFY(QDir().mkpath(configDir()));
}

void TestWriteBehind::savesReachTheDisk_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QString>("when");

    QTest::newRow("profile, after the interval") << true << "interval";
    QTest::newRow("profile, at a device switch") << true << "switch";
    QTest::newRow("profile, at exit") << true << "exit";
    QTest::newRow("settings file, after the interval") << false << "interval";
    QTest::newRow("settings file, at exit") << false << "exit";
}

// A save returns before the file changes, a read right after it sees the new value, and the file
// holds it, in the stored form, once the interval has passed, the device switched or the program
// ended.
void TestWriteBehind::savesReachTheDisk()
{
    QFETCH(bool, profile);
    QFETCH(QString, when);

    ManualClock clock;
    std::unique_ptr<DeviceConfigEngine> profiles;
    std::unique_ptr<ConfigEngine> settings;
    QString file;
    QByteArray before;
    const QJsonObject saved{{"TriggerTravel", QJsonArray{QJsonObject{{"ID", 38}, {"value", 105}}}},
                            {"deviceName", "Y45"}};
    if (profile) {
        profiles = std::make_unique<DeviceConfigEngine>(clock);
        profiles->createUserConfig("Y45", "Default");
        file = profiles->currentConfigPath();
        before = readFile(file);
        QCOMPARE(before, QByteArray("{}"));
        profiles->saveConfig(QJsonDocument(saved));
        QCOMPARE(profiles->currentConfigDocument().object(), saved);
        QCOMPARE(profiles->readConfigDocument(file).object(), saved);
    } else {
        writeFile(configDir() + "/config.json", stored({{"Language", "en_US"}}));
        settings = std::make_unique<ConfigEngine>(clock);
        settings->setAppPaths(appPaths());
        file = settings->userConfigFilePath();
        before = readFile(file);
        settings->setValue("Language", "zh_CN");
        QCOMPARE(settings->value("Language", false), QJsonValue("zh_CN"));
    }
    const QByteArray after = profile ? stored(saved) : stored({{"Language", "zh_CN"}});
    QCOMPARE(readFile(file), before);

    if (when == "interval") {
        clock.advance(ConfigEngine::writeBehindMs - 1);
        QCOMPARE(readFile(file), before);
        clock.advance(1);
        // The writing thread answers.
        QTRY_COMPARE(readFile(file), after);
        QCOMPARE(clock.armedTimers(), 0);
    } else if (when == "switch") {
        profiles->createUserConfig("JX230", "Default");
        QCOMPARE(readFile(file), after);
        QCOMPARE(profiles->readConfigDocument(file).object(), saved);
    } else {
        profiles.reset();
        settings.reset();
        QCOMPARE(readFile(file), after);
    }
    QCOMPARE(litter(QFileInfo(file).absolutePath(), {QFileInfo(file).fileName(), "Y45", "JX230"}),
             QStringList());
}

// Saves within one interval become one file write, and the interval starts at the first of them:
// a steady stream of saves cannot hold the file back.
void TestWriteBehind::quickWritesBecomeOneFileWrite()
{
    ManualClock clock;
    QVector<WriteBehind::Outcome> outcomes;
    WriteBehind writer(clock, 500, [&outcomes](const WriteBehind::Outcome &o) { outcomes.append(o); });
    const QString file = configDir() + "/quick.json";
    for (int i = 1; i <= 10; ++i) {
        writer.write(file, QJsonDocument(QJsonObject{{"value", i}}));
        clock.advance(40);
    }
    QVERIFY(!QFileInfo::exists(file));
    clock.advance(100); // the first save's interval is over
    QTRY_COMPARE(outcomes.size(), 1);
    QVERIFY(outcomes.first().written);
    QCOMPARE(WriteBehind::key(outcomes.first().path), WriteBehind::key(file));
    QCOMPARE(readFile(file), stored({{"value", 10}}));
    QVERIFY(!writer.hasUnwritten());
    QCOMPARE(clock.armedTimers(), 0);

    // Nothing new: nothing written, nothing armed.
    writer.flush();
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(clock.armedTimers(), 0);
}

// A profile deleted while a save of it waits stays deleted, and so does a removed device folder.
void TestWriteBehind::removedProfileStaysRemoved()
{
    ManualClock clock;
    DeviceConfigEngine profiles(clock);
    profiles.createUserConfig("Y45", "Default");
    const QString file = profiles.currentConfigPath();
    profiles.saveConfig(QJsonDocument(QJsonObject{{"value", 1}}));
    QVERIFY(profiles.deleteDeviceConfig());
    clock.advance(ConfigEngine::writeBehindMs);
    profiles.flush();
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(profiles.currentConfigDocument().isNull());

    profiles.createUserConfig("Y45", "Default");
    profiles.saveConfig(QJsonDocument(QJsonObject{{"value", 2}}));
    QVERIFY(profiles.removeConfigDir());
    profiles.flush();
    QVERIFY(!QFileInfo::exists(QFileInfo(file).absolutePath()));
}

void TestWriteBehind::failedWriteKeepsOldFileAndNewValue_data()
{
    QTest::addColumn<bool>("profile");
    QTest::newRow("profile") << true;
    QTest::newRow("settings file") << false;
}

// A full disk: the old file stays byte for byte with no temporary file beside it, the failure is
// logged and shown once, reads keep the new value, and the next write after space came back
// writes it.
void TestWriteBehind::failedWriteKeepsOldFileAndNewValue()
{
    QFETCH(bool, profile);
    if (!orvane::test::mountTinyFileSystem(configDir(), 256))
        QSKIP("no mount namespace here for a tiny file system");
    const auto unmount = qScopeGuard([] { orvane::test::unmountFileSystem(configDir()); });

    const QString file = profile ? profileFile("Y45") : configDir() + "/config.json";
    const QByteArray old = stored({{"Language", "en_US"}});
    writeFile(file, old);
    const auto fillUp = [] {
        QFile filler(configDir() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'f')) == 4096) {
        }
    };
    fillUp();

    ManualClock clock;
    std::unique_ptr<ConfigEngine> store;
    const auto read = [&]() -> QJsonValue {
        if (profile)
            return static_cast<DeviceConfigEngine *>(store.get())
                ->currentConfigDocument()
                .object()
                .value("Language");
        return store->value("Language", false);
    };
    if (profile) {
        auto profiles = std::make_unique<DeviceConfigEngine>(clock);
        profiles->createUserConfig("Y45", "Default");
        profiles->saveConfig(QJsonDocument(QJsonObject{{"Language", "zh_CN"}}));
        store = std::move(profiles);
    } else {
        store = std::make_unique<ConfigEngine>(clock);
        store->setAppPaths(appPaths());
        store->setValue("Language", "zh_CN");
    }
    QSignalSpy failed(store.get(), &ConfigEngine::saveFailed);
    const QString line = QStringLiteral("^%1 is not created: .*%2 - No space left")
                             .arg(profile ? "deviceConfig" : "config", QRegularExpression::escape(file));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(line));
    clock.advance(ConfigEngine::writeBehindMs);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Could not save settings: disk full"));
    QCOMPARE(readFile(file), old);
    QCOMPARE(litter(QFileInfo(file).absolutePath(), {QFileInfo(file).fileName(), "filler", "Y45"}),
             QStringList());
    QCOMPARE(read(), QJsonValue("zh_CN"));
    // A failed file is not retried on its own: no failure at every interval.
    QCOMPARE(clock.armedTimers(), 0);

    QVERIFY(QFile::remove(configDir() + "/filler"));
    store->flush();
    QCOMPARE(QJsonDocument::fromJson(readFile(file)).object().value("Language"), QJsonValue("zh_CN"));
    QCOMPARE(failed.count(), 1);
}

// kill -9 of a process that writes behind: the profile file is whole and holds the value saved
// before the last interval passed; only the saves of the interval under way are lost, while the
// device took every value (its journal).
void TestWriteBehind::crashKeepsTheDeviceValues()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString journal = home.filePath("journal.jsonl");
    QProcessEnvironment env = orvane::test::homeEnvironment(home.path());
    env.insert(childVariable, "1");
    env.insert("ORVANE_DEVICE_JOURNAL", journal);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted(10000));
    auto stop = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished(10000);
    });
    const auto send = [&child](const QByteArray &command) {
        child.write(command + '\n');
        // The child answers each line once it has handled it.
        while (!child.canReadLine()) {
            if (!child.waitForReadyRead(10000))
                return false;
        }
        return child.readLine() == "ok\n";
    };
    const QString file = home.path() + "/.config/Tolvo/Orvane/configs/M1/Default.json";

    for (int value = 1; value <= 5; ++value)
        QVERIFY(send("set " + QByteArray::number(value)));
    QVERIFY(send("advance " + QByteArray::number(ConfigEngine::writeBehindMs)));
    // The child's writing thread answers.
    QTRY_COMPARE(readFile(file), stored({{"sleepTime", 5}}));
    for (int value = 6; value <= 9; ++value)
        QVERIFY(send("set " + QByteArray::number(value)));
    QVERIFY(send("advance " + QByteArray::number(ConfigEngine::writeBehindMs - 1)));
    child.kill();
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(readFile(file), stored({{"sleepTime", 5}}));
    QCOMPARE(litter(QFileInfo(file).absolutePath(), {"Default.json"}), QStringList());
    QList<int> taken;
    for (const QByteArray &text : readFile(journal).split('\n')) {
        const QJsonObject line = QJsonDocument::fromJson(text).object();
        if (line.value("op").toString() == "setSleepTime")
            taken.append(line.value("args").toArray().first().toInt());
    }
    QCOMPARE(taken, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The full-disk cases mount a tiny file system: that needs a mount namespace of its own, entered
// before any thread exists. The crash case runs this binary again as its child.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild();
    orvane::test::enterMountNamespace();
    orvane::test::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvo"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication app(argc, argv);
    TestWriteBehind tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_writebehind.moc"
