/*
 * Gives QML one object with four row models for a desk device, next to the device's name,
 * capability names and nameplate flag. A caller hands the device to setDevice, and the private
 * fill methods, one per model, write the rows that the pages show. Each model can also be replaced
 * through its own setter and has its own change signal, so a page rebinds only the part that was
 * swapped.
 */
#pragma once
#include "core/deviceprofile.h"
#include "device/overviewmodel.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class BaseDevice;

// The read-only summary of a desk station or hub (station_overview_manager): Basic, Light strip,
// Nameplate light and Screen rows, rebuilt at every setDevice. GUI thread only; the device is read
// synchronously.
class StationOverviewManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    // The names of the capability flags of deviceName (DeviceCapabilities).
    Q_PROPERTY(QStringList capabilities READ capabilities NOTIFY deviceNameChanged)
    Q_PROPERTY(bool hasNameplate READ hasNameplate WRITE setHasNameplate NOTIFY hasNameplateChanged)
    Q_PROPERTY(OverviewModel *basicModel READ basicModel WRITE setBasicModel NOTIFY basicModelChanged)
    Q_PROPERTY(OverviewModel *lightStripModel READ lightStripModel WRITE setLightStripModel NOTIFY
                   lightStripModelChanged)
    Q_PROPERTY(OverviewModel *screenModel READ screenModel WRITE setScreenModel NOTIFY screenModelChanged)
    Q_PROPERTY(OverviewModel *nameplateLightModel READ nameplateLightModel WRITE setNameplateLightModel NOTIFY
                   nameplateLightModelChanged)
public:
    explicit StationOverviewManager(QObject *parent = nullptr);

    Q_INVOKABLE void setDevice(BaseDevice *device);

    QString deviceName() const { return m_deviceName; }
    // No field holds this list, so it is worked out at each call. The property shares
    // deviceNameChanged, which makes a binding read it again after a new name.
    QStringList capabilities() const;
    void setDeviceName(const QString &name);
    bool hasNameplate() const { return m_hasNameplate; }
    void setHasNameplate(bool has);
    OverviewModel *basicModel() const { return m_basicModel; }
    void setBasicModel(OverviewModel *model);
    OverviewModel *lightStripModel() const { return m_lightStripModel; }
    void setLightStripModel(OverviewModel *model);
    OverviewModel *screenModel() const { return m_screenModel; }
    void setScreenModel(OverviewModel *model);
    OverviewModel *nameplateLightModel() const { return m_nameplateLightModel; }
    void setNameplateLightModel(OverviewModel *model);

signals:
    void basicModelChanged();
    void lightModelChanged();
    void screenModelChanged();
    void lightStripModelChanged();
    void nameplateLightModelChanged();
    void hasNameplateChanged();
    void deviceNameChanged();

private:
    void fillBasicModel();
    void fillLightStripModel();
    void fillScreenModel();
    void fillNameplateLightModel();

    // Turns null by itself when the device object is destroyed, so test it before each use.
    QPointer<BaseDevice> m_device;
    QString m_deviceName;
    int m_deviceType = -1;
    int m_chipType = 0;
    // These four pointers have no default value here, unlike the plain fields around them, so the
    // constructor must set each before a getter runs.
    OverviewModel *m_basicModel;
    OverviewModel *m_lightStripModel;
    OverviewModel *m_nameplateLightModel;
    OverviewModel *m_screenModel;
    bool m_hasNameplate = false;
    QMap<int, LightModeEntry> m_lightModes;
    QMap<int, LightModeEntry> m_nameplateLightModes;
};
