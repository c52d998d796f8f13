/*
 * Exercises the virtual devices that stand in for hardware: faults, delays, scripted signals,
 * saved state, scenario edits and the pairing of setters with getters. Before each test init()
 * starts faults.json; a test that needs something else writes an edited scenario into a temporary
 * folder and starts that. Calls go through a BaseDevice made by the factory, while VirtualDevices
 * changes the world behind it, and the journal shows what the library did and on which thread.
 * Signals come from the library's own thread, so tests wait or flush before they count them.
 */
#include "platform/os/devicepresence.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicefactory.h"
#include "platform/tolvodevice/querydevice.h"
#include "queuedwork.h"
#include "testhome.h"
#include "virtualdevicetesting.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

using namespace orvane::test;

namespace
{

// What it takes to get one device: name and connectType select the object in the factory, path and
// serial are used when it is opened.
struct ListEntry {
    QString name, connectType, path, serial;
};

// The list entries of faults.json by id.
ListEntry entryOf(const QString &id)
{
    static const QMap<QString, ListEntry> entries{{"kb1", {"Y45", "wired", "sim/kb1", ""}},
                                                  {"ms1", {"JX230", "wireless", "sim/ms1", ""}},
                                                  {"ms2", {"N500", "wired", "sim/ms2", ""}},
                                                  {"bt1", {"N500_ble", "ble", "sim/bt1", "S-1"}},
                                                  {"st1", {"NQF4 PLUS", "wired", "sim/st1", ""}},
                                                  {"hs1", {"ZW5", "wired", "sim/hs1", ""}},
                                                  {"x", {"X", "wired", "sim/x", ""}}};
    // An unknown id gives an entry of empty strings, not an error.
    return entries.value(id);
}

// A device object made and opened as the enumeration does it.
QSharedPointer<BaseDevice> openDevice(const QString &id)
{
    const ListEntry e = entryOf(id);
    // The factory may refuse and return null, as faults.json makes it do for the wired ZW5, so the
    // result is tested before the open.
    QSharedPointer<BaseDevice> device = BaseDevice::share(DeviceFactory::getDevice(e.name, e.connectType));
    if (device)
        device->openDevice(e.path, e.path + "/report", e.serial, e.connectType);
    // The result of the open call is not passed on. Success is reported by emitOpenDeviceSucceed,
    // so a caller that depends on it has to wait for that signal or its journal line.
    return device;
}

// Starts the devices of faults.json, the entry of id given the keys of extra, from a copy in folder.
bool startWithEntry(const QTemporaryDir &folder, const QString &id, const QJsonObject &extra)
{
    // Works on a copy, so the shared faults.json stays as it is for the other tests.
    QJsonObject scenario = readScenario("faults.json");
    QJsonArray devices = scenario.value("devices").toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject device = devices.at(i).toObject();
        if (device.value("id").toString() != id)
            continue;
        // insert() replaces a key that is already there, so extra wins over the entry's own
        // values.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            device.insert(it.key(), it.value());
        // at() returned a copy. Without this the edit would be lost, and the same goes for putting
        // the array back into the scenario below.
        devices.replace(i, device);
    }
    scenario.insert("devices", devices);
    const QString file = folder.filePath(id + "-edited.json");
    // Nothing is started when the file could not be written. For id "kb1" the file is
    // kb1-edited.json.
    return writeScenario(file, scenario) && startVirtualDevices(file);
}

// Turns the operation name of a data row into the call. An unknown name gives an invalid QVariant,
// which equals none of the expected answers, so a new row with a new operation needs a branch
// here.
QVariant callOp(BaseDevice &device, const QString &op)
{
    if (op == "getSleepTime")
        return device.getSleepTime();
    // 7 differs from the 5 that ms1 starts with, so faultForms() would notice a refused call that
    // stored its value all the same.
    if (op == "setSleepTime")
        return device.setSleepTime(7);
    if (op == "getDeviceInfo")
        return device.getDeviceInfo();
    if (op == "initDevice")
        return device.initDevice();
    return QVariant();
}

// Builds the common shape of an answer: a numeric code and the fields under DataMap. The code is
// an int here, which matters where a scripted reply carries it as text.
QVariantMap reply(int code, const QVariantMap &dataMap)
{
    return {{"code", code}, {"DataMap", dataMap}};
}

// Lists the files below folder with relative paths, hidden ones and subfolders included. Sorting
// makes the result independent of the order in which the file system returns them.
QStringList filesIn(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// Whether two values read the same once in JSON, where 10 and 10.0 are one number.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Nested maps and lists are converted as well, so a whole KeyInfo map can be compared this
    // way.
    return QJsonValue::fromVariant(a) == QJsonValue::fromVariant(b);
}

// A reply's field: DataMap[key], or a text naming the failure so that no expected value matches it.
QVariant shownField(const QVariantMap &reply, const char *key)
{
    // A reply without a code reads as 0 and counts as failed. {"code": 0, "msg": "busy"} gives
    // "<failed: busy>", which then appears in the test's message.
    if (reply.value("code").toInt() != 1)
        return QStringLiteral("<failed: %1>").arg(reply.value("msg").toString());
    return reply.value("DataMap").toMap().value(key);
}

// The field of the DataList entry whose idKey is id.
QVariant shownEntry(const QVariantMap &reply, const char *idKey, int id, const char *key)
{
    // idKey differs between lists: effects and macros are found by "ID", trigger entries by
    // "KeyID".
    if (reply.value("code").toInt() != 1)
        return QStringLiteral("<failed: %1>").arg(reply.value("msg").toString());
    for (const QVariant &entry : reply.value("DataList").toList()) {
        if (entry.toMap().value(idKey).toInt() == id)
            return entry.toMap().value(key);
    }
    // A missing entry gets its own text, so it can be told from an entry that lacks the field,
    // which gives an invalid value.
    return QStringLiteral("<no entry %1>").arg(id);
}

using Shown = std::function<QVariant(BaseDevice &)>;

// One setter of the library and every getter that shows the setting it writes.
struct SetterCase {
    // Becomes the name of the data row, so it should be unique among the cases.
    const char *tag;
    const char *device; // a device of the built-in scenario
    // Returns what the setter returned; false fails the row before a getter is asked.
    std::function<bool(BaseDevice &)> set;
    // The value the getters must show, which need not be the value sent: the frequency band is set
    // to 258 and reads back as 2, which is 258 - 256.
    QVariant expected;
    // The text names the getter in the failure message. Two entries may ask the same getter for
    // different fields.
    QVector<QPair<const char *, Shown>> getters;
};

// Makes a Shown from a getter without arguments and a field of its DataMap. The lambda keeps only
// the pointer to key, so key has to outlive it; the string literals passed here do.
Shown field(QVariantMap (BaseDevice::*getter)(), const char *key)
{
    return [getter, key](BaseDevice &d) { return shownField((d.*getter)(), key); };
}

// Builds the whole table anew on each call. The data function and the test both call it and meet
// through the row number, so the order must not depend on anything that changes between two calls.
QVector<SetterCase> setterCases()
{
    using B = BaseDevice;
    // Two levels, to agree with the Size of 2 sent along with them. The same list serves X and Y.
    const QVariantList dpi{800, 1600};
    const QVariantList solid{QVariantMap{{"R", 1}, {"G", 2}, {"B", 3}, {"KeyID", 4}}};
    // Asks for key 5 alone and takes the first entry of the answer. A failed or empty answer ends
    // as an invalid value, which matches none of the expected numbers.
    auto triggerOf = [](const char *key) -> Shown {
        return [key](B &d) {
            return d.getTriggerInfoList(QVariantList{5})
                .value("DataList")
                .toList()
                .value(0)
                .toMap()
                .value(key);
        };
    };
    // Reads the same key out of the full list, so the two forms of getTriggerInfoList() are held
    // to the same stored setting.
    auto triggerOfAll = [](const char *key) -> Shown {
        return [key](B &d) { return shownEntry(d.getTriggerInfoList(), "KeyID", 5, key); };
    };
    // Reads what key 5 does on the given layer. The layer has to be the one the setter wrote to,
    // otherwise the row would look at an untouched key.
    auto keyInfo = [](int layer) -> Shown {
        return [layer](B &d) {
            return d.getKeyInfoList(QVariantList{5}, layer)
                .value("DataList")
                .toList()
                .value(0)
                .toMap()
                .value("KeyInfo");
        };
    };
    // Several mouse settings have no getter of their own in this table and are read from the
    // shared parameter list.
    auto parameter = [](const char *key) { return field(&B::getParameterListInfo, key); };
    return {
        {"sleep time, keyboard",
         "kb1",
         [](B &d) { return d.setSleepTime(25); },
         25,
         {{"getSleepTime", field(&B::getSleepTime, "SleepTime")}}},
        {"sleep time, mouse",
         "ms1",
         [](B &d) { return d.setSleepTime(30); },
         30,
         {{"getSleepTime", field(&B::getSleepTime, "SleepTime")},
          {"getParameterListInfo", parameter("SleepTime")}}},
        {"performance mode",
         "kb1",
         [](B &d) { return d.setPerformanceMode(2); },
         2,
         {{"getPerformanceMode", field(&B::getPerformanceMode, "ModeID")}}},
        {"wired rate",
         "kb1",
         [](B &d) { return d.setReturnRate(0, 2); },
         2,
         {{"getReturnRate wired", field(&B::getReturnRate, "WiredReturnRate")},
          {"getReturnRate current", field(&B::getReturnRate, "ReturnRate")}}},
        {"wireless rate",
         "ms1",
         [](B &d) { return d.setReturnRate(1, 5); },
         5,
         {{"getReturnRate", field(&B::getReturnRate, "WirelessReturnRate")}}},
        {"wireless 8K",
         "ms1",
         [](B &d) { return d.setWireless8KSwitch(1); },
         1,
         {{"getReturnRate", field(&B::getReturnRate, "Wireless8KSwitch")}}},
        {"light mode",
         "kb1",
         [](B &d) { return d.setCurLightModel(104); },
         104,
         {{"getCurLightModel", field(&B::getCurLightModel, "ModelID")}}},
        {"keyboard effect",
         "kb1",
         [](B &d) {
             // On the keyboard the effect is addressed by "ID", and its brightness is looked up in
             // the list entry with that ID.
             return d.setTrendLightModelInfo({{"ID", 103}, {"Brightness", 1}});
         },
         1,
         {{"getTrendLightModelInfo",
           [](B &d) { return shownEntry(d.getTrendLightModelInfo(), "ID", 103, "Brightness"); }}}},
        {"mouse light",
         "ms1",
         [](B &d) {
             // On the mouse the same setter takes "ModelID", and the brightness is read from the
             // current light mode, not from a list of effects.
             return d.setTrendLightModelInfo({{"ModelID", 2}, {"Brightness", 3}});
         },
         3,
         {{"getCurLightModel", field(&B::getCurLightModel, "Brightness")}}},
        {"static effect colours",
         "kb1",
         [solid](B &d) {
             // Colours go in as SolidInfoList under effect 7 and come back as the DataList of
             // getCustomLightModel(7). The whole list is compared, KeyID included.
             return d.setCustomLightModelType({{"ID", 7}, {"SolidInfoList", solid}});
         },
         solid,
         {{"getCustomLightModel", [](B &d) { return d.getCustomLightModel(7).value("DataList"); }}}},
        {"custom effect",
         "kb1",
         [](B &d) {
             // The new effect must turn up in the list under the ID it was added with, so it is
             // searched by ID and not by position.
             return d.addCustomLightModel({{"ID", 7}, {"Type", 2}, {"Name", "Dusk"}, {"Brightness", 3}});
         },
         "Dusk",
         {{"getCustomLightModelInfo",
           [](B &d) { return shownEntry(d.getCustomLightModelInfo(), "ID", 7, "Name"); }}}},
        {"backlight",
         "kb1",
         [](B &d) { return d.setBackLightSwitch(0); },
         0,
         {{"getBackLightSwitch", field(&B::getBackLightSwitch, "State")}}},
        {"side light mode",
         "kb1",
         [](B &d) { return d.setCurSideLightModel(2); },
         2,
         {{"getCurSideLightModel", field(&B::getCurSideLightModel, "ModelID")}}},
        {"charge light",
         "kb1",
         [](B &d) {
             // Only the changed field is sent. The same holds for the atmosphere light below.
             return d.setChargeLightModelInfo({{"Brightness", 2}});
         },
         2,
         {{"getChargeLightModelInfo", field(&B::getChargeLightModelInfo, "Brightness")}}},
        {"atmosphere light",
         "kb1",
         [](B &d) {
             return d.setAtmosphereLightModelInfo({{"Speed", 4}});
         },
         4,
         {{"getAtmosphereLightModelInfo", field(&B::getAtmosphereLightModelInfo, "Speed")}}},
        {"side light effect",
         "kb1",
         [](B &d) {
             // The side light effects form a list, so the record carries an ID next to the changed
             // speed.
             return d.setSideLightModelInfo({{"ID", 1}, {"Speed", 3}});
         },
         3,
         {{"getSideLightModelInfo",
           [](B &d) { return shownEntry(d.getSideLightModelInfo(), "ID", 1, "Speed"); }}}},
        {"rapid trigger set",
         "kb1",
         [](B &d) {
             // The travel goes in nested, as KeyInfo.TTravel of set 0, and is read back directly
             // as TTravel of the first InfoList entry.
             return d.setGlobalRTConfigInfo({{"ID", 0}, {"KeyInfo", QVariantMap{{"TTravel", 12}}}});
         },
         12,
         {{"getGlobalRTConfigID",
           [](B &d) {
               // InfoList lies inside DataMap, hence shownField() first. Index 0 is the entry for
               // the set with ID 0.
               return shownField(d.getGlobalRTConfigID(), "InfoList")
                   .toList()
                   .value(0)
                   .toMap()
                   .value("TTravel");
           }}}},
        {"active rapid trigger set",
         "kb1",
         [](B &d) { return d.setGlobalRTConfigID(1); },
         1,
         {{"getGlobalRTConfigID", field(&B::getGlobalRTConfigID, "ID")},
          {"getGlobalRTConfigID current", field(&B::getGlobalRTConfigID, "CurrentID")}}},
        {"trigger list",
         "kb1",
         [](B &d) {
             // This setter names the key "KeyID", while the four per-key setters after it call it
             // "ID". All five write to key 5 and are read through the same two getters.
             return d.setTriggerInfoList({QVariantMap{{"KeyID", 5}, {"TTravel", 20}}});
         },
         20,
         {{"getTriggerInfoList(keys)", triggerOf("TTravel")},
          {"getTriggerInfoList()", triggerOfAll("TTravel")}}},
        {"trigger travel",
         "kb1",
         [](B &d) {
             // 30 instead of the 20 of the row before, so the rows cannot be mistaken for each
             // other in a failure message.
             return d.setTriggerTravelList({QVariantMap{{"ID", 5}, {"TTravel", 30}}});
         },
         30,
         {{"getTriggerInfoList(keys)", triggerOf("TTravel")},
          {"getTriggerInfoList()", triggerOfAll("TTravel")}}},
        {"continuous rapid trigger",
         "kb1",
         [](B &d) {
             // Sends one switch for the key and reads it back from the key's trigger entry, next
             // to the travel values.
             return d.setContRapidTriggerList({QVariantMap{{"ID", 5}, {"CRTSwitch", 1}}});
         },
         1,
         {{"getTriggerInfoList(keys)", triggerOf("CRTSwitch")},
          {"getTriggerInfoList()", triggerOfAll("CRTSwitch")}}},
        {"sensitivity",
         "kb1",
         [](B &d) {
             return d.setSensitivityList({QVariantMap{{"ID", 5}, {"PSensitivity", 3}}});
         },
         3,
         {{"getTriggerInfoList(keys)", triggerOf("PSensitivity")},
          {"getTriggerInfoList()", triggerOfAll("PSensitivity")}}},
        {"dead zone",
         "kb1",
         [](B &d) {
             return d.setDeadZoneList({QVariantMap{{"ID", 5}, {"DeadZone", 2}}});
         },
         2,
         {{"getTriggerInfoList(keys)", triggerOf("DeadZone")},
          {"getTriggerInfoList()", triggerOfAll("DeadZone")}}},
        {"macro",
         "kb1",
         [](B &d) {
             // Read back twice: from the list of macros by ID, and from getMacro(2), which has the
             // name at the top level of its answer and not under DataMap.
             return d.setMacro({{"ID", 2},
                                {"Name", "Burst"},
                                {"PlayType", 1},
                                {"CycleNumber", 3},
                                {"IgnoreDelay", false},
                                {"InfoList", QVariantList()}});
         },
         "Burst",
         {{"getMacroInfo", [](B &d) { return shownEntry(d.getMacroInfo(), "ID", 2, "Name"); }},
          {"getMacro", [](B &d) { return d.getMacro(2).value("Name"); }}}},
        {"key on a layer",
         "kb1",
         [](B &d) {
             // LayoutID 1 selects the layer, so the key is read back from layer 1.
             return d.setKeyLayout(
                 {{"LayoutID", 1}, {"KeyID", 5}, {"KeyType", 8}, {"KeyInfo", QVariantMap{{"MacroID", 2}}}});
         },
         QVariantMap{{"MacroID", 2}},
         {{"getKeyInfoList", keyInfo(1)}}},
        {"keyboard key on its record's layer",
         "kb1",
         [](B &d) {
             // The record carries both ID 0 and LayoutID 1. The key must appear on layer 1, so
             // LayoutID is the one that decides.
             return d.setKeyInfo({{"ID", 0},
                                  {"LayoutID", 1},
                                  {"KeyID", 5},
                                  {"KeyType", 2},
                                  {"KeyInfo", QVariantMap{{"KeyCode", 0xE2}}}});
         },
         QVariantMap{{"KeyCode", 0xE2}},
         {{"getKeyInfoList", keyInfo(1)}}},
        {"button function",
         "ms1",
         [](B &d) {
             // The mouse record names no layer, and the button is read back on layer 0.
             return d.setKeyInfo({{"KeyID", 5}, {"KeyType", 50}, {"KeyInfo", QVariantMap{{"KeyCode", 4}}}});
         },
         QVariantMap{{"KeyCode", 4}},
         {{"getKeyInfoList", keyInfo(0)},
          {"getDPIKeyInfoList",
           [](B &d) {
               // The DPI key list has to show the same button function, since both lists describe
               // button 5.
               return d.getDPIKeyInfoList(QVariantList{5}, 0)
                   .value("DataList")
                   .toList()
                   .value(0)
                   .toMap()
                   .value("KeyInfo");
           }}}},
        {"press delay",
         "ms1",
         [](B &d) { return d.setBtnPressDelay(8); },
         8,
         {{"getParameterListInfo", parameter("BtnPressDelay")}}},
        {"lift delay",
         "ms1",
         [](B &d) { return d.setBtnLiftDelay(6); },
         6,
         {{"getParameterListInfo", parameter("BtnLiftDelay")}}},
        {"glass",
         "ms1",
         [](B &d) { return d.setGlassOver(1); },
         1,
         {{"getParameterListInfo", parameter("GlassOver")}}},
        {"sensor angle",
         "ms1",
         [](B &d) { return d.setSensorAngle(5); },
         5,
         {{"getParameterListInfo", parameter("SensorAngle")}}},
        {"motion sync",
         "ms1",
         [](B &d) { return d.setMotionSync(1); },
         1,
         {{"getParameterListInfo", parameter("MotionSync")}}},
        {"linear correction",
         "ms1",
         [](B &d) { return d.setLinearCorrection(1); },
         1,
         {{"getParameterListInfo", parameter("Linear")}}},
        {"ripple correction",
         "ms1",
         [](B &d) { return d.setRippleCorrection(1); },
         1,
         {{"getParameterListInfo", parameter("Ripple")}}},
        {"lift-off distance",
         "ms1",
         [](B &d) { return d.setSilentHeight(1); },
         1,
         {{"getParameterListInfo", parameter("SilentHeight")}}},
        {"current DPI level",
         "ms1",
         [](B &d) { return d.setCurDpiLevel(3); },
         3,
         {{"getDPIListInfo", field(&B::getDPIListInfo, "CurDpiGear")},
          {"getCurDPILevelInfo", field(&B::getCurDPILevelInfo, "CurDpiGear")}}},
        {"DPI levels",
         "ms1",
         [dpi](B &d) {
             // Both axes are set in one call and checked one by one against the same two values.
             return d.setDPIListInfo({{"DPIListX", dpi}, {"DPIListY", dpi}, {"CurDpiGear", 1}, {"Size", 2}});
         },
         dpi,
         {{"getDPIListInfo X", field(&B::getDPIListInfo, "DPIListX")},
          {"getDPIListInfo Y", field(&B::getDPIListInfo, "DPIListY")}}},
        {"DPI levels, current level",
         "ms1",
         [dpi](B &d) {
             // The same call as in the row before. A case has only one expected value, so the
             // current level needs a row of its own.
             return d.setDPIListInfo({{"DPIListX", dpi}, {"DPIListY", dpi}, {"CurDpiGear", 1}, {"Size", 2}});
         },
         1,
         {{"getDPIListInfo", field(&B::getDPIListInfo, "CurDpiGear")},
          {"getCurDPILevelInfo", field(&B::getCurDPILevelInfo, "CurDpiGear")}}},
        {"sensor mode",
         "ms1",
         [](B &d) { return d.setSensorMode(0, 2); },
         2,
         {{"getSensorModeInfo",
           [](B &d) { return d.getSensorModeInfo().value("DataList").toList().value(0); }}}},
        {"RF strategy",
         "ms1",
         [](B &d) { return d.setRFStrengthenSwitch(1); },
         1,
         {{"getRFStrengthenSwitch", field(&B::getRFStrengthenSwitch, "RFSwitchState")}}},
        {"key scan rate",
         "ms1",
         [](B &d) { return d.setKeyScanRate(2); },
         2,
         {{"getKeyScanRate", [](B &d) { return d.getKeyScanRate(); }}}},
        {"send package type",
         "ms1",
         [](B &d) { return d.setSendPackageType(0); },
         0,
         {{"getSendPackageType", [](B &d) { return d.getSendPackageType(); }}}},
        {"low power",
         "ms1",
         [](B &d) { return d.setLowPowerSwitch(1); },
         1,
         {{"getLowPowerSwitch", field(&B::getLowPowerSwitch, "SwitchState")}}},
        {"WASD shake",
         "kb1",
         [](B &d) { return d.setWasdShake(3); },
         3,
         {{"getWasdShake a", field(&B::getWasdShake, "aShake")},
          {"getWasdShake w", field(&B::getWasdShake, "wShake")},
          {"getWasdShake s", field(&B::getWasdShake, "sShake")},
          {"getWasdShake d", field(&B::getWasdShake, "dShake")}}},
        {"current profile",
         "kb1",
         [](B &d) { return d.setCurConfig(1); },
         1,
         {{"getCurConfig", field(&B::getCurConfig, "ConfigID")}}},
        // Counted from 1 here: 2 makes slot 1 current.
        {"current profile id",
         "ms1",
         [](B &d) { return d.setCurConfigID(2); },
         1,
         {{"getCurConfig", field(&B::getCurConfig, "ConfigID")}}},
        {"identity",
         "ms1",
         [](B &d) {
             // Only the name is sent, and it is read from the top level of getDeviceInfo(), which
             // has no DataMap.
             return d.setDeviceInfo({{"DeviceName", "JX230 Pro"}});
         },
         "JX230 Pro",
         {{"getDeviceInfo", [](B &d) { return d.getDeviceInfo().value("DeviceName"); }}}},
        {"screen light",
         "st1",
         [](B &d) { return d.setScreenLight(40); },
         40,
         {{"getScreenLight", [](B &d) { return QVariant(d.getScreenLight()); }}}},
        // The radio takes one byte.
        {"frequency band",
         "st1",
         [](B &d) { return d.setFrequencyBand(258); },
         2,
         {{"getFrequencyBand", [](B &d) { return QVariant(d.getFrequencyBand()); }}}},
    };
}

} // namespace

// QTest calls init() and cleanup() around every data row as well, so rows of one test do not share
// a started set of devices. Tests that replace the scenario do so in their own body, after init()
// has already started faults.json.
class TestVirtualDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void faultForms_data();
    void faultForms();
    void delayShowsInTheJournal();
    void missingInformationComesFromTheList();
    void openAndFactoryRefusals();
    void releasedOrUnpluggedDeviceAnswersFailure();
    void scriptedSignals_data();
    void scriptedSignals();
    void scenarioEventWaitsForTheOpen();
    void objectOnItsWayOutIsNoLongerOpen();
    void twoThreadsSeeWholeSets();
    void stateSurvivesARestart();
    void streamsEndWithTheirRun();
    void corruptStateFileIsSetAside();
    void brokenScenarioKeepsTheDevices_data();
    void brokenScenarioKeepsTheDevices();
    void brokenEditKeepsTheDevices();
    void deletingAnEntryUnplugsItsDevice();
    void presenceMovesWithEveryChangeOfTheSet();
    void settersAreAnsweredByTheirGetters_data();
    void settersAreAnsweredByTheirGetters();
    void delaysOutOfBoundsAreRefused_data();
    void delaysOutOfBoundsAreRefused();
    void failedCallsInARowReportFailNumber();
    void journalKeepsNothingUnlessAsked();

private:
    // One folder for the whole run, removed along with the test object. The tests use different
    // file names in it, so an edited scenario of one is not picked up by another.
    QTemporaryDir m_dir;
};

void TestVirtualDevice::init()
{
    // A failure here makes QTest skip the test function itself.
    QVERIFY(startVirtualDevices(scenarioPath("faults.json")));
}

void TestVirtualDevice::cleanup()
{
    // Device objects may be waiting for deleteLater(). They are destroyed now, before init()
    // starts the devices again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestVirtualDevice::faultForms_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("op");
    // One expected answer per call, in order. The length of the list is also the number of calls
    // made.
    QTest::addColumn<QVariantList>("answers");

    const QVariant unsupported = BaseDevice::unsupportedReply();
    // A failure with a message of its own, unlike the library's unsupported reply, so the row
    // shows that the scenario's map is handed through.
    const QVariantMap busy{{"code", 0}, {"msg", "busy"}};
    QTest::newRow("no fault") << "kb1"
                              << "getSleepTime"
                              << QVariantList{reply(1, {{"SleepTime", 10}}), reply(1, {{"SleepTime", 10}})};
    QTest::newRow("reply map answered as given, every time")
        << "ms1"
        << "getSleepTime" << QVariantList{busy, busy, busy};
    QTest::newRow("false fails every call") << "ms1"
                                            << "setSleepTime" << QVariantList{false, false, false};
    // The fault is used up after two calls: the first two answers are the unsupported reply and
    // the third is the real information.
    QTest::newRow("times 2 then success") << "ms1"
                                          << "getDeviceInfo"
                                          << QVariantList{unsupported, unsupported,
                                                          QVariantMap{{"DeviceName", "JX230"},
                                                                      {"DeviceRealName", "JX230"},
                                                                      {"DeviceType", 1},
                                                                      {"ConnectType", "wireless"},
                                                                      {"ChipType", 0}}};
    // "Verbatim" includes the type: the scripted code is the text "1", not the number. The 99 is
    // not stored either, as the second call answers 3 from the state.
    QTest::newRow("scripted reply verbatim once, then the state")
        << "ms2"
        << "getSleepTime"
        << QVariantList{QVariantMap{{"code", "1"}, {"DataMap", QVariantMap{{"SleepTime", 99}}}},
                        reply(1, {{"SleepTime", 3}})};
}

void TestVirtualDevice::faultForms()
{
    QFETCH(QString, device);
    QFETCH(QString, op);
    QFETCH(QVariantList, answers);

    QSharedPointer<BaseDevice> object = openDevice(device);
    QVERIFY(object);
    // All calls go to one object, so a fault that lasts a limited number of calls runs out along
    // the way.
    for (int i = 0; i < answers.size(); ++i)
        QCOMPARE(callOp(*object, op), answers.at(i));
    const QVector<QJsonObject> lines = journalLines(device, {op});
    // Failing calls are journalled like the others, one line each.
    QCOMPARE(lines.size(), answers.size());
    // The journal holds JSON, where every number is a double. The expected answer takes the same
    // way through JSON, otherwise an int and a double would be compared.
    QCOMPARE(lines.last().value("result").toVariant(), QJsonValue::fromVariant(answers.last()).toVariant());
    // A failed setter stores nothing.
    if (op == "setSleepTime")
        QCOMPARE(VirtualDevices::state(device, "SleepTime"), QVariant(QVariantMap{{"SleepTime", 5}}));
}

void TestVirtualDevice::delayShowsInTheJournal()
{
    QSharedPointer<BaseDevice> object = openDevice("ms2");
    // Undelayed, so its line gives the time to measure from.
    object->initDevice();
    object->getDeviceInfo(); // delayed by 120 ms in the scenario
    const QVector<QJsonObject> lines = journalLines("ms2", {"initDevice", "getDeviceInfo"});
    QCOMPARE(lines.size(), 2);
    // The delayed call's line must be at least 120 ms later, so the delay is really waited out and
    // not only noted.
    QVERIFY(lines.at(1).value("t").toDouble() - lines.at(0).value("t").toDouble() >= 120);
}

void TestVirtualDevice::missingInformationComesFromTheList()
{
    QSharedPointer<BaseDevice> ble = openDevice("bt1");
    const QVariantMap info = ble->getDeviceInfo();
    // The scenario has no information for this device, so the answer is put together from its list
    // entry. DeviceRealName keeps the listed name N500_ble, while DeviceName appears without the
    // ending.
    QCOMPARE(info, QVariantMap({{"DeviceName", "N500"},
                                {"DeviceRealName", "N500_ble"},
                                {"DeviceType", 1},
                                {"ConnectType", "ble"},
                                {"ChipType", 3}}));
    // A field that the list cannot supply is left out, not filled with an empty value.
    QVERIFY(!info.contains("OldDeviceType"));

    QueryDevice query(1);
    QVariantMap bleEntry;
    for (const QVariant &e : query.getDeviceList()) {
        // Found by path, so the position in the list does not matter.
        if (e.toMap().value("path") == "sim/bt1")
            bleEntry = e.toMap();
    }
    // The list entry carries the serial of the device as its address.
    QCOMPARE(bleEntry.value("address").toString(), QString("S-1"));
    QCOMPARE(query.getDeviceMap(), QVariantMap({{"7a3", "JX230_x"}}));
}

void TestVirtualDevice::openAndFactoryRefusals()
{
    QVERIFY(!DeviceFactory::getDevice("ZW5", "wired"));
    // A refused request still leaves a line in the journal, with null as its result.
    QCOMPARE(journalLines("hs1", {"getDevice"}).last().value("result"), QJsonValue());

    // "open": false takes the request but never reports success.
    QSharedPointer<BaseDevice> station = openDevice("st1");
    // This spy is connected after the open and could miss an early signal. The journal count at
    // the end of this part covers that gap.
    QSignalSpy opened(station.data(), &BaseDevice::emitOpenDeviceSucceed);
    QSignalSpy custom(station.data(), &BaseDevice::emitCustomChange);
    // Serves as a marker: once this signal has arrived, a success report sent before it would have
    // arrived too. It also shows that the object receives signals although success was never
    // reported.
    QVERIFY(VirtualDevices::emitSignal("st1", "emitCustomChange", {QVariantMap{{"DPI", 800}}}));
    QTRY_COMPARE(custom.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(opened.count(), 0);
    QCOMPARE(journalCount("signal:emitOpenDeviceSucceed", "st1"), 0);

    // A path the library does not know is no device.
    QSharedPointer<BaseDevice> stray = BaseDevice::share(DeviceFactory::getDevice("Y45", "wired"));
    // The factory does make an object here, since the name is known. It is the open that fails, on
    // the path.
    QVERIFY(!stray->openDevice("sim/nowhere", "", "", "wired"));
    // An object that was never opened answers with the unsupported reply.
    QCOMPARE(stray->getSleepTime(), BaseDevice::unsupportedReply());
}

void TestVirtualDevice::releasedOrUnpluggedDeviceAnswersFailure()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    QCOMPARE(keyboard->getSleepTime(), reply(1, {{"SleepTime", 10}}));

    // The object outlives the unplugging, and its calls fail from now on.
    QVERIFY(VirtualDevices::unplug("kb1"));
    QCOMPARE(keyboard->getSleepTime(), BaseDevice::unsupportedReply());
    QVERIFY(!keyboard->setSleepTime(20));
    // After plugging in again the same object works without another open.
    QVERIFY(VirtualDevices::plug("kb1"));
    QVERIFY(keyboard->setSleepTime(20));

    // Unlike unplugging, this is final for the object. Getters give the unsupported reply and
    // setters and initDevice() return false.
    keyboard->releaseDevice();
    QVERIFY(keyboard->isReleased());
    QCOMPARE(keyboard->getSleepTime(), BaseDevice::unsupportedReply());
    QCOMPARE(keyboard->getDeviceInfo(), BaseDevice::unsupportedReply());
    QVERIFY(!keyboard->setSleepTime(30));
    QVERIFY(!keyboard->initDevice());
    // With the only object released there is no one to deliver to, which is reported as false.
    QVERIFY(!VirtualDevices::emitSignal("kb1", "emitResDefaultSet"));
    // 20 was stored before the release; the refused 30 left no trace.
    QCOMPARE(VirtualDevices::state("kb1", "SleepTime"), QVariant(QVariantMap{{"SleepTime", 20}}));
}

void TestVirtualDevice::scriptedSignals_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("accepted");
    // What the spy must have recorded. It differs from args where a value is converted on the way.
    QTest::addColumn<QVariantList>("received");

    QTest::newRow("map") << "emitDpiChange" << QVariantList{QVariantMap{{"DPI", 800}}} << true
                         << QVariantList{QVariantMap{{"DPI", 800}}};
    // JSON knows only doubles, so a whole number such as 3.0 is accepted for an int parameter and
    // arrives as 3.
    QTest::newRow("whole number from JSON as int")
        << "emitFailNumber" << QVariantList{3.0} << true << QVariantList{3};
    QTest::newRow("int and text") << "updateError" << QVariantList{2, "crc"} << true
                                  << QVariantList{2, "crc"};
    QTest::newRow("headset volume") << "systemVolumeChanged" << QVariantList{40} << true << QVariantList{40};
    QTest::newRow("no arguments") << "emitResDefaultSet" << QVariantList{} << true << QVariantList{};
    QTest::newRow("unknown signal") << "emitNothing" << QVariantList{} << false << QVariantList{};
    // Missing arguments are not filled with defaults; the signal is refused.
    QTest::newRow("too few arguments") << "updateError" << QVariantList{2} << false << QVariantList{};
    QTest::newRow("map for an int") << "emitFailNumber" << QVariantList{QVariantMap{{"a", 1}}} << false
                                    << QVariantList{};
    // 1.5 is refused, not rounded, in contrast to 3.0 above.
    QTest::newRow("fraction for an int") << "emitLightChange" << QVariantList{1.5} << false << QVariantList{};
}

void TestVirtualDevice::scriptedSignals()
{
    QFETCH(QString, signal);
    QFETCH(QVariantList, args);
    QFETCH(bool, accepted);

    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    // Stays empty for an unknown signal. It is used only after the accepted check, so such a row
    // never touches it.
    std::unique_ptr<QSignalSpy> spy;
    const QMetaObject &mo = BaseDevice::staticMetaObject;
    // methodOffset() skips what is inherited from QObject, so only signals declared by BaseDevice
    // are considered.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        // The signal is known only as text from the data row, so the spy is built from the
        // QMetaMethod found under that name.
        if (m.methodType() == QMetaMethod::Signal && m.name() == signal.toLatin1())
            spy = std::make_unique<QSignalSpy>(keyboard.data(), m);
    }
    // Returns once the library's thread has emitted.
    QCOMPARE(VirtualDevices::emitSignal("kb1", signal, args), accepted);
    const QVector<QJsonObject> lines = journalLines("kb1", {"signal:" + signal});
    if (!accepted) {
        // A refused signal must not appear in the journal, or the journal would report something
        // nobody received.
        QVERIFY(lines.isEmpty());
        return;
    }
    // Needs no waiting, because emitSignal() has returned only after the emission.
    QCOMPARE(spy->count(), 1);
    QTEST(spy->at(0), "received");
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).value("thread").toString(), QString("TolvoDevice"));
}

void TestVirtualDevice::scenarioEventWaitsForTheOpen()
{
    QJsonObject scenario = readScenario("faults.json");
    // Replaces whatever events faults.json has, so this is the only one that can fire.
    scenario.insert("events", QJsonArray{QJsonObject{{"device", "kb1"},
                                                     {"signal", "emitCustomChange"},
                                                     {"args", QJsonArray{QJsonObject{{"Electricity", "70"}}}},
                                                     {"afterMs", 0}}});
    const QString file = m_dir.filePath("event.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    // A 0 ms event is queued on the library's thread behind the load; flushing waits for it.
    VirtualDevices::flush();
    // The device is present but nobody has it open, so the event must be held back, not sent and
    // lost.
    QCOMPARE(journalCount("signal:emitCustomChange", "kb1"), 0);

    const ListEntry e = entryOf("kb1");
    // Made by hand and not with openDevice(), because the spies have to be connected between
    // making the object and opening it.
    QSharedPointer<BaseDevice> keyboard = BaseDevice::share(DeviceFactory::getDevice(e.name, e.connectType));
    QSignalSpy opened(keyboard.data(), &BaseDevice::emitOpenDeviceSucceed);
    QSignalSpy custom(keyboard.data(), &BaseDevice::emitCustomChange);
    QVERIFY(keyboard->openDevice(e.path, "", "", e.connectType));
    QTRY_COMPARE(custom.count(), 1);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(custom.at(0).at(0).toMap(), QVariantMap({{"Electricity", "70"}}));
    // The journal shows the order that two separate spies cannot: first the success of the open,
    // then the event that waited for it.
    QCOMPARE(journalOps("kb1", {"signal:emitOpenDeviceSucceed", "signal:emitCustomChange"}),
             QStringList({"signal:emitOpenDeviceSucceed", "signal:emitCustomChange"}));
}

void TestVirtualDevice::objectOnItsWayOutIsNoLongerOpen()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    // Waits until the open is finished, so a refusal further down cannot come from an open that
    // was still under way.
    QTRY_COMPARE(journalCount("signal:emitOpenDeviceSucceed", "kb1"), 1);
    // Becomes null when the object is destroyed, without keeping it alive.
    QPointer<BaseDevice> watch = keyboard.data();

    // The last owner lets go on another thread: the object waits to be deleted on its own.
    QThread worker;
    QObject context;
    // Calls made through context now run on the worker thread.
    context.moveToThread(&worker);
    worker.start();
    QWeakPointer<BaseDevice> weak = keyboard.toWeakRef();
    QSharedPointer<BaseDevice> held;
    // The worker takes a second strong reference. The blocking call makes it fine to use locals of
    // this function in the lambda, and held is set before the next line runs.
    QMetaObject::invokeMethod(
        &context, [&] { held = weak.toStrongRef(); }, Qt::BlockingQueuedConnection);
    // Leaves the worker's reference as the last one.
    keyboard.reset();
    // The last reference goes away on the worker. The object belongs to the test's thread, so it
    // is not destroyed on the spot but waits for that thread's events.
    QMetaObject::invokeMethod(
        &context, [&] { held.reset(); }, Qt::BlockingQueuedConnection);
    worker.quit();
    // The thread has to be finished before the QThread object leaves scope.
    worker.wait();
    // Still there: no event of this thread has run since the last reference was dropped.
    QVERIFY(watch);

    // Existing is not enough. With its last owner gone the object no longer counts as open, so
    // nothing is sent to it.
    QVERIFY(!VirtualDevices::emitSignal("kb1", "emitResDefaultSet"));
    // Runs the pending deletion, and watch becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

void TestVirtualDevice::twoThreadsSeeWholeSets()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    // The two fields always add up to 0. A reader that finds any other sum has seen half of one
    // write and half of another.
    QVERIFY(VirtualDevices::setState("kb1", "SleepTime", QVariantMap{{"SleepTime", 0}, {"Mirror", 0}}));
    constexpr int rounds = 2000;
    // The threads only count; the checks are made on the test's thread after both have ended.
    std::atomic<int> torn{0};
    std::atomic<bool> writing{true};
    // A whole set before the reader starts: the scenario's own value has no mirror.
    VirtualDevices::setState("kb1", "SleepTime", QVariantMap{{"SleepTime", 0}, {"Mirror", 0}});

    QThread *writer = QThread::create([&] {
        for (int i = 0; i < rounds; ++i) {
            // Each round stores a different pair, such as 7 and -7. Reading 7 together with -6
            // would be a torn set.
            VirtualDevices::setState("kb1", "SleepTime", QVariantMap{{"SleepTime", i}, {"Mirror", -i}});
            // Mixes a device call into the writing, so both threads use the same object and not
            // just the same state.
            keyboard->getDeviceInfo();
        }
        // Without this the reader would never leave its loop.
        writing = false;
    });
    QThread *reader = QThread::create([&] {
        int reads = 0;
        // Reads for as long as the writer runs, and at least 2000 times, even if the writer
        // finishes first.
        while (writing || reads < rounds) {
            const QVariantMap data = keyboard->getSleepTime().value("DataMap").toMap();
            if (data.value("SleepTime").toInt() != -data.value("Mirror").toInt())
                ++torn;
            ++reads;
        }
    });
    writer->start();
    reader->start();
    // Both threads use locals of this function, so they must have ended before it goes on.
    QVERIFY(writer->wait());
    QVERIFY(reader->wait());
    delete writer;
    delete reader;
    QCOMPARE(torn.load(), 0);
    // The last round has i = 1999, so 1999 and -1999 must remain.
    QCOMPARE(keyboard->getSleepTime(), reply(1, {{"SleepTime", rounds - 1}, {"Mirror", -(rounds - 1)}}));
}

void TestVirtualDevice::stateSurvivesARestart()
{
    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    // One value goes in through the device and the next through setState(); both must survive.
    QVERIFY(keyboard->setSleepTime(42));
    QVERIFY(VirtualDevices::setState("kb1", "Macro", QVariantMap{{"0", QVariantMap{{"Name", "m"}}}}));
    // Makes sure the file is written before it is read here and loaded again below.
    VirtualDevices::flush();

    QFile file(VirtualDevices::stateFolder() + "/kb1.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(saved.value("SleepTime").toObject().value("SleepTime").toInt(), 42);

    // Loading the same scenario again stands for the restart. Its own sleep time is 10, so 42 can
    // only come from the saved file.
    QVERIFY(VirtualDevices::loadScenario(scenarioPath("faults.json")));
    // A new object, as a restarted application would have.
    QSharedPointer<BaseDevice> again = openDevice("kb1");
    QCOMPARE(again->getSleepTime(), reply(1, {{"SleepTime", 42}}));
    QCOMPARE(VirtualDevices::state("kb1", "Macro").toMap().value("0").toMap().value("Name"), QVariant("m"));
    // The device information is the scenario's, never saved.
    QVERIFY(!saved.contains("DeviceName"));
}

// A restart ends the report streams of the run before it: a demo stream still ticking fed that
// run's key depths to whoever had the keyboard open next.
void TestVirtualDevice::streamsEndWithTheirRun()
{
    // Gives the keyboard a demo stream for one key, which faults.json itself need not have.
    QVERIFY(startWithEntry(m_dir, "kb1", {{"demo", QJsonObject{{"keys", QJsonArray{44}}}}}));

    QSharedPointer<BaseDevice> keyboard = openDevice("kb1");
    QSignalSpy demo(keyboard.data(), &BaseDevice::emitCalibrationData);
    QVERIFY(keyboard->inDemoMode());
    // Two reports show that the stream really runs; otherwise the silence checked later would
    // prove nothing.
    QTRY_VERIFY(demo.count() >= 2);

    // The keyboard stays open throughout, as when the next run opens it before a tick sees it free.
    QVERIFY(VirtualDevices::loadScenario(VirtualDevices::scenarioFile()));
    QSharedPointer<BaseDevice> again = openDevice("kb1");
    QSignalSpy after(again.data(), &BaseDevice::emitCalibrationData);
    // Drops the reports that arrived before and during the reload. Only those from here on count
    // against the old stream.
    demo.clear();
    QTest::qWait(400); // ten ticks of the demo stream
    // Checked on the old object as well as the new one, since both are still held.
    QCOMPARE(demo.count(), 0);
    QCOMPARE(after.count(), 0);
}

void TestVirtualDevice::corruptStateFileIsSetAside()
{
    QDir().mkpath(VirtualDevices::stateFolder());
    QFile file(VirtualDevices::stateFolder() + "/kb1.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // JSON cut off after the colon, as an interrupted write would leave it.
    file.write("{\"SleepTime\": ");
    file.close();

    // The message must also mention the new name, so that the set-aside file can be found from the
    // log.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("kb1\\.json.*cannot be read.*corrupt-"));
    QVERIFY(VirtualDevices::loadScenario(scenarioPath("faults.json")));
    // With the file unusable, the scenario's 10 applies.
    QCOMPARE(VirtualDevices::state("kb1", "SleepTime"), QVariant(QVariantMap{{"SleepTime", 10}}));
    const QStringList files = filesIn(VirtualDevices::stateFolder());
    // Nothing but the renamed file remains, so loading alone does not write a new kb1.json.
    QCOMPARE(files.size(), 1);
    QVERIFY(files.at(0).startsWith("kb1.json.corrupt-"));
}

void TestVirtualDevice::brokenScenarioKeepsTheDevices_data()
{
    // Each row breaks one thing and is otherwise kept minimal, so a refusal can be traced to that
    // one thing.
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"devices\": [");
    QTest::newRow("not an object") << QByteArray("[]");
    QTest::newRow("device without id") << QByteArray(R"({"devices": [{"list": {"path": "p"}}]})");
    QTest::newRow("device without list") << QByteArray(R"({"devices": [{"id": "a"}]})");
    QTest::newRow("same id twice") << QByteArray(
        R"({"devices": [{"id": "a", "list": {}}, {"id": "a", "list": {}}]})");
    // A fail entry may be false or a map, possibly with a count, as faultForms() uses them. The
    // number 3 is neither.
    QTest::newRow("fail entry neither false nor map")
        << QByteArray(R"({"devices": [{"id": "a", "list": {}, "fail": {"getSleepTime": 3}}]})");
    QTest::newRow("delays not an object")
        << QByteArray(R"({"devices": [{"id": "a", "list": {}, "delayMs": 5}]})");
    QTest::newRow("fail count not a count")
        << QByteArray(R"({"devices": [{"id": "a", "list": {}, "failNumberAfter": 1.5}]})");
    // "boom" is not a signal of BaseDevice. It is caught when the scenario is loaded, not when the
    // event would fire.
    QTest::newRow("event with an undeclared signal") << QByteArray(
        R"({"devices": [{"id": "a", "list": {}}], "events": [{"device": "a", "signal": "boom"}]})");
}

void TestVirtualDevice::brokenScenarioKeepsTheDevices()
{
    QFETCH(QByteArray, json);
    const QString file = m_dir.filePath("broken.json");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
    f.close();
    // Taken before the attempt, so the comparison below covers the whole list and its order.
    const QStringList before = VirtualDevices::presentDevices();

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot use the scenario.*broken\\.json"));
    // Refused as a whole: neither the device list nor the current file name may change, even where
    // part of the JSON is usable.
    QVERIFY(!VirtualDevices::loadScenario(file));
    QCOMPARE(VirtualDevices::presentDevices(), before);
    QCOMPARE(VirtualDevices::scenarioFile(), scenarioPath("faults.json"));
}

// The event naming the mouse stays behind in the file: the edit still applies.
void TestVirtualDevice::deletingAnEntryUnplugsItsDevice()
{
    const QString file = m_dir.filePath("unplug.json");
    // Only what a device needs here: an id and a list entry with path and name.
    const QJsonObject keyboard{{"id", "kb1"}, {"list", QJsonObject{{"path", "sim/kb1"}, {"name", "Y45"}}}};
    const QJsonObject mouse{{"id", "ms1"}, {"list", QJsonObject{{"path", "sim/ms1"}, {"name", "JX230"}}}};
    const QJsonArray events{QJsonObject{{"device", "ms1"}, {"signal", "emitResDefaultSet"}, {"afterMs", 0}}};
    QVERIFY(writeScenario(file, QJsonObject{{"devices", QJsonArray{keyboard, mouse}}, {"events", events}}));
    QVERIFY(startVirtualDevices(file));
    QCOMPARE(VirtualDevices::presentDevices(), (QStringList{"kb1", "ms1"}));

    // Only the file is rewritten. No load is called, so the library has to notice the change by
    // itself, which is why the result is polled.
    QVERIFY(writeScenario(file, QJsonObject{{"devices", QJsonArray{keyboard}}, {"events", events}}));
    QTRY_COMPARE(VirtualDevices::presentDevices(), QStringList{"kb1"});
}

void TestVirtualDevice::brokenEditKeepsTheDevices()
{
    const QString file = m_dir.filePath("edited.json");
    QJsonObject scenario = readScenario("faults.json");
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(startVirtualDevices(file));
    const QStringList before = VirtualDevices::presentDevices();

    // Connected before the file is touched, so the answer to the edit cannot be missed.
    QSignalSpy applied(VirtualDevices::instance(), &VirtualDevices::scenarioApplied);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot use the edited scenario"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{\"devices\": [");
    f.close();
    // The second argument tells whether the edit was accepted. The last signal is examined, as one
    // edit may be noticed more than once.
    QTRY_VERIFY(!applied.isEmpty() && applied.last().at(1) == false);
    QCOMPARE(VirtualDevices::presentDevices(), before);

    // Fixing the file applies the fix.
    scenario.insert("devices", QJsonArray{scenario.value("devices").toArray().at(0)});
    // The corrected file holds only the first device, kb1, so the shorter list shows that it was
    // applied and that the file is still watched after the failure.
    QVERIFY(writeScenario(file, scenario));
    QTRY_COMPARE(VirtualDevices::presentDevices(), QStringList{"kb1"});
}

void TestVirtualDevice::presenceMovesWithEveryChangeOfTheSet()
{
    // Holds every value returned so far. A plain comparison with the previous value would not
    // notice a return to an older one.
    QSet<int> seen{DevicePresence::count()};
    // Tells whether the current count has never been seen before, and remembers it. Each call
    // therefore belongs to exactly one change.
    auto changes = [&seen] {
        const int now = DevicePresence::count();
        const bool isNew = !seen.contains(now);
        seen.insert(now);
        return isNew;
    };
    QVERIFY(VirtualDevices::unplug("kb1")); // one device less
    QVERIFY(changes());
    QVERIFY(VirtualDevices::unplug("ms1"));
    QVERIFY(changes());
    // Puts the number of devices back to what it was after the first unplugging. The count must
    // still be new, so it cannot be the bare number of devices.
    QVERIFY(VirtualDevices::plug("kb1"));
    QVERIFY(changes());

    // A swap in one edit: same number of devices, other paths.
    QJsonObject scenario = readScenario("faults.json");
    QJsonArray devices = scenario.value("devices").toArray();
    QJsonObject first = devices.at(0).toObject();
    QJsonObject list = first.value("list").toObject();
    // The path is what changes here; the id and the number of devices stay the same.
    list.insert("path", "sim/kb1-elsewhere");
    // Values taken out of JSON are copies, so the edit is put back level by level, from list to
    // entry to array to scenario.
    first.insert("list", list);
    devices.replace(0, first);
    scenario.insert("devices", devices);
    const QString file = m_dir.filePath("swap.json");
    QVERIFY(writeScenario(file, scenario));
    // Plugs everything in again, so that the swap is the only difference between this load and the
    // next.
    QVERIFY(VirtualDevices::loadScenario(scenarioPath("faults.json")));
    // Read after the restoring load, since that load may move the count itself.
    const int restored = DevicePresence::count();
    QVERIFY(VirtualDevices::loadScenario(file));
    QVERIFY(DevicePresence::count() != restored);

    // Nothing but names changed: the same count.
    const int unchanged = DevicePresence::count();
    // Still the swapped path, only another name. What counts for presence is which paths exist,
    // not what the devices are called.
    list.insert("name", "Y45 SE");
    first.insert("list", list);
    devices.replace(0, first);
    scenario.insert("devices", devices);
    QVERIFY(writeScenario(file, scenario));
    QVERIFY(VirtualDevices::loadScenario(file));
    QCOMPARE(DevicePresence::count(), unchanged);
}

// Each setting has one state entry: whatever a setter stores, every getter that shows it answers.
void TestVirtualDevice::settersAreAnsweredByTheirGetters_data()
{
    // The cases hold functions, so the data column carries only the index into the table.
    QTest::addColumn<int>("row");
    const QVector<SetterCase> cases = setterCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).tag) << i;
}

void TestVirtualDevice::settersAreAnsweredByTheirGetters()
{
    QFETCH(int, row);
    const SetterCase c = setterCases().at(row);
    // Replaces the faults.json started by init(). The cases use ids of the built-in scenario and
    // expect setters to succeed, which some faults would prevent.
    QVERIFY(startVirtualDevices(builtInScenarioPath()));
    QSharedPointer<BaseDevice> device = openScenarioDevice(c.device);
    QVERIFY(device);
    QVERIFY(c.set(*device));
    // The getters run one after another on the same object, so they must agree on a single stored
    // value.
    for (const auto &getter : c.getters) {
        const QVariant shown = getter.second(*device);
        // For the message both values are wrapped in an array, because QJsonDocument takes only
        // arrays and objects. It reads, for example, "getSleepTime answers [10], not [25]".
        QVERIFY2(sameValue(shown, c.expected),
                 qPrintable(
                     QStringLiteral("%1 answers %2, not %3")
                         .arg(getter.first,
                              QString::fromUtf8(QJsonDocument(QJsonArray{QJsonValue::fromVariant(shown)})
                                                    .toJson(QJsonDocument::Compact)),
                              QString::fromUtf8(QJsonDocument(QJsonArray{QJsonValue::fromVariant(c.expected)})
                                                    .toJson(QJsonDocument::Compact)))));
    }
}

void TestVirtualDevice::delaysOutOfBoundsAreRefused_data()
{
    QTest::addColumn<QJsonValue>("delay");
    QTest::addColumn<QString>("shown"); // as the log line quotes it
    QTest::newRow("negative") << QJsonValue(-1) << "-1";
    QTest::newRow("fraction") << QJsonValue(1.5) << "1.5";
    // The quotation marks belong to the expected text, as the log shows the value in JSON form.
    QTest::newRow("text") << QJsonValue("x") << "\"x\"";
    QTest::newRow("huge") << QJsonValue(1e300) << "1e+300";
    // One above the largest delay allowed. The test itself sets 60000 on another operation and
    // expects no complaint.
    QTest::newRow("past the cap") << QJsonValue(60001) << "60001";
}

void TestVirtualDevice::delaysOutOfBoundsAreRefused()
{
    QFETCH(QJsonValue, delay);
    QFETCH(QString, shown);
    QJsonObject scenario = readScenario("faults.json");
    QJsonArray devices = scenario.value("devices").toArray();
    QJsonObject keyboard = devices.at(0).toObject();
    // One delay under test between two valid ones, 0 and 60000, which are the two ends of the
    // range.
    keyboard.insert("delayMs",
                    QJsonObject{{"getSleepTime", delay}, {"setSleepTime", 0}, {"getDeviceInfo", 60000}});
    devices.replace(0, keyboard);
    scenario.insert("devices", devices);
    const QString file = m_dir.filePath("delays.json");
    QVERIFY(writeScenario(file, scenario));

    // The value is escaped because "1.5" and "1e+300" contain characters with a meaning in regular
    // expressions.
    QTest::ignoreMessage(
        QtCriticalMsg,
        QRegularExpression(QStringLiteral("device \"kb1\": delayMs \"getSleepTime\" is %1, not a "
                                          "whole number")
                               .arg(QRegularExpression::escape(shown))));
    // Starts in spite of the message: a wrong delay costs only that delay, while the errors in
    // brokenScenarioKeepsTheDevices() reject the whole file.
    QVERIFY(startVirtualDevices(file));
    QCOMPARE(VirtualDevices::presentDevices().size(), devices.size());

    // The refused delay is gone, the others stay, and the device answers at once.
    QSharedPointer<BaseDevice> object = openDevice("kb1");
    QElapsedTimer clock;
    clock.start();
    // getDeviceInfo() is deliberately not among the timed calls, as its valid delay is a full
    // minute.
    QCOMPARE(object->getSleepTime(), reply(1, {{"SleepTime", 10}}));
    QVERIFY(object->setSleepTime(11));
    // A generous limit, meant to tell no delay from a delay of many seconds and not to measure
    // speed.
    QVERIFY(clock.elapsed() < 1000);
}

// A device that stops answering reports it the way a real one does, and starts counting again.
void TestVirtualDevice::failedCallsInARowReportFailNumber()
{
    // Three failures in a row are now enough for a report. Both sleep time calls of ms1 fail in
    // faults.json already.
    QVERIFY(startWithEntry(m_dir, "ms1", {{"failNumberAfter", 3}}));

    QSharedPointer<BaseDevice> object = openDevice("ms1");
    QSignalSpy failNumber(object.data(), &BaseDevice::emitFailNumber);
    object->getSleepTime(); // "busy"
    // A failure of a different operation counts towards the same row, so the count belongs to the
    // device and not to one call.
    QVERIFY(!object->setSleepTime(3));
    object->getSleepTime();
    QTRY_COMPARE(failNumber.count(), 1);
    // The signal carries the number of failures reached.
    QCOMPARE(failNumber.at(0).at(0).toInt(), 3);
    const QVector<QJsonObject> lines = journalLines("ms1", {"signal:emitFailNumber"});
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).value("args").toArray(), QJsonArray{3});
    // The report comes from the library's thread, although the failing calls were made on this
    // one.
    QCOMPARE(lines.at(0).value("thread").toString(), QString("TolvoDevice"));

    // An answered call breaks the row: two more failures are not yet three.
    object->getSleepTime();
    object->getSleepTime();
    // This call succeeds and sets the count back to 0. The row runs 1, 2, 0, 1 and never reaches
    // 3.
    QVERIFY(object->initDevice());
    object->getSleepTime();
    // Lets a report that is still queued arrive first; without it an unwanted signal could come
    // after the check.
    orvane::test::deliverQueued();
    QCOMPARE(failNumber.count(), 1);
}

void TestVirtualDevice::journalKeepsNothingUnlessAsked()
{
    // Switched off before the open, so that neither the open nor the call may leave a line.
    VirtualDevices::keepJournal(false);
    QSharedPointer<BaseDevice> object = openDevice("kb1");
    object->getSleepTime();
    QVERIFY(VirtualDevices::journal().isEmpty());
    // Turned on again for the second half, where recording has to resume with the next call.
    VirtualDevices::keepJournal(true);
    // The second getSleepTime() call, yet only one line is expected: what happened while the
    // journal was off is not added later.
    object->getSleepTime();
    // Only the call: the library's own events of the open may land in the journal too.
    QCOMPARE(journalOps("kb1", {"getSleepTime"}), QStringList{"getSleepTime"});
}

// The .moc file is included below because the Q_OBJECT class is declared in a .cpp file.
ORVANE_TEST_MAIN(TestVirtualDevice)
#include "tst_virtualdevice.moc"
