// The import task lists: a data map written back to a keyboard or mouse, one setting per task.
#include "platform/tolvodevice/basedevice.h"

#include "core/clock.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"
#include "tasks/taskslog.h"
#include "tasks/transfersupport.h"

#include <QDebug>

#include <cmath>

using transfer::logLine;
using transfer::SupportMap;

namespace
{

using DevicePtr = QSharedPointer<BaseDevice>;
using WriteFn = std::function<bool(BaseDevice &, const QVariantMap &)>;
using IntSetter = bool (BaseDevice::*)(int);
using MapSetter = bool (BaseDevice::*)(const QVariantMap &);
using ListSetter = bool (BaseDevice::*)(const QVariantList &);

// Waited before each setSensorMode call, the first one included. Five listed modes and a recorded
// choice make six calls and so at least 150 ms.
constexpr int sensorModeWaitMs = 25;

// The descriptions hold Chinese text, so the literals have to be decoded as UTF-8. The unnamed
// namespace keeps this helper apart from the one of the same name in the export tasks.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// --- Kinds of values ---------------------------------------------------------------------------
// A value the task cannot write as it is (a text where a number belongs, a list where a map does)
// is refused before any device call, instead of reaching the device as 0 or as nothing.

enum class Kind { Number, Map, List, ListOfMaps, ListOfNumbers, KeyGroups };

// Judges a value only if its key is present. Whether the key has to be present is a separate
// matter, settled by WriteSpec's dataKeys.
struct KindRule {
    QString key;
    Kind kind;
    bool nullable = false; // null means "no value" here, with its own rule in the write
};

// The order is part of the data format: writeKeyboardKeys sends a name's index as "LayoutID", so
// "Win Default" is 0, "Win Fn" 1, "Mac Default" 2 and "Mac Fn" 3. Reordering the names would write
// keys to the wrong layer.
const QStringList &layoutNames()
{
    static const QStringList names{QStringLiteral("Win Default"), QStringLiteral("Win Fn"),
                                   QStringLiteral("Mac Default"), QStringLiteral("Mac Fn")};
    return names;
}

// Covers both a missing key, for which QVariantMap::value returns an invalid variant, and a key
// stored with null. The number 0 is a value and gives false.
bool holdsNoValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Tests the stored type and not whether a conversion would work: the text "5" and the boolean true
// are refused although toInt accepts both. Doubles have to pass, as numbers parsed from JSON are
// commonly held that way.
bool isNumber(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A hash is accepted along with a map because toMap, which the writes use, converts it.
bool isMap(const QVariant &value)
{
    return value.userType() == QMetaType::QVariantMap || value.userType() == QMetaType::QVariantHash;
}

// A string list passes because toList converts it. The elements are not looked at, so this suits
// only values whose setter takes the list as it is.
bool isList(const QVariant &value)
{
    return value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList;
}

bool isListOf(const QVariant &value, bool (*element)(const QVariant &))
{
    // A string list is turned away here, unlike in isList: its elements are texts and could be
    // neither maps nor numbers.
    if (value.userType() != QMetaType::QVariantList)
        return false;
    const QVariantList list = value.toList();
    // An empty list passes, since all_of is true for no elements. For the element-by-element
    // writes this then means success without a device call.
    return std::all_of(list.cbegin(), list.cend(), element);
}

// The keyboard's "key": records, or layout groups whose value is a list of records.
bool isKeyGroups(const QVariant &value)
{
    if (!isListOf(value, isMap))
        return false;
    // An element with none of the layout names is taken as a single record and needs no further
    // test; {"Win Fn": [record]} is a group and passes, {"Win Fn": 5} is refused.
    for (const QVariant &item : value.toList()) {
        const QVariantMap element = item.toMap();
        // Only the first matching name is examined. writeKeyboardKeys searches in the same order
        // and also stops at the first match, so the list checked here is the one written there.
        for (const QString &name : layoutNames()) {
            if (element.contains(name)) {
                if (!isListOf(element.value(name), isMap))
                    return false;
                break;
            }
        }
    }
    return true;
}

bool hasKind(const QVariant &value, Kind kind)
{
    // There is no default label, so a compiler can warn when a new Kind is added without a case.
    // The return after the switch then serves only values outside the enumeration.
    switch (kind) {
    case Kind::Number:
        return isNumber(value);
    case Kind::Map:
        return isMap(value);
    case Kind::List:
        return isList(value);
    case Kind::ListOfMaps:
        return isListOf(value, isMap);
    case Kind::ListOfNumbers:
        return isListOf(value, isNumber);
    case Kind::KeyGroups:
        return isKeyGroups(value);
    }
    return false;
}

// The first key present in data whose value is not of its kind, or empty.
QString firstWrongKind(const QVariantMap &data, const QVector<KindRule> &rules)
{
    // The rules are tried in order and the first offending key is returned, so with several wrong
    // values the order of the rules decides which one is named.
    for (const KindRule &rule : rules) {
        const auto it = data.constFind(rule.key);
        // An absent key is no error here, which lets a rule describe an optional value such as
        // "globalRTInfoList".
        if (it == data.constEnd())
            continue;
        // Has to come before hasKind, which would refuse a null for every kind.
        if (rule.nullable && holdsNoValue(*it))
            continue;
        if (!hasKind(*it, rule.kind))
            return rule.key;
    }
    return {};
}

// --- Writes ------------------------------------------------------------------------------------

WriteFn intWrite(const char *log, const char *key, IntSetter op)
{
    // The texts are decoded once and captured by value, so the returned function depends on
    // nothing from this call.
    const QString line = text(log), name = text(key);
    return [line, name, op](BaseDevice &device, const QVariantMap &data) {
        logLine(line);
        // toInt would turn a missing or unreadable value into 0. The tasks using this therefore
        // list the key as required and give it Kind::Number.
        return (device.*op)(data.value(name).toInt());
    };
}

// Same scheme as intWrite for a setter that takes a map; the whole map goes to the device in one
// call.
WriteFn mapWrite(const char *log, const char *key, MapSetter op)
{
    const QString line = text(log), name = text(key);
    return [line, name, op](BaseDevice &device, const QVariantMap &data) {
        logLine(line);
        return (device.*op)(data.value(name).toMap());
    };
}

// Sends the complete list in one call, whereas eachWrite makes one call per element.
WriteFn listWrite(const char *log, const char *key, ListSetter op)
{
    const QString line = text(log), name = text(key);
    return [line, name, op](BaseDevice &device, const QVariantMap &data) {
        logLine(line);
        return (device.*op)(data.value(name).toList());
    };
}

// An empty list returns true without a device call. Nothing is rolled back on failure: if the
// second of three elements is refused, the first stays written and the third is never sent.
bool writeEach(BaseDevice &device, const QVariantList &elements, MapSetter op)
{
    for (const QVariant &element : elements) {
        if (!(device.*op)(element.toMap()))
            return false;
    }
    return true;
}

// One device call per element, stopping at the first refusal.
WriteFn eachWrite(const char *log, const char *key, MapSetter op)
{
    // The setter is a MapSetter although the value is a list, because it receives single elements.
    // Kind::ListOfMaps on the task makes sure that each of them is a map.
    const QString line = text(log), name = text(key);
    return [line, name, op](BaseDevice &device, const QVariantMap &data) {
        logLine(line);
        return writeEach(device, data.value(name).toList(), op);
    };
}

// A static effect's colours go first, then every effect is added.
bool writeCustomLight(BaseDevice &device, const QVariantMap &data)
{
    logLine(QStringLiteral("Writing customLightModel"));
    // The two steps alternate effect by effect, not in two passes. For A with Type 1 and B with
    // Type 2 the calls are setCustomLightModelType(A), addCustomLightModel(A),
    // addCustomLightModel(B).
    for (const QVariant &item : data.value(QStringLiteral("customLightModelInfo")).toList()) {
        const QVariantMap effect = item.toMap();
        // The && skips the colour call for other types; for Type 1 a refused colour call ends the
        // write before that effect is added.
        if (effect.value(QStringLiteral("Type")).toInt() == 1 && !device.setCustomLightModelType(effect))
            return false;
        if (!device.addCustomLightModel(effect))
            return false;
    }
    return true;
}

// The configurations reach the device before the id that picks one of them.
bool writeGlobalRTConfigIDWithSets(BaseDevice &device, const QVariantMap &data)
{
    logLine(QStringLiteral("Writing globalRTConfigID"));
    const int id = data.value(QStringLiteral("globalRTConfigID")).toInt();
    // "globalRTInfoList" is optional: if it is missing, writeEach gets an empty list, returns
    // true, and only the id is sent. If a configuration is refused, the id is not sent, so the
    // device is not pointed at a set that did not arrive whole.
    if (!writeEach(device, data.value(QStringLiteral("globalRTInfoList")).toList(),
                   &BaseDevice::setGlobalRTConfigInfo))
        return false;
    return device.setGlobalRTConfigID(id);
}

// Uses the same setter per configuration as writeGlobalRTConfigIDWithSets, but reads another key
// and selects no id afterwards.
bool writeGlobalRTConfigInfo(BaseDevice &device, const QVariantMap &data)
{
    logLine(QStringLiteral("Writing globalRTConfigInfo"));
    const QVariantList configs = data.value(QStringLiteral("globalRTConfigInfo")).toList();
    qCDebug(lcTasks).noquote() << "globalRTConfigInfo: " << configs;
    return writeEach(device, configs, &BaseDevice::setGlobalRTConfigInfo);
}

// Layout groups give their records the group's layer; a single record keeps its own "LayoutID".
bool writeKeyboardKeys(BaseDevice &device, const QVariantMap &data)
{
    logLine(QStringLiteral("Writing key..."));
    for (const QVariant &item : data.value(QStringLiteral("key")).toList()) {
        const QVariantMap element = item.toMap();
        // Starts as a list of just the element itself, which is right for a single record; a
        // layout group replaces it below. Both forms then share the same sending loop.
        QVariantList records{element};
        // -1 marks that no layout name was found; the indexes of the names start at 0, so the two
        // cannot be confused.
        int layout = -1;
        // The index of the matching name is the layer. For {"Mac Default": [a, b]} layout becomes
        // 2, and a and b are both sent with "LayoutID" 2.
        for (int i = 0; i < layoutNames().size(); ++i) {
            if (element.contains(layoutNames().at(i))) {
                records = element.value(layoutNames().at(i)).toList();
                layout = i;
                break;
            }
        }
        // A single record without a "LayoutID" gets layer 0, since a missing value converts to 0.
        if (layout < 0) {
            layout = element.value(QStringLiteral("LayoutID")).toInt();
            logLine(QStringLiteral("layoutID: %1").arg(layout));
        }
        // qAsConst keeps the range loop from detaching the list, which would copy shared data for
        // no gain.
        for (const QVariant &r : qAsConst(records)) {
            QVariantMap record = r.toMap();
            // Overwrites a "LayoutID" that a record inside a group may carry, so the group's name
            // decides the layer.
            record.insert(QStringLiteral("LayoutID"), layout);
            if (!device.setKeyLayout(record))
                return false;
        }
    }
    return true;
}

// The six values lie side by side at the top level of the data and are gathered into the one map
// the setter takes. The task demands all of them, so toInt does not have to fill in zeros for
// missing ones.
bool writeMouseLight(BaseDevice &device, const QVariantMap &data)
{
    logLine(QStringLiteral("Writing lightModeInfo..."));
    QVariantMap light;
    // These names have to match the list in initMouseWriteTaskList, which makes them required and
    // checks that they are numbers.
    for (const char *key : {"ModelID", "Speed", "Brightness", "R", "G", "B"})
        light.insert(text(key), data.value(text(key)).toInt());
    return device.setTrendLightModelInfo(light);
}

// Two empty lists carry only the current level. Lists that are missing, or of which one is empty,
// carry nothing the device could take as its levels.
bool writeDpi(BaseDevice &device, const QVariantMap &data)
{
    logLine(QStringLiteral("Writing DPIListInfo..."));
    const QVariant x = data.value(QStringLiteral("DPIListX"));
    const QVariant y = data.value(QStringLiteral("DPIListY"));
    const QVariant level = data.value(QStringLiteral("CurDpiGear"));
    // True only if both lists are without entries; one filled list is enough to make it false and
    // leads to the checks further down.
    const bool noLevels = x.toList().isEmpty() && y.toList().isEmpty();
    // This case has to be tested first, because the next condition also catches empty lists and
    // would drop the level. Two empty lists with "CurDpiGear" 2 lead to setCurDpiLevel(2); with
    // gear 0 they fall through and nothing is written.
    if (noLevels && !holdsNoValue(level) && level.toInt() > 0)
        return device.setCurDpiLevel(level.toInt());
    // With X = [800, 1600], Y = [] and gear 1 the write ends here: the X values alone are not
    // sent.
    if (holdsNoValue(x) || holdsNoValue(y) || holdsNoValue(level) || x.toList().isEmpty() ||
        y.toList().isEmpty()) {
        logLine(QStringLiteral("DpiListInfo is empty"));
        // Having nothing to write counts as success, so the task does not fail over it.
        return true;
    }
    // The setter receives the entire data map and not just the three DPI entries.
    return device.setDPIListInfo(data);
}

// The whole list of modes, one per report-rate index, and a recorded choice of one mode
// ("sensorModeChoice": {"id": report-rate index, "modeID"}).
bool writeSensorModes(BaseDevice &device, const QVariantMap &data, Clock &clock)
{
    logLine(QStringLiteral("Writing SensorMode..."));
    const QVariantList modes = data.value(QStringLiteral("rateVariantList")).toList();
    // The position in the list is the report-rate index: for [2, 0] the calls are setSensorMode(0,
    // 2) and setSensorMode(1, 0). If only the choice is present the list is empty and the loop
    // does not run.
    for (int i = 0; i < modes.size(); ++i) {
        // worker-thread: the sensor needs a moment between two mode changes; imports run on the worker.
        clock.sleepFor(sensorModeWaitMs);
        if (!device.setSensorMode(i, modes.at(i).toInt()))
            return false;
    }
    // Comes after the list so that the choice has the last word on its index. With the modes [1,
    // 1, 1] and the choice {"id": 2, "modeID": 0}, index 2 is first set to 1 and then to 0.
    if (data.contains(QStringLiteral("sensorModeChoice"))) {
        const QVariantMap choice = data.value(QStringLiteral("sensorModeChoice")).toMap();
        // worker-thread: as above.
        clock.sleepFor(sensorModeWaitMs);
        return device.setSensorMode(choice.value(QStringLiteral("id")).toInt(),
                                    choice.value(QStringLiteral("modeID")).toInt());
    }
    return true;
}

// Each stored rate goes to its own connection: "wiredReturnRate" (else the one "returnRate") to
// the wired one, "wirelessReturnRate" to the wireless one.
bool writeMouseReturnRate(BaseDevice &device, const QVariantMap &data)
{
    logLine(QStringLiteral("Writing ReturnRate..."));
    QVariant wired = data.value(QStringLiteral("wiredReturnRate"));
    // "returnRate" is only a fallback. {"returnRate": 3} alone leads to setReturnRate(0, 3); next
    // to a "wiredReturnRate" it is ignored.
    if (holdsNoValue(wired))
        wired = data.value(QStringLiteral("returnRate"));
    // In setReturnRate the first argument picks the connection: 0 is the wired one, 1 the wireless
    // one. A refusal here means that the wireless rate is not tried.
    if (!holdsNoValue(wired) && !device.setReturnRate(0, wired.toInt()))
        return false;
    const QVariant wireless = data.value(QStringLiteral("wirelessReturnRate"));
    // A missing or null wireless rate ends in success without a call, so data in which all the
    // rates are null writes nothing and still returns true.
    return holdsNoValue(wireless) || device.setReturnRate(1, wireless.toInt());
}

// One import task as the list tables give it.
struct WriteSpec {
    // A plain literal; ImportList::add decodes it when the task is created.
    const char *description;
    QStringList flags;    // any of them
    QStringList dataKeys; // all of them, or any with anyData
    // May name keys that are not in dataKeys: such a key can be absent, but is checked if it is
    // there.
    QVector<KindRule> kinds;
    WriteFn write;
    // With the default the task needs each of its dataKeys. True suits tasks that can do useful
    // work with a part of their data and whose write copes with the missing rest.
    bool anyData = false;
};

// Turns WriteSpecs into write tasks on the runner. The data to write is taken out of the task map
// once, in the constructor, and each task then carries its own copy of it.
class ImportList
{
public:
    // The device pointer is dereferenced here to read the support map, so it must not be null. The
    // parameter is empty after the move, which is why the support map is read through m_device.
    ImportList(TaskInitializer &runner, DevicePtr device, const QVariantMap &task)
        : m_runner(runner), m_device(std::move(device)), m_support(transfer::readSupportMap(*m_device)),
          m_data(task.value(QStringLiteral("DeviceData")).toMap()),
          m_writeType(task.value(QStringLiteral("TaskType")).toInt() == 30 ? 1 : 0)
    {
    }

    void add(const WriteSpec &definition)
    {
        // Everything is copied into locals first, so that the lambdas capture neither this nor the
        // definition, both of which are gone when the tasks run later. The Qt containers share
        // their data, so one copy per task costs little.
        const QVariantMap data = m_data;
        const SupportMap support = m_support;
        const DevicePtr device = m_device;
        const QStringList keys = definition.dataKeys, flags = definition.flags;
        const bool anyData = definition.anyData;
        const QVector<KindRule> kinds = definition.kinds;
        const WriteFn write = definition.write;
        // The four callbacks keep the questions apart: is the data there, does the device support
        // it, do the write, and which key has a value of the wrong kind. The last gives an empty
        // string if there is none.
        m_runner.addWriteTask(
            m_writeType, text(definition.description),
            [data, keys, anyData] {
                // Only the presence of the key counts, so a key stored with null is held. Whether
                // null is acceptable is left to the kind rules.
                const auto held = [&data](const QString &key) { return data.contains(key); };
                return anyData ? std::any_of(keys.cbegin(), keys.cend(), held)
                               : std::all_of(keys.cbegin(), keys.cend(), held);
            },
            [support, flags] { return support.anyOf(flags); },
            [device, data, write] { return write(*device, data); },
            [data, kinds] { return firstWrongKind(data, kinds); });
    }

    const SupportMap &support() const { return m_support; }

    // A task that writes one value of one key.
    void addOne(const char *description, const char *flag, const char *key, Kind kind, WriteFn write)
    {
        // The same key is made required and checked for its kind. The write function has its key
        // built in separately, so both have to be given the same name; otherwise the value checked
        // is not the value written.
        add({description, {text(flag)}, {text(key)}, {{text(key), kind}}, std::move(write)});
    }

private:
    TaskInitializer &m_runner;
    // Has to stay declared before m_support: members are initialised in the order of their
    // declaration, and the support map is read through this pointer.
    DevicePtr m_device;
    SupportMap m_support;
    // Without "DeviceData" this map is empty, and no task that names a required key finds its
    // data.
    QVariantMap m_data;
    // 1 for a "TaskType" of 30 and 0 for any other or a missing one; passed to the runner with
    // each task of this list.
    int m_writeType;
};

// Either flag allows a macro import, on keyboards as on mice; the keyboard export asks for
// "supMacro" alone.
const QStringList macroFlags{QStringLiteral("supMacro"), QStringLiteral("supMulMacro")};

} // namespace

// Adds all keyboard settings, whatever the task map holds; a setting without data or support is
// sorted out by the task's own callbacks. The key names are case-sensitive and partly differ from
// those of the mouse list, as with "Wireless8KSwitch" here and "wireless8KSwitch" there.
void ReadDataHandler::initKeyboardWriteTaskList(const QVariantMap &task)
{
    ImportList list(m_runner, m_transfer.device, task);
    list.addOne("设置休眠时间", "supSleepTime", "SleepTime", Kind::Number,
                intWrite("Writing sleepTime", "SleepTime", &BaseDevice::setSleepTime));
    list.addOne("设置性能模式", "supPerformanceMode", "PerformanceModelID", Kind::Number,
                intWrite("Writing performanceMode", "PerformanceModelID", &BaseDevice::setPerformanceMode));
    // All three must be there; each rate goes to its own connection, and the 8K switch where the
    // device has one.
    const bool has8KSwitch = list.support().has(QStringLiteral("supWireless8KSwitch"));
    // All three keys must be present, but two of them may be null, which then means that this part
    // is left alone. The wireless rate has to be a number, since it is written in either case.
    list.add({"设置回报率",
              {QStringLiteral("supReturnRate")},
              {QStringLiteral("WirelessReturnRate"), QStringLiteral("Wireless8KSwitch"),
               QStringLiteral("WiredReturnRate")},
              {{QStringLiteral("WirelessReturnRate"), Kind::Number},
               {QStringLiteral("WiredReturnRate"), Kind::Number, true},
               {QStringLiteral("Wireless8KSwitch"), Kind::Number, true}},
              [has8KSwitch](BaseDevice &device, const QVariantMap &data) {
                  logLine(QStringLiteral("Writing returnRate"));
                  const int wireless = data.value(QStringLiteral("WirelessReturnRate")).toInt();
                  const QVariant wired = data.value(QStringLiteral("WiredReturnRate"));
                  // One rate for both connections goes in one call, as a recorded single rate does.
                  const bool same = !holdsNoValue(wired) && wired.toInt() == wireless;
                  // -1 as the connection addresses both at once. Wired 3 and wireless 3 give the
                  // single call (-1, 3), while wired 1 and wireless 3 give (0, 1) and later (1,
                  // 3).
                  if (same && !device.setReturnRate(-1, wireless))
                      return false;
                  // Skipped for a null wired rate; the wireless rate is then the only one written.
                  if (!same && !holdsNoValue(wired) && !device.setReturnRate(0, wired.toInt()))
                      return false;
                  // -1: the profile leaves the switch as it is.
                  const QVariant switch8K = data.value(QStringLiteral("Wireless8KSwitch"));
                  // A device without the switch still takes the rates, so the missing support
                  // skips only this call and does not fail the task.
                  if (has8KSwitch && !holdsNoValue(switch8K) && switch8K.toInt() >= 0 &&
                      !device.setWireless8KSwitch(switch8K.toInt()))
                      return false;
                  // If both rates were equal, the wireless one has already gone out with the -1
                  // call and must not be sent again. Otherwise it is written last, after the 8K
                  // switch.
                  return same || device.setReturnRate(1, wireless);
              }});
    list.addOne("设置当前灯效模式", "supCurLightModel", "CurLightModel", Kind::Number,
                intWrite("Writing curLightModel", "CurLightModel", &BaseDevice::setCurLightModel));
    // The data is a list of effects, while the setter takes one effect per call, hence eachWrite
    // and not listWrite.
    list.addOne(
        "设置动态灯效模式信息", "supTrendLightModeInfo", "trendLightModelInfo", Kind::ListOfMaps,
        eachWrite("Writing trendLightModeInfo", "trendLightModelInfo", &BaseDevice::setTrendLightModelInfo));
    list.addOne("设置自定义灯效模式详细信息", "supCustomLight", "customLightModelInfo", Kind::ListOfMaps,
                &writeCustomLight);
    list.addOne("设置背光灯开关", "supBackLightSwitch", "BackLightSwitch", Kind::Number,
                intWrite("Writing backLightSwitch", "BackLightSwitch", &BaseDevice::setBackLightSwitch));
    list.addOne(
        "设置侧边灯当前灯效模式", "supCurSideLightModel", "CurSideLightModel", Kind::Number,
        intWrite("Writing CurSideLightModel", "CurSideLightModel", &BaseDevice::setCurSideLightModel));
    list.addOne("设置充电灯效模式信息", "supChargeLightModelInfo", "ChargeLightModelInfo", Kind::Map,
                mapWrite("Writing ChargeLightModelInfo", "ChargeLightModelInfo",
                         &BaseDevice::setChargeLightModelInfo));
    list.addOne("设置氛围灯效模式信息", "supAtmosphereLightModelInfo", "AtmosphereLightModelInfo", Kind::Map,
                mapWrite("Writing atmosphereLightModelInfo", "AtmosphereLightModelInfo",
                         &BaseDevice::setAtmosphereLightModelInfo));
    list.addOne(
        "设置侧灯模式信息", "supSideLightModeInfo", "SideLightModelInfo", Kind::Map,
        mapWrite("Writing SideLightModelInfo", "SideLightModelInfo", &BaseDevice::setSideLightModelInfo));
    // Written with add because the two keys have different standing: the id is required, the list
    // of configurations is optional but has to be a list of maps if present.
    list.add({"设置全局RT配置ID",
              {QStringLiteral("supGlobalRTConfigID")},
              {QStringLiteral("globalRTConfigID")},
              {{QStringLiteral("globalRTConfigID"), Kind::Number},
               {QStringLiteral("globalRTInfoList"), Kind::ListOfMaps}},
              &writeGlobalRTConfigIDWithSets});
    list.addOne("设置全局RT", "supGlobalRTConfigInfo", "globalRTConfigInfo", Kind::ListOfMaps,
                &writeGlobalRTConfigInfo);
    // Kind::List checks only that the value is a list; the elements go to the setter as they are.
    list.addOne("设置触发参数列表", "supTriggerInfoList", "triggerInfoList", Kind::List,
                listWrite("Writing triggerInfoList", "triggerInfoList", &BaseDevice::setTriggerInfoList));
    list.add({"设置宏",
              macroFlags,
              {QStringLiteral("macro")},
              {{QStringLiteral("macro"), Kind::ListOfMaps}},
              eachWrite("Writing Macro...", "macro", &BaseDevice::setMacro)});
    // KeyGroups admits both forms that writeKeyboardKeys understands, single records and layout
    // groups, also mixed in one list.
    list.addOne("设置按键功能", "supKey", "key", Kind::KeyGroups, &writeKeyboardKeys);
    list.addOne("设置触发行程", "supTriggerTravel", "TriggerTravel", Kind::List,
                listWrite("Writing TriggerTravel...", "TriggerTravel", &BaseDevice::setTriggerTravelList));
    list.addOne(
        "设置连续快速触发开关", "supContRapidTrigger", "ContRapidTrigger", Kind::List,
        listWrite("Writing ContRapidTrigger...", "ContRapidTrigger", &BaseDevice::setContRapidTriggerList));
    list.addOne("设置灵敏度", "supSensitivity", "Sensitivity", Kind::List,
                listWrite("Writing Sensitivity...", "Sensitivity", &BaseDevice::setSensitivityList));
    list.addOne("设置死区", "supDeadZone", "DeadZone", Kind::List,
                listWrite("Writing DeadZone...", "DeadZone", &BaseDevice::setDeadZoneList));
}

// The mouse counterpart of the keyboard list; values lie under the mouse's own keys, and keys are
// written as plain records without layout groups.
void ReadDataHandler::initMouseWriteTaskList(const QVariantMap &task)
{
    ImportList list(m_runner, m_transfer.device, task);
    list.addOne("设置按下消抖延时", "supBtnPressDelay", "BtnPressDelay", Kind::Number,
                intWrite("Writing btnPressDelay...", "BtnPressDelay", &BaseDevice::setBtnPressDelay));
    list.addOne("设置抬起消抖延时", "supBtnLiftDelay", "BtnLiftDelay", Kind::Number,
                intWrite("Writing btnLiftDelay...", "BtnLiftDelay", &BaseDevice::setBtnLiftDelay));
    list.addOne("设置玻璃面开关", "supGlassOver", "GlassOver", Kind::Number,
                intWrite("Writing glassOver...", "GlassOver", &BaseDevice::setGlassOver));
    list.addOne("设置传感器角度", "supSensorAngle", "SensorAngle", Kind::Number,
                intWrite("Writing sensorAngle...", "SensorAngle", &BaseDevice::setSensorAngle));
    {
        // Requirement and number rule are built from one loop, so no colour part or light value
        // can be required without being checked. The block keeps the two helper lists local to
        // this task.
        QStringList keys;
        QVector<KindRule> kinds;
        for (const char *key : {"ModelID", "Speed", "Brightness", "R", "G", "B"}) {
            keys.append(text(key));
            kinds.append({text(key), Kind::Number});
        }
        list.add({"设置灯光模式信息", {QStringLiteral("supCurLightModel")}, keys, kinds, &writeMouseLight});
    }
    // The key begins with a small letter here, unlike in the keyboard list, and the lookup in the
    // map is case-sensitive.
    list.addOne(
        "设置无线8K开关", "supWireless8KSwitch", "wireless8KSwitch", Kind::Number,
        intWrite("Writing wireless8KSwitch...", "wireless8KSwitch", &BaseDevice::setWireless8KSwitch));
    // The keys must all be present, but each may be null; writeDpi decides what can be written in
    // that case. Non-null lists may hold numbers only.
    list.add({"设置DPI",
              {QStringLiteral("supDPIList")},
              {QStringLiteral("DPIListX"), QStringLiteral("DPIListY"), QStringLiteral("CurDpiGear")},
              {{QStringLiteral("DPIListX"), Kind::ListOfNumbers, true},
               {QStringLiteral("DPIListY"), Kind::ListOfNumbers, true},
               {QStringLiteral("CurDpiGear"), Kind::Number, true}},
              &writeDpi});
    list.addOne("设置移动同步", "supMotionSync", "MotionSync", Kind::Number,
                intWrite("Writing MotionSync...", "MotionSync", &BaseDevice::setMotionSync));
    list.addOne("设置直线修正", "supLinear", "Linear", Kind::Number,
                intWrite("Writing LinearCorrection...", "Linear", &BaseDevice::setLinearCorrection));
    list.addOne("设置曲线修正", "supRipple", "Ripple", Kind::Number,
                intWrite("Writing RippleCorrection...", "Ripple", &BaseDevice::setRippleCorrection));
    list.addOne("设置静默高度", "supSilentHeight", "SilentHeight", Kind::Number,
                [](BaseDevice &device, const QVariantMap &data) {
                    logLine(QStringLiteral("Writing SilentHeight..."));
                    // The device takes whole steps: a fractional height is cut toward zero.
                    const double height = data.value(QStringLiteral("SilentHeight")).toDouble();
                    // A height of 2.7 is sent as 2. The value is read as a double first because
                    // intWrite's toInt would leave the handling of the fraction to Qt's
                    // conversion.
                    return device.setSilentHeight(static_cast<int>(std::trunc(height)));
                });
    // The list of modes or the recorded choice alone is enough for this task. Its write holds a
    // reference to the runner's clock, so that clock has to live at least as long as the task.
    list.add({"设置SensorMode",
              {QStringLiteral("supSensorMode")},
              {QStringLiteral("rateVariantList"), QStringLiteral("sensorModeChoice")},
              {{QStringLiteral("rateVariantList"), Kind::ListOfNumbers},
               {QStringLiteral("sensorModeChoice"), Kind::Map}},
              [&clock = m_runner.clock()](BaseDevice &device, const QVariantMap &data) {
                  return writeSensorModes(device, data, clock);
              },
              true});
    // The key is spelled like the one the mouse export uses for this setting, not like the setter
    // or the flag.
    list.addOne("设置RF强化开关状态", "supRFStrengthenSwitch", "rfStrength", Kind::Number,
                intWrite("Writing RFStrengthenSwitch...", "rfStrength", &BaseDevice::setRFStrengthenSwitch));
    list.addOne("设置休眠时间", "supSleepTime", "SleepTime", Kind::Number,
                intWrite("Writing SleepTime...", "SleepTime", &BaseDevice::setSleepTime));
    list.addOne("设置按键扫码率", "supKeyScanRate", "KeyScanRate", Kind::Number,
                intWrite("Writing keyScanRate...", "KeyScanRate", &BaseDevice::setKeyScanRate));
    list.addOne("设置RF发包类型", "supSendPackageType", "SendPackageType", Kind::Number,
                intWrite("Writing sendPackageType...", "SendPackageType", &BaseDevice::setSendPackageType));
    list.addOne("设置低电量提示开关状态", "supLowPowerSwitch", "SwitchState", Kind::Number,
                intWrite("Writing LowPowerSwitch...", "SwitchState", &BaseDevice::setLowPowerSwitch));
    // One of the three rates is enough, and each may be null, because writeMouseReturnRate passes
    // over what is missing. The keyboard's task differs: it demands all its keys and can set both
    // connections in one call.
    list.add({"设置回报率",
              {QStringLiteral("supReturnRate")},
              {QStringLiteral("wiredReturnRate"), QStringLiteral("returnRate"),
               QStringLiteral("wirelessReturnRate")},
              {{QStringLiteral("wiredReturnRate"), Kind::Number, true},
               {QStringLiteral("returnRate"), Kind::Number, true},
               {QStringLiteral("wirelessReturnRate"), Kind::Number, true}},
              &writeMouseReturnRate,
              true});
    list.add({"设置宏",
              macroFlags,
              {QStringLiteral("macro")},
              {{QStringLiteral("macro"), Kind::ListOfMaps}},
              eachWrite("Writing Macro...", "macro", &BaseDevice::setMacro)});
    // Each record goes to setKeyInfo unchanged. No layer is worked out or inserted here, so
    // ListOfMaps is the fitting check and not KeyGroups.
    list.addOne("设置按键功能", "supKey", "key", Kind::ListOfMaps,
                eachWrite("Writing key...", "key", &BaseDevice::setKeyInfo));
}
