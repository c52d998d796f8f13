// Stored files past their budget, read where the program reads them: a file too large is not read
// at all, one nested too deep is not parsed. It is set aside beside its place, the daily log names
// the file and the limit, the program goes on from what it had, and the window's event loop never
// waits long for any of it.
#include "budgetprobe.h"
#include "manualclock.h"
#include "testhome.h"

#include "account/appprofiles.h"
#include "account/profiledevicestate.h"
#include "config/kbconfigmanager.h"
#include "core/deviceconfigengine.h"
#include "platform/tolvodevice/virtualdevices.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace orvane::test;

namespace
{
constexpr qint64 kFortyEightMB = 48LL * 1000 * 1000;
// Refused before it takes memory: far less than parsing would (hundreds of MiB at 48 MB).
constexpr qint64 kAllowedGrowthKiB = 32 * 1024;
constexpr qint64 kAllowedLoopDelayMs = 100;

// A valid JSON object of `bytes` whose one member holds numbers: slow to parse, costly to keep.
bool writeNumbers(const QString &path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray start = R"({"pad": [)";
    const QByteArray block = QByteArray("0,").repeated(32 * 1024);
    qint64 written = start.size();
    if (file.write(start) != start.size())
        return false;
    while (written + block.size() + 3 < bytes) {
        if (file.write(block) != block.size())
            return false;
        written += block.size();
    }
    const QByteArray end = QByteArray("0,").repeated(int((bytes - written - 3) / 2)) + "0]}";
    return file.write(end) == end.size();
}

// {"pad": [[[...]]]}, levels deep.
bool writeDeep(const QString &path, int levels)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const QByteArray text = R"({"pad": )" + QByteArray(levels, '[') + QByteArray(levels, ']') + "}";
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QString profilePath()
{
    return DeviceConfigEngine::configsFolder() + "/Y45/Default.json";
}

QString statePath()
{
    return VirtualDevices::stateFolder() + "/kb1.json";
}

QString bindingsPath()
{
    return AppProfiles::gameAppConfigsPath();
}

// One keyboard, "SleepTime" 10 in the scenario.
QByteArray scenario()
{
    const QJsonObject keyboard{
        {"id", "kb1"},
        {"list", QJsonObject{{"path", "sim/kb1"}, {"name", "Y45"}, {"connectType", "wired"}, {"type", 0}}},
        {"state", QJsonObject{{"SleepTime", QJsonObject{{"SleepTime", 10}}}}}};
    return QJsonDocument(QJsonObject{{"devices", QJsonArray{keyboard}}}).toJson();
}

QStringList setAsideBeside(const QString &path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath()).entryList({info.fileName() + ".corrupt-*"}, QDir::Files);
}

using Make = std::function<bool(const QString &path)>;
// What the program holds after the read, for the row to compare.
using Read = std::function<QString(QTemporaryDir &dir)>;

QString openKeyboard(QTemporaryDir &)
{
    DeviceConfigEngine profiles;
    QSignalSpy told(&profiles, &ConfigEngine::fileSetAside);
    KbConfigManager converter(profiles, "Y45", 8);
    converter.createDeviceConfig("Default");
    const QString toast = told.isEmpty() ? QString() : told.first().first().toString();
    return QString::fromUtf8(QJsonDocument(converter.profile()).toJson(QJsonDocument::Compact)) + " / " +
           toast.section(" It was kept as ", 0, 0);
}

QString loadScenario(QTemporaryDir &dir)
{
    const QString path = dir.filePath("scenario.json");
    QFile file(path);
    if (!file.exists() && !(file.open(QIODevice::WriteOnly) && file.write(scenario()) > 0))
        return "no scenario written";
    file.close();
    const bool loaded = VirtualDevices::loadScenario(path);
    return QStringLiteral("%1, SleepTime %2")
        .arg(loaded ? "loaded" : "refused")
        .arg(VirtualDevices::state("kb1", "SleepTime").toMap().value("SleepTime").toInt());
}

QString readBindings(QTemporaryDir &)
{
    ManualClock clock;
    ProfileDeviceState device;
    AppProfiles apps(nullptr, nullptr, nullptr, clock, device);
    return QStringLiteral("%1 programs").arg(apps.appModel()->rowCount());
}
} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Read)

class StoredFilesBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedFile_data();
    void storedFile();
};

void StoredFilesBudgetTest::initTestCase()
{
    // The library starts on a scenario of its own, before any state file of the rows exists.
    QTemporaryDir dir;
    QCOMPARE(loadScenario(dir), QStringLiteral("loaded, SleepTime 10"));
}

void StoredFilesBudgetTest::storedFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Make>("make");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("keptAside");

    const auto numbers = [](qint64 bytes) {
        return Make([bytes](const QString &p) { return writeNumbers(p, bytes); });
    };
    const Make deep = [](const QString &p) { return writeDeep(p, 100000); };
    QTest::newRow("a 48 MB profile")
        << profilePath() << numbers(kFortyEightMB) << Read(openKeyboard)
        << "{} / The stored profile is larger than its limit of 2 MiB."
        << "profile file over budget: 48000000 bytes, limit 2097152 bytes; moved to " << true;
    QTest::newRow("a profile 100000 levels deep")
        << profilePath() << deep << Read(openKeyboard)
        << "{} / The stored profile is nested deeper than 32 levels."
        << "profile file over budget: 33 levels, limit 32 levels; moved to " << true;
    // The scenario's value holds, as for a state file that cannot be parsed.
    QTest::newRow("a 48 MB state file")
        << statePath() << numbers(kFortyEightMB) << Read(loadScenario) << "loaded, SleepTime 10"
        << "cannot be read (larger than 262144 bytes); kept as " << true;
    // A tester's own file is left where it is, as a broken one is: the devices stay as they were.
    QTest::newRow("a 48 MB scenario")
        << "scenario.json" << numbers(kFortyEightMB) << Read(loadScenario) << "refused, SleepTime 10"
        << "larger than 1048576 bytes - the devices stay as they were" << false;
    // The parser refuses it at its own nesting limit, before it recurses far.
    QTest::newRow("a state file 100000 levels deep")
        << statePath() << deep << Read(loadScenario) << "loaded, SleepTime 10"
        << "cannot be read (too deeply nested document); kept as " << true;
    QTest::newRow("a bindings file 100000 levels deep")
        << bindingsPath() << deep << Read(readBindings) << "0 programs"
        << "bindings file game_app_configs.json over budget: 17 levels, limit 16 levels; moved to " << true;
    QTest::newRow("a 48 MB bindings file")
        << bindingsPath() << numbers(kFortyEightMB) << Read(readBindings) << "0 programs"
        << "bindings file game_app_configs.json over budget: 48000000 bytes, limit 2097152 bytes; "
           "moved to "
        << true;
}

void StoredFilesBudgetTest::storedFile()
{
    QFETCH(QString, path);
    QFETCH(Make, make);
    QFETCH(Read, read);
    QFETCH(bool, keptAside);
    QTemporaryDir dir;
    if (QFileInfo(path).isRelative())
        path = dir.filePath(path);
    QVERIFY(make(path));
    const qint64 size = QFileInfo(path).size();

    KeptLogLines log;
    BudgetProbe probe;
    const QString holds = read(dir);
    ORVANE_VERIFY_WITHIN_BUDGET(probe);
    QVERIFY2(probe.longestStallMs() < kAllowedLoopDelayMs, qPrintable(probe.report()));
    QVERIFY2(probe.growthKiB() < kAllowedGrowthKiB, qPrintable(probe.report()));

    QTEST(holds, "holds");
    QFETCH(QString, logged);
    const QString line = log.find(logged);
    QVERIFY2(!line.isEmpty(), qPrintable(log.all().join('\n')));
    QVERIFY2(line.contains(path), qPrintable(line));
    const QStringList aside = setAsideBeside(path);
    QCOMPARE(aside.size(), keptAside ? 1 : 0);
    if (keptAside)
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath() + "/" + aside.first()).size(), size);
    else
        QCOMPARE(QFileInfo(path).size(), size);
    for (const QString &name : aside)
        QFile::remove(QFileInfo(path).absolutePath() + "/" + name);
    QFile::remove(path);
}

ORVANE_TEST_MAIN(StoredFilesBudgetTest)
#include "tst_storedfilesbudget.moc"
