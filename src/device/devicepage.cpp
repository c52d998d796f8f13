/*
 * Holds the page's device properties and ties the product colour to its two sources: the device
 * profile supplies the colours on offer, the settings store the one chosen. Both are looked up by
 * m_deviceName at the time of the call, and setting the name reloads neither, so the name has to
 * be set before the load methods run.
 */
#include "device/devicepage.h"

#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/setifchanged.h"
#include "device/devicelog.h"

#include <QJsonObject>

DevicePage::DevicePage(ConfigEngine *settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_productColorModel(new ProductColorModel(this))
{
}

DevicePage::~DevicePage() = default;

ConfigEngine *DevicePage::settings() const
{
    // The QPointer turns null once the store is destroyed, so callers test the result at every
    // use.
    return m_settings.data();
}

void DevicePage::loadProductColorTypeConfig()
{
    QJsonObject profile;
    // On a failed read the colour model keeps its former list and no change is signalled.
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCInfo(lcDevice).noquote() << metaObject()->className() +
                                          QStringLiteral("::loadProductColorTypeConfig(): Failed.");
        return;
    }
    m_productColorModel->setProductColorList(DeviceProfile::productColorList(profile));
    emit productColorModelChanged();
}

void DevicePage::loadProdColorType()
{
    // The key is the device name plus a suffix: "Y45 Air" reads "Y45 Air_prodColorType".
    // writeProdColorType must build the same key, or the choice is not found again.
    if (ConfigEngine *config = settings())
        setProdColorType(config->value(m_deviceName + QStringLiteral("_prodColorType"), true).toInt());
}

void DevicePage::writeProdColorType(int newColorType)
{
    if (ConfigEngine *config = settings())
        config->setValue(m_deviceName + QStringLiteral("_prodColorType"), newColorType);
    // Outside the null check, so the page shows the new colour even when there is no store to keep
    // it.
    setProdColorType(newColorType);
}

#define PAGE_SETTER(Type, name, member, signal)                                                              \
    void DevicePage::name(Type value)                                                                        \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

PAGE_SETTER(const QString &, setDeviceName, m_deviceName, deviceNameChanged)
PAGE_SETTER(const QString &, setConnectType, m_connectType, connectTypeChanged)
PAGE_SETTER(int, setChipType, m_chipType, chipTypeChanged)
PAGE_SETTER(bool, setIsWired, m_isWired, isWiredChanged)
PAGE_SETTER(const QString &, setCurChipID, m_curChipID, curChipIDChanged)
PAGE_SETTER(bool, setNoVisibleJX, m_noVisibleJX, noVisibleJXChanged)
PAGE_SETTER(int, setProdColorType, m_prodColorType, prodColorTypeChanged)

#undef PAGE_SETTER
