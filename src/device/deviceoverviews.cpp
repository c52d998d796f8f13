/*
 * Passes the session's current device to the reader behind whichever overview is asked for.
 */
#include "device/deviceoverviews.h"

#include "device/devicemanager.h"
#include "device/overviewmanager.h"
#include "device/stationoverviewmanager.h"
#include "platform/os/pointersettings.h"

// The session is also the QObject parent and both readers are children of this object, so
// m_session needs no null check and nothing here is deleted by hand.
DeviceOverviews::DeviceOverviews(DeviceManager *session, ConfigEngine *settings,
                                 std::shared_ptr<PointerSettings> pointer)
    : QObject(session), m_session(session),
      m_overview(new OverviewManager(settings, std::move(pointer), this)),
      m_station(new StationOverviewManager(this))
{
}

void DeviceOverviews::initDeviceOverviewInfo()
{
    if (BaseDevice *device = m_session->currentDevice())
        m_overview->setDevice(device);
}

void DeviceOverviews::initStationOverviewInfo()
{
    if (BaseDevice *device = m_session->currentDevice())
        m_station->setDevice(device);
}
