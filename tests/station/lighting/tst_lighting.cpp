/*
 * Checks how an STLightingManager keeps its rows, colours and switches in step with a simulated
 * station. Replies are handed straight to its handlers, edits go through its setters, and each
 * test then compares the manager's values, its toasts and the calls journaled under "st". Light
 * type 0 is the strip, 1 the nameplate and 2 the headset light; with sync on, strip and nameplate
 * are written together. Setters change just the manager; the station hears of new values once
 * updateCurrentLightMode runs, so the tests clear the journal between the two.
 */
#include "core/promptmanager.h"
#include "keyboard/lightmodemodel.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "station/stlightingmanager.h"
#include "stationtesting.h"
#include "testhome.h"

#include <QColor>
#include <QSignalSpy>

using namespace orvane::test;

namespace
{
// Builds a reply in the station's form. Code 1 means success; the tests pass 0 or 2 for a failure,
// which the lighting handlers treat alike.
QVariantMap reply(const QVariantMap &data, int code = 1)
{
    return {{"code", code}, {"DataMap", data}};
}

// Gives effects 1 to count the same values, keyed by the id as text: effects(6) has the keys "1"
// to "6". A count of 0 gives an empty map.
QVariantMap effects(int count, int brightness = 80)
{
    QVariantMap map;
    for (int id = 1; id <= count; ++id)
        map.insert(QString::number(id),
                   QVariantMap{{"Brightness", brightness}, {"Speed", 50}, {"R", 1}, {"G", 2}, {"B", 3}});
    return map;
}

// The parameters the last write of op carried.
QVariantMap lastWrite(const QString &op)
{
    // An empty map means that no such write was made, so callers check for it before they read
    // single values.
    const QVector<QJsonObject> lines = journalLines("st", {op});
    return lines.isEmpty() ? QVariantMap()
                           : lines.last().value("args").toArray().at(0).toObject().toVariantMap();
}

// A station with both lights, as the default scenario has it.
QVariantMap stationState(bool screen = false)
{
    // Effect 5 is the one with two colours: red (255, 0, 0) at the start and blue (0, 0, 255) at
    // the end. The hub tests expect these as #FF0000 and #0000FF.
    return {{"ScreenInfo", QVariantMap{{"isScreen", screen}}},
            {"DgCurLightModel", QVariantMap{{"ModelID", 2}, {"Mode", 1}, {"ONOFF", 1}}},
            {"DgLightSwitch", QVariantMap{{"ModelID", 1}}},
            {"DgLightModelInfo", effects(6)},
            {"DgChargeLightModelInfo", effects(6, 100)},
            {"DgLightMode", QVariantMap{{"ModelID", 2}, {"Speed", 5}, {"R", 0}, {"G", 0}, {"B", 0}}},
            {"SingleDgLightModelInfo", QVariantMap{{"5", QVariantMap{{"ModelID", 5},
                                                                     {"Brightness", 60},
                                                                     {"R1", 255},
                                                                     {"G1", 0},
                                                                     {"B1", 0},
                                                                     {"R2", 0},
                                                                     {"G2", 0},
                                                                     {"B2", 255}}}}}};
}
} // namespace

// Tests with data come in pairs of slots, the _data one filling the table the other runs through.
// The manager and device live in members, so that make can return a plain pointer that stays valid
// until cleanup.
class TestLighting : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void profileLoad_data();
    void profileLoad();
    void currentEffect_data();
    void currentEffect();
    void parameterReplies_data();
    void parameterReplies();
    void switchEffect_data();
    void switchEffect();
    void deviceSideChange_data();
    void deviceSideChange();
    void backlightSync_data();
    void backlightSync();
    void updateWritesTheEditedLight_data();
    void updateWritesTheEditedLight();
    void hubsReadAndWriteGradientEnds_data();
    void hubsReadAndWriteGradientEnds();
    void refusedUpdateShowsWhatTheStationHolds_data();
    void refusedUpdateShowsWhatTheStationHolds();
    void stripCopiesFollowOnlyTheStrip();
    void switchAndModeWrites();

private:
    STLightingManager *make(const QString &name, int type, const QVariantMap &state = stationState(),
                            const QVariantMap &fail = {});

    QTemporaryDir m_dir;
    QSharedPointer<BaseDevice> m_device;
    PromptManager m_prompt;
    // Declared last and so destroyed first: it holds plain pointers to the device and the prompt
    // manager above it.
    std::unique_ptr<STLightingManager> m_manager;
};

// The manager has to go before the device it points to.
void TestLighting::cleanup()
{
    m_manager.reset();
    m_device.reset();
}

// Builds a manager with its rows already filled and an empty journal. Returns null when the
// station can't be opened, so callers verify the pointer. No effect is current yet; the index
// stays at -1 until a reply or a switch sets it.
STLightingManager *TestLighting::make(const QString &name, int type, const QVariantMap &state,
                                      const QVariantMap &fail)
{
    // The old manager still points to the old device, so it is dropped before m_device is
    // replaced.
    m_manager.reset();
    m_device = openStation(m_dir, name, type, state, fail);
    if (!m_device)
        return nullptr;
    m_manager = std::make_unique<STLightingManager>(nullptr, m_device.data(), &m_prompt, name);
    // Both steps are called directly because the manager itself fills the rows only some 100 ms
    // after construction, and the tests would have to wait for that.
    m_manager->loadLightModeConfig();
    m_manager->updateLightModeModel();
    // Loading may read the screen info; clearing the journal keeps that read out of what the tests
    // compare.
    VirtualDevices::clearJournal();
    return m_manager.get();
}

// Each profile decides the light type, the picture size, the number of rows and whether the screen
// is asked about at all.
void TestLighting::profileLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<int>("lightType");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("hasNameplate");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("screenReads");

    QTest::newRow("station with nameplate") << "NQF4 PLUS" << stationState() << 0 << QSize(652, 350) << true
                                            << 6 << QStringList{"getScreenInfo []"};
    // Same profile as the row above, but the station reports a screen; that alone takes the
    // nameplate away.
    QTest::newRow("screen means no nameplate") << "NQF4 PLUS" << stationState(true) << 0 << QSize(652, 350)
                                               << false << 6 << QStringList{"getScreenInfo []"};
    // With an empty state the screen read gets code 0. The nameplate is then taken as absent, the
    // same as with a screen.
    QTest::newRow("screen read code 0") << "NQF4 PLUS" << QVariantMap() << 0 << QSize(652, 350) << false << 6
                                        << QStringList{"getScreenInfo []"};
    QTest::newRow("headset light") << "ZW1" << stationState() << 2 << QSize(652, 350) << false << 5
                                   << QStringList();
    // No "image", no "defaultLightType", a non-object entry skipped.
    QTest::newRow("plain profile") << "STPLAIN" << stationState() << 0 << QSize(652, 350) << false << 3
                                   << QStringList();
    // An unknown name leaves the defaults: no picture size, no rows, and no question to the
    // station.
    QTest::newRow("no profile") << "NO-SUCH" << stationState() << 0 << QSize(0, 0) << false << 0
                                << QStringList();
}

// Builds the manager itself instead of using make, since the delayed filling is part of what is
// checked.
void TestLighting::profileLoad()
{
    QFETCH(QString, name);
    QFETCH(QVariantMap, state);
    m_device = openStation(m_dir, name, 5, state);
    QVERIFY(m_device);
    STLightingManager manager(nullptr, m_device.data(), &m_prompt, name);
    // The spy can be attached after construction because the rows are filled later from the event
    // loop. A count of exactly 1 also rules out a second refill.
    QSignalSpy refilled(manager.lightModeModel(), &QAbstractItemModel::modelReset);
    QTRY_COMPARE(refilled.size(), 1); // 100 ms after construction
    QTEST(manager.lightType(), "lightType");
    QTEST(QSize(manager.imgWidth(), manager.imgHeight()), "image");
    QTEST(manager.hasNameplate(), "hasNameplate");
    QTEST(manager.lightModeModel()->rowCount(), "rows");
    QTEST(stationCalls({"getScreenInfo"}), "screenReads");
    // Filling the rows selects nothing; a row becomes current with the station's reply.
    QCOMPARE(manager.currentIndex(), -1);
    // The pages read the rows through the property.
    QCOMPARE(manager.property("lightModeModel").value<QObject *>(), manager.lightModeModel());
}

// The read column holds the arguments of the follow-up request for an effect's parameters as
// "parameters id/second argument", or an empty text when none is made.
void TestLighting::currentEffect_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<int>("currentIndex");
    QTest::addColumn<int>("lightOff");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("read");

    // Ids count from 1 and rows from 0, so effect 3 is row 2. The colour stays empty because it
    // comes with the parameters, which are still to be read.
    QTest::newRow("strip effect 3") << "NQF4 PLUS" << reply({{"ModelID", 3}, {"Mode", 0}, {"ONOFF", 1}}) << 2
                                    << 0 << ""
                                    << "parameters 3/0";
    QTest::newRow("unknown id makes row 0 current")
        << "NQF4 PLUS" << reply({{"ModelID", 9}, {"ONOFF", 1}}) << 0 << 0 << ""
        << "parameters 9/0";
    // STPLAIN lists id 2 more than once. The search doesn't stop at the first match, so the last
    // row, 2, wins.
    QTest::newRow("the later of two equal ids")
        << "STPLAIN" << reply({{"ModelID", 2}, {"ONOFF", 1}}) << 2 << 0 << ""
        << "parameters 2/0";
    // ONOFF says 1, but model 0 overrules it: the light counts as off, the colour turns black and
    // there are no parameters to ask for.
    QTest::newRow("model 0 is off, nothing read")
        << "NQF4 PLUS" << reply({{"ModelID", 0}, {"ONOFF", 1}}) << 0 << 1 << "#000000"
        << "";
    // The headset's reply carries its colour itself, so no second read follows: 10, 255, 0 becomes
    // #0AFF00. Its ids match the row numbers, and model 1 is the off state here.
    QTest::newRow("ZW1 model 1 is off")
        << "ZW1" << reply({{"ModelID", 1}, {"Speed", 7}, {"R", 10}, {"G", 255}, {"B", 0}}) << 1 << 1
        << "#0AFF00"
        << "";
    QTest::newRow("ZW1 model 2 is on")
        << "ZW1" << reply({{"ModelID", 2}, {"Speed", 7}, {"R", 1}, {"G", 2}, {"B", 3}}) << 2 << 0 << "#010203"
        << "";
    // After a failure the index stays at -1, so no row is shown as current on the strength of a
    // bad reply.
    QTest::newRow("failed read") << "NQF4 PLUS" << reply({{"ModelID", 3}}, 0) << -1 << 0 << ""
                                 << "";
    QTest::newRow("code 2 is a failure") << "NQF4 PLUS" << reply({{"ModelID", 3}}, 2) << -1 << 0 << ""
                                         << "";
}

void TestLighting::currentEffect()
{
    QFETCH(QString, name);
    // This local hides the helper function of the same name for the rest of the test.
    QFETCH(QVariantMap, reply);
    STLightingManager *manager = make(name, name == "ZW1" ? 3 : 5);
    QVERIFY(manager);
    // Nothing answers this signal here; the spy just records that the manager asked for parameters
    // and for which effect.
    QSignalSpy parameters(manager, &STLightingManager::emitGetDgLightModelInfo);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    manager->onGetDgCurLightModel(reply);
    QTEST(manager->currentIndex(), "currentIndex");
    QTEST(manager->lightOff(), "lightOff");
    QTEST(manager->latestColor(), "colour");
    QString read;
    if (!parameters.isEmpty())
        read = QString("parameters %1/%2")
                   .arg(parameters.at(0).at(0).toInt())
                   .arg(parameters.at(0).at(1).toInt());
    QTEST(read, "read");
    // Only code 1 passes without a toast; a failed reply brings exactly one.
    QCOMPARE(toasts.size(), reply.value("code").toInt() == 1 ? 0 : 1);
    QCOMPARE(stationCalls(), QStringList()); // a reply never writes
}

void TestLighting::parameterReplies_data()
{
    QTest::addColumn<bool>("changeable");
    QTest::addColumn<QVariantMap>("reply");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("toasts");

    // R 10, G 255 and B 0 check the colour text: two upper-case hex digits each, with the leading
    // zero kept, so #0AFF00.
    const QVariantMap data{{"ModelID", 1}, {"Brightness", 40}, {"Speed", 9}, {"R", 10}, {"G", 255}, {"B", 0}};
    QTest::newRow("colour text") << true << reply(data) << "#0AFF00" << 40 << 0;
    // An effect with a fixed colour shows black whatever the reply says, while the brightness of
    // 40 is still taken over.
    QTest::newRow("fixed colour shows black") << false << reply(data) << "#000000" << 40 << 0;
    // The empty colour and brightness 0 are the values of a fresh manager, so a failure is seen to
    // leave them alone.
    QTest::newRow("failure keeps the values") << true << reply(data, 0) << "" << 0 << 1;
}

void TestLighting::parameterReplies()
{
    QFETCH(bool, changeable);
    QFETCH(QVariantMap, reply);
    STLightingManager *manager = make("NQF4 PLUS", 5);
    QVERIFY(manager);
    // Set before the reply comes in, because the handler looks at it when it chooses between the
    // sent colour and black.
    manager->setHasChangeableColor(changeable);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    manager->onGetDgLightModelInfo(reply);
    QTEST(manager->latestColor(), "colour");
    QTEST(manager->brightness(), "brightness");
    QTEST(int(toasts.size()), "toasts");
}

// Row 2 is switched to throughout, which the station knows as effect 3. The light type picks the
// call, and sync adds the partner's.
void TestLighting::switchEffect_data()
{
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("lightType");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("currentIndex");

    QTest::newRow("strip") << QVariantMap() << false << 0 << QStringList{"setDgStripModel [3]"} << 2;
    QTest::newRow("nameplate") << QVariantMap() << false << 1 << QStringList{"setDgNameplateModel [3]"} << 2;
    QTest::newRow("strip with sync") << QVariantMap() << true << 0
                                     << QStringList{"setDgStripModel [3]", "setDgNameplateModel [3]"} << 2;
    // Both lights are asked even when the first refuses; the switch then counts as failed.
    QTest::newRow("strip refused with sync")
        << QVariantMap{{"setDgStripModel", false}} << true << 0
        << QStringList{"setDgStripModel [3]", "setDgNameplateModel [3]"} << -1;
    // A refusal leaves the index at -1, where it was before the switch, so the list doesn't show
    // an effect the station is not running.
    QTest::newRow("nameplate refused") << QVariantMap{{"setDgNameplateModel", false}} << false << 1
                                       << QStringList{"setDgNameplateModel [3]"} << -1;
}

void TestLighting::switchEffect()
{
    QFETCH(QVariantMap, fail);
    QFETCH(bool, sync);
    QFETCH(int, lightType);
    STLightingManager *manager = make("NQF4 PLUS", 5, stationState(), fail);
    QVERIFY(manager);
    // Light type and sync come before the switch because they decide which calls it makes.
    manager->switchLightType(lightType);
    manager->setBacklightSync(sync);
    QSignalSpy parameters(manager, &STLightingManager::emitGetDgLightModelInfo);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    VirtualDevices::clearJournal();
    manager->switchLightMode(2);
    QTEST(stationCalls(), "calls");
    QTEST(manager->currentIndex(), "currentIndex");
    const bool ok = fail.isEmpty();
    // New parameters are asked for after a successful switch only: a refused one has nothing new
    // to show.
    QCOMPARE(parameters.size(), ok ? 1 : 0);
    QCOMPARE(toasts.size(), ok ? 0 : 1);
    if (!ok)
        QCOMPARE(toasts.at(0).at(1).toString(), QString("Failed to switch lighting effect"));
    else
        QCOMPARE(manager->hasChangeableColor(), false); // "Spectrum"
}

// The number the device sends is an effect id counted from 1, so 3 stands for row 2. Both 0 and 99
// fall outside the list and must neither write nor select a row.
void TestLighting::deviceSideChange_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("currentIndex");

    QTest::newRow("effect 3 is row 2") << 3 << QStringList{"setDgStripModel [3]"} << 2;
    QTest::newRow("0 is no row") << 0 << QStringList() << -1;
    QTest::newRow("beyond the list") << 99 << QStringList() << -1;
}

void TestLighting::deviceSideChange()
{
    STLightingManager *manager = make("NQF4 PLUS", 5);
    QVERIFY(manager);
    QFETCH(int, n);
    // The signal is raised on the device object, as if the effect had been changed on the station
    // itself. The manager answers with the same switch call as for a change made in the
    // application.
    emit m_device->emitLightChange(n);
    QTEST(stationCalls(), "calls");
    QTEST(manager->currentIndex(), "currentIndex");
    // Between a refill and the next reply nothing is current: an update or a sync writes nothing.
    manager->updateLightModeModel();
    VirtualDevices::clearJournal();
    manager->updateCurrentLightMode();
    // writeBacklightSync flips the flag, and turning it on is the direction that writes. Starting
    // from off makes sure that the missing row is what keeps the journal empty.
    manager->setBacklightSync(false);
    manager->writeBacklightSync();
    QCOMPARE(stationCalls(), QStringList());
}

// Turning sync on copies the edited light to its partner: first the effect, then its values. The
// partner is the nameplate for light type 0 and the strip for 1.
void TestLighting::backlightSync_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lightType");
    QTest::addColumn<QVariantMap>("fail");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("toasts");

    // The text of the values set in the test: row 1 is effect 2, and #ff0a00 splits into R 255, G
    // 10 and B 0. The keys stand in alphabetical order because QJsonObject sorts them.
    const QString info = R"({"B":0,"Brightness":40,"G":10,"ID":2,"R":255,"Speed":7})";
    QTest::newRow("XUTL5 only flips the flag") << "XUTL5" << 0 << QVariantMap() << QStringList() << 0;
    QTest::newRow("strip effect goes to the nameplate")
        << "XUTL2PRO" << 0 << QVariantMap()
        << QStringList{"setDgNameplateModel [2]", "setDgNameplateModelInfo [" + info + "]"} << 0;
    QTest::newRow("nameplate effect goes to the strip")
        << "XUTL2PRO" << 1 << QVariantMap()
        << QStringList{"setDgStripModel [2]", "setDgStripModelInfo [" + info + "]"} << 0;
    // The values are still sent after the effect was refused, yet there is one toast for the whole
    // action, not two.
    QTest::newRow("refused, the flag stays on")
        << "XUTL2PRO" << 0 << QVariantMap{{"setDgNameplateModel", false}}
        << QStringList{"setDgNameplateModel [2]", "setDgNameplateModelInfo [" + info + "]"} << 1;
}

void TestLighting::backlightSync()
{
    QFETCH(QString, name);
    QFETCH(int, lightType);
    QFETCH(QVariantMap, fail);
    STLightingManager *manager = make(name, 5, stationState(), fail);
    QVERIFY(manager);
    manager->switchLightType(lightType);
    // A current row is needed; with none, turning sync on would write nothing.
    manager->setCurrentIndex(1);
    manager->setBrightness(40);
    manager->setSpeed(7);
    manager->setLatestColor("#ff0a00");
    VirtualDevices::clearJournal();
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    // Flips the flag from off to on. It is expected to be on afterwards in all rows, including the
    // refused one.
    manager->writeBacklightSync();
    QVERIFY(manager->backlightSync());
    QTEST(stationCalls(), "calls");
    QTEST(int(toasts.size()), "toasts");
    VirtualDevices::clearJournal();
    manager->writeBacklightSync(); // turning it off never writes
    QVERIFY(!manager->backlightSync());
    QCOMPARE(stationCalls(), QStringList());
}

// The edit is the same in all rows; light type and sync alone decide which calls carry it.
void TestLighting::updateWritesTheEditedLight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lightType");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QStringList>("calls");

    // The brackets belong to the argument list. Row 1 is sent as effect 2, and #010203 as R 1, G
    // 2, B 3.
    const QString info = R"([{"B":3,"Brightness":40,"G":2,"ID":2,"R":1,"Speed":7}])";
    QTest::newRow("strip") << "NQF4 PLUS" << 0 << false << QStringList{"setDgStripModelInfo " + info};
    QTest::newRow("strip and nameplate")
        << "NQF4 PLUS" << 0 << true
        << QStringList{"setDgStripModelInfo " + info, "setDgNameplateModelInfo " + info};
    QTest::newRow("nameplate") << "NQF4 PLUS" << 1 << false << QStringList{"setDgNameplateModelInfo " + info};
    // The headset light has its own call: row 1 goes out as ModelID 1 without an offset, and there
    // is no brightness in it although the test sets 40.
    QTest::newRow("headset light")
        << "ZW1" << 2 << false
        << QStringList{R"(setDgCurLightModel [{"B":3,"G":2,"ModelID":1,"R":1,"Speed":7}])"};
}

void TestLighting::updateWritesTheEditedLight()
{
    QFETCH(QString, name);
    QFETCH(int, lightType);
    QFETCH(bool, sync);
    STLightingManager *manager = make(name, 5);
    QVERIFY(manager);
    manager->switchLightType(lightType);
    manager->setCurrentIndex(1);
    manager->setBacklightSync(sync);
    // These setters change the manager's own values; the single write comes from
    // updateCurrentLightMode below.
    manager->setBrightness(40);
    manager->setSpeed(7);
    manager->setLatestColor("#010203");
    VirtualDevices::clearJournal();
    manager->updateCurrentLightMode();
    QTEST(stationCalls(), "calls");
}

void TestLighting::hubsReadAndWriteGradientEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("H1 PLUS") << "H1 PLUS";
    QTest::newRow("H3 PLUS") << "H3 PLUS";
}

// On the hubs the gradient effect has one colour for each end of the light. Reading fetches both
// in one reply, while writing sends just the end being edited.
void TestLighting::hubsReadAndWriteGradientEnds()
{
    QFETCH(QString, name);
    STLightingManager *manager = make(name, 4);
    QVERIFY(manager);
    QSignalSpy ends(manager, &STLightingManager::emitGetSingleDgLightModelInfo);
    QSignalSpy parameters(manager, &STLightingManager::emitGetDgLightModelInfo);
    // The switch must ask for the two end colours and not for the plain parameters, so one spy
    // gets a signal and the other none.
    manager->switchLightMode(4); // "Gradient", effect 5
    QCOMPARE(manager->gradientType(), 3);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(parameters.size(), 0);
    // The test plays the receiver of the signal: it takes the effect id from it, asks the device
    // and gives the answer back to the manager.
    manager->onGetDgSingleLightModelInfo(m_device->getSingleDgLightModelInfo(ends.at(0).at(0).toInt()));
    QCOMPARE(manager->startColor(), QString("#FF0000"));
    QCOMPARE(manager->endColor(), QString("#0000FF"));
    QCOMPARE(manager->brightness(), 60);

    // From here on the latest colour stands for the end colour. The write then names LED 15 and
    // carries one colour instead of two.
    manager->setEndColorSet(true);
    manager->setLatestColor("#00ff00");
    VirtualDevices::clearJournal();
    manager->updateCurrentLightMode();
    QCOMPARE(stationCalls(),
             QStringList{
                 R"(setDgSingleLightModelInfo [{"B":0,"Brightness":60,"G":255,"ID":5,"LED_NUM":15,"R":0}])"});
    // Reading the station back shows that the green of #00ff00 landed in the second colour, G2.
    QCOMPARE(m_device->getSingleDgLightModelInfo(5).value("DataMap").toMap().value("G2").toInt(), 255);
}

// The manager holds the last values the station took or reported, and goes back to them when a
// write is refused. The rows go through both lights, sync, the headset light and a hub's gradient.
void TestLighting::refusedUpdateShowsWhatTheStationHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lightType");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QString>("refused"); // once
    QTest::addColumn<QString>("edited");  // the write of the edited light
    QTest::addColumn<QString>("error");
    // What the manager shows after the refusal, and the next write carries.
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("colour");

    const QString failed = "Failed to update current lighting effect";
    // The station answered with 40, 7 and #010203, the user then edits to 90, 3 and #ABCDEF; after
    // the refusal the first set must be back.
    QTest::newRow("strip") << "NQF4 PLUS" << 0 << false << "setDgStripModelInfo"
                           << "setDgStripModelInfo" << failed << 40 << 7 << "#010203";
    QTest::newRow("strip, nameplate in sync") << "NQF4 PLUS" << 0 << true << "setDgStripModelInfo"
                                              << "setDgStripModelInfo" << failed << 40 << 7 << "#010203";
    QTest::newRow("nameplate") << "NQF4 PLUS" << 1 << false << "setDgNameplateModelInfo"
                               << "setDgNameplateModelInfo" << failed << 40 << 7 << "#010203";
    QTest::newRow("nameplate, strip in sync") << "NQF4 PLUS" << 1 << true << "setDgNameplateModelInfo"
                                              << "setDgNameplateModelInfo" << failed << 40 << 7 << "#010203";
    // The strip took the values; only its partner refused them.
    QTest::newRow("strip took them, nameplate refused")
        << "NQF4 PLUS" << 0 << true << "setDgNameplateModelInfo"
        << "setDgStripModelInfo" << failed << 90 << 3 << "#ABCDEF";
    // The headset's reply has no brightness, so a refusal takes the edited 90 back to 0.
    QTest::newRow("headset light") << "ZW1" << 2 << false << "setDgCurLightModel"
                                   << "setDgCurLightModel" << failed << 0 << 7 << "#010203";
    // The colour edited is the end LED's: it goes back to that end's.
    QTest::newRow("hub gradient end")
        << "H1 PLUS" << 0 << false << "setDgSingleLightModelInfo"
        << "setDgSingleLightModelInfo"
        << "Failed to update current Singlelighting effect" << 60 << 0 << "#0000FF";
}

// Goes through three writes in a row: one refused, one accepted, and one after the station is
// unplugged. Each checks what the manager falls back to.
void TestLighting::refusedUpdateShowsWhatTheStationHolds()
{
    QFETCH(QString, name);
    QFETCH(int, lightType);
    QFETCH(QString, refused);
    QFETCH(QString, edited);
    QFETCH(int, brightness);
    QFETCH(QString, colour);
    // The gradient row is told by its refused call; it needs another device type and another way
    // of loading the values.
    const bool gradient = refused == "setDgSingleLightModelInfo";
    // With times at 1 the station refuses the named call once, so the second update in this test
    // gets through.
    STLightingManager *manager =
        make(name, gradient ? 4 : 5, stationState(), {{refused, QVariantMap{{"times", 1}}}});
    QVERIFY(manager);
    manager->switchLightType(lightType);
    QFETCH(bool, sync);
    manager->setBacklightSync(sync);
    // What the station answers for its current effect.
    if (gradient) {
        QSignalSpy ends(manager, &STLightingManager::emitGetSingleDgLightModelInfo);
        manager->switchLightMode(4);
        QCOMPARE(ends.size(), 1);
        manager->onGetDgSingleLightModelInfo(m_device->getSingleDgLightModelInfo(5));
        // Makes the edits below count for the end colour, so the value to return to is blue,
        // #0000FF, and not the red of the start.
        manager->setEndColorSet(true);
    } else if (lightType == 2) {
        manager->onGetDgCurLightModel(reply({{"ModelID", 2}, {"Speed", 7}, {"R", 1}, {"G", 2}, {"B", 3}}));
    } else {
        manager->setCurrentIndex(1);
        manager->onGetDgLightModelInfo(
            reply({{"Brightness", 40}, {"Speed", 7}, {"R", 1}, {"G", 2}, {"B", 3}}));
    }

    manager->setBrightness(90);
    manager->setSpeed(3);
    manager->setLatestColor("#ABCDEF");
    // The spies are made after the edits, so they count just the moves caused by the refusal.
    QSignalSpy brightnessMoved(manager, &STLightingManager::brightnessChanged);
    QSignalSpy speedMoved(manager, &STLightingManager::speedChanged);
    QSignalSpy colourMoved(manager, &STLightingManager::latestColorChanged);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    VirtualDevices::clearJournal();
    manager->updateCurrentLightMode();
    QCOMPARE(journalCount(refused, "st"), 1);
    QCOMPARE(toasts.size(), 1);
    QTEST(toasts.at(0).at(1).toString(), "error");
    QCOMPARE(manager->brightness(), brightness);
    QTEST(manager->speed(), "speed");
    QCOMPARE(manager->latestColor(), colour);
    // A bound control moves back with the change signals.
    const int moved = edited == refused ? 1 : 0;
    QCOMPARE(brightnessMoved.size(), moved);
    QCOMPARE(speedMoved.size(), moved);
    QCOMPARE(colourMoved.size(), moved);

    // The next write builds on those values.
    manager->setSpeed(5);
    manager->updateCurrentLightMode();
    const QVariantMap written = lastWrite(edited);
    QVERIFY(!written.isEmpty());
    // The headset's call carries no brightness and the hub's no speed; the default passed to
    // value() lets those rows pass this check and the next.
    QCOMPARE(written.value("Brightness", brightness).toInt(), brightness);
    QCOMPARE(written.value("Speed", 5).toInt(), 5);
    // Compared as colours, so the three numbers of the write can be set against the hex text.
    QCOMPARE(QColor(written.value("R").toInt(), written.value("G").toInt(), written.value("B").toInt()),
             QColor(colour));
    QCOMPARE(toasts.size(), 1);

    // What the station took last is what a refusal goes back to.
    QVERIFY(VirtualDevices::unplug("st"));
    // With the station unplugged, the next write fails whatever it carries.
    manager->setBrightness(20);
    manager->setSpeed(1);
    manager->setLatestColor("#FEDCBA");
    manager->updateCurrentLightMode();
    QCOMPARE(toasts.size(), 2);
    QCOMPARE(manager->brightness(), brightness);
    // The accepted write moved the values to return to: the speed goes back to 5, not to the 7 or
    // 0 from the first refusal.
    QCOMPARE(manager->speed(), 5);
    QCOMPARE(manager->latestColor(), colour);
}

// The strip's colour, gradient type and changeable flag are also kept in copies of their own. They
// follow the setters while the strip is edited and hold still once the nameplate is.
void TestLighting::stripCopiesFollowOnlyTheStrip()
{
    STLightingManager *manager = make("NQF4 PLUS", 5);
    QVERIFY(manager);
    manager->setHasChangeableColor(true);
    manager->setLatestColor("#112233");
    manager->setGradientType(2);
    QCOMPARE(manager->lightStripLatestColor(), QString("#112233"));
    QCOMPARE(manager->lightStripGradientType(), 2);
    // From here the same setters act on the nameplate. Each gets a value different from the
    // strip's, so a copy that follows by mistake would show.
    manager->switchLightType(1);
    manager->setLatestColor("#445566");
    manager->setGradientType(0);
    manager->setHasChangeableColor(false);
    QCOMPARE(manager->lightStripLatestColor(), QString("#112233"));
    QCOMPARE(manager->lightStripGradientType(), 2);
    QCOMPARE(manager->lightStripHasChangeableColor(), true);
}

// The station accepts the light switch but refuses each mode change, so one test sees both
// outcomes.
void TestLighting::switchAndModeWrites()
{
    STLightingManager *manager = make("NQF4 PLUS", 5, stationState(), {{"setDgLightMode", false}});
    QVERIFY(manager);
    QSignalSpy toasts(&m_prompt, &PromptManager::displayPromptPopup);
    manager->setLightSwitch(false);
    QCOMPARE(manager->lightSwitch(), false);
    QCOMPARE(toasts.last().at(0).toString(), QString("normal"));
    // The state starts with ONOFF at 1, so reading 0 back proves that the write reached the
    // station.
    QCOMPARE(m_device->getDgCurLightModel().value("DataMap").toMap().value("ONOFF").toInt(), 0);
    // The mode is put at 1 first, so that a refused change to 0 leaves a visible difference.
    manager->setLightMode(1, false);
    manager->setLightMode(0);
    // A refused mode is not kept: the manager stays at 1 and says so with a toast.
    QCOMPARE(manager->lightMode(), 1);
    QCOMPARE(toasts.last().at(1).toString(), QString("Failed to set newLightMode"));
    // The QML property writes the device too.
    VirtualDevices::clearJournal();
    // setProperty returns false for an unknown or read-only property, so the result is checked
    // before the call is.
    QVERIFY(manager->setProperty("lightSwitch", true));
    QCOMPARE(stationCalls(), QStringList{R"(setDgLightSwitch [{"ONOFF":1}])"});
}

// Supplies main() for the test class; as the class is declared in this .cpp file, its moc output
// follows as an include.
ORVANE_TEST_MAIN(TestLighting)
#include "tst_lighting.moc"
