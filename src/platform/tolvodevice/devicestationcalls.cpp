/*
 * Answers station lighting, screen and settings calls for devices that do not override them. Reads
 * that return a map give the shared unsupported reply, writes and actions give false, and the two
 * integer reads each use a value outside their own range. Nothing is remembered between calls, so
 * a refused write leaves later reads unchanged.
 */
#include "platform/tolvodevice/basedevice.h"

DeviceStationCalls::~DeviceStationCalls() = default;

// This fails rather than reporting "isScreen" as false; hasScreen() is the call that gives a plain
// no.
QVariantMap DeviceStationCalls::getScreenInfo()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceStationCalls::initScreen()
{
    return false;
}

QVariantMap DeviceStationCalls::getDgCurLightModel()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getDgLightSwitch()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getDgLightMode()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getDgLightModelInfo(int)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getDgChargeLightModelInfo(int)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getSingleDgLightModelInfo(int)
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getImageName()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getPlayOrderList()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getScreenTimeList()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getScreenBackGround()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceStationCalls::setDgStripModel(int)
{
    return false;
}

bool DeviceStationCalls::setDgNameplateModel(int)
{
    return false;
}

bool DeviceStationCalls::setDgStripModelInfo(const QVariantMap &)
{
    return false;
}

bool DeviceStationCalls::setDgNameplateModelInfo(const QVariantMap &)
{
    return false;
}

bool DeviceStationCalls::setDgSingleLightModelInfo(const QVariantMap &)
{
    return false;
}

bool DeviceStationCalls::setDgCurLightModel(const QVariantMap &)
{
    return false;
}

bool DeviceStationCalls::setDgLightMode(const QVariantMap &)
{
    return false;
}

bool DeviceStationCalls::setDgLightSwitch(const QVariantMap &)
{
    return false;
}

// Neither the list nor shownCount is checked here. By the header's order, a shownCount of 3 means
// entries 0-2 are shown and entries 3-7 only fill the remaining slots.
bool DeviceStationCalls::setPlayOrderList(const QVariantList &, int)
{
    return false;
}

bool DeviceStationCalls::setScreenTime(int, int)
{
    return false;
}

bool DeviceStationCalls::setScreenDeviceParam(int)
{
    return false;
}

bool DeviceStationCalls::setImageName(int, const QString &)
{
    return false;
}

bool DeviceStationCalls::deleteImage(int)
{
    return false;
}

bool DeviceStationCalls::preparePicture()
{
    return false;
}

// False means that no transfer has begun, so a caller must not wait for updatePictureCompleted()
// after it.
bool DeviceStationCalls::sendPicture(const QString &, int)
{
    return false;
}

QVariantMap DeviceStationCalls::getScreenState()
{
    return BaseDevice::unsupportedReply();
}

QVariantMap DeviceStationCalls::getRestoreState()
{
    return BaseDevice::unsupportedReply();
}

bool DeviceStationCalls::hasScreen()
{
    return false;
}

int DeviceStationCalls::getScreenLight()
{
    // Brightness runs from 0 to 100, so -1 cannot be mistaken for a dark screen.
    return -1;
}

bool DeviceStationCalls::setScreenLight(int)
{
    return false;
}

bool DeviceStationCalls::setFrequencyBand(int)
{
    return false;
}

int DeviceStationCalls::getFrequencyBand()
{
    // Bands are 0-7 and the unknown mark is 255, not the -1 used by getScreenLight(), so a test
    // for negative values would miss it.
    return 255;
}

bool DeviceStationCalls::resetStation()
{
    return false;
}
