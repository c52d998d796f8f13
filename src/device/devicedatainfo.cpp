#include "device/devicedatainfo.h"

void DeviceDataInfo::registerMetaType()
{
    qRegisterMetaType<DeviceDataInfo>("DeviceDataInfo");
}
