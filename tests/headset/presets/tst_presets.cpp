/*
 * Runs the equalizer presets of HpAudioManager against a virtual headset and a per-device JSON
 * file of custom effects. A test may first write that file, then builds the manager with make(),
 * acts on effects(), and checks three places: the getters, the setEqValue calls in the journal and
 * the file on disk. Building the manager already reads the file and can write gains to the device,
 * so the file must be in place before make(), and the journal is cleared after it where just the
 * later writes count.
 */
#include "core/configengine.h"
#include "core/promptmanager.h"
#include "headset/hpaudioeffects.h"
#include "headset/hpaudiomanager.h"
#include "headset/hpequalizer.h"
#include "headsettesting.h"
#include "testhome.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace orvane::test;

namespace
{
// Builds what callArgs("setEqValue") answers when the gains are sent in band order, one call per
// band from 0: {2, 1} becomes [[0, 2], [1, 1]].
QVariantList bandWrites(const QList<int> &gains)
{
    QVariantList out;
    for (int b = 0; b < gains.size(); ++b)
        out.append(QVariant(QVariantList{b, gains.at(b)}));
    return out;
}

// The name serves as both folder and file name, so ZW5 gives configs/ZW5/ZW5.json under the data
// path.
QString effectsFile(const QString &name)
{
    return ConfigEngine::appDataPath() + "/configs/" + name + "/" + name + ".json";
}

// An absent file, or one that holds no JSON object, comes back as an empty object, so a caller who
// must tell the cases apart needs a telling default.
QJsonObject readObject(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY returns from this helper alone: a failed open is recorded as a failure, but the
    // calling test runs on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // QDirIterator promises no order, so the list is sorted to let two snapshots be compared.
    out.sort();
    return out;
}
} // namespace

class TestPresets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstEsportsPresetOnStart_data();
    void firstEsportsPresetOnStart();
    void firstStartCustomCategory();
    void customFile_data();
    void customFile();
    void deleteSelectedAppliesFirst();
    void resetCustomWritesZerosOnly();
    void presetWithoutGains();
    void unsafeDeviceNames_data();
    void unsafeDeviceNames();

private:
    HpAudioManager *make(const QString &name);

    QTemporaryDir m_dir;
    TestSettings *m_settings = nullptr;
    PromptManager *m_prompt = nullptr;
    QSharedPointer<BaseDevice> m_device;
};

void TestPresets::init()
{
    // Runs before each data row, so no row sees the effects file or saved indices of the one
    // before.
    QDir(ConfigEngine::appDataPath() + "/configs").removeRecursively();
    m_settings = new TestSettings;
    m_prompt = new PromptManager(m_settings);
}

void TestPresets::cleanup()
{
    // make() opens a headset just when m_device is null, so without this reset the next row would
    // get the old device under the old name. It also goes before the settings are deleted.
    m_device.reset();
    delete m_settings;
    m_settings = nullptr;
}

HpAudioManager *TestPresets::make(const QString &name)
{
    // A second call in one test keeps the open headset and builds another manager over the same
    // device, settings and effects file, which stands in for a restart.
    if (!m_device)
        m_device = openHeadset(m_dir, name);
    return m_device ? new HpAudioManager(m_settings, m_device.data(), m_prompt, name, m_settings) : nullptr;
}

void TestPresets::firstEsportsPresetOnStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("gains");
    QTest::newRow("ZW5") << "ZW5" << QList<int>{-5, -4, -2, 1, -4, 3, -2, 2, -3, -4};
    QTest::newRow("ZW1") << "ZW1" << QList<int>{-5, -4, 2, 4, 0, 0, 1, 5, 7, 2};
}

void TestPresets::firstEsportsPresetOnStart()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, gains);
    HpAudioManager *audio = make(name);
    QVERIFY(audio);
    QCOMPARE(audio->effects()->esportsEffectsNames().size(), 9);
    QCOMPARE(audio->effects()->standardEffectsNames().size(), 6);
    // The page load applies the remembered (first) esports preset, band by band.
    audio->loadInfo();
    // The journal was cleared before the manager was built, so this covers building and loading
    // together: ten writes in all, not a second set.
    QCOMPARE(callArgs("setEqValue"), bandWrites(gains));
    // The accessor counts bands from 0, so eqVal4() is the fifth gain: -4 for ZW5 and 0 for ZW1.
    QCOMPARE(audio->equalizer()->eqVal4(), gains.at(4));
    const QJsonObject file = readObject(effectsFile(name));
    // The default of -1 tells a missing key from a stored index 0.
    QCOMPARE(file.value("saved_indices").toObject().value("esports").toInt(-1), 0);
}

void TestPresets::firstStartCustomCategory()
{
    HpAudioManager *audio = make("ZW5");
    QVERIFY(audio);
    QVERIFY(audio->effects()->customEffectsNames().isEmpty());
    audio->effects()->setCurrentCategory(HpAudioEffects::Custom);
    // With no custom effects there is nothing to select, and saving one below does not select it
    // either.
    QCOMPARE(audio->effects()->currentEffectIndex(), -1);
    QSignalSpy names(audio->effects(), &HpAudioEffects::customEffectsNamesChanged);
    audio->effects()->saveCurrentEffectToCustom();
    QCOMPARE(names.count(), 1);
    QCOMPARE(audio->effects()->customEffectsNames(), QStringList{"自设音效1"});
    QCOMPARE(audio->effects()->currentEffectIndex(), -1);

    HpAudioManager *next = make("ZW5");
    // The default entry is missing from the list right after the save and appears in front once a
    // new manager has read the file.
    QCOMPARE(next->effects()->customEffectsNames(), (QStringList{"默认音效", "自设音效1"}));
    QCOMPARE(next->effects()->currentCategory(), int(HpAudioEffects::Custom));
}

void TestPresets::customFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("keptAside");

    QTest::newRow("missing") << false << QByteArray() << QStringList() << 0 << 0 << false;
    // An empty file counts as a missing one: no custom effects, and nothing is moved aside.
    QTest::newRow("empty") << true << QByteArray() << QStringList() << 0 << 0 << false;
    // Valid JSON, but not an object, so it is treated like the corrupt row.
    QTest::newRow("array") << true << QByteArray("[]") << QStringList() << 0 << 0 << true;
    QTest::newRow("corrupt") << true << QByteArray("{") << QStringList() << 0 << 0 << true;
    // A readable file whose list does not begin with the default entry gets one put in front,
    // which moves Mine from index 0 to 1.
    QTest::newRow("first is not the default entry")
        << true << QByteArray(R"({"custom_effects": [{"name": "Mine", "eq_values": [1,1,1,1,1,1,1,1,1,1]}]})")
        << QStringList{"默认音效", "Mine"} << 0 << 0 << false;
    QTest::newRow("default entry kept as it is")
        << true
        << QByteArray(R"({"custom_effects": [{"name": "默认音效", "eq_values": [3,3,3,3,3,3,3,3,3,3]}]})")
        << QStringList{"默认音效"} << 0 << 0 << false;
    // The category is kept as read, even with no effect to select in it, so the index is -1. The
    // absent list still yields the default entry.
    QTest::newRow("category 5") << true << QByteArray(R"({"category": 5})") << QStringList{"默认音效"} << 5
                                << -1 << false;
    // The saved index 1 selects A. Its falling gains differ in each band, so a swapped or shifted
    // band would show in the journal.
    QTest::newRow("custom category restores its index")
        << true << QByteArray(R"({"category": 2, "saved_indices": {"custom": 1},
                          "custom_effects": [{"name": "默认音效"}, {"name": "A", "eq_values": [9,8,7,6,5,4,3,2,1,0]}]})")
        << QStringList{"默认音效", "A"} << 2 << 1 << false;
}

void TestPresets::customFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(bool, keptAside);
    const QString path = effectsFile("ZW5");
    if (exists)
        writeFile(path, content);
    // This has to come before make(), because the file is read while the manager is built. QtTest
    // also fails the row if the announced message does not arrive.
    if (keptAside)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("unusable file .*ZW5\\.json .*; moved to "
                                                               ".*ZW5\\.json\\.corrupt-"));
    HpAudioManager *audio = make("ZW5");
    QVERIFY(audio);
    QTEST(audio->effects()->customEffectsNames(), "names");
    QTEST(audio->effects()->currentCategory(), "category");
    QTEST(audio->effects()->currentEffectIndex(), "index");

    const QStringList aside =
        QDir(QFileInfo(path).absolutePath()).entryList({"ZW5.json.corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), keptAside ? 1 : 0);
    if (keptAside) {
        QFile kept(QFileInfo(path).absolutePath() + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The kept copy must match byte for byte, so the user's data can still be recovered by
        // hand.
        QCOMPARE(kept.readAll(), content);
        // The next silent write starts a new file beside the kept one.
        audio->effects()->loadEffectEqValues(0, 1);
        QCOMPARE(readObject(path).value("custom_effects").toArray().size(), 0);
    }
    // No loadInfo() has run here, so these ten writes come from building the manager with a custom
    // effect selected.
    if (audio->effects()->currentCategory() == HpAudioEffects::Custom)
        QCOMPARE(callArgs("setEqValue"), bandWrites({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

void TestPresets::deleteSelectedAppliesFirst()
{
    writeFile(effectsFile("ZW5"),
              R"({"category": 2, "saved_indices": {"custom": 1}, "custom_effects": [
                 {"name": "默认音效", "eq_values": [2,2,2,2,2,2,2,2,2,2]},
                 {"name": "A", "eq_values": [5,5,5,5,5,5,5,5,5,5]}]})");
    HpAudioManager *audio = make("ZW5");
    QVERIFY(audio);
    QCOMPARE(audio->effects()->currentEffectIndex(), 1);
    // Drops the writes of A's gains made while building, so that the check below sees the deletion
    // alone.
    VirtualDevices::clearJournal();

    audio->effects()->deleteCustomEffect(0); // not the selected one: nothing happens
    QCOMPARE(audio->effects()->customEffectsNames().size(), 2);
    // Deleting the selected effect falls back to entry 0 and sends its gains, so the headset does
    // not go on playing the deleted one.
    audio->effects()->deleteCustomEffect(1);
    QCOMPARE(audio->effects()->customEffectsNames(), QStringList{"默认音效"});
    QCOMPARE(audio->effects()->currentEffectIndex(), 0);
    QCOMPARE(callArgs("setEqValue"), bandWrites({2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    // Entry 0 is now the selected one, so this time it can go. The list is empty and the index
    // drops to -1.
    audio->effects()->deleteCustomEffect(0);
    QVERIFY(audio->effects()->customEffectsNames().isEmpty());
    QCOMPARE(audio->effects()->currentEffectIndex(), -1);
    QCOMPARE(readObject(effectsFile("ZW5")).value("custom_effects").toArray().size(), 0);
}

void TestPresets::resetCustomWritesZerosOnly()
{
    writeFile(effectsFile("ZW5"), R"({"category": 2, "custom_effects": [
                 {"name": "默认音效", "eq_values": [4,4,4,4,4,4,4,4,4,4]}]})");
    HpAudioManager *audio = make("ZW5");
    QVERIFY(audio);
    QFile file(effectsFile("ZW5"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read after the manager is built, so a write during building could not be mistaken for one by
    // the reset.
    const QByteArray before = file.readAll();
    file.close();
    VirtualDevices::clearJournal();
    audio->effects()->resetCurrentEffect();
    QCOMPARE(callArgs("setEqValue"), bandWrites({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestPresets::presetWithoutGains()
{
    HpAudioManager *audio = make("HSTEST");
    QVERIFY(audio);
    // Starts from effect 1, so that choosing effect 0 next is a real change.
    audio->effects()->loadEffectEqValues(0, 1);
    VirtualDevices::clearJournal();
    audio->effects()->loadEffectEqValues(0, 0);
    // Loading an effect that has no gains sends zeros to all ten bands.
    QCOMPARE(callArgs("setEqValue"), bandWrites({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(audio->effects()->currentEffectIndex(), 0);
    audio->effects()->loadEffectEqValues(0, 1);
    VirtualDevices::clearJournal();
    // Setting the index sends nothing, and a reset finds no gains to restore, so the equalizer
    // still shows effect 1, with 10 in its last band.
    audio->effects()->setCurrentEffectIndex(0);
    audio->effects()->resetCurrentEffect();
    QCOMPARE(callArgs("setEqValue"), QVariantList());
    QCOMPARE(audio->equalizer()->eqVal9(), 10);
}

void TestPresets::unsafeDeviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../ZW5";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot-dot") << "..";
}

void TestPresets::unsafeDeviceNames()
{
    QFETCH(QString, name);
    // The headset opens under a plain name and the manager gets the odd one directly, so make() is
    // not used here.
    m_device = openHeadset(m_dir, "ZW5");
    QVERIFY(m_device);
    const QString data = ConfigEngine::appDataPath();
    // Taken before the manager is built, so files written by its constructor would count as well.
    const QStringList before = filesUnder(data);
    auto *audio = new HpAudioManager(m_settings, m_device.data(), m_prompt, name, m_settings);
    QVERIFY(audio->effects()->customEffectsPath().isEmpty());
    QSignalSpy prompts(m_prompt, &PromptManager::displayPromptPopup);
    audio->effects()->saveCurrentEffectToCustom(QStringLiteral("x"));
    QVERIFY(!prompts.isEmpty());
    QCOMPARE(prompts.last().at(1).toString(), QStringLiteral("Failed to save custom sound effects"));
    QCOMPARE(filesUnder(data), before);
    // For "../ZW5" the usual pattern would give configs/../ZW5/../ZW5.json, which resolves to this
    // path outside configs.
    QVERIFY(!QFileInfo::exists(data + "/ZW5.json"));
}

ORVANE_TEST_MAIN(TestPresets)
#include "tst_presets.moc"
