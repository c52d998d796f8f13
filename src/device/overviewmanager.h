#pragma once
#include "core/deviceprofile.h"
#include "device/keyboarddatahandler.h"
#include "device/mousekeyinfo.h"
#include "device/overviewmodel.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

class BaseDevice;
class ConfigEngine;
class NameMapping;
class PointerSettings;

namespace OverviewProfile
{
// The light-mode entries of a profile array ("lightMode", "sidelightMode", "NameplateLightMode") by
// index, a later entry replacing an earlier one; empty without a usable profile.
QMap<int, LightModeEntry> lightModes(const QString &deviceName, const QString &arrayName);
} // namespace OverviewProfile

// The read-only summary of a keyboard or mouse (overview_manager): ten sections of label/value rows,
// rebuilt from the device, its profile, the key-code table and the settings at every setDevice. The
// section models live as long as the manager; only their rows change.
// GUI thread only; the device is read synchronously.
class OverviewManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OverviewModel *basicModel READ basicModel CONSTANT)
    Q_PROPERTY(OverviewModel *underSwitchLightModel READ underSwitchLightModel CONSTANT)
    Q_PROPERTY(OverviewModel *sideLightModel READ sideLightModel CONSTANT)
    Q_PROPERTY(OverviewModel *decorativeLightModel READ decorativeLightModel CONSTANT)
    Q_PROPERTY(OverviewModel *chargingLightModel READ chargingLightModel CONSTANT)
    Q_PROPERTY(OverviewModel *remapModel READ remapModel CONSTANT)
    Q_PROPERTY(OverviewModel *oledSettingsModel READ oledSettingsModel CONSTANT)
    Q_PROPERTY(OverviewModel *dpiModel READ dpiModel CONSTANT)
    Q_PROPERTY(OverviewModel *parameterModel READ parameterModel CONSTANT)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(OverviewModel *softwareSettingsModel READ softwareSettingsModel CONSTANT)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    // The names of the capability flags of deviceName and chipType (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY capabilitiesChanged)
public:
    // pointer: the system pointer values the mouse parameters show.
    // settings: the user settings store, where the window's zoom is kept; may be null.
    OverviewManager(ConfigEngine *settings, std::shared_ptr<PointerSettings> pointer,
                    QObject *parent = nullptr);
    ~OverviewManager() override;

    // Rebuilds every section for device; null leaves them empty.
    void setDevice(BaseDevice *device);

    // "125Hz" .. "8000Hz" for the rate codes 0 to 6, else empty.
    static QString rateName(int code);

    OverviewModel *basicModel() const { return m_basicModel; }
    OverviewModel *underSwitchLightModel() const { return m_underSwitchLightModel; }
    OverviewModel *sideLightModel() const { return m_sideLightModel; }
    OverviewModel *decorativeLightModel() const { return m_decorativeLightModel; }
    OverviewModel *chargingLightModel() const { return m_chargingLightModel; }
    OverviewModel *remapModel() const { return m_remapModel; }
    OverviewModel *oledSettingsModel() const { return m_oledSettingsModel; }
    OverviewModel *dpiModel() const { return m_dpiModel; }
    OverviewModel *parameterModel() const { return m_parameterModel; }
    int chipType() const { return m_chipType; }
    void setChipType(int chipType);
    OverviewModel *softwareSettingsModel() const { return m_softwareSettingsModel; }
    QString deviceName() const { return m_deviceName; }
    QStringList capabilities() const;
    void setDeviceName(const QString &name);

signals:
    void errorOccured();
    void chipTypeChanged();
    void deviceNameChanged();
    void capabilitiesChanged();

private:
    void clearModels();
    void fillBasicModel();
    void fillUnderSwitchLightModel();
    void fillSideLightModel();
    void fillDecorativeLightModel();
    void fillChargingLightModel();
    void fillRemapModel();
    void fillDpiModel();
    void fillParameterModel();
    void fillSoftwareSettingsModel();
    void loadMouseKeyLayout();
    KeyCodeInfo findKeyCodeInfo(int code, int type, int mCode, int stype) const;
    const KeyCodeInfo *keyCode(const QString &keywords) const;
    // The key-code table, read at its first use rather than as the window starts.
    const QVector<KeyCodeInfo> &keyCodes() const;
    QVector<KeyCodeInfo> &keyCodes();
    // False (with the log line, when given, and errorOccured) when the reply failed.
    bool succeeded(const QVariantMap &reply, const char *logLine);
    // One remap row for an entry of the key reply; true when it counts toward the row limit.
    bool addRemapRow(const QString &keyName, int ownCode, const QVariantMap &entry);

    QPointer<ConfigEngine> m_settings;
    std::shared_ptr<PointerSettings> m_pointer;
    QPointer<OverviewModel> m_basicModel;
    OverviewModel *m_underSwitchLightModel;
    OverviewModel *m_sideLightModel;
    OverviewModel *m_decorativeLightModel;
    OverviewModel *m_chargingLightModel;
    OverviewModel *m_remapModel;
    OverviewModel *m_oledSettingsModel;
    OverviewModel *m_dpiModel;
    OverviewModel *m_parameterModel;
    OverviewModel *m_softwareSettingsModel;
    QPointer<BaseDevice> m_device;
    QString m_deviceName;
    int m_deviceType = -1;
    int m_chipType = 0;
    KeyboardConfigInfo m_keyboardConfig;
    QVector<MouseKeyInfo> m_mouseKeys;
    // The key-code table in file order, so that the first match of a lookup is always the same;
    // empty until keyCodes() reads it.
    mutable std::optional<QVector<KeyCodeInfo>> m_keyCodes;
    NameMapping *m_nameMapping;
};
