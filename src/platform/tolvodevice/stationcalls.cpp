/*
 * Supplies the fallback answers for station and receiver calls until a device class overrides
 * them. Map results are the shared unsupported reply and bool results are false. The calls that
 * return a plain number or a list have no reply code, so each returns a value its callers can tell
 * from a real reading or treat as nothing there. No arguments are read and no state is kept.
 */
#include "platform/tolvodevice/stationcalls.h"

QVariantMap StationCalls::getScreenInfo()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getMousePid()
{
    return unsupportedReply();
}

bool StationCalls::initScreen()
{
    return false;
}

QVariantMap StationCalls::getDgCurLightModel()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getDgLightSwitch()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getDgLightMode()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getDgLightModelInfo(int)
{
    return unsupportedReply();
}

QVariantMap StationCalls::getDgChargeLightModelInfo(int)
{
    return unsupportedReply();
}

QVariantMap StationCalls::getSingleDgLightModelInfo(int)
{
    return unsupportedReply();
}

QVariantMap StationCalls::getImageName()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getPlayOrderList()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getScreenTimeList()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getScreenBackGround()
{
    return unsupportedReply();
}

bool StationCalls::setDgStripModel(int)
{
    return false;
}

bool StationCalls::setDgNameplateModel(int)
{
    return false;
}

bool StationCalls::setDgStripModelInfo(const QVariantMap &)
{
    return false;
}

bool StationCalls::setDgNameplateModelInfo(const QVariantMap &)
{
    return false;
}

bool StationCalls::setDgSingleLightModelInfo(const QVariantMap &)
{
    return false;
}

bool StationCalls::setDgCurLightModel(const QVariantMap &)
{
    return false;
}

bool StationCalls::setDgLightMode(const QVariantMap &)
{
    return false;
}

bool StationCalls::setDgLightSwitch(const QVariantMap &)
{
    return false;
}

bool StationCalls::setPlayOrderList(const QVariantList &, int)
{
    return false;
}

bool StationCalls::setScreenTime(int, int)
{
    return false;
}

bool StationCalls::setScreenDeviceParam(int)
{
    return false;
}

// The arguments are dropped, and false is the only sign that the name was not stored.
bool StationCalls::setImageName(int, const QString &)
{
    return false;
}

bool StationCalls::deleteImage(int)
{
    return false;
}

bool StationCalls::preparePicture()
{
    return false;
}

bool StationCalls::sendPicture(const QString &, int)
{
    return false;
}

// An empty buffer has 0 values, which is below the 8 that mark a buffer as read, so callers take
// it as not read.
QVector<quint32> StationCalls::getDeviceRFBuffer(int)
{
    return {};
}

QVector<qint32> StationCalls::getDeviceArray()
{
    return {};
}

// The number is negative so that it cannot be mistaken for a device in slot 0.
int StationCalls::getCurrentDeviceId()
{
    return -1;
}

// Zero is the declared mark for an address that is not available, so an override must not return
// it for a real one.
quint32 StationCalls::getDeviceRF()
{
    return 0;
}

QVariantMap StationCalls::getDgFWVersion()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getStationVersion()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getLightMcuVersion()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getScreenState()
{
    return unsupportedReply();
}

QVariantMap StationCalls::getRestoreState()
{
    return unsupportedReply();
}

bool StationCalls::hasScreen()
{
    return false;
}

// Brightness runs from 0 to 100, so 0 would be a valid reading; -1 lies outside the range.
int StationCalls::getScreenLight()
{
    return -1;
}

bool StationCalls::setScreenLight(int)
{
    return false;
}

bool StationCalls::setFrequencyBand(int)
{
    return false;
}

// Bands run from 0 to 7, and 255 is the declared value for a band the station does not know.
// Returning 0 here would name a real band.
int StationCalls::getFrequencyBand()
{
    return 255;
}

bool StationCalls::resetStation()
{
    return false;
}

bool StationCalls::prepareMasterUpdate(int)
{
    return false;
}

QVariantMap StationCalls::startScreenUpdate(const QString &, const QVariantMap &)
{
    return unsupportedReply();
}

QVariantMap StationCalls::startMasterUpdate(const QString &, const QVariantMap &)
{
    return unsupportedReply();
}

// An empty list means no slots at all, which differs from a list of false entries, where slots
// exist and are free.
QVariantList StationCalls::getPairInfo()
{
    return {};
}

bool StationCalls::setDeviceArray(const QVector<qint32> &)
{
    return false;
}

bool StationCalls::setCurrentDeviceId(int)
{
    return false;
}
