/*
 * Works out which capability flags a device has, as the union of three sources: rules on its name,
 * the list in its own profile and the list for its chip. The first two come together in ofModel(),
 * the third in ofChip(), and of() merges them. The rules and chip lists come from one table that
 * is parsed on first use and then shared. Flags are text in the JSON and bits in memory;
 * addNamed() turns one into the other, and an unknown name costs a log line, not the rest of the
 * list.
 */
#include "core/devicecapabilities.h"

#include "core/applog.h"
#include "core/deviceprofile.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QVector>

// The table's resource lives in this static library: naming it keeps the linker from dropping it.
static void registerCapabilityTable()
{
    // The macro declares a function that must be found in the global namespace, so this helper has
    // to stay outside the anonymous namespace below.
    Q_INIT_RESOURCE(core_capabilities);
}

namespace
{
// A flag's value is its index here, so the order must be that of the Capability enum: the flag
// with value 1 is "reducedKeyFunctions". These texts are also what the JSON files must spell,
// letter for letter.
constexpr const char *kNames[] = {
    "hasDongleCycleKey",
    "reducedKeyFunctions",
    "noDiyFunction",
    "noDiyPaletteKey",
    "diyDefaultDpiCycleDown",
    "writesFullCombination",
    "answersResetLate",
    "noSleepSetting",
    "receiverByChipId",
    "receiverByChipIdAtStart",
    "xutl3Receiver",
    "hasTransparentFirmware",
    "updatesReceiverFirst",
    "returnRateInParameters",
    "protocolSwitch",
    "protocolSwitchFromV074",
    "protocolSwitchAnyVersion",
    "editionProtocolSwitch",
    "noRfStrength",
    "noSleepPanel",
    "sleepSwitch",
    "noLowBatteryWarning",
    "noWirelessReset",
    "noFirmwareButtons",
    "noRate1000",
    "wirelessReset",
    "noResetWithoutPermission",
    "rate2000",
    "jxParameters",
    "zkNewParameters",
    "netbarSParameters",
    "zkOldParameters",
    "telinkParameters",
    "zkOldRatePanel",
    "nordicRatePanel",
    "threeLiftOffHeights",
    "sensor3955",
    "twoKeyCombination",
    "performance54",
    "performance54Only",
    "keyScanRate",
    "engineRate13K",
    "editionKeyScanRate",
    "editionEngineRate13K",
    "shiftedConfigSlots",
    "cloudWiredOnly",
    "multiDevicePairing",
    "stationReceiver",
    "pairsAnyConnection",
    "singleReturnRate",
    "perConnectionReturnRate",
    "reportsMode",
    "reportsProtocol",
    "pollingRateOnlyOverview",
    "shortParameterOverview",
    "noLiftOffHeight",
    "lowestLiftOff07",
    "twoPartVersion",
    "keyboardOverview",
    "basicOverviewOnly",
    "gameReceiver",
    "aiReceiver",
    "noForcedUpgrade",
    "readsStationVersion",
    "readsReceiverVersion",
    "firmwareReadLast",
    "magneticSwitches",
    "fullRemapTabs",
    "basicRemapTabs",
    "underShaftLights",
    "sideLights",
    "rgbIndicatorLights",
    "noPerformancePage",
    "parametersWiredOnly",
    "macrosWiredOnly",
    "noMacroTab",
    "crossDevicePage",
    "aiShortcutKeys",
    "audioPages",
    "noScreenLightsPage",
    "settingsPageOnly",
    "offersStation",
    "pairsWithFnFour",
    "mirroredPairingPicture",
    "singleDeviceSlot",
    "twoDeviceSlots",
    "pairsWithBluetoothButton",
    "knobButtons",
    "knobRotatePanel",
    "knobScrollPanel",
    "statusLightingZones",
    "underShaftBacklightSwitch",
    "extraLightsOverview",
    "noNameplateOverview",
    "brightnessFromOne",
    "speedInsteadOfBrightness",
    "noLightSwitch",
    "syncsHeadphones",
    "syncsStation",
    "chargingStatusTab",
    "batteryPriorityNote",
    "nameplateSync",
    "reversedLightSpeed",
    "lightSpeedFromOne",
    "noFactoryReset",
    "resetNeedsBand",
    "bolutekReceiver",
    "cmediaReceiver",
    "xearSurround",
    "channelVolumes",
    "headsetLight",
    "noiseSwitchOnly",
    "virtualBass",
};
// The array takes its size from its entries, so a forgotten name stops the build here. Only the
// count is compared, not the order.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == DeviceCapabilities::CapabilityCount,
              "every flag has a name");

// A name rule: a device whose name holds `contains` and not `unlessContains`, or is `equals`.
struct NameRule {
    QString contains;
    QString unlessContains;
    QString equals;
    QStringList flags;

    // A set `equals` decides alone and the other two fields are then ignored. Otherwise, with
    // contains "X1" and unlessContains "X1 Pro", "X1 Mini" matches and "X1 Pro" does not. Case
    // counts, and a rule with neither `equals` nor `contains` matches nothing.
    bool matches(const QString &deviceName) const
    {
        if (!equals.isEmpty())
            return deviceName == equals;
        return !contains.isEmpty() && deviceName.contains(contains) &&
               (unlessContains.isEmpty() || !deviceName.contains(unlessContains));
    }
};

struct Table {
    QHash<int, QStringList> chips;
    QVector<NameRule> names;
};

// A missing or non-array value gives an empty list. An entry that is not text becomes an empty
// string, which addNamed() later logs as an unknown flag.
QStringList texts(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array)
        list.append(entry.toString());
    return list;
}

Table readTable()
{
    registerCapabilityTable();
    Table table;
    QJsonObject root;
    const QString path = QStringLiteral(":/DeviceProfile/capabilities.json");
    if (!DeviceProfile::readJsonObject(path, &root)) {
        qCWarning(lcApp) << "DeviceCapabilities: no usable table at" << path;
        // With an empty table no chip or name rule gives a flag, but the flags in a device's own
        // profile still count. table() keeps this result, so the read is not tried again.
        return table;
    }
    const QJsonObject chips = root.value(QLatin1String("chips")).toObject();
    for (auto it = chips.constBegin(); it != chips.constEnd(); ++it) {
        bool ok = false;
        // JSON keys are text, while lookups use the chip number: "12" is stored under 12. A key
        // that is no decimal integer is logged and skipped, and the other chips still load.
        const int chip = it.key().toInt(&ok);
        if (ok)
            table.chips.insert(chip, texts(it.value()));
        else
            qCWarning(lcApp) << "DeviceCapabilities: the chip" << it.key() << "is not a number";
    }
    const QJsonArray names = root.value(QLatin1String("names")).toArray();
    for (const QJsonValue &value : names) {
        const QJsonObject rule = value.toObject();
        // The values fill NameRule by position, so they must follow the order of its fields. A key
        // absent from the JSON becomes an empty string, which matches() takes as "not given".
        table.names.append(NameRule{rule.value(QLatin1String("contains")).toString(),
                                    rule.value(QLatin1String("unlessContains")).toString(),
                                    rule.value(QLatin1String("equals")).toString(),
                                    texts(rule.value(QLatin1String("flags")))});
    }
    return table;
}

// Read once: the table is compiled in and never changes while the program runs.
const Table &table()
{
    // The first call does the reading; a thread that calls meanwhile waits until the table is
    // complete.
    static const Table read = readTable();
    return read;
}
} // namespace

QString DeviceCapabilities::name(Capability flag)
{
    // CapabilityCount is no flag but fromName()'s "not found", so it gets an empty name instead of
    // an index past the array.
    if (flag < 0 || flag >= CapabilityCount)
        return QString();
    return QLatin1String(kNames[flag]);
}

QStringList DeviceCapabilities::names() const
{
    QStringList list;
    for (int i = 0; i < CapabilityCount; ++i) {
        if (m_flags.test(i))
            list.append(QLatin1String(kNames[i]));
    }
    return list;
}

// Needs an exact match, case included. Callers must compare the result with CapabilityCount before
// using it as a flag.
DeviceCapabilities::Capability DeviceCapabilities::fromName(const QString &name)
{
    for (int i = 0; i < CapabilityCount; ++i) {
        if (name == QLatin1String(kNames[i]))
            return static_cast<Capability>(i);
    }
    return CapabilityCount;
}

void DeviceCapabilities::addNamed(const QString &name, const QString &where)
{
    const Capability flag = fromName(name);
    if (flag == CapabilityCount) {
        qCWarning(lcApp).noquote() << "DeviceCapabilities: unknown flag" << name << "in" << where;
        return;
    }
    m_flags.set(flag);
}

// Flags only add up: no source can take away what another one gave, so the order of the merge does
// not matter.
DeviceCapabilities DeviceCapabilities::of(const QString &deviceName, int chipType)
{
    DeviceCapabilities capabilities = ofModel(deviceName);
    capabilities.m_flags |= ofChip(chipType).m_flags;
    return capabilities;
}

DeviceCapabilities DeviceCapabilities::ofChip(int chipType)
{
    DeviceCapabilities capabilities;
    const QString chipPlace = QStringLiteral("chip %1").arg(chipType);
    // A chip that is not in the table yields an empty list, and so no flags and no warning.
    for (const QString &flag : table().chips.value(chipType))
        capabilities.addNamed(flag, chipPlace);
    return capabilities;
}

DeviceCapabilities DeviceCapabilities::ofModel(const QString &deviceName)
{
    DeviceCapabilities capabilities;
    // Every matching rule adds its flags; the search does not stop at the first match, so a broad
    // rule and a narrower one can both apply to one name.
    for (const NameRule &rule : table().names) {
        if (!rule.matches(deviceName))
            continue;
        for (const QString &flag : rule.flags)
            capabilities.addNamed(flag, deviceName);
    }
    QJsonObject profile;
    // Most names have no profile of their own (receivers, test devices): that is no fault here.
    if (!deviceName.isEmpty() && DeviceProfile::readProfile(deviceName, &profile)) {
        // A profile without "Capabilities" adds nothing. A flag that a rule has already set may be
        // listed here again without effect.
        for (const QString &flag : texts(profile.value(QLatin1String("Capabilities"))))
            capabilities.addNamed(flag, deviceName);
    }
    return capabilities;
}
