// Per-model rules: modules of the device page, remap tabs, lighting zones and key categories.
// Stations are asked about their screen on virtual devices; the journal shows what reached them.
#include "device/interactivemanager.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "testhome.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

using IdList = QList<int>;

// Checks the model rules of InteractiveManager table by table: Qt Test runs each _data slot first,
// then calls the slot of the same name once per row. Most rules are pure functions of their
// arguments. The module rules also take a device, so five virtual stations are opened once in
// initTestCase, kept in m_stations and shared by moduleIds and moduleEntries. The journal of the
// virtual devices is global, so a test that counts calls in it has to clear it first.
class TestFeatureTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void moduleIds_data();
    void moduleIds();
    void moduleEntries();
    void remapTabs_data();
    void remapTabs();
    void lightZones_data();
    void lightZones();
    void mouseKeyCategories_data();
    void mouseKeyCategories();
    void viewRules_data();
    void viewRules();

private:
    // Counts the getScreenInfo calls that reached one virtual device since the journal was last
    // cleared.
    int screenQueries(const QString &deviceId) const;

    // Keyed by the scenario id such as "screen", not by the model name. The map holds the owning
    // references, so the raw pointers handed to InteractiveManager stay valid until
    // cleanupTestCase clears it.
    QHash<QString, QSharedPointer<BaseDevice>> m_stations;
};

// A failure here makes Qt Test skip the test functions, so the later slots can rely on the five
// stations being open.
void TestFeatureTables::initTestCase()
{
    VirtualDevices::keepJournal(true);
    QVERIFY(VirtualDevices::loadScenario(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/stations.json")));
    // First the scenario id, then the model name the factory builds from. The two must stay
    // paired: moduleIds_data names the station by its id and passes the model name separately.
    const QList<QPair<QString, QString>> stations{{"nqf3", "NQF3"},
                                                  {"screen", "NQF4 PLUS"},
                                                  {"noscreen", "H1 PLUS"},
                                                  {"busy", "H3 PLUS"},
                                                  {"unknown", "NQF5"}};
    for (const auto &station : stations) {
        QSharedPointer<BaseDevice> device =
            BaseDevice::share(DeviceFactory::getDevice(station.second, QStringLiteral("wired")));
        QVERIFY(device);
        // The virtual device is addressed as "sim/" plus its scenario id, so "busy" opens
        // "sim/busy". The same id without the prefix is what the journal lines carry.
        QVERIFY(device->openDevice(QStringLiteral("sim/") + station.first, QString(), QString(),
                                   QStringLiteral("wired")));
        m_stations.insert(station.first, device);
    }
}

// Drops the references held by the map once the last row has run, so the stations are released
// while the test object still exists.
void TestFeatureTables::cleanupTestCase()
{
    m_stations.clear();
}

// Walks the whole journal and matches both the device id and the operation name. There is no time
// filter, so the caller decides what is counted by when it clears the journal.
int TestFeatureTables::screenQueries(const QString &deviceId) const
{
    int count = 0;
    for (const QJsonObject &line : VirtualDevices::journal()) {
        if (line.value(QStringLiteral("device")).toString() == deviceId &&
            line.value(QStringLiteral("op")).toString() == QLatin1String("getScreenInfo"))
            ++count;
    }
    return count;
}

// The order of the columns must match the order of the << values in each row, and the types must
// match those in QFETCH. The expected ids are compared by position, so a row fixes the order of
// the modules as well as their presence.
void TestFeatureTables::moduleIds_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("connect");
    QTest::addColumn<QString>("station"); // virtual station to ask, "" for none
    // Varied in the cafe rows alone; the other rows pass 0.
    QTest::addColumn<int>("permission");
    QTest::addColumn<IdList>("ids");

    const QString audio = QStringLiteral("Audio");
    const QString cafe = QStringLiteral("Zizivivaz");
    // Chip 3 loses modules 1 and 5, which the rows for chips 8 and 0 have. The ids are not sorted:
    // 1 and 5 stand between 2 and 4.
    QTest::newRow("keyboard chip 3") << audio << 0 << "Y32" << 3 << "wired"
                                     << "" << 0 << IdList{0, 2, 4};
    QTest::newRow("keyboard chip 8") << audio << 0 << "Y45" << 8 << "wired"
                                     << "" << 0 << IdList{0, 2, 1, 5, 4};
    QTest::newRow("keyboard chip 0") << audio << 0 << "Y45" << 0 << "wired"
                                     << "" << 0 << IdList{0, 2, 1, 5, 4};
    // Same keyboard and chip as the chip 8 row above. The other edition takes out module 1 and
    // leaves 5 in place.
    QTest::newRow("keyboard chip 8, cafe edition") << cafe << 0 << "Y45" << 8 << "wired"
                                                   << "" << 0 << IdList{0, 2, 5, 4};
    // Over ble the mouse is left with 20, 21 and 24; the wired row of the same model and chip also
    // has 22 and 23.
    QTest::newRow("mouse on ble") << audio << 1 << "JX230" << 2 << "ble"
                                  << "" << 0 << IdList{20, 21, 24};
    // The AI model without a cable loses 23 but keeps 22. The next row differs in the connection
    // alone and gets 23 back.
    QTest::newRow("JX230AI wireless") << audio << 1 << "JX230AI" << 2 << "wireless"
                                      << "" << 0 << IdList{20, 21, 22, 24};
    QTest::newRow("JX230AI wired") << audio << 1 << "JX230AI" << 2 << "wired"
                                   << "" << 0 << IdList{20, 21, 22, 23, 24};
    // Chip 0 on a wireless JX230 brings in module 50, placed before the settings module 24, and
    // has no 22.
    QTest::newRow("JX230 wireless chip 0") << audio << 1 << "JX230" << 0 << "wireless"
                                           << "" << 0 << IdList{20, 21, 23, 50, 24};
    QTest::newRow("JX230 wired") << audio << 1 << "JX230" << 2 << "wired"
                                 << "" << 0 << IdList{20, 21, 22, 23, 24};
    QTest::newRow("named without performance") << audio << 1 << "XUW368" << 2 << "wireless"
                                               << "" << 0 << IdList{20, 21, 23, 24};
    QTest::newRow("mouse chip 13") << audio << 1 << "ZK6PRO MAX ZQDW" << 13 << "wired"
                                   << "" << 0 << IdList{20, 21, 23, 24};
    QTest::newRow("ZW1") << audio << 3 << "ZW1" << 0 << "wired"
                         << "" << 0 << IdList{40, 41, 42, 27, 43};
    QTest::newRow("ZW5") << audio << 3 << "ZW5" << 0 << "wired"
                         << "" << 0 << IdList{40, 41, 42, 43};
    // The longer name gets a list of its own, 44, 27, 43, rather than that of ZW5, so a name must
    // not be matched by its beginning here.
    QTest::newRow("ZW5 Pro") << audio << 3 << "ZW5 Pro" << 0 << "wired"
                             << "" << 0 << IdList{44, 27, 43};
    QTest::newRow("hub") << audio << 4 << "H1 PLUS" << 0 << "wired"
                         << "" << 0 << IdList{27, 28};
    // Device types 2 and 9 both give an empty list, which is why moduleIds tests for emptiness
    // before it looks at the last id.
    QTest::newRow("receiver") << audio << 2 << "2.4G Receiver" << 0 << "wired"
                              << "" << 0 << IdList{};
    QTest::newRow("unknown type") << audio << 9 << "Y45" << 0 << "wired"
                                  << "" << 0 << IdList{};

    // The model name alone settles this one: a single module, and moduleIds expects that the open
    // station is not asked at all.
    QTest::newRow("NQF3") << audio << 5 << "NQF3" << 0 << "wired"
                          << "nqf3" << 0 << IdList{28};
    QTest::newRow("station with screen") << audio << 5 << "NQF4 PLUS" << 0 << "wired"
                                         << "screen" << 0 << IdList{25, 26, 27, 28};
    QTest::newRow("station type 6 without screen") << audio << 6 << "H1 PLUS" << 0 << "wired"
                                                   << "noscreen" << 0 << IdList{27, 28};
    // A station that is reached but gives no usable screen answer is treated as one without a
    // screen: 25 and 26 are left out and the rest stays.
    QTest::newRow("station answering code 0") << audio << 5 << "H3 PLUS" << 0 << "wired"
                                              << "busy" << 0 << IdList{27, 28};
    QTest::newRow("station without screen state") << audio << 5 << "NQF5" << 0 << "wired"
                                                  << "unknown" << 0 << IdList{27, 28};
    // The same model as the row with a screen, but with a null device. With nothing to ask, 25 and
    // 26 are left out.
    QTest::newRow("station, no device") << audio << 5 << "NQF4 PLUS" << 0 << "wired"
                                        << "" << 0 << IdList{27, 28};
    // Four rows on one station with a screen, changing the permission alone. Values 1 and 2 let
    // modules 25 and 26 through, 0 and 3 hold them back. The Audio row above gets both modules
    // with permission 0, so the permission matters in this edition and not in that one.
    QTest::newRow("cafe, permission 0") << cafe << 5 << "NQF4 PLUS" << 0 << "wired"
                                        << "screen" << 0 << IdList{27, 28};
    QTest::newRow("cafe, permission 1") << cafe << 5 << "NQF4 PLUS" << 0 << "wired"
                                        << "screen" << 1 << IdList{25, 26, 27, 28};
    QTest::newRow("cafe, permission 2") << cafe << 5 << "NQF4 PLUS" << 0 << "wired"
                                        << "screen" << 2 << IdList{25, 26, 27, 28};
    QTest::newRow("cafe, permission 3") << cafe << 5 << "NQF4 PLUS" << 0 << "wired"
                                        << "screen" << 3 << IdList{27, 28};
}

void TestFeatureTables::moduleIds()
{
    QFETCH(QString, edition);
    QFETCH(int, deviceType);
    QFETCH(QString, name);
    QFETCH(int, chip);
    QFETCH(QString, connect);
    QFETCH(QString, station);
    QFETCH(int, permission);
    QFETCH(IdList, ids);

    // A station id missing from the map also gives a null pointer here. For the stations expected
    // to be asked, the query count at the end then fails, because nothing was journalled.
    BaseDevice *device = station.isEmpty() ? nullptr : m_stations.value(station).data();
    // Leaves the journal with nothing but the calls of this row, so that the count at the end can
    // be exact.
    VirtualDevices::clearJournal();
    QCOMPARE(InteractiveManager::getModuleIds(edition, deviceType, name, chip, connect, device, permission),
             ids);

    // Every list ends with its settings module: the page bar puts the update badge there.
    if (!ids.isEmpty())
        QVERIFY(IdList({4, 24, 28, 43}).contains(ids.last()));
    // Same arguments as above, so this evaluates the rule a second time. Comparing sizes is enough
    // here, as moduleEntries checks the content of the entries.
    const QVariantList entries =
        InteractiveManager::getModuleList(edition, deviceType, name, chip, connect, device, permission);
    QCOMPARE(entries.size(), ids.size());

    // Two evaluations, getModuleIds and getModuleList, make two questions. That also holds for the
    // cafe rows with permission 0 and 3: the station is asked even though its screen modules are
    // then held back. Rows without a station have no device to count for.
    if (!station.isEmpty()) {
        // One question per rule evaluation, none for NQF3.
        QCOMPARE(screenQueries(station), name == QLatin1String("NQF3") ? 0 : 2);
    }
}

// Compares complete entries, so a changed label, picture or order fails here even when the ids are
// still right.
void TestFeatureTables::moduleEntries()
{
    // Builds the expected map with real QString values, so that it can be compared with the
    // returned entries key by key.
    auto entry = [](int id, const char *name, const char *img) {
        return QVariantMap{
            {"id_num", id}, {"name", QString::fromLatin1(name)}, {"img", QString::fromLatin1(img)}};
    };
    // Pictures do not follow from labels: module 21 is called "Remap" with the picture
    // "mouseRemap", while the picture "remap" belongs to module 23, "Parameter".
    QCOMPARE(InteractiveManager::getModuleList(QStringLiteral("Audio"), 1, QStringLiteral("JX230"), 0,
                                               QStringLiteral("wireless"), nullptr, 0),
             (QVariantList{entry(20, "DPI", "dpi"), entry(21, "Remap", "mouseRemap"),
                           entry(23, "Parameter", "remap"), entry(50, "Cross-device", "mouseCrossScreen"),
                           entry(24, "Mouse settings", "setting")}));
    QCOMPARE(InteractiveManager::getModuleList(QStringLiteral("Audio"), 0, QStringLiteral("Y45"), 8,
                                               QStringLiteral("wired"), nullptr, 0),
             (QVariantList{entry(0, "Lighting", "lighting"), entry(2, "Remap", "remap"),
                           entry(1, "Performance", "performance"), entry(5, "Travel", "travel"),
                           entry(4, "Keyboard settings", "setting")}));
    // The one list here that needs a device: without the "screen" station the first two entries
    // would be missing.
    QCOMPARE(
        InteractiveManager::getModuleList(QStringLiteral("Audio"), 5, QStringLiteral("NQF4 PLUS"), 0,
                                          QStringLiteral("wired"), m_stations.value("screen").data(), 0),
        (QVariantList{entry(25, "Screen devices", "screenDevice"), entry(26, "Screen playShow", "playShow"),
                      entry(27, "Screen Lights", "lighting"), entry(28, "Station setting", "setting")}));
    // Module 27 keeps its label "Screen Lights" in a headset list too, since the entry depends on
    // the id and not on the device type.
    QCOMPARE(InteractiveManager::getModuleList(QStringLiteral("Audio"), 3, QStringLiteral("ZW1"), 0,
                                               QStringLiteral("wired"), nullptr, 0),
             (QVariantList{entry(40, "Audio", "audio"), entry(41, "Surround", "surround"),
                           entry(42, "Microphone", "microphone"), entry(27, "Screen Lights", "lighting"),
                           entry(43, "Headphone settings", "setting")}));
    // ZW9 has no row in moduleIds_data. Its list starts with 44, an entry with the picture
    // "setting" although it is not the settings module. The expected map is wrapped in QVariant
    // because first() returns one and QCOMPARE needs the same type on both sides.
    QCOMPARE(InteractiveManager::getModuleList(QStringLiteral("Audio"), 3, QStringLiteral("ZW9"), 0,
                                               QStringLiteral("wired"), nullptr, 0)
                 .first(),
             QVariant(entry(44, "Sound effects", "setting")));
    // Index 2 is module 22 in the list 20, 21, 22, 23, 24. It shares the label "Performance" with
    // keyboard module 1 but has its own picture.
    QCOMPARE(InteractiveManager::getModuleList(QStringLiteral("Audio"), 1, QStringLiteral("JX230"), 2,
                                               QStringLiteral("wired"), nullptr, 0)
                 .at(2),
             QVariant(entry(22, "Performance", "mousePerformance")));
}

// The layer is given for the other device types as well, but only keyboards have rows with a layer
// other than 0.
void TestFeatureTables::remapTabs_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("connect");
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("layer");
    QTest::addColumn<QStringList>("tabs");

    // The two lists differ in "DKS" alone, which is offered on layer 0 and missing on layers 1 and
    // 2.
    const QStringList full{"Common", "Profile", "DKS", "MT", "TGL", "RS", "SOCD", "Macro"};
    const QStringList upperLayers{"Common", "Profile", "MT", "TGL", "RS", "SOCD", "Macro"};
    QTest::newRow("Y45 base layer") << 0 << "Y45"
                                    << "wired" << 8 << 0 << full;
    QTest::newRow("Y45 layer 2") << 0 << "Y45"
                                 << "wired" << 8 << 2 << upperLayers;
    QTest::newRow("Z40 base layer") << 0 << "Z40"
                                    << "wired" << 8 << 0 << full;
    QTest::newRow("XUB700-75RT layer 1") << 0 << "XUB700-75RT"
                                         << "wired" << 8 << 1 << upperLayers;
    QTest::newRow("Y45 Air") << 0 << "Y45 Air"
                             << "wireless" << 3 << 0 << QStringList{"Common", "Profile", "Macro"};
    // Three tabs on layer 1, the same as Y45 Air has on layer 0. There is no "DKS" in this list to
    // take away.
    QTest::newRow("N200diy") << 0 << "N200diy-98"
                             << "wired" << 3 << 1 << QStringList{"Common", "Profile", "Macro"};
    // T32 and the unlisted K99 give the same empty result, so a caller cannot tell a known
    // keyboard without tabs from an unknown one.
    QTest::newRow("T32 has none") << 0 << "T32"
                                  << "wired" << 3 << 0 << QStringList();
    QTest::newRow("unlisted keyboard") << 0 << "K99"
                                       << "wired" << 3 << 0 << QStringList();
    QTest::newRow("names are case-sensitive") << 0 << "y45"
                                              << "wired" << 8 << 0 << QStringList();
    // The next three rows lose "Macro" for different reasons: the ble connection, chip 13, and the
    // AI model used wireless.
    QTest::newRow("mouse on ble") << 1 << "JX230"
                                  << "ble" << 2 << 0 << QStringList{"Common", "Combination"};
    QTest::newRow("mouse chip 13") << 1 << "ZK7PRO"
                                   << "wired" << 13 << 0 << QStringList{"Common", "Combination"};
    QTest::newRow("JX230AI wireless") << 1 << "JX230AI"
                                      << "wireless" << 2 << 0 << QStringList{"Common", "Combination"};
    QTest::newRow("JX230AI wired") << 1 << "JX230AI"
                                   << "wired" << 2 << 0 << QStringList{"Common", "Combination", "Macro"};
    // Wireless alone does not cost the "Macro" tab. This row differs from the JX230AI wireless row
    // in the model name and keeps it.
    QTest::newRow("other mouse") << 1 << "JX230"
                                 << "wireless" << 2 << 0 << QStringList{"Common", "Combination", "Macro"};
    QTest::newRow("headset") << 3 << "ZW1"
                             << "wired" << 0 << 0 << QStringList();
}

// Mind the argument order: the connection comes before the chip here, while getModuleIds and
// getModuleList take the chip first.
void TestFeatureTables::remapTabs()
{
    QFETCH(int, deviceType);
    QFETCH(QString, name);
    QFETCH(QString, connect);
    QFETCH(int, chip);
    QFETCH(int, layer);
    QFETCH(QStringList, tabs);

    QCOMPARE(InteractiveManager::getRemapTabList(deviceType, name, connect, chip, layer), tabs);
}

// The expected lists grow from one zone to three in a fixed order, and QCOMPARE checks that order
// too.
void TestFeatureTables::lightZones_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("zones");

    const QStringList one{"UnderShaft"};
    const QStringList two{"UnderShaft", "SideLights"};
    const QStringList three{"UnderShaft", "SideLights", "RgbIndicator"};
    QTest::newRow("Y45") << 0 << "Y45" << one;
    QTest::newRow("T32") << 0 << "T32" << one;
    QTest::newRow("Y45 Air") << 0 << "Y45 Air" << two;
    QTest::newRow("Z40") << 0 << "Z40" << two;
    QTest::newRow("N200diy-98") << 0 << "N200diy-98" << three;
    // A second size of the same family gives the same three zones, so the rule covers the family
    // and not just the 98 model. Y45 and Y45 Air, in contrast, are told apart.
    QTest::newRow("any N200diy") << 0 << "N200diy-87" << three;
    QTest::newRow("unlisted keyboard") << 0 << "K99" << QStringList();
    // This row and the next use names that have zones as keyboards. Under device types 1 and 5
    // they give nothing, so the type is checked as well as the name.
    QTest::newRow("a mouse") << 1 << "Y45" << QStringList();
    QTest::newRow("a station") << 5 << "N200diy-98" << QStringList();
}

void TestFeatureTables::lightZones()
{
    QFETCH(int, deviceType);
    QFETCH(QString, name);
    QFETCH(QStringList, zones);

    QCOMPARE(InteractiveManager::getLightZoneList(deviceType, name), zones);
}

// The count is 4 for models with the extra AI category and 3 otherwise. The last three rows mark
// the limits: case matters, the "AI" ending matters, and "J530 Smart" has to be the whole name.
void TestFeatureTables::mouseKeyCategories_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");

    QTest::newRow("JX230AI") << "JX230AI" << 4;
    QTest::newRow("J530 Smart") << "J530 Smart" << 4;
    QTest::newRow("J50 Smart") << "J50 Smart" << 4;
    QTest::newRow("lower-case ai") << "Jx230ai" << 3;
    QTest::newRow("JX230") << "JX230" << 3;
    QTest::newRow("longer Smart name") << "J530 Smart Pro" << 3;
}

void TestFeatureTables::mouseKeyCategories()
{
    QFETCH(QString, name);
    QFETCH(int, count);

    const QStringList categories = InteractiveManager::getMouseKeyCategoryList(name);
    QCOMPARE(categories.size(), count);
    // The first three categories are the same for each row, so the extra one can only be appended
    // and never shifts them.
    QCOMPARE(categories.mid(0, 3), (QStringList{"Basic", "Extended", "Keyboard"}));
    if (count == 4)
        QCOMPARE(categories.last(), QStringLiteral("AI shortcut key"));
}

// The rules the home page and the pairing pages ask for, asked the way QML asks them.
void TestFeatureTables::viewRules_data()
{
    // Holds the name of the InteractiveManager method, which viewRules pastes into QML source. It
    // must match the invokable name exactly.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("name");
    // A QVariant, because deviceIdLimit returns a number while the other rules return a bool.
    QTest::addColumn<QVariant>("expected");
    const QVariant yes(true), no(false);
    QTest::newRow("station NQF4 PLUS") << "hasStation"
                                       << "NQF4 PLUS" << yes;
    QTest::newRow("station XUTL1") << "hasStation"
                                   << "XUTL1" << yes;
    QTest::newRow("no station Y45") << "hasStation"
                                    << "Y45" << no;
    QTest::newRow("no station, no name") << "hasStation"
                                         << "" << no;
    QTest::newRow("FN+4 Y45 Air") << "pairsWithFnFour"
                                  << "Y45 Air" << yes;
    QTest::newRow("FN+4 N200diy-98 WJZ") << "pairsWithFnFour"
                                         << "N200diy-98 WJZ" << yes;
    QTest::newRow("FN+R Y45") << "pairsWithFnFour"
                              << "Y45" << no;
    QTest::newRow("no receiver wait J640 Silent") << "pairsWithoutReceiverWait"
                                                  << "J640 Silent" << yes;
    QTest::newRow("no receiver wait Q60-M") << "pairsWithoutReceiverWait"
                                            << "Q60-M" << yes;
    QTest::newRow("receiver wait JX230") << "pairsWithoutReceiverWait"
                                         << "JX230" << no;
    QTest::newRow("mirrored Y45 Air") << "mirrorsPairingPicture"
                                      << "Y45 Air" << yes;
    QTest::newRow("not mirrored Y45") << "mirrorsPairingPicture"
                                      << "Y45" << no;
    QTest::newRow("first id JX230AI") << "takesFirstDeviceId"
                                      << "JX230AI" << yes;
    QTest::newRow("chosen id JX230 NL") << "takesFirstDeviceId"
                                        << "JX230 NL" << no;
    QTest::newRow("two ids JX230 NL") << "deviceIdLimit"
                                      << "JX230 NL" << QVariant(2);
    // 0 stands for no limit, not for no ids; the row above shows a real limit of 2.
    QTest::newRow("every id JX230") << "deviceIdLimit"
                                    << "JX230" << QVariant(0);
    QTest::newRow("Bluetooth button JX230AI") << "pairsWithBluetoothButton"
                                              << "JX230AI" << yes;
    QTest::newRow("Bluetooth button JX230 NL") << "pairsWithBluetoothButton"
                                               << "JX230 NL" << yes;
    QTest::newRow("mouse buttons JX230") << "pairsWithBluetoothButton"
                                         << "JX230" << no;
}

// Makes a tiny QML object whose property calls the rule, which proves that the method can be
// reached from QML with a string argument and returns a value QML can hold.
void TestFeatureTables::viewRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    // Has to come before the component is compiled, because the import of Orvane.Device fails
    // while the type is unregistered. It is called again for each row.
    InteractiveManager::registerQmlType();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The rule replaces %1 and the name replaces %2 inside quotes, giving for example
    // InteractiveManager.hasStation("NQF4 PLUS"). A name containing a quote or a backslash would
    // need escaping first.
    component.setData(QStringLiteral("import QtQml 2.15\nimport Orvane.Device 1.0\n"
                                     "QtObject { property var result: InteractiveManager.%1(\"%2\") }")
                          .arg(rule, name)
                          .toUtf8(),
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    // Catches source that does not compile, such as a failed import, and prints the QML error. A
    // misspelt method still creates the object and shows up in the comparison below, as the
    // property is then undefined.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("result"), expected);
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it.
ORVANE_TEST_MAIN(TestFeatureTables)
#include "tst_featuretables.moc"
