/*
 * Answers what the pages may offer for a device: its page list, remap tabs, light zones, mouse key
 * categories and pairing variants. The answers rest on the device type, the connection and flags
 * that DeviceCapabilities looks up by model name, by chip or by both. getModuleIds() picks the
 * pages as numbers, and getModuleList() turns them into entries for display through the Modules
 * table. The class keeps no state of its own, but a station may be queried for its screen while
 * its pages are picked.
 */
#include "device/interactivemanager.h"

#include "core/buildconstants.h"
#include "core/devicecapabilities.h"
#include "core/devicereply.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QVariantMap>
#include <algorithm>

namespace
{

// Values of the deviceType argument; a type not listed here gets no pages, remap tabs or light
// zones.
enum DeviceType { Keyboard = 0, Mouse = 1, Headset = 3, Hub = 4, Station = 5, Station2 = 6 };

// One page: id is what getModuleIds() returns, name the untranslated title, and img is handed to
// the caller as it stands.
struct Module {
    int id;
    const char *name;
    const char *img;
};

// Titles are translated by the page bar in the context "DeviceManager".
const Module Modules[] = {
    {0, QT_TRANSLATE_NOOP("DeviceManager", "Lighting"), "lighting"},
    {1, QT_TRANSLATE_NOOP("DeviceManager", "Performance"), "performance"},
    {2, QT_TRANSLATE_NOOP("DeviceManager", "Remap"), "remap"},
    {3, QT_TRANSLATE_NOOP("DeviceManager", "Screen"), "screen"},
    {4, QT_TRANSLATE_NOOP("DeviceManager", "Keyboard settings"), "setting"},
    {5, QT_TRANSLATE_NOOP("DeviceManager", "Travel"), "travel"},
    {20, QT_TRANSLATE_NOOP("DeviceManager", "DPI"), "dpi"},
    {21, QT_TRANSLATE_NOOP("DeviceManager", "Remap"), "mouseRemap"},
    {22, QT_TRANSLATE_NOOP("DeviceManager", "Performance"), "mousePerformance"},
    {23, QT_TRANSLATE_NOOP("DeviceManager", "Parameter"), "remap"},
    {24, QT_TRANSLATE_NOOP("DeviceManager", "Mouse settings"), "setting"},
    {25, QT_TRANSLATE_NOOP("DeviceManager", "Screen devices"), "screenDevice"},
    {26, QT_TRANSLATE_NOOP("DeviceManager", "Screen playShow"), "playShow"},
    {27, QT_TRANSLATE_NOOP("DeviceManager", "Screen Lights"), "lighting"},
    {28, QT_TRANSLATE_NOOP("DeviceManager", "Station setting"), "setting"},
    {40, QT_TRANSLATE_NOOP("DeviceManager", "Audio"), "audio"},
    {41, QT_TRANSLATE_NOOP("DeviceManager", "Surround"), "surround"},
    {42, QT_TRANSLATE_NOOP("DeviceManager", "Microphone"), "microphone"},
    {43, QT_TRANSLATE_NOOP("DeviceManager", "Headphone settings"), "setting"},
    {44, QT_TRANSLATE_NOOP("DeviceManager", "Sound effects"), "setting"},
    {50, QT_TRANSLATE_NOOP("DeviceManager", "Cross-device"), "mouseCrossScreen"},
};

// RemapTab values are positions in this list, and getRemapTabList() also uses 2 to 5 (MT, TGL, RS,
// SOCD) as plain numbers, so inserting or moving a tab means changing both.
const QStringList RemapTabs = {"Common", "DKS", "MT", "TGL", "RS", "SOCD", "Macro", "Profile", "Combination"};
enum RemapTab { Common = 0, Dks = 1, Macro = 6, Profile = 7, Combination = 8 };

const QString Zizivivaz = QStringLiteral("Zizivivaz");

using Cap = DeviceCapabilities;

bool modelHas(const QString &deviceName, Cap::Capability flag)
{
    return Cap::ofModel(deviceName).has(flag);
}

// A station that cannot answer, or answers with code 0, has no screen.
bool hasScreen(BaseDevice *device)
{
    if (!device)
        return false;
    const QVariantMap reply = device->getScreenInfo();
    if (!DeviceReply::ok(reply, DeviceReply::Success::CodeNonZero))
        return false;
    // A reply without DataMap or isScreen reads as false through the empty defaults.
    return reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("isScreen")).toBool();
}

// The ids must lie between 0 and 8, since at() needs an index inside RemapTabs.
QStringList tabTexts(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << RemapTabs.at(id);
    return texts;
}

} // namespace

InteractiveManager::InteractiveManager(QObject *parent) : QObject(parent) {}

// Uses the edition this program was built as; the overload with an edition argument lets a caller
// ask for another one.
QVariantList InteractiveManager::getModuleList(int deviceType, const QString &deviceName, int chipType,
                                               const QString &connectType, BaseDevice *device, int permission)
{
    return getModuleList(QStringLiteral(AppEdition), deviceType, deviceName, chipType, connectType, device,
                         permission);
}

QList<int> InteractiveManager::getModuleIds(int deviceType, const QString &deviceName, int chipType,
                                            const QString &connectType, BaseDevice *device, int permission)
{
    return getModuleIds(QStringLiteral(AppEdition), deviceType, deviceName, chipType, connectType, device,
                        permission);
}

QVariantList InteractiveManager::getModuleList(const QString &edition, int deviceType,
                                               const QString &deviceName, int chipType,
                                               const QString &connectType, BaseDevice *device, int permission)
{
    QVariantList list;
    for (int id : getModuleIds(edition, deviceType, deviceName, chipType, connectType, device, permission)) {
        // The result follows the order of the ids, not of the table. Id 21 becomes id_num 21, name
        // "Remap", img "mouseRemap"; an id missing from the table is skipped.
        const auto module = std::find_if(std::begin(Modules), std::end(Modules),
                                         [id](const Module &m) { return m.id == id; });
        if (module == std::end(Modules))
            continue;
        list.append(QVariantMap{{QStringLiteral("id_num"), module->id},
                                {QStringLiteral("name"), QString::fromLatin1(module->name)},
                                {QStringLiteral("img"), QString::fromLatin1(module->img)}});
    }
    return list;
}

QList<int> InteractiveManager::getModuleIds(const QString &edition, int deviceType, const QString &deviceName,
                                            int chipType, const QString &connectType, BaseDevice *device,
                                            int permission)
{
    QList<int> ids;
    switch (deviceType) {
    case Keyboard: {
        // The chip decides here, not the model name. Magnetic switches give 0, 2, 1, 5, 4, or 0,
        // 2, 5, 4 in the Zizivivaz edition; other chips give 0, 2, 4.
        const bool magnetic = Cap::ofChip(chipType).has(Cap::MagneticSwitches);
        ids << 0 << 2;
        if (magnetic && edition != Zizivivaz)
            ids << 1;
        if (magnetic)
            ids << 5;
        ids << 4;
        break;
    }
    case Mouse: {
        // A connection other than "ble" and "wireless" is treated as wired. Without flags a mouse
        // gets 20, 21, 24 over "ble" and 20, 21, 22, 23, 24 otherwise; ParametersWiredOnly takes
        // 23 away in wireless use, and CrossDevicePage adds 50 there.
        const bool ble = connectType == QLatin1String("ble");
        const bool wireless = connectType == QLatin1String("wireless");
        const Cap can = Cap::of(deviceName, chipType);
        ids << 20 << 21;
        if (!ble && !can.has(Cap::NoPerformancePage))
            ids << 22;
        if (!ble && !(can.has(Cap::ParametersWiredOnly) && wireless))
            ids << 23;
        if (can.has(Cap::CrossDevicePage) && wireless)
            ids << 50;
        ids << 24;
        break;
    }
    case Headset: {
        const Cap can = Cap::ofModel(deviceName);
        // Page 44 stands in for the three audio pages: without flags the list is 44, 27, 43, and
        // with AudioPages it is 40, 41, 42, 27, 43.
        if (can.has(Cap::AudioPages))
            ids << 40 << 41 << 42;
        else
            ids << 44;
        if (!can.has(Cap::NoScreenLightsPage))
            ids << 27;
        ids << 43;
        break;
    }
    case Hub:
        ids << 27 << 28;
        break;
    case Station:
    case Station2:
        // Checked first, so such a station is not asked about a screen.
        if (modelHas(deviceName, Cap::SettingsPageOnly)) {
            ids << 28;
            break;
        }
        // hasScreen() queries the device. For a station with a screen, permission 0 in the
        // Zizivivaz edition gives 27, 28 and permission 1 gives 25, 26, 27, 28; other editions
        // ignore the permission.
        if (hasScreen(device) && (edition != Zizivivaz || permission == 1 || permission == 2))
            ids << 25 << 26;
        ids << 27 << 28;
        break;
    default:
        break;
    }
    return ids;
}

QStringList InteractiveManager::getRemapTabList(int deviceType, const QString &deviceName,
                                                const QString &connectType, int chipType, int layerID)
{
    if (deviceType == Keyboard) {
        const Cap can = Cap::ofModel(deviceName);
        // Checked before BasicRemapTabs, so a model with both flags gets the full set. Layer 0
        // shows Common, Profile, DKS, MT, TGL, RS, SOCD, Macro; another layer shows the same
        // without DKS. chipType plays no part for keyboards.
        if (can.has(Cap::FullRemapTabs)) {
            QList<int> ids{Common, Profile, Dks, 2, 3, 4, 5, Macro};
            if (layerID != 0)
                ids.removeOne(Dks);
            return tabTexts(ids);
        }
        if (can.has(Cap::BasicRemapTabs))
            return tabTexts({Common, Profile, Macro});
        return {};
    }
    if (deviceType == Mouse) {
        const Cap can = Cap::of(deviceName, chipType);
        // Macro is left out over "ble" whatever the flags, and over "wireless" when
        // MacrosWiredOnly is set; a wired mouse without NoMacroTab keeps it.
        if (connectType == QLatin1String("ble") || can.has(Cap::NoMacroTab) ||
            (can.has(Cap::MacrosWiredOnly) && connectType == QLatin1String("wireless")))
            return tabTexts({Common, Combination});
        return tabTexts({Common, Combination, Macro});
    }
    return {};
}

QStringList InteractiveManager::getLightZoneList(int deviceType, const QString &deviceName)
{
    if (deviceType != Keyboard)
        return {};
    const Cap can = Cap::ofModel(deviceName);
    // Zones come in this fixed order; a keyboard without these flags gets an empty list.
    QStringList zones;
    if (can.has(Cap::UnderShaftLights))
        zones << QStringLiteral("UnderShaft");
    if (can.has(Cap::SideLights))
        zones << QStringLiteral("SideLights");
    if (can.has(Cap::RgbIndicatorLights))
        zones << QStringLiteral("RgbIndicator");
    return zones;
}

QStringList InteractiveManager::getMouseKeyCategoryList(const QString &deviceName)
{
    QStringList categories{QStringLiteral("Basic"), QStringLiteral("Extended"), QStringLiteral("Keyboard")};
    if (modelHas(deviceName, Cap::AiShortcutKeys))
        categories << QStringLiteral("AI shortcut key");
    return categories;
}

// The home page offers these models' station beside them.
bool InteractiveManager::hasStation(const QString &deviceName)
{
    return modelHas(deviceName, Cap::OffersStation);
}

// Holding FN+4, not FN+R, puts these keyboards into receiver pairing.
bool InteractiveManager::pairsWithFnFour(const QString &deviceName)
{
    return modelHas(deviceName, Cap::PairsWithFnFour);
}

// These models need no wait for a single receiver before the pairing steps.
bool InteractiveManager::pairsWithoutReceiverWait(const QString &deviceName)
{
    return modelHas(deviceName, Cap::PairsAnyConnection);
}

// The second pairing step shows this keyboard's picture mirrored and smaller.
bool InteractiveManager::mirrorsPairingPicture(const QString &deviceName)
{
    return modelHas(deviceName, Cap::MirroredPairingPicture);
}

// A multi-device receiver model with one slot: it is taken without asking.
bool InteractiveManager::takesFirstDeviceId(const QString &deviceName)
{
    return modelHas(deviceName, Cap::SingleDeviceSlot);
}

// How many of the reported device-id slots the chooser offers; 0 for all of them.
int InteractiveManager::deviceIdLimit(const QString &deviceName)
{
    return modelHas(deviceName, Cap::TwoDeviceSlots) ? 2 : 0;
}

// The last multi-device pairing step holds the Bluetooth button rather than three mouse buttons.
bool InteractiveManager::pairsWithBluetoothButton(const QString &deviceName)
{
    return modelHas(deviceName, Cap::PairsWithBluetoothButton);
}

// The static local makes a second call do nothing, so calling this again after the startup hook is
// harmless. The engine takes ownership of the object the callback creates, and each engine gets
// its own.
void InteractiveManager::registerQmlType()
{
    // Once per process, whoever asks first.
    static const int type = qmlRegisterSingletonType<InteractiveManager>(
        "Orvane.Device", 1, 0, "InteractiveManager",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new InteractiveManager; });
    Q_UNUSED(type)
}

namespace
{
void registerInteractiveManager()
{
    InteractiveManager::registerQmlType();
}
} // namespace
// Runs when the QCoreApplication is constructed, so the type is known to QML loaded after that
// without a caller having to register it.
Q_COREAPP_STARTUP_FUNCTION(registerInteractiveManager)
