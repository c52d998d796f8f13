#pragma once

#include <QObject>

class ConfigEngine;
class DeviceManager;
class OverviewManager;
class PointerSettings;
class StationOverviewManager;

#include <memory>

// The Overview pop-up's readers (device_manager_HL.overviews): read the session's current device
// into the keyboard/mouse or the station overview. GUI thread only.
class DeviceOverviews : public QObject
{
    Q_OBJECT
public:
    DeviceOverviews(DeviceManager *session, ConfigEngine *settings, std::shared_ptr<PointerSettings> pointer);

    // Nothing is open: the pop-up keeps what it showed.
    Q_INVOKABLE void initDeviceOverviewInfo();
    Q_INVOKABLE void initStationOverviewInfo();

    OverviewManager *overviewManager() const { return m_overview; }
    StationOverviewManager *stationOverviewManager() const { return m_station; }

private:
    const DeviceManager *m_session;
    OverviewManager *m_overview;
    StationOverviewManager *m_station;
};
