/*
 * Hands simulated devices to OverviewManager and StationOverviewManager and compares the rows they
 * put into their section models. initTestCase writes a scenario file from overview.json plus
 * devices built in code; init starts it and creates a manager with a fake pointer layer. A test
 * then adjusts state where needed, opens a device by its scenario id and calls setDevice, which
 * has to fill the models before it returns because the rows are read straight afterwards. The
 * managers get plain pointers, so m_devices keeps opened devices alive until cleanup has deleted
 * the manager.
 */
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "device/overviewmanager.h"
#include "device/stationoverviewmanager.h"
#include "fakepointersettings.h"
#include "platform/os/pointersettingslinux.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

using namespace orvane::test;

namespace
{

using Rows = QList<QStringList>; // key, value, state, url

// Turns a model into plain strings that can be compared with QCOMPARE and that stay valid after
// the model is refilled.
Rows rowsOf(const OverviewModel *model)
{
    Rows rows;
    for (int i = 0; i < model->rowCount(); ++i) {
        QStringList row;
        // Steps through the roles by number, so KeyRole to UrlRole must stay consecutive and in
        // the order key, value, state, url.
        for (int role = OverviewModel::KeyRole; role <= OverviewModel::UrlRole; ++role)
            row << model->data(model->index(i), role).toString();
        rows << row;
    }
    return rows;
}

// Keeps row order and repeated keys, so a comparison also catches rows that are misplaced or
// doubled.
QStringList keysOf(const OverviewModel *model)
{
    QStringList keys;
    for (const QStringList &row : rowsOf(model))
        keys << row.at(0);
    return keys;
}

QString valueOf(const OverviewModel *model, const QString &key)
{
    for (const QStringList &row : rowsOf(model)) {
        if (row.at(0) == key)
            return row.at(1);
    }
    return QStringLiteral("<none>");
}

// A file that cannot be read or parsed gives an empty object, in which open() then finds no device
// and returns null.
QJsonObject readFile(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object();
}

QJsonObject mouse(const QString &id, const QString &name, int chip, const QString &connect,
                  const QJsonObject &state, const QJsonObject &extraInfo = {})
{
    // Works on a copy, into which the chip type is inserted last, so the chip argument wins over a
    // ChipType in extraInfo.
    QJsonObject info = extraInfo;
    info.insert("ChipType", chip);
    // The id also yields the path and the pid: "p3" becomes sim/p3 and c0p3, so devices with
    // different ids cannot collide.
    return QJsonObject{{"id", id},
                       {"list", QJsonObject{{"path", "sim/" + id},
                                            {"name", name},
                                            {"connectType", connect},
                                            {"type", 1},
                                            {"pid", "c0" + id}}},
                       {"info", info},
                       {"state", state}};
}

// Every read of the parameter list answers.
QJsonObject parameterState(int sleep = 10, int angle = 5, int height = 1)
{
    // The three polling rates carry different codes on purpose: the text in the row then shows
    // which of them the manager chose. SilentHeight is a position in silentHeightList counted from
    // 0, so the default 1 selects "2".
    return QJsonObject{
        {"ReturnRate", QJsonObject{{"WiredReturnRate", 3}, {"WirelessReturnRate", 2}, {"ReturnRate", 1}}},
        {"KeyScanRate", 4},
        {"SleepTime", QJsonObject{{"SleepTime", sleep}}},
        {"ModeText", "Competition"},
        {"SendPackageType", 1},
        {"RFStrengthenSwitch", QJsonObject{{"RFSwitchState", 0}}},
        {"ParameterListInfo", QJsonObject{{"MotionSync", 1},
                                          {"Linear", 0},
                                          {"Ripple", 0},
                                          {"SilentHeight", height},
                                          {"BtnPressDelay", 4},
                                          {"BtnLiftDelay", 6},
                                          {"GlassOver", 1},
                                          {"SensorAngle", angle}}},
        {"SupportParameterInfo", QJsonObject{{"silentHeightList", QJsonArray{"1", "2"}}}}};
}

} // namespace

class TestOverview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyboardSections_data();
    void keyboardSections();
    void mouseBasic_data();
    void mouseBasic();
    void dpi_data();
    void dpi();
    void softwareSettings_data();
    void softwareSettings();
    void parameterRowsByChipAndName_data();
    void parameterRowsByChipAndName();
    void parameterValues_data();
    void parameterValues();
    void defaultPointerLayerKeepsItsOwnFile();
    void mouseRemapRows_data();
    void mouseRemapRows();
    void mouseRemapRowsInEachLanguage_data();
    void mouseRemapRowsInEachLanguage();
    void keyboardRemapCountsAndSkipsFn();
    void replyLongerThanRequestStopsAtTheKeys();
    void failedReadsEmitOncePerSection();
    void stationSections_data();
    void stationSections();
    void nameplateIsDecidedPerStation();
    void builtInDevicesAnswerEveryRead_data();
    void builtInDevicesAnswerEveryRead();

private:
    // Returns a pointer the caller does not own; m_devices holds the reference that keeps the
    // object alive until cleanup.
    BaseDevice *open(const QString &id);
    OverviewManager *overview();

    // Holds the generated scenario files and is deleted together with the test object.
    QTemporaryDir m_dir;
    // Path of the scenario written by initTestCase; init starts it and open() looks devices up in
    // it.
    QString m_scenario;
    ConfigEngine *m_config = nullptr;
    // Strong references to the devices opened in the current test.
    QList<QSharedPointer<BaseDevice>> m_devices;
    OverviewManager *m_overview = nullptr;
    // Shared with the manager, so a test can change what the manager will read from it.
    std::shared_ptr<FakePointerSettings> m_pointer;
};

void TestOverview::initTestCase()
{
    QJsonObject scenario = readFile(QStringLiteral(ORVANE_TEST_SOURCE_DIR "/overview.json"));
    QJsonArray devices = scenario.value("devices").toArray();
    // Parameter-list mice, by chip type and name.
    devices.append(mouse("pjx", "JX230", 2, "wired", parameterState()));
    devices.append(mouse("p13", "M13", 13, "wired", parameterState()));
    devices.append(mouse("p4", "M4", 4, "wired", parameterState()));
    devices.append(mouse("p3", "M3", 3, "wired", parameterState()));
    // Same state without the mode entry, so p3 and p3nomode differ only in whether the mode read
    // is answered.
    QJsonObject noModeText = parameterState();
    noModeText.remove("ModeText");
    devices.append(mouse("p3nomode", "M3", 3, "wired", noModeText));
    devices.append(mouse("p20", "M20", 20, "wired", parameterState()));
    devices.append(mouse("p9", "M9", 9, "wired", parameterState()));
    devices.append(mouse("pzk7", "ZK7PRO", 9, "wireless", parameterState()));
    // Values at the edges: 255 as sleep time, 250 as sensor angle and height index 5 with a list
    // of two.
    devices.append(mouse("psleep", "M2", 2, "wired", parameterState(255, 250, 5)));
    // Height index 0 together with angle 255, under the name for which the height text is a
    // special case.
    devices.append(mouse("pzq", "ZK6PRO MAX ZQDW", 2, "wired", parameterState(10, 255, 0)));
    // A mouse that sends no list of heights: its index names none.
    QJsonObject noHeights = parameterState(10, 5, 5);
    // Replaces the whole support entry: the reply is still there but has no height list, which is
    // a different case from a read that fails.
    noHeights.insert("SupportParameterInfo", QJsonObject{{"supMacro", true}});
    devices.append(mouse("pzk7nolist", "ZK7PRO", 9, "wireless", noHeights));
    // A station that answers none of the overview's reads.
    devices.append(QJsonObject{{"id", "stsilent"},
                               {"list", QJsonObject{{"path", "sim/stsilent"},
                                                    {"name", "NQF4 PLUS"},
                                                    {"connectType", "wired"},
                                                    {"type", 5},
                                                    {"pid", "b029"}}},
                               {"info", QJsonObject{{"ChipType", 2}}}});
    // The array taken out above is a copy, so it has to be put back before the scenario is
    // written.
    scenario.insert("devices", devices);
    m_scenario = m_dir.filePath("overview.json");
    QVERIFY(writeScenario(m_scenario, scenario));

    // One configuration object serves the whole run. Values set by softwareSettings() therefore
    // remain for the tests after it, which look at the number of software rows and not at their
    // contents.
    m_config = new ConfigEngine(this);
    m_config->setAppPaths({});
}

void TestOverview::init()
{
    // The scenario is started anew for every row, which undoes earlier setState calls and also a
    // different scenario that a test has started.
    QVERIFY(startVirtualDevices(m_scenario));
    m_pointer = std::make_shared<FakePointerSettings>();
    // The fake layer keeps pointer speed and wheel lines independent of the machine on which the
    // test runs.
    m_overview = new OverviewManager(m_config, m_pointer, this);
}

void TestOverview::cleanup()
{
    // The manager goes first because it was given plain pointers to the devices released below.
    // Setting the member to null keeps a stale pointer from being reached later.
    delete m_overview;
    m_overview = nullptr;
    m_pointer.reset();
    m_devices.clear();
}

// Looks up name, connection and path by id, so tests need to know just the id. An unknown id or a
// name the factory does not serve gives null.
BaseDevice *TestOverview::open(const QString &id)
{
    // Reads the generated scenario, not the one that is running. Under another scenario this still
    // works as long as the device's list entry is the same in both.
    for (const QJsonValue &v : readFile(m_scenario).value("devices").toArray()) {
        const QJsonObject list = v.toObject().value("list").toObject();
        if (v.toObject().value("id").toString() != id)
            continue;
        QSharedPointer<BaseDevice> device = BaseDevice::share(
            DeviceFactory::getDevice(list.value("name").toString(), list.value("connectType").toString()));
        if (!device)
            return nullptr;
        device->openDevice(list.value("path").toString(), list.value("path").toString() + "/report",
                           QString(), list.value("connectType").toString());
        // Without this reference the object would be destroyed on return and the plain pointer
        // would dangle.
        m_devices.append(device);
        return device.data();
    }
    return nullptr;
}

OverviewManager *TestOverview::overview()
{
    return m_overview;
}

void TestOverview::keyboardSections_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("basic");
    QTest::addColumn<Rows>("underSwitch");
    // Number of rows in the side light section, not a brightness.
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("decorative");
    QTest::addColumn<QString>("charging");

    // This keyboard has no rows in the Basic and light sections, yet must still list its remapped
    // keys and the software settings, as the test checks for all three keyboards.
    QTest::newRow("neither N200diy nor Y45 Air") << "kb" << QStringList() << Rows() << 0 << "<none>"
                                                 << "<none>";
    QTest::newRow("Y45 Air: Basic and Under-switch only")
        << "kbair" << QStringList{"Model",
                                  "Configuration",
                                  "Connection type",
                                  "Keyboard firmware version",
                                  "Dongle firmware version",
                                  "Win lock",
                                  "Wireless sleep time",
                                  "Polling rate"}
        << Rows{{"Lighting effect", "Breathing", "", ""}, {"Brightness", "4", "", ""}, {"Speed", "2", "", ""}}
        << 0 << "<none>"
        << "<none>";
    // A custom effect appears under its own name, here "Mine". Its Speed row stays in the list
    // with an empty value.
    QTest::newRow("N200diy: custom effect, side light not in the profile")
        << "kbdiy" << QStringList{"Model",
                                  "Configuration",
                                  "Connection type",
                                  "Keyboard firmware version",
                                  "Dongle firmware version",
                                  "Win lock",
                                  "Wireless sleep time",
                                  "Polling rate"}
        << Rows{{"Lighting effect", "Mine", "", ""}, {"Brightness", "3", "", ""}, {"Speed", "", "", ""}} << 3
        << "2"
        << "4";
}

void TestOverview::keyboardSections()
{
    QFETCH(QString, device);
    QFETCH(QStringList, basic);
    QFETCH(Rows, underSwitch);
    QFETCH(int, side);
    QFETCH(QString, decorative);
    QFETCH(QString, charging);

    // Attached before setDevice, because the sections are read during that call and errors would
    // otherwise be missed.
    QSignalSpy errors(overview(), &OverviewManager::errorOccured);
    overview()->setDevice(open(device));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(keysOf(overview()->basicModel()), basic);
    QCOMPARE(rowsOf(overview()->underSwitchLightModel()), underSwitch);
    QCOMPARE(overview()->sideLightModel()->rowCount(), side);
    QCOMPARE(valueOf(overview()->decorativeLightModel(), "Brightness"), decorative);
    QCOMPARE(valueOf(overview()->chargingLightModel(), "Brightness"), charging);
    QVERIFY(overview()->remapModel()->rowCount() > 0);
    QCOMPARE(overview()->softwareSettingsModel()->rowCount(), 4);
    // DPI and Parameter are mouse sections and must remain empty for a keyboard.
    QCOMPARE(overview()->dpiModel()->rowCount(), 0);
    QCOMPARE(overview()->parameterModel()->rowCount(), 0);
    // Exact values are checked for one keyboard; the other rows of the table deal with which
    // sections and keys appear.
    if (device == "kbair") {
        QCOMPARE(valueOf(overview()->basicModel(), "Configuration"), QString("Game"));
        QCOMPARE(valueOf(overview()->basicModel(), "Connection type"), QString("Wireless"));
        QCOMPARE(valueOf(overview()->basicModel(), "Win lock"), QString("On"));
        QCOMPARE(valueOf(overview()->basicModel(), "Wireless sleep time"), QString("5min"));
        // Rate code 7 has no name.
        QCOMPARE(valueOf(overview()->basicModel(), "Polling rate"), QString(""));
    }
}

void TestOverview::mouseBasic_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("dongle");

    QTest::newRow("wired") << "ms"
                           << "Wired"
                           << "V1.0"
                           << "<none>";
    // A mouse on a station counts as wireless and shows a dongle version, although the row calls
    // it wired.
    QTest::newRow("wired on a station") << "msstation"
                                        << "Wireless"
                                        << "1.0"
                                        << "2.0";
    // Chip 6 reports two versions joined by a hyphen. Over wireless the pair stands in the dongle
    // row as 2.0-2.5; on a cable it stands in the mouse row as 1.0-1.5.
    QTest::newRow("chip 6 wireless") << "ms6wireless"
                                     << "Wireless"
                                     << "1.5"
                                     << "2.0-2.5";
    QTest::newRow("chip 6 wired") << "ms6wired"
                                  << "Wired"
                                  << "1.0-1.5"
                                  << "<none>";
}

void TestOverview::mouseBasic()
{
    QFETCH(QString, device);
    QFETCH(QString, connection);
    QFETCH(QString, firmware);
    QFETCH(QString, dongle);

    overview()->setDevice(open(device));
    const OverviewModel *basic = overview()->basicModel();
    QCOMPARE(valueOf(basic, "Connection type"), connection);
    QCOMPARE(valueOf(basic, "Mouse firmware version"), firmware);
    QCOMPARE(valueOf(basic, "Dongle firmware version"), dongle);
}

void TestOverview::dpi_data()
{
    QTest::addColumn<QVariantMap>("dpi");
    QTest::addColumn<QString>("gears");
    QTest::addColumn<QString>("current");

    // Builds the state of the DPI read. CurDpiGear counts from 1, so gear 2 means the second entry
    // of both lists.
    auto levels = [](int size, int gear, QVariantList xs, QVariantList ys) {
        return QVariantMap{{"Size", size}, {"CurDpiGear", gear}, {"DPIListX", xs}, {"DPIListY", ys}};
    };
    // Gear 1 takes 800 from both lists; equal values are shown once, without the axis marks.
    QTest::newRow("equal") << levels(2, 1, {800, 1600}, {800, 1600}) << "2"
                           << "800";
    // Gear 2 takes 800 for x and 1600 for y, so both are shown with their axis.
    QTest::newRow("x and y differ") << levels(2, 2, {400, 800}, {400, 1600}) << "2"
                                    << "800(x), 1600(y)";
    // Gear 0 lies before the first level. The row stays, with an empty value, and no entry is
    // read.
    QTest::newRow("gear 0") << levels(2, 0, {800, 1600}, {800, 1600}) << "2"
                            << "";
    // The lists do have a second entry, 1600, but the size of 1 decides, so gear 2 counts as out
    // of range.
    QTest::newRow("gear beyond the size") << levels(1, 2, {800, 1600}, {800, 1600}) << "1"
                                          << "";
    QTest::newRow("size 0") << levels(0, 1, {800}, {800}) << "0"
                            << "";
    // Gear 3 is within the size of 5 but beyond the single list entry, so the length of the lists
    // has to be checked as well as the size. The number of gears is still shown as reported.
    QTest::newRow("lists shorter than the size") << levels(5, 3, {800}, {800}) << "5"
                                                 << "";
}

void TestOverview::dpi()
{
    QFETCH(QVariantMap, dpi);
    QFETCH(QString, gears);
    QFETCH(QString, current);

    // Has to come before setDevice, which reads the levels once while it fills the section.
    QVERIFY(VirtualDevices::setState("ms", "DPIListInfo", dpi));
    overview()->setDevice(open("ms"));
    QCOMPARE(rowsOf(overview()->dpiModel()),
             (Rows{{"Number of gears", gears, "", ""}, {"Current gear", current, "", ""}}));
}

void TestOverview::softwareSettings_data()
{
    QTest::addColumn<QString>("userControl");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("window");

    // The scale is shown as a percentage: 1.5 becomes 150 and 1.25 becomes 125.
    QTest::newRow("manual") << "true" << 1.5 << "Manual 150";
    QTest::newRow("manual 1.25") << "true" << 1.25 << "Manual 125";
    // In automatic mode the stored scale is ignored, so the same 1.5 leaves no trace in the text.
    QTest::newRow("automatic") << "false" << 1.5 << "Automatic";
}

void TestOverview::softwareSettings()
{
    QFETCH(QString, userControl);
    QFETCH(double, scale);
    QFETCH(QString, window);

    // The switches are stored as the texts "true" and "false", and the startup and notification
    // rows show those texts unchanged.
    m_config->setValue("IsUserControlSize", userControl);
    m_config->setValue("UserScale", scale);
    m_config->setValue("StartUpAuto", "true");
    m_config->setValue("PopWindow", "false");
    overview()->setDevice(open("kb"));
    QCOMPARE(rowsOf(overview()->softwareSettingsModel()),
             (Rows{{"Current version", QString(AppVersion), "", ""},
                   {"Window mode", window, "", ""},
                   {"Automatic startup", "true", "", ""},
                   {"Notification", "false", "", ""}}));
}

void TestOverview::parameterRowsByChipAndName_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("poll");

    // The rows that follow the varying first ones, in display order. The expectations append this
    // list, so a changed position fails as well as a missing row.
    const QStringList tail{"Key scan rate",
                           "RF strategy",
                           "Motion sync",
                           "Linear correction",
                           "Ripple correction",
                           "Lift-off distance(mm)",
                           "Buttons press debounce delay",
                           "Buttons lift debounce delay",
                           "Glass track technology",
                           "Sensor angle",
                           "Pointer speed",
                           "Roller speed",
                           "Sleep time"};
    // The name decides before the chip: this mouse has chip 2, but its JX name reduces the section
    // to three rows.
    QTest::newRow("JX name") << "pjx" << QStringList{"Polling rate", "Pointer speed", "Roller speed"}
                             << "1000Hz";
    QTest::newRow("chip 13") << "p13" << QStringList{"Polling rate"} << "1000Hz";
    QTest::newRow("chip 4: mode only") << "p4" << QStringList{"Polling rate", "Mode"} + tail << "250Hz";
    QTest::newRow("chip 3: mode and protocol")
        << "p3" << QStringList{"Polling rate", "Mode", "Communication\nprotocol"} + tail << "250Hz";
    // Same chip as the row above. The unanswered mode read removes the Mode row and leaves the
    // protocol row in place.
    QTest::newRow("chip 3 naming no mode: protocol only")
        << "p3nomode" << QStringList{"Polling rate", "Communication\nprotocol"} + tail << "250Hz";
    QTest::newRow("chip 20: neither") << "p20" << QStringList{"Polling rate"} + tail << "1000Hz";
    // The next row uses the same chip and the same rate codes but another name and a wireless
    // connection, and expects 500Hz instead of 250Hz.
    QTest::newRow("chip 9: one rate") << "p9" << QStringList{"Polling rate", "Mode"} + tail << "250Hz";
    QTest::newRow("chip 9 named ZK7PRO: rate by connection")
        << "pzk7" << QStringList{"Polling rate", "Mode"} + tail << "500Hz";
    // Works on a copy, since tail is also used by the rows above.
    QStringList noLiftOff = tail;
    noLiftOff.removeOne("Lift-off distance(mm)");
    // The height index is 5 here and no list was sent, so the row is left out instead of showing a
    // number without meaning.
    QTest::newRow("no height list: no lift-off row")
        << "pzk7nolist" << QStringList{"Polling rate", "Mode"} + noLiftOff << "500Hz";
}

void TestOverview::parameterRowsByChipAndName()
{
    QFETCH(QString, device);
    QFETCH(QStringList, keys);
    QFETCH(QString, poll);

    overview()->setDevice(open(device));
    // Compares the complete key list including its order, so an extra row is an error too.
    QCOMPARE(keysOf(overview()->parameterModel()), keys);
    QCOMPARE(valueOf(overview()->parameterModel(), "Polling rate"), poll);
}

void TestOverview::parameterValues_data()
{
    QTest::addColumn<QString>("device");
    // Wheel lines that the fake pointer layer reports; -1 stands for one page.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QMap<QString, QString>>("values");

    using Values = QMap<QString, QString>;
    // Height index 1 selects the second entry of the list "1", "2", which gives 2mm. The pointer
    // speed of 10 comes from the fake layer, not from the mouse.
    QTest::newRow("ordinary") << "p3" << 3
                              << Values{{"Pointer speed", "10"},
                                        {"Roller speed", "Scroll 3 lines"},
                                        {"Sleep time", "10min"},
                                        {"Sensor angle", "5"},
                                        {"Lift-off distance(mm)", "2mm"},
                                        {"Mode", "Competition"},
                                        {"Communication\nprotocol", "Initial protocol"},
                                        {"Key scan rate", "2000Hz"},
                                        {"RF strategy", "Adative"},
                                        {"Motion sync", "true"},
                                        {"Linear correction", "false"},
                                        {"Glass track technology", "true"},
                                        {"Buttons press debounce delay", "4"}};
    // The angle is a signed byte: 250 - 256 = -6. A sleep time of 255 reads as Close and not as
    // minutes. Height index 5 lies past the list of two, so that row is absent.
    QTest::newRow("one page, sleep off, negative angle, height past the list")
        << "psleep" << -1
        << Values{{"Roller speed", "Scroll one page"},
                  {"Sleep time", "Close"},
                  {"Sensor angle", "-6"},
                  {"Lift-off distance(mm)", "<none>"}};
    // Index 0 would select "1" from the list, but this name shows 0.7mm instead. The angle 255
    // becomes 255 - 256 = -1.
    QTest::newRow("ZQDW at height 0")
        << "pzq" << 3 << Values{{"Lift-off distance(mm)", "0.7mm"}, {"Sensor angle", "-1"}};
}

void TestOverview::parameterValues()
{
    QFETCH(QString, device);
    QFETCH(int, lines);
    using Values = QMap<QString, QString>;
    // The alias is needed because QFETCH is a macro: the comma inside QMap<QString, QString> would
    // be taken as a separator between its arguments.
    QFETCH(Values, values);

    // Set before setDevice, since the manager asks the shared layer while it builds the rows.
    m_pointer->lines = lines;
    overview()->setDevice(open(device));
    // Checks the named rows only; the complete set of rows is the matter of
    // parameterRowsByChipAndName().
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QCOMPARE(valueOf(overview()->parameterModel(), it.key()), it.value());
}

void TestOverview::defaultPointerLayerKeepsItsOwnFile()
{
    // Without a file the layer has to fall back on its defaults, which the first two comparisons
    // expect as speed 10 and 3 lines.
    QFile::remove(PointerSettingsLinux::defaultFile());
    // The pointer layer is given to the constructor, so using the real one takes a new manager. It
    // goes into the same member, and cleanup deletes it like the fake one's manager.
    delete m_overview;
    m_overview = new OverviewManager(m_config, std::make_shared<PointerSettingsLinux>(), this);

    overview()->setDevice(open("pjx"));
    QCOMPARE(valueOf(overview()->parameterModel(), "Pointer speed"), QString("10"));
    QCOMPARE(valueOf(overview()->parameterModel(), "Roller speed"), QString("Scroll 3 lines"));

    PointerSettingsLinux settings;
    QVERIFY(settings.setWheelScrollLines(-1));
    QVERIFY(settings.setPointerSpeed(14));
    // A separate object reads the values back and the file is compared next, so both setters must
    // have written to disk by the time they return.
    PointerSettingsLinux again;
    QCOMPARE(again.wheelScrollLines(), -1);
    QCOMPARE(again.pointerSpeed(), 14);
    QFile file(PointerSettingsLinux::defaultFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object(),
             (QJsonObject{{"PointerSpeed", 14}, {"WheelScrollLines", -1}}));
    file.close();

    // The manager has its own PointerSettingsLinux, created before the values were written. The
    // new text shows that it picks up the change when the section is filled again.
    overview()->setDevice(open("pjx"));
    QCOMPARE(valueOf(overview()->parameterModel(), "Roller speed"), QString("Scroll one page"));
    // Removes what the test wrote, so that later users of the default file start from the defaults
    // again.
    QFile::remove(PointerSettingsLinux::defaultFile());
}

void TestOverview::mouseRemapRows_data()
{
    QTest::addColumn<QVariantMap>("assignment");
    // Key, value, state and picture name of the first row; an empty list means that the assignment
    // yields no row.
    QTest::addColumn<QStringList>("row");

    auto key = [](int type, const QVariantMap &info) {
        return QVariantMap{{"KeyType", type}, {"KeyInfo", info}};
    };
    QTest::newRow("macro") << key(8, {{"MacroID", 3}}) << QStringList{"Left", "3(macro)", "remap", ""};
    // The state "multimedia" goes with a picture name in the last column, while "remap" rows are
    // text alone.
    QTest::newRow("left click") << key(4, {{"MouseKeyList", QVariantList{0xF0}}})
                                << QStringList{"Left", "Left", "multimedia", "mouse_button_left"};
    // A mouse assignment without a code has nothing to show, and reading the first entry would go
    // past the end of the list.
    QTest::newRow("empty mouse list") << key(4, {{"MouseKeyList", QVariantList{}}}) << QStringList();
    // This pair of modifier and key has an entry of its own in the shortcut table, so the row
    // shows "Copy" with a picture and not the names of the two keys.
    QTest::newRow("shortcut in the table")
        << key(15, {{"KeyCodeList", QVariantList{0x06}}, {"ModifyKeyList", QVariantList{0xE0}}})
        << QStringList{"Left", "Copy", "multimedia", "copy"};
    // One more modifier and the table no longer matches. The names are then joined with a plus
    // sign, modifiers first and the key last.
    QTest::newRow("shortcut joined") << key(15, {{"KeyCodeList", QVariantList{0x06}},
                                                 {"ModifyKeyList", QVariantList{0xE0, 0xE1}}})
                                     << QStringList{"Left", "Left Ctrl+Left Shift+C", "remap", ""};
    QTest::newRow("plain key") << key(1, {{"SKeyType", 0}, {"KeyCodeList", QVariantList{0x06}}})
                               << QStringList{"Left", "C", "remap", ""};
    // A plain key stands for exactly one code; with two, the row is dropped instead of showing the
    // first.
    QTest::newRow("plain key with two codes")
        << key(1, {{"SKeyType", 0}, {"KeyCodeList", QVariantList{0x06, 0x04}}}) << QStringList();
    QTest::newRow("vertical roller") << key(6, {{"VerticalRoller", 1}})
                                     << QStringList{"Left", "Roller forward", "remap", ""};
    QTest::newRow("multimedia key") << key(2, {{"KeyCode", 0xE2}})
                                    << QStringList{"Left", "Mute", "multimedia", "mute"};
    // The value is empty on purpose: the picture alone tells what the button does.
    // builtInDevicesAnswerEveryRead() accepts such rows for the same reason.
    QTest::newRow("next profile") << key(50, {{"KeyCode", 39}})
                                  << QStringList{"Left", "", "multimedia", "nextProfile"};
    // Index counts from 0 while the picture names count from 1, so index 1 becomes profile2.
    QTest::newRow("profile 2") << key(50, {{"KeyCode", 36}, {"Index", 1}})
                               << QStringList{"Left", "", "multimedia", "profile2"};
    // Counting on in the same way, index 4 would be a fifth profile, for which no row is made.
    QTest::newRow("profile index 4") << key(50, {{"KeyCode", 36}, {"Index", 4}}) << QStringList();
    // A type the overview does not know leaves the button out of the list; it does not appear with
    // a blank value.
    QTest::newRow("unknown type") << key(77, {}) << QStringList();
}

void TestOverview::mouseRemapRows()
{
    QFETCH(QVariantMap, assignment);
    QFETCH(QStringList, row);

    // Button 0 of the profile layout is the left button; the other eight (the wheel's two among them)
    // stay unassigned (type 0, code 0).
    QVERIFY(
        VirtualDevices::setState("ms", "KeyInfoList", QVariantMap{{"0", QVariantMap{{"0", assignment}}}}));
    overview()->setDevice(open("ms"));
    const Rows rows = rowsOf(overview()->remapModel());
    // Eight unassigned buttons remain; the ninth row is the left button, which is missing when its
    // assignment yields nothing.
    QCOMPARE(rows.size(), row.isEmpty() ? 8 : 9);
    if (!row.isEmpty())
        QCOMPARE(rows.first(), row);
    // Buttons without an assignment are listed as disabled and not left out, in contrast to
    // assignments that cannot be shown.
    QCOMPARE(rows.last().at(1), QString("Disable key"));
}

void TestOverview::mouseRemapRowsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The translated name of the button, followed by the translated action.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("disabled");

    QTest::newRow("ja_JP") << "ja_JP" << QStringList{"左クリック", "ホイール上"} << "ボタン無効";
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"左键", "滚轮向上"} << "禁用按键";
    QTest::newRow("zh_TW") << "zh_TW" << QStringList{"左鍵", "滾輪向上"} << "停用按鍵";
    QTest::newRow("ko_KR") << "ko_KR" << QStringList{"왼쪽 버튼", "휠 위로"} << "버튼 비활성화";
}

// The buttons and what they do read in the window's language, as on the remap page.
void TestOverview::mouseRemapRowsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, first);
    QFETCH(QString, disabled);

    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(ORVANE_CATALOGUES "/orvane_%1.qm").arg(language)));
    // Installed before setDevice and removed only after the rows were copied, so building and
    // reading the texts both happen in the chosen language.
    QCoreApplication::installTranslator(&catalogue);
    QVERIFY(VirtualDevices::setState(
        "ms", "KeyInfoList",
        QVariantMap{
            {"0", QVariantMap{{"0", QVariantMap{{"KeyType", 6},
                                                {"KeyInfo", QVariantMap{{"VerticalRoller", 1}}}}}}}}));
    overview()->setDevice(open("ms"));
    const Rows rows = rowsOf(overview()->remapModel());
    // The rows are plain strings by now, so the comparisons are unaffected and the tests that
    // follow see the source language again.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(rows.size(), 9);
    // Leaves out state and picture name, which do not depend on the language.
    QCOMPARE(rows.first().mid(0, 2), first);
    QCOMPARE(rows.last().at(1), disabled);
}

void TestOverview::keyboardRemapCountsAndSkipsFn()
{
    // The layout serves twice: it supplies the keys to assign and, through its size, the number of
    // rows to expect.
    const KeyboardConfigInfo layout = KeyBoardDataHandler::getKeyboardConfigInfo("Y45");
    // Builds a key map with one and the same assignment for each key, except that Fn keeps type 9
    // with code 1, its own function, and must therefore count as not remapped.
    auto assignAll = [&layout](int type, const QVariantMap &info) {
        QVariantMap keys;
        for (const KeyItemInfo &item : layout.infoList) {
            const bool fn = item.keywords == "Fn";
            keys.insert(QString::number(item.key),
                        QVariantMap{{"KeyType", fn ? 9 : type},
                                    {"KeyInfo", fn ? QVariantMap{{"KeyCode", 1}} : info}});
        }
        return QVariantMap{{"0", keys}};
    };
    // Guards the premise of both halves: with 24 keys or fewer, the limit could not be told from a
    // list that simply ended.
    QVERIFY(layout.infoList.size() > 30);

    // Macros count: the list ends after 24 rows.
    QVERIFY(VirtualDevices::setState("kb", "KeyInfoList", assignAll(8, {{"MacroID", 1}})));
    overview()->setDevice(open("kb"));
    QCOMPARE(overview()->remapModel()->rowCount(), 24);

    // Rollers do not count; the Fn key still on Fn shows nothing.
    QVERIFY(VirtualDevices::setState("kb", "KeyInfoList", assignAll(6, {{"VerticalRoller", 1}})));
    overview()->setDevice(open("kb"));
    const Rows rows = rowsOf(overview()->remapModel());
    // All keys but Fn. With more than 30 keys this is at least 30 rows, well above 24, so the
    // limit cannot have applied to rollers.
    QCOMPARE(rows.size(), layout.infoList.size() - 1);
    for (const QStringList &row : rows)
        QVERIFY(row.at(0) != "Fn");
}

void TestOverview::replyLongerThanRequestStopsAtTheKeys()
{
    // Eleven macro assignments, each of which would give a row of its own if the button layout did
    // not end the list.
    QVariantList entries;
    for (int i = 0; i < 11; ++i)
        entries.append(QVariantMap{{"ID", i}, {"KeyType", 8}, {"KeyInfo", QVariantMap{{"MacroID", i}}}});
    QVERIFY(VirtualDevices::setState("ms", "KeyInfoList", QVariantMap()));
    auto *device = open("ms");
    // The JX230 profile has nine buttons; the device answers eleven entries.
    QVariantMap scenario = readFile(m_scenario).toVariantMap();
    QVERIFY(device);
    // Although it goes in under "fail", this is a reply that gets accepted: code 1 with a list
    // longer than was asked for. It replaces what the device would answer from its state.
    const QVariantMap fault{{"code", 1}, {"DataList", entries}};
    QVariantList devices = scenario.value("devices").toList();
    for (QVariant &d : devices) {
        QVariantMap m = d.toMap();
        if (m.value("id") == "ms")
            m.insert("fail", QVariantMap{{"getKeyInfoList", fault}});
        // toMap() returned a copy, so the changed map has to be stored back into the list element.
        d = m;
    }
    scenario.insert("devices", devices);
    const QString file = m_dir.filePath("long.json");
    QVERIFY(writeScenario(file, QJsonObject::fromVariantMap(scenario)));
    // Starting the second scenario replaces the running one, so the device is opened again before
    // it is used. open() still finds it in the first file, since the two differ only in the
    // scripted reply.
    QVERIFY(startVirtualDevices(file));
    overview()->setDevice(open("ms"));
    // Entries 9 and 10 have no button in the layout and must be skipped without reading past it.
    QCOMPARE(overview()->remapModel()->rowCount(), 9);
}

void TestOverview::failedReadsEmitOncePerSection()
{
    // The configuration list and the DPI levels cannot be read; the other sections still run.
    QSignalSpy errors(overview(), &OverviewManager::errorOccured);
    // The messages have to be announced before setDevice, because the sections log while they are
    // being filled.
    QTest::ignoreMessage(QtDebugMsg, "getDPIListInfo error!");
    QTest::ignoreMessage(QtDebugMsg, "getReturnRate error!");
    QTest::ignoreMessage(QtDebugMsg, "getKeyInfoList error!");
    overview()->setDevice(open("msfail"));
    // A section whose read failed stays empty; no rows with made-up values are added.
    QCOMPARE(overview()->basicModel()->rowCount(), 0);
    QCOMPARE(overview()->dpiModel()->rowCount(), 0);
    QCOMPARE(overview()->parameterModel()->rowCount(), 0);
    // The software settings come from the configuration and not from the device, so they appear
    // even here.
    QCOMPARE(overview()->softwareSettingsModel()->rowCount(), 4);
    // Basic (no log line), Remap, DPI and Parameter.
    QCOMPARE(errors.count(), 4);
}

void TestOverview::stationSections_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<Rows>("basic");
    // Only the values of the rows, in order; the test leaves out their keys.
    QTest::addColumn<QStringList>("lightStrip");
    QTest::addColumn<bool>("hasNameplate");
    QTest::addColumn<Rows>("nameplate");
    QTest::addColumn<Rows>("screen");
    // Text shown in place of a value when the station did not answer the read behind it.
    const QString failed = "Failed to obtain device information";

    // The firmware row joins two versions with a hyphen between blanks.
    QTest::newRow("chip 2 with a nameplate")
        << "st"
        << Rows{{"Model", "NQF4 PLUS", "", ""},
                {"Connection type", "Wired", "", ""},
                {"Station firmware version", "1.0.3 - 2.0.1", "", ""}}
        << QStringList{"ON", "Breathing", "Atmosphere light", "3%", "80%"} << true
        << Rows{{"Lighting effect", "Static", "", ""}, {"Brightness", "60%", "", ""}} << Rows();
    // With the first version empty the separator remains, hence the leading blank in " - 1.2". The
    // failure text in the last light value stands for that one read, while the values before it
    // are still shown.
    QTest::newRow("chip 3 with a screen")
        << "stscreen"
        << Rows{{"Model", "NQF4 PLUS", "", ""},
                {"Connection type", "Wired", "", ""},
                {"Station firmware version", " - 1.2", "", ""}}
        << QStringList{"OFF", "Static", "Charging light", failed} << false << Rows()
        << Rows{{"Screen brightness", "70", "", ""}, {"Number of images", "2", "", ""}};
    // The screen section does not disappear when its query fails: both rows still appear, here
    // with 40 and 0.
    QTest::newRow("screen query fails: Screen rows")
        << "stnoscreen"
        << Rows{{"Model", "NQF4 PLUS", "", ""},
                {"Connection type", "Wired", "", ""},
                {"Station firmware version", "", "", ""}}
        << QStringList{"OFF", "Static", "Charging light", failed} << false << Rows()
        << Rows{{"Screen brightness", "40", "", ""}, {"Number of images", "0", "", ""}};
    // Four light values instead of five: the row for the charging status is left out, not filled
    // with a failure text.
    QTest::newRow("hub H1 PLUS: no charging status, neither section")
        << "hub"
        << Rows{{"Model", "H1 PLUS", "", ""},
                {"Connection type", "Wired", "", ""},
                {"Station firmware version", "", "", ""}}
        << QStringList{"ON", "Breathing", "3%", "80%"} << false << Rows() << Rows();
    // Failed reads show that they failed, never zeros made up from the failed reply.
    QTest::newRow("nothing answers") << "stsilent"
                                     << Rows{{"Model", "NQF4 PLUS", "", ""},
                                             {"Connection type", "Wired", "", ""},
                                             {"Station firmware version", failed, "", ""}}
                                     << QStringList{failed} << false << Rows()
                                     << Rows{{"Screen brightness", failed, "", ""},
                                             {"Number of images", failed, "", ""}};
}

void TestOverview::stationSections()
{
    QFETCH(QString, device);
    QFETCH(Rows, basic);
    QFETCH(QStringList, lightStrip);
    QFETCH(bool, hasNameplate);
    QFETCH(Rows, nameplate);
    QFETCH(Rows, screen);

    // A local manager is destroyed when the function ends, before cleanup releases the devices it
    // was given.
    StationOverviewManager station;
    station.setDevice(open(device));
    QCOMPARE(rowsOf(station.basicModel()), basic);
    QStringList strip;
    for (const QStringList &row : rowsOf(station.lightStripModel()))
        strip << row.at(1);
    QCOMPARE(strip, lightStrip);
    QCOMPARE(station.hasNameplate(), hasNameplate);
    QCOMPARE(rowsOf(station.nameplateLightModel()), nameplate);
    QCOMPARE(rowsOf(station.screenModel()), screen);
}

void TestOverview::nameplateIsDecidedPerStation()
{
    StationOverviewManager station;
    // Counts changes of the flag: the first station turns it on and the second turns it off, which
    // makes 2. One manager is used for both, so a flag left over from the first would show.
    QSignalSpy changes(&station, &StationOverviewManager::hasNameplateChanged);
    station.setDevice(open("st"));
    QVERIFY(station.hasNameplate());
    station.setDevice(open("stnoscreen"));
    QVERIFY(!station.hasNameplate());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(station.screenModel()->rowCount(), 2);

    // NQF3: Basic only, and its lighting is never asked for.
    VirtualDevices::clearJournal();
    station.setDevice(open("nqf3"));
    QCOMPARE(station.basicModel()->rowCount(), 3);
    QCOMPARE(station.lightStripModel()->rowCount(), 0);
    // Zero entries show that the light was not asked for at all; an empty section alone could also
    // come from a failed read.
    QCOMPARE(journalCount("getDgCurLightModel"), 0);
}

// What a new user opens: every section of the built-in devices has its rows, each with a value.
void TestOverview::builtInDevicesAnswerEveryRead_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QVariantMap>("identity"); // what the device list writes first, if anything
    QTest::addColumn<QStringList>("sections"); // the sections with rows
    // Rows whose value the key-code table cannot name.
    QTest::addColumn<QStringList>("unnamed");

    const QStringList mouse{"basic", "remap", "dpi", "parameter", "software"};
    // The DPI buttons report the codes the table names (cycle+ 0x03, cycle- 0x04).
    const QStringList dpiCycle;
    // This keyboard must show software rows and nothing else: the test also demands that sections
    // not named here are empty.
    QTest::newRow("keyboard") << "kb1" << QVariantMap() << QStringList{"software"} << QStringList();
    QTest::newRow("mouse") << "ms1" << QVariantMap() << mouse << dpiCycle;
    // The receiver is first given the identity of the mouse behind it and must then show the same
    // sections as a mouse opened directly.
    QTest::newRow("mouse through its receiver")
        << "rx1" << QVariantMap{{"DeviceName", "JX230"}, {"DeviceType", 1}, {"OldName", "2.4G Receiver"},
                                {"OldDeviceType", 2},    {"Pid", 1955},     {"DeviceRealName", "JX230_x"}}
        << mouse << dpiCycle;
    // The screen section is left out of the list, so it is expected to have no rows on this
    // station.
    QTest::newRow("station") << "st1" << QVariantMap() << QStringList{"basic", "lightStrip", "nameplate"}
                             << QStringList();
}

void TestOverview::builtInDevicesAnswerEveryRead()
{
    QFETCH(QString, device);
    QFETCH(QVariantMap, identity);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, unnamed);
    // Takes the place of the scenario that init() started. The devices come from another file now,
    // which is why open() with its lookup in m_scenario is not used here.
    QVERIFY(startVirtualDevices(builtInScenarioPath()));
    QSharedPointer<BaseDevice> object = openScenarioDevice(device);
    QVERIFY(object);
    // Has to happen before setDevice, so that the manager already sees the mouse's identity when
    // it fills its sections.
    if (!identity.isEmpty())
        QVERIFY(object->setDeviceInfo(identity));

    QMap<QString, const OverviewModel *> models;
    // Created for every row but given a device only for the station; otherwise it stays idle and
    // its models are not looked at.
    StationOverviewManager station;
    QSignalSpy errors(overview(), &OverviewManager::errorOccured);
    if (device == "st1") {
        station.setDevice(object.data());
        models = {{"basic", station.basicModel()},
                  {"lightStrip", station.lightStripModel()},
                  {"nameplate", station.nameplateLightModel()},
                  {"screen", station.screenModel()}};
    } else {
        overview()->setDevice(object.data());
        models = {{"basic", overview()->basicModel()},
                  {"underSwitch", overview()->underSwitchLightModel()},
                  {"side", overview()->sideLightModel()},
                  {"decorative", overview()->decorativeLightModel()},
                  {"charging", overview()->chargingLightModel()},
                  {"remap", overview()->remapModel()},
                  {"dpi", overview()->dpiModel()},
                  {"parameter", overview()->parameterModel()},
                  {"software", overview()->softwareSettingsModel()}};
    }
    QCOMPARE(errors.count(), 0);
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        const Rows rows = rowsOf(it.value());
        // Works in both directions: a listed section without rows fails, and so does a section
        // with rows that is not listed.
        QCOMPARE(!rows.isEmpty(), sections.contains(it.key()));
        if (it.key() == "software")
            continue; // the application's settings, not the device's
        for (const QStringList &row : rows) {
            // Columns 2 and 3 are state and picture name. A row such as "Left", "", "multimedia",
            // "nextProfile" has no text but still tells the user something, so it passes.
            const bool pictured = row.at(2) == "multimedia" && !row.at(3).isEmpty();
            // The message names section and row, since the loop runs over many rows and the line
            // number alone would not show which one failed.
            QVERIFY2(!row.at(1).isEmpty() || pictured || unnamed.contains(row.at(0)),
                     qPrintable(it.key() + ": " + row.at(0)));
        }
    }
}

// The generated moc code needs the complete class declaration, so its include has to stay at the
// end of the file.
ORVANE_TEST_MAIN(TestOverview)
#include "tst_overview.moc"
