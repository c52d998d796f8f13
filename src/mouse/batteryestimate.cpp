/*
 * Fetches the battery estimate from the device and signals when the shown text changes; without a
 * device the old text stays.
 */
#include "mouse/batteryestimate.h"

#include "core/setifchanged.h"
#include "platform/tolvodevice/basedevice.h"

void BatteryEstimate::refresh(BaseDevice *device, int rate, int mode, int rf, int scan, int packet,
                              bool applyEmpty)
{
    if (!device)
        return;
    const QString text = device->estimateBatteryLife(rate, mode, rf, scan, packet);
    if ((!text.isEmpty() || applyEmpty) && setIfChanged(m_text, text))
        emit batteryLifeChanged();
}
