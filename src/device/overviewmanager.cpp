/*
 * Gathers the overview of the current device into list models of label and value rows. setDevice()
 * empties the models, reads the device's identity, loads its key layout and then runs one fill
 * step per section; the steps rely on the name, type, chip and layout stored before them. Each
 * step that queries the device makes all its checks before adding the first row, so a failed reply
 * leaves that section empty rather than half filled and is announced by errorOccured. The key-code
 * table is loaded at the first need and kept, since the remap rows search it for every key.
 */
#include "device/overviewmanager.h"

#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/devicereply.h"
#include "core/namemapping.h"
#include "core/setifchanged.h"
#include "device/devicelog.h"
#include "platform/os/pointersettings.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace
{

using DeviceReply::dataList;
using DeviceReply::dataMap;
using DeviceReply::number;
using DeviceReply::text;

// A text read from the device, the settings or a profile, looked up as a source text. Button names
// and the functions assigned to them are the remap page's texts, translated in its context.
QString trText(const QString &source)
{
    // Named so that the bytes outlive both lookups, which take a plain pointer into them.
    const QByteArray text = source.toUtf8();
    const QString own = OverviewManager::tr(text.constData());
    // A result equal to the source means this context has no translation, or an identical one;
    // only then is the remap page's context asked.
    return own != source ? own : QCoreApplication::translate("MSRemapManager", text.constData());
}

// The connection types devices report (capitalised where a "w" starts them), for lupdate to collect.
[[maybe_unused]] const char *const ConnectionTypes[] = {QT_TRANSLATE_NOOP("OverviewManager", "Wired"),
                                                        QT_TRANSLATE_NOOP("OverviewManager", "Wireless"),
                                                        QT_TRANSLATE_NOOP("OverviewManager", "ble")};

// "wired" and "wireless" become "Wired" and "Wireless", while "ble" stays as it is. The
// comparisons in the fill steps rely on this spelling.
QString capitalised(QString connectType)
{
    return connectType.replace(QLatin1Char('w'), QLatin1Char('W'));
}

bool modelHas(const QString &deviceName, DeviceCapabilities::Capability flag)
{
    return DeviceCapabilities::ofModel(deviceName).has(flag);
}

// Once this many rows have been counted the remap list ends. Rows for which addRemapRow returns
// false are not counted, so the list can be longer.
constexpr int kCountedRemapRows = 24;

} // namespace

namespace OverviewProfile
{
// Maps the effects of one profile array by their index. Fields an entry lacks keep their defaults,
// and a later entry with the same index replaces the earlier one. An unreadable profile gives an
// empty map, so every effect then looks unlisted to the callers.
QMap<int, LightModeEntry> lightModes(const QString &deviceName, const QString &arrayName)
{
    QMap<int, LightModeEntry> modes;
    QJsonObject profile;
    if (!DeviceProfile::readProfile(deviceName, &profile))
        return modes;
    for (const QJsonValue &value : profile.value(arrayName).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject o = value.toObject();
        LightModeEntry entry;
        if (o.contains(QLatin1String("index")))
            entry.index = o.value(QLatin1String("index")).toInt();
        if (o.contains(QLatin1String("text")))
            entry.text = o.value(QLatin1String("text")).toString();
        if (o.contains(QLatin1String("hasSpeed")))
            entry.hasSpeed = o.value(QLatin1String("hasSpeed")).toBool();
        if (o.contains(QLatin1String("hasBrightness")))
            entry.hasBrightness = o.value(QLatin1String("hasBrightness")).toBool();
        if (o.contains(QLatin1String("hasChangeableColor")))
            entry.hasChangeableColor = o.value(QLatin1String("hasChangeableColor")).toBool();
        modes.insert(entry.index, entry);
    }
    return modes;
}
} // namespace OverviewProfile

OverviewManager::OverviewManager(ConfigEngine *settings, std::shared_ptr<PointerSettings> pointer,
                                 QObject *parent)
    : QObject(parent), m_settings(settings), m_pointer(std::move(pointer)),
      m_basicModel(new OverviewModel(this)), m_underSwitchLightModel(new OverviewModel(this)),
      m_sideLightModel(new OverviewModel(this)), m_decorativeLightModel(new OverviewModel(this)),
      m_chargingLightModel(new OverviewModel(this)), m_remapModel(new OverviewModel(this)),
      m_oledSettingsModel(new OverviewModel(this)), m_dpiModel(new OverviewModel(this)),
      m_parameterModel(new OverviewModel(this)), m_softwareSettingsModel(new OverviewModel(this)),
      // The overview shows model names as the devices report them, whatever the market.
      m_nameMapping(new NameMapping(QStringLiteral("0")))
{
}

OverviewManager::~OverviewManager()
{
    // Created without a parent, unlike the models, so it has to be deleted here.
    delete m_nameMapping;
}

// Each code doubles the rate, from 0 for 125Hz over 3 for 1000Hz to 6 for 8000Hz. Other codes give
// an empty text.
QString OverviewManager::rateName(int code)
{
    static const char *const names[] = {"125Hz", "250Hz", "500Hz", "1000Hz", "2000Hz", "4000Hz", "8000Hz"};
    return code >= 0 && code <= 6 ? QString::fromLatin1(names[code]) : QString();
}

void OverviewManager::clearModels()
{
    // data() turns the first element into a plain pointer, because a braced list in a loop needs
    // elements of one type.
    for (OverviewModel *model :
         {m_basicModel.data(), m_underSwitchLightModel, m_sideLightModel, m_decorativeLightModel,
          m_chargingLightModel, m_remapModel, m_oledSettingsModel, m_dpiModel, m_parameterModel,
          m_softwareSettingsModel}) {
        if (model)
            model->clear();
    }
}

// Null is allowed and leaves all sections empty, including the software settings, which need no
// device themselves.
void OverviewManager::setDevice(BaseDevice *device)
{
    clearModels();
    m_device = device;
    if (!m_device)
        return;

    const QVariantMap info = m_device->getDeviceInfo();
    // The name comes first because profile and capabilities are looked up by it. Listeners told of
    // the new name may still see the previous chip; when the chip differs, setChipType announces
    // the capabilities again.
    setDeviceName(text(info, "DeviceName"));
    m_deviceType = number(info, "DeviceType");
    setChipType(number(info, "ChipType"));

    // Has to come before fillRemapModel, which asks the device for exactly the keys loaded here.
    // Other device types load no layout, so they request no keys.
    if (m_deviceType == 0)
        m_keyboardConfig = KeyBoardDataHandler::getKeyboardConfigInfo(m_deviceName);
    else if (m_deviceType == 1)
        loadMouseKeyLayout();

    fillBasicModel();
    fillUnderSwitchLightModel();
    fillSideLightModel();
    fillDecorativeLightModel();
    fillChargingLightModel();
    fillRemapModel();
    fillDpiModel();
    fillParameterModel();
    fillSoftwareSettingsModel();
}

// Accepts a reply by its code and otherwise emits errorOccured, so callers just return on false. A
// null logLine drops the log entry but not the signal.
bool OverviewManager::succeeded(const QVariantMap &reply, const char *logLine)
{
    if (DeviceReply::ok(reply, DeviceReply::Success::CodeNonZero))
        return true;
    if (logLine)
        qCDebug(lcDevice).noquote() << logLine;
    emit errorOccured();
    return false;
}

void OverviewManager::fillBasicModel()
{
    if (!m_device || !m_basicModel)
        return;
    const bool mouse = m_deviceType == 1;
    // Every mouse gets this section, but a keyboard only if its model has the capability.
    const bool keyboard = m_deviceType == 0 && modelHas(m_deviceName, DeviceCapabilities::KeyboardOverview);
    if (!mouse && !keyboard)
        return;

    const QVariantMap defaultConfig = m_device->getDefaultConfig();
    if (!succeeded(defaultConfig, "getDefaultConfig error!"))
        return;
    // A mouse names the default profile's id "ID" and a keyboard "ConfigID"; the wrong key would
    // find no profile name below.
    const int id = number(dataMap(defaultConfig), mouse ? "ID" : "ConfigID");

    const QVariantMap configs = m_device->getConfigInfo();
    if (!succeeded(configs, mouse ? nullptr : "getConfigInfo error!"))
        return;
    QString configName;
    // Looks the id up in the list of profiles. Without a match the name stays empty and the row is
    // still shown; with several matches the last one counts.
    for (const QVariant &entry : dataList(configs)) {
        const QVariantMap config = entry.toMap();
        if (number(config, "ID") == id)
            configName = text(config, "Name");
    }

    const QVariantMap info = m_device->getDeviceInfo();
    QString conn = capitalised(text(info, "ConnectType"));
    const int chip = number(info, "ChipType");
    const int oldType = number(info, "OldDeviceType");
    // Overrides the connection the device reports, and must do so before wireless is computed,
    // since that decides both the firmware text and whether the dongle is asked.
    if (mouse && (oldType == 5 || oldType == 6))
        conn = QStringLiteral("Wireless");
    const bool wireless = conn == QLatin1String("Wireless");

    const QVariantMap fwReply = m_device->getFwVersion();
    if (!succeeded(fwReply, "getFWVersion error!"))
        return;
    const QVariantMap fwMap = dataMap(fwReply);
    QString fw = text(fwMap, "Version");
    const bool twoPart = mouse && DeviceCapabilities::ofChip(chip).has(DeviceCapabilities::TwoPartVersion);
    // With Version "1.02" and VersionSec "3.04", a wired mouse shows "1.02-3.04" and a wireless
    // one "3.04".
    if (twoPart)
        fw = wireless ? text(fwMap, "VersionSec") : text(fwMap, "Version") + "-" + text(fwMap, "VersionSec");

    QString dongle;
    // Keyboards show the dongle row even when wired, so they ask in either case; a mouse asks only
    // when wireless.
    if (keyboard || wireless) {
        // Its "code" is not looked at: a receiver that does not answer shows an empty version.
        const QVariantMap dongleMap = dataMap(m_device->getDgFWVersion());
        dongle = text(dongleMap, "Version");
        if (twoPart)
            dongle += "-" + text(dongleMap, "VersionSec");
    }

    if (mouse) {
        m_basicModel->addItem(tr("Model"), m_nameMapping->mapProductName(m_deviceName), {}, {});
        m_basicModel->addItem(tr("Configuration"), trText(configName), {}, {});
        m_basicModel->addItem(tr("Connection type"), trText(conn), {}, {});
        m_basicModel->addItem(tr("Mouse firmware version"), fw, {}, {});
        if (wireless)
            m_basicModel->addItem(tr("Dongle firmware version"), dongle, {}, {});
        // The queries below concern keyboards only. Returning here also keeps a failure in them
        // from emptying a mouse's section.
        return;
    }

    const QVariantMap winLock = m_device->getWinLock();
    if (!succeeded(winLock, "getWinLock error!"))
        return;
    const QString lock =
        number(dataMap(winLock), "State") != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    const QVariantMap sleepReply = m_device->getSleepTime();
    if (!succeeded(sleepReply, "getSleepTime error!"))
        return;
    const QString sleep = QString::number(number(dataMap(sleepReply), "SleepTime")) + "min";
    const QVariantMap rateReply = m_device->getReturnRate();
    if (!succeeded(rateReply, "getReturnRate error!"))
        return;
    // Anything but "Wired" takes the wireless rate, so a keyboard connected by "ble" does too.
    const int rate =
        number(dataMap(rateReply), conn == QLatin1String("Wired") ? "WiredReturnRate" : "WirelessReturnRate");

    m_basicModel->addItem(tr("Model"), m_nameMapping->mapProductName(m_deviceName), {}, {});
    m_basicModel->addItem(tr("Configuration"), trText(configName), {}, {});
    m_basicModel->addItem(tr("Connection type"), trText(conn), {}, {});
    m_basicModel->addItem(tr("Keyboard firmware version"), fw, {}, {});
    m_basicModel->addItem(tr("Dongle firmware version"), dongle, {}, {});
    m_basicModel->addItem(tr("Win lock"), trText(lock), {}, {});
    m_basicModel->addItem(tr("Wireless sleep time"), sleep, {}, {});
    m_basicModel->addItem(tr("Polling rate"), rateName(rate), {}, {});
}

// Combines two sources: the profile tells which effects the model knows and what they are called,
// the device which one is active and how bright and fast it runs.
void OverviewManager::fillUnderSwitchLightModel()
{
    if (!m_device || m_deviceType != 0 || !modelHas(m_deviceName, DeviceCapabilities::KeyboardOverview))
        return;
    const QMap<int, LightModeEntry> modes =
        OverviewProfile::lightModes(m_deviceName, QStringLiteral("lightMode"));
    const QVariantMap current = m_device->getCurLightModel();
    if (!succeeded(current, "getCurLightModel error!"))
        return;
    const int modelId = number(dataMap(current), "ModelID");
    // An id the profile lacks gives a default entry. The test for -1 below relies on that being
    // the default index of LightModeEntry.
    const LightModeEntry mode = modes.value(modelId);

    QString name, brightness, speed;
    if (mode.index == -1) {
        // An effect the profile does not list is one of the device's own custom effects.
        const QVariantMap custom = m_device->getCustomLightModelInfo();
        if (!succeeded(custom, "getCustomLightModelInfo error!"))
            return;
        // Custom effects bring their own name and brightness. No speed is read for them, so that
        // row stays empty.
        for (const QVariant &entry : dataList(custom)) {
            const QVariantMap effect = entry.toMap();
            if (number(effect, "ID") == modelId) {
                name = text(effect, "Name");
                brightness = text(effect, "Brightness");
            }
        }
    } else {
        const QVariantMap trend = m_device->getTrendLightModelInfo();
        if (!succeeded(trend, "getTrendLightModelInfo error!"))
            return;
        for (const QVariant &entry : dataList(trend)) {
            const QVariantMap effect = entry.toMap();
            if (number(effect, "ID") == modelId) {
                brightness = text(effect, "Brightness");
                speed = text(effect, "Speed");
            }
        }
        name = mode.text;
    }
    // All rows are added even if the device's list did not contain the active effect; the values
    // not found are then empty.
    m_underSwitchLightModel->addItem(tr("Lighting effect"), trText(name), {}, {});
    m_underSwitchLightModel->addItem(tr("Brightness"), brightness, {}, {});
    m_underSwitchLightModel->addItem(tr("Speed"), speed, {}, {});
}

// Works like the under-switch section, with the profile's "sidelightMode" list and the device's
// side light replies. There is no search among custom effects.
void OverviewManager::fillSideLightModel()
{
    if (!m_device || m_deviceType != 0 || !modelHas(m_deviceName, DeviceCapabilities::ExtraLightsOverview))
        return;
    const QMap<int, LightModeEntry> modes =
        OverviewProfile::lightModes(m_deviceName, QStringLiteral("sidelightMode"));
    const QVariantMap current = m_device->getCurSideLightModel();
    if (!succeeded(current, "getCurSideLightModel error!"))
        return;
    const int modelId = number(dataMap(current), "ModelID");
    const LightModeEntry mode = modes.value(modelId);
    QString name, brightness, speed;
    // An effect the profile does not list skips the query and shows its rows with empty values.
    if (mode.index != -1) {
        const QVariantMap info = m_device->getSideLightModelInfo();
        if (!succeeded(info, "getSideLightModelInfo error!"))
            return;
        for (const QVariant &entry : dataList(info)) {
            const QVariantMap effect = entry.toMap();
            if (number(effect, "ID") == modelId) {
                brightness = text(effect, "Brightness");
                speed = text(effect, "Speed");
            }
        }
        name = mode.text;
    }
    m_sideLightModel->addItem(tr("Lighting effect"), trText(name), {}, {});
    m_sideLightModel->addItem(tr("Brightness"), brightness, {}, {});
    m_sideLightModel->addItem(tr("Speed"), speed, {}, {});
}

// This light shows a brightness only, so neither the profile nor an active effect is needed.
void OverviewManager::fillDecorativeLightModel()
{
    if (!m_device || m_deviceType != 0 || !modelHas(m_deviceName, DeviceCapabilities::ExtraLightsOverview))
        return;
    const QVariantMap reply = m_device->getAtmosphereLightModelInfo();
    if (!succeeded(reply, "getAtmosphereLightModelInfo error!"))
        return;
    m_decorativeLightModel->addItem(tr("Brightness"), QString::number(number(dataMap(reply), "Brightness")),
                                    {}, {});
}

// Takes the brightness from the charging light's own reply. Each of these sections checks its own
// reply, so one that fails leaves the others filled.
void OverviewManager::fillChargingLightModel()
{
    if (!m_device || m_deviceType != 0 || !modelHas(m_deviceName, DeviceCapabilities::ExtraLightsOverview))
        return;
    const QVariantMap reply = m_device->getChargeLightModelInfo();
    if (!succeeded(reply, "getChargeLightModelInfo error!"))
        return;
    m_chargingLightModel->addItem(tr("Brightness"), QString::number(number(dataMap(reply), "Brightness")), {},
                                  {});
}

// Shows how many gears the mouse has and the resolution of the active one.
void OverviewManager::fillDpiModel()
{
    if (!m_device || m_deviceType != 1)
        return;
    const QVariantMap reply = m_device->getDPIListInfo();
    if (!succeeded(reply, "getDPIListInfo error!"))
        return;
    const QVariantMap map = dataMap(reply);
    const int size = number(map, "Size");
    const int gear = number(map, "CurDpiGear");
    const QVariantList xs = map.value(QStringLiteral("DPIListX")).toList();
    const QVariantList ys = map.value(QStringLiteral("DPIListY")).toList();
    QString current;
    // Size is the device's own count and may exceed the lists, so the loop ends at the shortest of
    // the three.
    for (int i = 0; i < size && i < xs.size() && i < ys.size(); ++i) {
        const int x = xs.at(i).toInt();
        const int y = ys.at(i).toInt();
        // Gears count from 1, so gear 2 picks index 1. Equal axes show one number, "800";
        // different ones show "800(x), 1600(y)". A gear outside the lists leaves the text empty.
        if (gear == i + 1)
            current = x == y ? QString::number(x) : QString::number(x) + "(x), " + QString::number(y) + "(y)";
    }
    m_dpiModel->addItem(tr("Number of gears"), QString::number(size), {}, {});
    m_dpiModel->addItem(tr("Current gear"), current, {}, {});
}

void OverviewManager::fillSoftwareSettingsModel()
{
    ConfigEngine *config = m_settings.data();
    if (!config)
        return;
    // Through a variant, a JSON boolean true and the string "true" both read as "true", so either
    // way of storing the setting works in the comparison below.
    const QString userControl =
        config->value(QStringLiteral("IsUserControlSize"), true).toVariant().toString();
    const double scale = config->value(QStringLiteral("UserScale"), true).toVariant().toDouble();
    const QString startUp = config->value(QStringLiteral("StartUpAuto"), true).toVariant().toString();
    const QString popWindow = config->value(QStringLiteral("PopWindow"), true).toVariant().toString();

    QString window = tr("Automatic");
    // A stored scale of 1.25 is shown as 125. The format keeps at most six significant digits and
    // drops trailing zeros.
    if (userControl == QLatin1String("true"))
        window = tr("Manual") + " " + QString::number(scale * 100, 'g', 6);
    m_softwareSettingsModel->addItem(tr("Current version"), QStringLiteral(AppVersion), {}, {});
    m_softwareSettingsModel->addItem(tr("Window mode"), window, {}, {});
    m_softwareSettingsModel->addItem(tr("Automatic startup"), trText(startUp), {}, {});
    m_softwareSettingsModel->addItem(tr("Notification"), trText(popWindow), {}, {});
}

// Builds one of three lists for a mouse: a short one chosen by the model, the polling rate alone
// chosen by the chip, or the full list. Pointer and wheel speed come from the pointer settings
// object, which must exist; everything else comes from the device.
void OverviewManager::fillParameterModel()
{
    if (!m_device || m_deviceType != 1)
        return;
    PointerSettings *pointer = m_pointer.get();
    const int pointerSpeed = pointer->pointerSpeed();
    const int lines = pointer->wheelScrollLines();
    // A line count of -1 stands for scrolling by a whole page and would otherwise be shown as a
    // number.
    const QString scroll =
        lines == -1 ? tr("Scroll one page") : tr("Scroll ") + QString::number(lines) + tr(" lines");

    const QString conn = capitalised(text(m_device->getDeviceInfo(), "ConnectType"));
    const QVariantMap rateReply = m_device->getReturnRate();
    if (!succeeded(rateReply, "getReturnRate error!"))
        return;
    const QVariantMap rates = dataMap(rateReply);
    const DeviceCapabilities chipCan = DeviceCapabilities::ofChip(m_chipType);
    const DeviceCapabilities modelCan = DeviceCapabilities::ofModel(m_deviceName);
    int rate;
    // Chips with a single rate report it as "ReturnRate". A model with separate rates overrules
    // its chip, and the rate then follows the connection, where only "Wired" takes the wired one.
    if (chipCan.has(DeviceCapabilities::SingleReturnRate) &&
        !modelCan.has(DeviceCapabilities::PerConnectionReturnRate))
        rate = number(rates, "ReturnRate");
    else
        rate = number(rates, conn == QLatin1String("Wired") ? "WiredReturnRate" : "WirelessReturnRate");
    const QString poll = rateName(rate);

    // The model is tested before the chip, so a mouse with both capabilities gets the short list.
    // Both lists return before the further queries, so these mice are not asked for values their
    // list does not show.
    if (modelCan.has(DeviceCapabilities::ShortParameterOverview)) {
        m_parameterModel->addItem(tr("Polling rate"), poll, {}, {});
        m_parameterModel->addItem(tr("Pointer speed"), QString::number(pointerSpeed), {}, {});
        m_parameterModel->addItem(tr("Roller speed"), scroll, {}, {});
        return;
    }
    if (chipCan.has(DeviceCapabilities::PollingRateOnlyOverview)) {
        m_parameterModel->addItem(tr("Polling rate"), poll, {}, {});
        return;
    }

    const int scanCode = m_device->getKeyScanRate();
    // rateName would give an empty text for an unknown code; the scan rate shows 1000Hz instead.
    const QString keyScan = scanCode >= 0 && scanCode <= 6 ? rateName(scanCode) : QStringLiteral("1000Hz");

    const QVariantMap sleepReply = m_device->getSleepTime();
    if (!succeeded(sleepReply, "getSleepTime error!"))
        return;
    const int sleepTime = number(dataMap(sleepReply), "SleepTime");
    // A value of 255 is shown as switched off; others count as minutes, so 10 gives "10min".
    const QString sleep = sleepTime == 255 ? tr("Close") : QString::number(sleepTime) + "min";

    const bool modeChip = chipCan.has(DeviceCapabilities::ReportsMode);
    const bool protocolChip = chipCan.has(DeviceCapabilities::ReportsProtocol);
    // Asked only of chips that report a mode; for others the text stays empty and its row is left
    // out below.
    const QString mode = modeChip ? m_device->getModeText() : QString();
    QString protocol;
    if (protocolChip)
        protocol =
            QString::fromLatin1(m_device->getSendPackageType() != 0
                                    ? QT_TRANSLATE_NOOP("OverviewManager", "Initial protocol")
                                    : QT_TRANSLATE_NOOP("OverviewManager", "Efficient protocol turbo"));

    const QVariantMap rfReply = m_device->getRFStrengthenSwitch();
    if (!succeeded(rfReply, "getRFStrengthenSwitch error!"))
        return;
    const QString rf = number(dataMap(rfReply), "RFSwitchState") == 0 ? tr("Adative") : tr("Maximum RF");

    const QVariantMap paramReply = m_device->getParameterListInfo();
    if (!succeeded(paramReply, "getParameterListInfo error!"))
        return;
    const QVariantMap params = dataMap(paramReply);
    // Holds a reference to params, so it is only usable while that map lives. It shows any number
    // other than 0 as true.
    auto flag = [&params](const char *key) { return number(params, key) != 0 ? tr("true") : tr("false"); };

    QString lift;
    // SilentHeight is an index into the heights the mouse supports: with the list 1, 2 the value 1
    // gives "2mm". Chips without a lift-off height skip the query, so its failure cannot empty
    // their section.
    if (!chipCan.has(DeviceCapabilities::NoLiftOffHeight)) {
        const int height = number(params, "SilentHeight");
        const QVariantMap support = m_device->getSupportParameterInfo();
        if (!succeeded(support, "getSupportParameterInfo error!"))
            return;
        const QVariantList heights = dataMap(support).value(QStringLiteral("silentHeightList")).toList();
        if (height >= 0 && height < heights.size())
            lift = heights.at(height).toString() + "mm";
        // Comes after the list lookup on purpose: for these models index 0 means 0.7mm, whatever
        // the first list entry says.
        if (modelCan.has(DeviceCapabilities::LowestLiftOff07) && height == 0)
            lift = QStringLiteral("0.7mm");
    }
    const QString angle =
        QString::number(static_cast<qint8>(static_cast<quint8>(number(params, "SensorAngle") & 0xff)));

    m_parameterModel->addItem(tr("Polling rate"), poll, {}, {});
    if (modeChip) {
        // A chip that names no mode gets no row: an empty value tells the user nothing.
        if (!mode.isEmpty())
            m_parameterModel->addItem(tr("Mode"), mode, {}, {});
        // Nested under the mode test, so a chip that reports a protocol but no mode gets no
        // protocol row.
        if (protocolChip)
            m_parameterModel->addItem(tr("Communication\nprotocol"), protocol, {}, {});
    }
    m_parameterModel->addItem(tr("Key scan rate"), keyScan, {}, {});
    m_parameterModel->addItem(tr("RF strategy"), rf, {}, {});
    m_parameterModel->addItem(tr("Motion sync"), flag("MotionSync"), {}, {});
    m_parameterModel->addItem(tr("Linear correction"), flag("Linear"), {}, {});
    m_parameterModel->addItem(tr("Ripple correction"), flag("Ripple"), {}, {});
    // An index outside the mouse's list names no height (its parameter page takes none from it
    // either): no row rather than an empty value.
    if (!lift.isEmpty())
        m_parameterModel->addItem(tr("Lift-off distance(mm)"), lift, {}, {});
    m_parameterModel->addItem(tr("Buttons press debounce delay"), text(params, "BtnPressDelay"), {}, {});
    m_parameterModel->addItem(tr("Buttons lift debounce delay"), text(params, "BtnLiftDelay"), {}, {});
    m_parameterModel->addItem(tr("Glass track technology"), flag("GlassOver"), {}, {});
    m_parameterModel->addItem(tr("Sensor angle"), angle, {}, {});
    m_parameterModel->addItem(tr("Pointer speed"), QString::number(pointerSpeed), {}, {});
    m_parameterModel->addItem(tr("Roller speed"), scroll, {}, {});
    m_parameterModel->addItem(tr("Sleep time"), sleep, {}, {});
}

// Reads the table at the first call and returns the kept copy afterwards, including the entry
// loadMouseKeyLayout adds. The fixed country "standard" applies to all devices.
const QVector<KeyCodeInfo> &OverviewManager::keyCodes() const
{
    if (!m_keyCodes)
        m_keyCodes =
            KeyBoardDataHandler::getKeyCodeList({{QStringLiteral("country"), QStringLiteral("standard")}});
    return *m_keyCodes;
}

QVector<KeyCodeInfo> &OverviewManager::keyCodes()
{
    // The const view selects the overload above, which does the loading; a plain call would call
    // this function again without end.
    std::as_const(*this).keyCodes();
    return *m_keyCodes;
}

// Returns a pointer into the table, or null for an unknown keyword. It is valid only until the
// table changes, because appending may move the entries.
const KeyCodeInfo *OverviewManager::keyCode(const QString &keywords) const
{
    for (const KeyCodeInfo &info : keyCodes()) {
        if (info.keywords == keywords)
            return &info;
    }
    return nullptr;
}

KeyCodeInfo OverviewManager::findKeyCodeInfo(int code, int type, int mCode, int stype) const
{
    // Passing stype makes it part of the comparison; left out, entries that differ only in it
    // would match as well.
    return KeyBoardDataHandler::findKeyCodeInfo(keyCodes(), code, type, mCode, stype);
}

// Turns the mouse's profile into buttons with a picture position, a key id and the factory
// function, which fillRemapModel later uses as name and own code.
void OverviewManager::loadMouseKeyLayout()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile))
        return;
    const int chip = m_device ? number(m_device->getDeviceInfo(), "ChipType") : 0;
    // Added before the buttons are resolved, both so that "DIY" is found as a keyword and because
    // the append would invalidate pointers from keyCode. Its stype and mCode stay 0, as the
    // lookups in addRemapRow expect: on chip 7 a key of type 50 with code 4 can then be found as
    // DIY, on others type 52 with code 0.
    if (!keyCode(QStringLiteral("DIY"))) {
        KeyCodeInfo diy;
        diy.keywords = diy.name = diy.alias = diy.tip = QStringLiteral("DIY");
        diy.type = chip == 7 ? 50 : 52;
        diy.code = chip == 7 ? 4 : 0;
        keyCodes().append(diy);
    }

    m_mouseKeys.clear();
    const QJsonArray layout = profile.value(QLatin1String("layout")).toArray();
    for (int i = 0; i < layout.size(); ++i) {
        if (!layout.at(i).isObject())
            continue;
        const QJsonObject o = layout.at(i).toObject();
        MouseKeyInfo key;
        // The position in the layout array, counting entries that are skipped, so ids can have
        // gaps.
        key.id = i;
        // Missing or non-numeric values become -1, the same as the defaults of MouseKeyInfo.
        key.x = o.value(QLatin1String("x")).toInt(-1);
        key.y = o.value(QLatin1String("y")).toInt(-1);
        key.layoutID = o.value(QLatin1String("key")).toInt(-1);
        key.alignLeft = o.value(QLatin1String("alignLeft")).toBool(true);
        // A button without keywords keeps -1 as type and code, while one with an unknown keyword
        // gets 0. Both have no name and appear as "Custom Key" in the remap list.
        if (o.contains(QLatin1String("keywords"))) {
            const KeyCodeInfo *info =
                keyCodes().isEmpty() ? nullptr : keyCode(o.value(QLatin1String("keywords")).toString());
            key.type = info ? info->type : 0;
            key.code = info ? info->code : 0;
            if (info) {
                key.name = info->alias;
                key.img = info->image;
            }
        }
        m_mouseKeys.append(key);
    }
}

// Asks the device for the assignments of all layout keys at once and adds rows for the ones
// addRemapRow finds worth showing. It clears the model itself, so a repeated call does not double
// the rows.
void OverviewManager::fillRemapModel()
{
    m_remapModel->clear();
    if (!m_device)
        return;

    // The two lists grow in step, because the reply is matched to the keys by position alone:
    // entry 5 belongs to names 5.
    QVariantList request;
    QVector<QPair<QString, int>> names; // key name and own code of each requested key
    if (m_deviceType == 0) {
        for (const KeyItemInfo &key : m_keyboardConfig.infoList) {
            request.append(key.key);
            const KeyCodeInfo *info = keyCode(key.keywords);
            names.append({info ? info->alias : QString(), info ? info->code : 0});
        }
    } else if (m_deviceType == 1) {
        for (const MouseKeyInfo &key : m_mouseKeys) {
            request.append(key.layoutID);
            names.append({key.name, key.code});
        }
    }

    const QVariantMap reply = m_device->getKeyInfoList(request, 0);
    if (!succeeded(reply, "getKeyInfoList error!"))
        return;
    const QVariantList entries = dataList(reply);
    // An entry past the last requested key answers no key of ours.
    const int count = qMin(entries.size(), names.size());
    int counted = 0;
    for (int i = 0; i < count; ++i) {
        QString keyName = names.at(i).first;
        if (keyName.isEmpty())
            keyName = QStringLiteral("Custom Key");
        // The result tells whether the row counts towards the limit, not whether one was added.
        // With 24 counted rows and two roller rows among them, 26 rows are shown.
        if (addRemapRow(keyName, names.at(i).second, entries.at(i).toMap()))
            ++counted;
        if (i + 1 < count && counted >= kCountedRemapRows)
            break;
    }
}

// Translates one assignment into a row, with the kind of assignment deciding which fields of
// KeyInfo are read. It returns true only for rows that count towards the limit: rollers, key
// combinations and type 55 add a row and still return false. Keys left at their own function add
// nothing.
bool OverviewManager::addRemapRow(const QString &keyName, int ownCode, const QVariantMap &entry)
{
    const int keyType = number(entry, "KeyType");
    const QVariantMap k = entry.value(QStringLiteral("KeyInfo")).toMap();
    const QString key = trText(keyName);
    const QString remap = QStringLiteral("remap");
    const QString multimedia = QStringLiteral("multimedia");
    // Simple lookups compare mCode and stype with 0. An unknown code gives an empty alias, and the
    // row then has an empty value.
    auto alias = [this](int code, int type) { return findKeyCodeInfo(code, type, 0, 0).alias; };
    auto codes = [&k](const char *name) { return k.value(QLatin1String(name)).toList(); };

    switch (keyType) {
    case 0:
    case 2:
    case 3:
    case 9:
    case 50:
    case 51:
    case 52: {
        // These types carry a single KeyCode, and the type itself is part of the lookup, so equal
        // codes of different types stay apart.
        const int c = number(k, "KeyCode");
        const KeyCodeInfo info = findKeyCodeInfo(c, keyType, 0, 0);
        const QString text = info.alias;
        // An Fn key that still acts as Fn is not remapped.
        if (keyName == QLatin1String("Fn") && text == QLatin1String("Fn"))
            return false;
        // The three profile functions use fixed picture names instead of the image in the table.
        if (c == 39) {
            m_remapModel->addItem(key, trText(text), multimedia, QStringLiteral("nextProfile"));
        } else if (c == 40) {
            m_remapModel->addItem(key, trText(text), multimedia, QStringLiteral("previousProfile"));
        } else if (c == 36) {
            const int index = number(k, "Index");
            // The index counts from 0 and the pictures from 1: 0 gives "profile1" and 3 gives
            // "profile4". Others have no picture and add no row.
            if (index < 0 || index > 3)
                return false;
            m_remapModel->addItem(key, trText(text), multimedia, QStringLiteral("profile%1").arg(index + 1));
        } else if (info.image.isEmpty()) {
            // Aliases may contain line breaks for the key caps. They become spaces before the
            // translation, so the source text looked up is the one with spaces.
            m_remapModel->addItem(key, trText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))),
                                  remap, {});
        } else {
            m_remapModel->addItem(key, trText(text), multimedia, info.image);
        }
        return true;
    }
    case 1: {
        const QVariantList list = codes("KeyCodeList");
        // Shows only a plain key replaced by exactly one other. A key with own code 4 and the list
        // [4] is unchanged and gets no row; with [5] it gets one. A non-zero SKeyType or several
        // codes add none.
        if (number(k, "SKeyType") != 0 || list.size() != 1 || list.first().toInt() == ownCode)
            return false;
        m_remapModel->addItem(key, trText(alias(list.first().toInt(), 1)), remap, {});
        return true;
    }
    case 4: {
        const QVariantList list = codes("MouseKeyList");
        if (list.isEmpty())
            return false;
        // Only the first mouse function in the list is shown.
        const KeyCodeInfo info = findKeyCodeInfo(list.first().toInt(), 4, 0, 0);
        m_remapModel->addItem(key, trText(info.alias), multimedia, info.image);
        return true;
    }
    case 6:
        m_remapModel->addItem(key, trText(alias(number(k, "VerticalRoller"), 6)), remap, {});
        return false;
    case 7:
        m_remapModel->addItem(key, trText(alias(number(k, "HorizontalRoller"), 7)), remap, {});
        return false;
    case 8:
        // Macros are shown by number, so id 3 reads "3" followed by the macro label; no name is
        // fetched.
        m_remapModel->addItem(key, QString::number(number(k, "MacroID")) + tr("(macro)"), remap, {});
        return true;
    case 15: {
        const QVariantList list = codes("KeyCodeList");
        const QVariantList modifiers = codes("ModifyKeyList");
        // One key with one modifier may be a known shortcut. The table stores the modifier as
        // mCode, and a hit is shown under the shortcut's own name and picture instead of the
        // joined keys.
        if (list.size() == 1 && modifiers.size() == 1) {
            const KeyCodeInfo info = findKeyCodeInfo(list.first().toInt(), 15, modifiers.first().toInt(), 0);
            if (!info.alias.isEmpty()) {
                m_remapModel->addItem(key, trText(info.alias), multimedia, info.image);
                return false;
            }
        }
        QString joined;
        // Modifiers come first, then the keys, each looked up as a plain key of type 1. Aliases
        // "Ctrl" and "C" build "Ctrl+C+".
        for (const QVariantList *part : {&modifiers, &list}) {
            for (const QVariant &code : *part) {
                const QString name = alias(code.toInt(), 1);
                joined += trText(name);
                // A code without an alias adds no separator, so unknown keys leave no double plus
                // sign.
                if (!name.isEmpty())
                    joined += QLatin1Char('+');
            }
        }
        // Removes the last plus sign; on an empty text it does nothing.
        joined.chop(1);
        m_remapModel->addItem(key, joined, remap, {});
        return false;
    }
    case 55: {
        // Here Type takes the place of the code, and SubType is compared as stype, which the other
        // lookups in this function keep at 0.
        const KeyCodeInfo info = findKeyCodeInfo(number(k, "Type"), 55, 0, number(k, "SubType"));
        m_remapModel->addItem(key, trText(info.alias), remap, {});
        return false;
    }
    // Kinds not handled above add no row, so an assignment unknown here is left out rather than
    // shown with an empty value.
    default:
        return false;
    }
}

void OverviewManager::setChipType(int value)
{
    // Both signals follow a real change only, so setting the same chip again does not make
    // listeners read everything anew.
    if (setIfChanged(m_chipType, value)) {
        emit capabilitiesChanged();
        emit chipTypeChanged();
    }
}

void OverviewManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_deviceName, value)) {
        emit capabilitiesChanged();
        emit deviceNameChanged();
    }
}

QStringList OverviewManager::capabilities() const
{
    // Worked out at each call from name and chip together, which is why both setters emit
    // capabilitiesChanged.
    return DeviceCapabilities::of(m_deviceName, m_chipType).names();
}
