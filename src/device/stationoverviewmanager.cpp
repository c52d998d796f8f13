#include "device/stationoverviewmanager.h"

#include "core/setifchanged.h"
#include "device/overviewmanager.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{

QVariantMap dataMap(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataMap")).toMap();
}

QString text(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

int number(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

QString trText(const QString &source)
{
    return StationOverviewManager::tr(source.toUtf8().constData());
}

bool isPlusHub(const QString &name)
{
    return name == QLatin1String("H1 PLUS") || name == QLatin1String("H3 PLUS");
}

} // namespace

StationOverviewManager::StationOverviewManager(QObject *parent)
    : QObject(parent), m_basicModel(new OverviewModel(this)), m_lightStripModel(new OverviewModel(this)),
      m_nameplateLightModel(new OverviewModel(this)), m_screenModel(new OverviewModel(this))
{
}

void StationOverviewManager::setDevice(BaseDevice *device)
{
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
    fillBasicModel();
    if (m_deviceName == QLatin1String("NQF3") || !m_device)
        return;
    fillLightStripModel();

    if (number(screenInfo, "code") == 0) {
        fillScreenModel();
    } else if (dataMap(screenInfo).value(QStringLiteral("isScreen")).toBool()) {
        setHasNameplate(false);
        fillScreenModel();
    } else {
        setHasNameplate(!isPlusHub(m_deviceName));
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
    setDeviceName(oldName.isEmpty() ? text(info, "DeviceName") : oldName);
    m_deviceType = number(info, "DeviceType");
    m_chipType = number(info, "ChipType");
    const QString conn = text(info, "ConnectType").replace(QLatin1Char('w'), QLatin1Char('W'));

    QVariantMap versions;
    if (m_chipType == 2)
        versions = dataMap(m_device->getStationVersion());
    else if (m_chipType == 6 || m_chipType == 9 || m_chipType == 11)
        versions = dataMap(m_device->getDgFWVersion());
    const QString screen =
        m_device->hasScreen() ? text(dataMap(m_device->getScreenState()), "Version") : QString();

    QString firmware = text(versions, "Version");
    const QString second = text(versions, "VersionSec");
    if (!second.isEmpty())
        firmware += " - " + second;
    if (!screen.isEmpty())
        firmware += " - " + screen;

    m_basicModel->addItem(tr("Model"), m_deviceName, {}, {});
    m_basicModel->addItem(tr("Connection type"), trText(conn), {}, {});
    m_basicModel->addItem(tr("Station firmware version"), firmware, {}, {});
}

void StationOverviewManager::fillLightStripModel()
{
    if (!m_device)
        return;
    m_lightModes = OverviewProfile::lightModes(m_deviceName, QStringLiteral("lightMode"));
    const QVariantMap current = dataMap(m_device->getDgCurLightModel());
    const int modelId = number(current, "ModelID");
    const LightModeEntry mode = m_lightModes.value(modelId);
    const QVariantMap values = dataMap(m_device->getDgLightModelInfo(modelId));

    m_lightStripModel->addItem(tr("Lighting"), number(current, "ONOFF") == 1 ? tr("ON") : tr("OFF"), {}, {});
    m_lightStripModel->addItem(tr("Lighting effect"), trText(mode.text), {}, {});
    if (m_deviceType != 4)
        m_lightStripModel->addItem(
            tr("Charging status"),
            number(current, "Mode") == 0 ? tr("Charging light") : tr("Atmosphere light"), {}, {});
    if (mode.hasSpeed)
        m_lightStripModel->addItem(tr("Speed"), QString::number(number(values, "Speed")) + "%", {}, {});
    if (mode.hasBrightness)
        m_lightStripModel->addItem(tr("Brightness"), QString::number(number(values, "Brightness")) + "%", {},
                                   {});
}

void StationOverviewManager::fillScreenModel()
{
    if (!m_device)
        return;
    m_screenModel->addItem(tr("Screen brightness"), QString::number(m_device->getScreenLight()), {}, {});
    const int images = m_device->getImageName().value(QStringLiteral("DataList")).toList().size();
    m_screenModel->addItem(tr("Number of images"), QString::number(images), {}, {});
}

void StationOverviewManager::fillNameplateLightModel()
{
    if (!m_device)
        return;
    m_nameplateLightModes = OverviewProfile::lightModes(m_deviceName, QStringLiteral("NameplateLightMode"));
    const int modelId = number(dataMap(m_device->getDgLightSwitch()), "ModelID");
    const LightModeEntry mode = m_nameplateLightModes.value(modelId);
    const QVariantMap values = dataMap(m_device->getDgChargeLightModelInfo(modelId));

    m_nameplateLightModel->addItem(tr("Lighting effect"), trText(mode.text), {}, {});
    if (mode.hasSpeed)
        m_nameplateLightModel->addItem(tr("Speed"), QString::number(number(values, "Speed")) + "%", {}, {});
    if (mode.hasBrightness)
        m_nameplateLightModel->addItem(tr("Brightness"), QString::number(number(values, "Brightness")) + "%",
                                       {}, {});
}

void StationOverviewManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_deviceName, value))
        emit deviceNameChanged();
}

void StationOverviewManager::setHasNameplate(bool value)
{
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
