/*
 * Reads a charging station's state from its device and turns it into rows of label and value for
 * up to four overview sections. setDevice() drives everything: it empties the sections, reads the
 * basic data first because that yields the model name, and lets the model's capabilities and the
 * screen reply decide which other sections are filled. The fill methods share the device, its name
 * and its type, so they depend on that order. A failed read shows as a failure text in its row,
 * while the remaining sections are still filled.
 */
#include "device/stationoverviewmanager.h"

#include "core/devicecapabilities.h"

#include "core/devicereply.h"
#include "core/setifchanged.h"
#include "device/devicelog.h"
#include "device/overviewmanager.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>

namespace
{

using DeviceReply::dataMap;
using DeviceReply::number;
using DeviceReply::text;

// Translates a string known only at run time, in this class's context. lupdate cannot see such
// strings, so each needs a literal marked for translation elsewhere, as the connection types below
// have.
QString trText(const QString &source)
{
    return StationOverviewManager::tr(source.toUtf8().constData());
}

// The connection types devices report (capitalised where a "w" starts them), for lupdate to collect.
[[maybe_unused]] const char *const ConnectionTypes[] = {
    QT_TRANSLATE_NOOP("StationOverviewManager", "Wired"),
    QT_TRANSLATE_NOOP("StationOverviewManager", "Wireless"),
    QT_TRANSLATE_NOOP("StationOverviewManager", "ble")};

// A read whose reply says it failed has no values to show: zeros made up from it would read as the
// station's real state ("Lighting OFF"). The row says the read failed instead, and the log why.
bool answered(const QVariantMap &reply, const char *where, const char *read)
{
    // Success here means a non-zero code, so a reply of code 0 counts as failed.
    if (DeviceReply::ok(reply, DeviceReply::Success::CodeNonZero))
        return true;
    qCInfo(lcDevice).noquote() << QStringLiteral("StationOverviewManager::%1() %2 failed: %3")
                                      .arg(QLatin1String(where), QLatin1String(read), text(reply, "msg"));
    return false;
}

QString failureText()
{
    return StationOverviewManager::tr("Failed to obtain device information");
}

} // namespace

StationOverviewManager::StationOverviewManager(QObject *parent)
    : QObject(parent), m_basicModel(new OverviewModel(this)), m_lightStripModel(new OverviewModel(this)),
      m_nameplateLightModel(new OverviewModel(this)), m_screenModel(new OverviewModel(this))
{
}

void StationOverviewManager::setDevice(BaseDevice *device)
{
    // Clearing comes before the null check, so that setting a null device leaves empty sections
    // instead of the previous station's rows.
    m_basicModel->clear();
    m_lightStripModel->clear();
    m_nameplateLightModel->clear();
    m_screenModel->clear();
    // Each station decides for itself; a screen reply of code 0 must not inherit the previous one's.
    setHasNameplate(false);
    m_device = device;
    if (!m_device)
        return;

    const QVariantMap screenInfo = m_device->getScreenInfo();
    // Sets m_deviceName, m_deviceType and m_chipType, which the capability checks and the sections
    // below use. It must run before them, or they would judge the new station by the old one's
    // name.
    fillBasicModel();
    if (DeviceCapabilities::ofModel(m_deviceName).has(DeviceCapabilities::BasicOverviewOnly) || !m_device)
        return;
    fillLightStripModel();

    // A failed screen read still fills the screen section, whose own reads then report their
    // result, and leaves the nameplate off. Only a successful reply without a screen can turn the
    // nameplate on, and only if the model does not rule it out.
    if (!DeviceReply::ok(screenInfo, DeviceReply::Success::CodeNonZero)) {
        fillScreenModel();
    } else if (dataMap(screenInfo).value(QStringLiteral("isScreen")).toBool()) {
        setHasNameplate(false);
        fillScreenModel();
    } else {
        setHasNameplate(
            !DeviceCapabilities::ofModel(m_deviceName).has(DeviceCapabilities::NoNameplateOverview));
    }
    if (m_hasNameplate)
        fillNameplateLightModel();
}

void StationOverviewManager::fillBasicModel()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    const QString oldName = text(info, "OldName");
    // OldName wins when the device reports one; DeviceName is the fallback. The result is also the
    // key for the model's capabilities and light modes.
    setDeviceName(oldName.isEmpty() ? text(info, "DeviceName") : oldName);
    m_deviceType = number(info, "DeviceType");
    m_chipType = number(info, "ChipType");
    // Gives the spelling of the translation sources: "wired" becomes "Wired", while "ble" has no
    // "w" and stays as it is.
    const QString conn = text(info, "ConnectType").replace(QLatin1Char('w'), QLatin1Char('W'));

    QVariantMap versionReply;
    bool versionRead = true;
    const DeviceCapabilities can = DeviceCapabilities::ofChip(m_chipType);
    // Chosen by chip, not by model, and at most one of the two reads is made. A chip with neither
    // capability leaves versionRead true, since nothing failed.
    if (can.has(DeviceCapabilities::ReadsStationVersion)) {
        versionReply = m_device->getStationVersion();
        versionRead = answered(versionReply, "fillBasicModel", "getStationVersion");
    } else if (can.has(DeviceCapabilities::ReadsReceiverVersion)) {
        versionReply = m_device->getDgFWVersion();
        versionRead = answered(versionReply, "fillBasicModel", "getDgFWVersion");
    }
    const QVariantMap versions = dataMap(versionReply);
    QString screen;
    if (m_device->hasScreen()) {
        const QVariantMap screenState = m_device->getScreenState();
        // answered() stands first so that a failed screen read is logged even when the version
        // read has already failed.
        versionRead = answered(screenState, "fillBasicModel", "getScreenState") && versionRead;
        screen = text(dataMap(screenState), "Version");
    }

    // Joins the parts that are present: "1.02", "1.05" and screen "2.0" give "1.02 - 1.05 - 2.0".
    QString firmware = text(versions, "Version");
    const QString second = text(versions, "VersionSec");
    if (!second.isEmpty())
        firmware += " - " + second;
    if (!screen.isEmpty())
        firmware += " - " + screen;
    // One failed read replaces the whole line, because a partial version could pass for the
    // complete one.
    if (!versionRead)
        firmware = failureText();

    m_basicModel->addItem(tr("Model"), m_deviceName, {}, {});
    m_basicModel->addItem(tr("Connection type"), trText(conn), {}, {});
    m_basicModel->addItem(tr("Station firmware version"), firmware, {}, {});
}

void StationOverviewManager::fillLightStripModel()
{
    if (!m_device)
        return;
    m_lightModes = OverviewProfile::lightModes(m_deviceName, QStringLiteral("lightMode"));
    const QVariantMap currentReply = m_device->getDgCurLightModel();
    // Without this reply there is no mode ID to look up anything else with, so one failure row
    // stands for the section.
    if (!answered(currentReply, "fillLightStripModel", "getDgCurLightModel")) {
        m_lightStripModel->addItem(tr("Lighting"), failureText(), {}, {});
        return;
    }
    const QVariantMap current = dataMap(currentReply);
    const int modelId = number(current, "ModelID");
    const LightModeEntry mode = m_lightModes.value(modelId);
    const QVariantMap valuesReply = m_device->getDgLightModelInfo(modelId);
    const bool valuesRead = answered(valuesReply, "fillLightStripModel", "getDgLightModelInfo");
    const QVariantMap values = dataMap(valuesReply);
    // The mode table decides whether a speed or brightness row exists; the reply only supplies its
    // number. After a failed values read the rows therefore still appear, with the failure text. A
    // reply value of 80 shows as "80%".
    auto percent = [&values, valuesRead](const char *key) {
        return valuesRead ? QString::number(number(values, key)) + "%" : failureText();
    };

    m_lightStripModel->addItem(tr("Lighting"), number(current, "ONOFF") == 1 ? tr("ON") : tr("OFF"), {}, {});
    m_lightStripModel->addItem(tr("Lighting effect"), trText(mode.text), {}, {});
    // Stations of device type 4 get no charging row. For the others, Mode 0 is the charging light
    // and any other value the atmosphere light.
    if (m_deviceType != 4)
        m_lightStripModel->addItem(
            tr("Charging status"),
            number(current, "Mode") == 0 ? tr("Charging light") : tr("Atmosphere light"), {}, {});
    if (mode.hasSpeed)
        m_lightStripModel->addItem(tr("Speed"), percent("Speed"), {}, {});
    if (mode.hasBrightness)
        m_lightStripModel->addItem(tr("Brightness"), percent("Brightness"), {}, {});
}

void StationOverviewManager::fillScreenModel()
{
    if (!m_device)
        return;
    // The brightness read answers -1 when it fails.
    const int light = m_device->getScreenLight();
    if (light < 0)
        qCInfo(lcDevice).noquote() << "StationOverviewManager::fillScreenModel() getScreenLight failed";
    m_screenModel->addItem(tr("Screen brightness"), light < 0 ? failureText() : QString::number(light), {},
                           {});
    const QVariantMap imageReply = m_device->getImageName();
    // The count is the length of DataList, taken from the reply itself and not from its data map.
    // A successful reply without that list shows 0.
    const QString images = answered(imageReply, "fillScreenModel", "getImageName")
                               ? QString::number(imageReply.value(QStringLiteral("DataList")).toList().size())
                               : failureText();
    m_screenModel->addItem(tr("Number of images"), images, {}, {});
}

void StationOverviewManager::fillNameplateLightModel()
{
    if (!m_device)
        return;
    // Uses the model's separate nameplate table: the same ModelID may mean another effect here
    // than in the light strip section.
    m_nameplateLightModes = OverviewProfile::lightModes(m_deviceName, QStringLiteral("NameplateLightMode"));
    const QVariantMap switchReply = m_device->getDgLightSwitch();
    if (!answered(switchReply, "fillNameplateLightModel", "getDgLightSwitch")) {
        m_nameplateLightModel->addItem(tr("Lighting effect"), failureText(), {}, {});
        return;
    }
    const int modelId = number(dataMap(switchReply), "ModelID");
    const LightModeEntry mode = m_nameplateLightModes.value(modelId);
    // The mode comes from the switch reply, its values from a second read. If only the second
    // fails, the effect is still named and just the percentages show the failure text.
    const QVariantMap valuesReply = m_device->getDgChargeLightModelInfo(modelId);
    const bool valuesRead = answered(valuesReply, "fillNameplateLightModel", "getDgChargeLightModelInfo");
    const QVariantMap values = dataMap(valuesReply);
    auto percent = [&values, valuesRead](const char *key) {
        return valuesRead ? QString::number(number(values, key)) + "%" : failureText();
    };

    m_nameplateLightModel->addItem(tr("Lighting effect"), trText(mode.text), {}, {});
    if (mode.hasSpeed)
        m_nameplateLightModel->addItem(tr("Speed"), percent("Speed"), {}, {});
    if (mode.hasBrightness)
        m_nameplateLightModel->addItem(tr("Brightness"), percent("Brightness"), {}, {});
}

void StationOverviewManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_deviceName, value))
        emit deviceNameChanged();
}

void StationOverviewManager::setHasNameplate(bool value)
{
    // Signals only real changes. Going from one nameplate station to another still emits twice,
    // because setDevice() resets the flag to false before deciding again.
    if (setIfChanged(m_hasNameplate, value))
        emit hasNameplateChanged();
}

void StationOverviewManager::setBasicModel(OverviewModel *value)
{
    // The sections are always there to be filled: a null model is not taken.
    if (value && setIfChanged(m_basicModel, value))
        emit basicModelChanged();
}

void StationOverviewManager::setLightStripModel(OverviewModel *value)
{
    // The sections are always there to be filled: a null model is not taken.
    if (value && setIfChanged(m_lightStripModel, value))
        emit lightStripModelChanged();
}

void StationOverviewManager::setScreenModel(OverviewModel *value)
{
    // The sections are always there to be filled: a null model is not taken.
    if (value && setIfChanged(m_screenModel, value))
        emit screenModelChanged();
}

void StationOverviewManager::setNameplateLightModel(OverviewModel *value)
{
    // The sections are always there to be filled: a null model is not taken.
    if (value && setIfChanged(m_nameplateLightModel, value))
        emit nameplateLightModelChanged();
}

QStringList StationOverviewManager::capabilities() const
{
    // Derived from the current name at each call, so the result can change whenever
    // deviceNameChanged is emitted.
    return DeviceCapabilities::ofModel(m_deviceName).names();
}
