/*
 * Fills in what is known about the open mouse from the device's replies and from its profile. The
 * profile is looked up by device name, so readDevice has to run before readProductSeries.
 */
#include "mouse/mouseidentity.h"

#include "core/deviceprofile.h"
#include "core/setifchanged.h"
#include "mouse/mouselog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QJsonObject>

ORVANE_PLAIN_SETTER(MouseIdentity, bool, setWired, m_wired, wiredChanged)

void MouseIdentity::readSupport(BaseDevice &device)
{
    const QVariantMap data = device.getSupportParameterInfo().value(QStringLiteral("DataMap")).toMap();
    // A reply without the map or the flag reads as false.
    if (setIfChanged(m_supGlassOver, data.value(QStringLiteral("supGlassOver")).toBool()))
        emit supGlassOverChanged();
}

void MouseIdentity::readDevice(BaseDevice &device)
{
    const QVariantMap info = device.getDeviceInfo();
    m_connectType = info.value(QStringLiteral("ConnectType")).toString();
    setWired(m_connectType == QLatin1String("wired"));
    if (setIfChanged(m_deviceName, info.value(QStringLiteral("DeviceName")).toString())) {
        // The flags depend on name and chip together and are renewed before the signal. If both
        // changed, they are first computed for the new name with the old chip, then again below.
        m_capabilities = DeviceCapabilities::of(m_deviceName, m_chipType);
        emit deviceNameChanged();
    }
    if (setIfChanged(m_chipType, info.value(QStringLiteral("ChipType")).toInt())) {
        m_capabilities = DeviceCapabilities::of(m_deviceName, m_chipType);
        emit chipTypeChanged();
    }
}

void MouseIdentity::readProductSeries()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcMouse) << "MsParameterManager: no device profile for" << m_deviceName;
        return;
    }
    if (setIfChanged(m_productSeries, profile.value(QStringLiteral("productSeries")).toString()))
        emit productSeriesChanged();
}
