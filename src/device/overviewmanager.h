#pragma once
#include "core/deviceprofile.h"
#include "device/keyboarddatahandler.h"
#include "device/mousekeyinfo.h"
#include "device/overviewmodel.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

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
// rebuilt from the device, its profile, the key-code table and the settings at every setDevice.
// GUI thread only; the device is read synchronously.
class OverviewManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OverviewModel *basicModel READ basicModel WRITE setBasicModel NOTIFY basicModelChanged)
    Q_PROPERTY(OverviewModel *underSwitchLightModel READ underSwitchLightModel WRITE setUnderSwitchLightModel
                   NOTIFY underSwitchLightModelChanged)
    Q_PROPERTY(OverviewModel *sideLightModel READ sideLightModel WRITE setSideLightModel NOTIFY
                   sideLightModelChanged)
    Q_PROPERTY(OverviewModel *decorativeLightModel READ decorativeLightModel WRITE setDecorativeLightModel
                   NOTIFY decorativeLightModelChanged)
    Q_PROPERTY(OverviewModel *chargingLightModel READ chargingLightModel WRITE setChargingLightModel NOTIFY
                   chargingLightModelChanged)
    Q_PROPERTY(OverviewModel *remapModel READ remapModel WRITE setRemapModel NOTIFY remapModelChanged)
    Q_PROPERTY(OverviewModel *oledSettingsModel READ oledSettingsModel WRITE setOledSettingsModel NOTIFY
                   oledSettingsModelChanged)
    Q_PROPERTY(OverviewModel *dpiModel READ dpiModel WRITE setDpiModel NOTIFY dpiModelChanged)
    Q_PROPERTY(OverviewModel *parameterModel READ parameterModel WRITE setParameterModel NOTIFY
                   parameterModelChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(OverviewModel *softwareSettingsModel READ softwareSettingsModel WRITE setSoftwareSettingsModel
                   NOTIFY softwareSettingsModelChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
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
    void setBasicModel(OverviewModel *model);
    OverviewModel *underSwitchLightModel() const { return m_underSwitchLightModel; }
    void setUnderSwitchLightModel(OverviewModel *model);
    OverviewModel *sideLightModel() const { return m_sideLightModel; }
    void setSideLightModel(OverviewModel *model);
    OverviewModel *decorativeLightModel() const { return m_decorativeLightModel; }
    void setDecorativeLightModel(OverviewModel *model);
    OverviewModel *chargingLightModel() const { return m_chargingLightModel; }
    void setChargingLightModel(OverviewModel *model);
    OverviewModel *remapModel() const { return m_remapModel; }
    void setRemapModel(OverviewModel *model);
    OverviewModel *oledSettingsModel() const { return m_oledSettingsModel; }
    void setOledSettingsModel(OverviewModel *model);
    OverviewModel *dpiModel() const { return m_dpiModel; }
    void setDpiModel(OverviewModel *model);
    OverviewModel *parameterModel() const { return m_parameterModel; }
    void setParameterModel(OverviewModel *model);
    int chipType() const { return m_chipType; }
    void setChipType(int chipType);
    OverviewModel *softwareSettingsModel() const { return m_softwareSettingsModel; }
    void setSoftwareSettingsModel(OverviewModel *model);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name);

signals:
    void errorOccured();
    void basicModelChanged();
    void underSwitchLightModelChanged();
    void sideLightModelChanged();
    void decorativeLightModelChanged();
    void chargingLightModelChanged();
    void remapModelChanged();
    void oledSettingsModelChanged();
    void dpiModelChanged();
    void parameterModelChanged();
    void chipTypeChanged();
    void softwareSettingsModelChanged();
    void deviceNameChanged();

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
    void loadLightModes();
    void loadSideLightModes();
    void loadMouseKeyLayout();
    KeyCodeInfo findKeyCodeInfo(int code, int type, int mCode, int stype) const;
    const KeyCodeInfo *keyCode(const QString &keywords) const;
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
    QMap<int, LightModeEntry> m_lightModes;
    QMap<int, LightModeEntry> m_sideLightModes;
    KeyboardConfigInfo m_keyboardConfig;
    QVector<MouseKeyInfo> m_mouseKeys;
    // The key-code table in file order, so that the first match of a lookup is always the same.
    QVector<KeyCodeInfo> m_keyCodes;
    QString m_nameMode;
    NameMapping *m_nameMapping;
};
