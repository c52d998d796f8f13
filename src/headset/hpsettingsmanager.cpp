/*
 * Fills the settings page of a headset: name, connection and chip type once at construction,
 * firmware versions on request. loadInfo() and firmwareUpdated() ask for the versions by emitting
 * emitGetHpSetInfoList, and onHpSetInfo() takes them from the map it is given. None of the methods
 * here reads a version from the device directly.
 */
#include "headset/hpsettingsmanager.h"

#include "core/configengine.h"
#include "core/devicecapabilities.h"
#include "core/deviceprofile.h"
#include "core/languagemanager.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/devicehandler.h"
#include "device/productcolormodel.h"
#include "headset/headsetlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QJsonObject>

HpSettingsManager::HpSettingsManager(ConfigEngine *settings, DeviceHandler *handler, BaseDevice *device,
                                     LanguageManager *language, PromptManager *prompt, QObject *parent)
    : FirmwareOffer(FirmwareRules::headset(), settings, device, handler, language, prompt, Platform(),
                    parent),
      m_device(device)
{
    // Without a device to ask, the page shows a wired headset in the first colour.
    setIsWired(true);
    // Both defaults must be set before readDeviceInfo(), which replaces the wired flag with the
    // device's answer.
    setProdColorType(1);
    if (m_device)
        readDeviceInfo();
    loadProductColorTypeConfig();
}

HpSettingsManager::~HpSettingsManager() = default;

// The page shows the installed versions without being opened again.
void HpSettingsManager::firmwareUpdated()
{
    if (m_device)
        emit emitGetHpSetInfoList();
}

// Uses m_device without a test, so the caller has to check it first, as the constructor does.
void HpSettingsManager::readDeviceInfo()
{
    const QVariantMap info = m_device->getDeviceInfo();
    setDeviceName(info.value(QStringLiteral("DeviceName")).toString());
    setConnectType(info.value(QStringLiteral("ConnectType")).toString());
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    // The name and chip type have to be stored by now, as the capabilities are looked up from
    // both.
    const DeviceCapabilities can = DeviceCapabilities::of(deviceName(), chipType());
    if (can.has(DeviceCapabilities::BolutekReceiver))
        m_receiverName = QStringLiteral("Dongle_Bolutek");
    else if (can.has(DeviceCapabilities::CmediaReceiver))
        m_receiverName = QStringLiteral("Dongle_Cmedia");
    // A "ble" connection counts as wired too. Any other text, including the empty string from a
    // missing key, gives false and replaces the constructor's default.
    setIsWired(connectType() == QLatin1String("wired") || connectType() == QLatin1String("ble"));
}

void HpSettingsManager::loadInfo(int)
{
    firmwareEngine()->resetLogKind();
    if (settings())
        loadProdColorType();
    else
        setProdColorType(0);
    if (m_device)
        emit emitGetHpSetInfoList();
}

void HpSettingsManager::onHpSetInfo(QVariantMap retMap)
{
    // A key missing from the map gives an empty string, so an incomplete answer clears the earlier
    // version.
    setCurFWVersion(retMap.value(QStringLiteral("CurFWVersion")).toString());
    setCurTransFWVersion(retMap.value(QStringLiteral("CurTransparentVersion")).toString());
    setCurDongleVersion(retMap.value(QStringLiteral("CurDongleVersion")).toString());
    setCurDongleTransVersion(retMap.value(QStringLiteral("CurDongleTransVersion")).toString());
}
