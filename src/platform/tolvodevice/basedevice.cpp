#include "platform/tolvodevice/basedevice.h"

#include <QThread>

BaseDevice::BaseDevice(QObject *parent) : QObject(parent) {}

BaseDevice::~BaseDevice() = default;

QSharedPointer<BaseDevice> BaseDevice::share(BaseDevice *device)
{
    return QSharedPointer<BaseDevice>(device, [](BaseDevice *d) {
        // A worker thread may hold the last reference; the object belongs to its own thread.
        if (!d)
            return;
        QThread *own = d->thread();
        if (!own || own == QThread::currentThread() || !own->isRunning())
            delete d;
        else
            d->deleteLater();
    });
}

QVariantMap BaseDevice::unsupportedReply()
{
    return {{QStringLiteral("code"), 0}, {QStringLiteral("msg"), QStringLiteral("unsupported")}};
}

bool BaseDevice::isReleased() const
{
    return m_released.loadAcquire() != 0;
}

bool BaseDevice::openDevice(const QString &, const QString &, const QString &, const QString &)
{
    return false;
}

bool BaseDevice::initDevice()
{
    return false;
}

void BaseDevice::releaseDevice()
{
    m_released.storeRelease(1);
}

QVariantMap BaseDevice::getDeviceInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getSleepTime()
{
    return unsupportedReply();
}

bool BaseDevice::setSleepTime(int)
{
    return false;
}

QVariantMap BaseDevice::getScreenInfo()
{
    return unsupportedReply();
}

// --- Reads and commands of the task engine: unsupported here ---

QVariantMap BaseDevice::getKeyInfoList(const QVariantList &, int)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDPIKeyInfoList(const QVariantList &, int)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getTriggerInfoList(const QVariantList &)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getTrendLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getCustomLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getCurLightModel()
{
    return unsupportedReply();
}

int BaseDevice::getFixedCustomLightNum()
{
    return 0;
}

QVariantMap BaseDevice::getBackLightSwitch()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getRollerKeyInfoList()
{
    return unsupportedReply();
}

bool BaseDevice::setRollerKeyInfo(const QVariantMap &)
{
    return false;
}

QVariantMap BaseDevice::getMacroInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getMacro(int)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getPerformanceMode()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getWasdShake()
{
    return unsupportedReply();
}

bool BaseDevice::setWasdShake(int)
{
    return false;
}

bool BaseDevice::inDemoMode()
{
    return false;
}

bool BaseDevice::exitDemoMode()
{
    return false;
}

QVariantMap BaseDevice::getConfigInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getCurConfig()
{
    return unsupportedReply();
}

bool BaseDevice::setCurConfig(int)
{
    return false;
}

bool BaseDevice::setDeviceInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setCurConfigID(int)
{
    return false;
}

QString BaseDevice::getConfigName(int)
{
    return QStringLiteral("");
}

QVariantMap BaseDevice::getDeviceParameter()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getMousePid()
{
    return unsupportedReply();
}

bool BaseDevice::initScreen()
{
    return false;
}

bool BaseDevice::initWirelessKeyboard()
{
    return false;
}

bool BaseDevice::enterConfigMode()
{
    return false;
}

bool BaseDevice::exitConfigMode()
{
    return false;
}

QVariantMap BaseDevice::getGlobalRTConfigID()
{
    return unsupportedReply();
}

bool BaseDevice::setGlobalRTConfigID(int)
{
    return false;
}

QVariantMap BaseDevice::getDPIListInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getCurDPILevelInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getParameterListInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDgCurLightModel()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDgLightSwitch()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDgLightMode()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDgLightModelInfo(int)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDgChargeLightModelInfo(int)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getSingleDgLightModelInfo(int)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getImageName()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getPlayOrderList()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getScreenTimeList()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getScreenBackGround()
{
    return unsupportedReply();
}

bool BaseDevice::setDgStripModel(int)
{
    return false;
}

bool BaseDevice::setDgNameplateModel(int)
{
    return false;
}

bool BaseDevice::setDgStripModelInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setDgNameplateModelInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setDgSingleLightModelInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setDgCurLightModel(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setDgLightMode(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setDgLightSwitch(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setPlayOrderList(const QVariantList &, int)
{
    return false;
}

bool BaseDevice::setScreenTime(int, int)
{
    return false;
}

bool BaseDevice::setScreenDeviceParam(int)
{
    return false;
}

bool BaseDevice::setImageName(int, const QString &)
{
    return false;
}

bool BaseDevice::deleteImage(int)
{
    return false;
}

bool BaseDevice::preparePicture()
{
    return false;
}

bool BaseDevice::sendPicture(const QString &, int)
{
    return false;
}

QVector<quint32> BaseDevice::getDeviceRFBuffer(int)
{
    return {};
}

QVector<qint32> BaseDevice::getDeviceArray()
{
    return {};
}

int BaseDevice::getCurrentDeviceId()
{
    return -1;
}

quint32 BaseDevice::getDeviceRF()
{
    return 0;
}

QVariantMap BaseDevice::getFwVersion()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDgFWVersion()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getStationVersion()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getLightMcuVersion()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getLowPowerSwitch()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getReturnRate()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getSensorModeInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getRFStrengthenSwitch()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getScreenState()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getRestoreState()
{
    return unsupportedReply();
}

bool BaseDevice::hasScreen()
{
    return false;
}

int BaseDevice::getScreenLight()
{
    return -1;
}

bool BaseDevice::setScreenLight(int)
{
    return false;
}

bool BaseDevice::setFrequencyBand(int)
{
    return false;
}

int BaseDevice::getFrequencyBand()
{
    return 255;
}

bool BaseDevice::resetStation()
{
    return false;
}

bool BaseDevice::prepareMasterUpdate(int)
{
    return false;
}

QVariantMap BaseDevice::startScreenUpdate(const QString &, const QVariantMap &)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::startMasterUpdate(const QString &, const QVariantMap &)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDpiRange()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getDpiStep()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getKeyLimits()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getSensorModeNames(int)
{
    return unsupportedReply();
}

QString BaseDevice::estimateBatteryLife(int, int, int, int, int)
{
    return QString();
}

int BaseDevice::getKeyScanRate()
{
    return -1;
}

int BaseDevice::getSendPackageType()
{
    return -1;
}

// --- Settings export and import: unsupported here ---

QVariantMap BaseDevice::getSupportParameterInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getCustomLightModel(int)
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getOtherLightSwitch()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getCurSideLightModel()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getChargeLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getAtmosphereLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getSideLightModelInfo()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getTriggerInfoList()
{
    return unsupportedReply();
}

bool BaseDevice::setPerformanceMode(int)
{
    return false;
}

bool BaseDevice::setReturnRate(int, int)
{
    return false;
}

bool BaseDevice::setCurLightModel(int)
{
    return false;
}

bool BaseDevice::setTrendLightModelInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setCustomLightModelType(const QVariantMap &)
{
    return false;
}

bool BaseDevice::addCustomLightModel(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setBackLightSwitch(int)
{
    return false;
}

bool BaseDevice::setCurSideLightModel(int)
{
    return false;
}

bool BaseDevice::setChargeLightModelInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setAtmosphereLightModelInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setSideLightModelInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setCustomLightModel(const QVariantMap &)
{
    return false;
}

bool BaseDevice::deleteCustomLightModel(int)
{
    return false;
}

bool BaseDevice::setKeyLightColors(const QVariantMap &)
{
    return false;
}

QVariantMap BaseDevice::getKeyLightColors(int, const QVariantList &)
{
    return unsupportedReply();
}

bool BaseDevice::setSideLightSwitch(int)
{
    return false;
}

bool BaseDevice::setGlobalRTConfigInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setTriggerInfoList(const QVariantList &)
{
    return false;
}

bool BaseDevice::setMacro(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setMacroName(int, const QString &)
{
    return false;
}

bool BaseDevice::deleteMacro(int)
{
    return false;
}

bool BaseDevice::setKeyLayout(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setTriggerTravelList(const QVariantList &)
{
    return false;
}

bool BaseDevice::setContRapidTriggerList(const QVariantList &)
{
    return false;
}

bool BaseDevice::setSensitivityList(const QVariantList &)
{
    return false;
}

bool BaseDevice::setDeadZoneList(const QVariantList &)
{
    return false;
}

bool BaseDevice::setBtnPressDelay(int)
{
    return false;
}

bool BaseDevice::setBtnLiftDelay(int)
{
    return false;
}

bool BaseDevice::setGlassOver(int)
{
    return false;
}

bool BaseDevice::setSensorAngle(int)
{
    return false;
}

bool BaseDevice::setWireless8KSwitch(int)
{
    return false;
}

bool BaseDevice::setCurDpiLevel(int)
{
    return false;
}

bool BaseDevice::setDPIListInfo(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setMotionSync(int)
{
    return false;
}

bool BaseDevice::setLinearCorrection(int)
{
    return false;
}

bool BaseDevice::setRippleCorrection(int)
{
    return false;
}

bool BaseDevice::setSilentHeight(int)
{
    return false;
}

bool BaseDevice::setSensorMode(int, int)
{
    return false;
}

bool BaseDevice::setRFStrengthenSwitch(int)
{
    return false;
}

bool BaseDevice::setKeyScanRate(int)
{
    return false;
}

bool BaseDevice::setSendPackageType(int)
{
    return false;
}

bool BaseDevice::setLowPowerSwitch(int)
{
    return false;
}

bool BaseDevice::setKeyInfo(const QVariantMap &)
{
    return false;
}

QVariantMap BaseDevice::getSystemMode()
{
    return unsupportedReply();
}

bool BaseDevice::setProfileFunction()
{
    return false;
}

bool BaseDevice::setLowBatteryWarn(bool)
{
    return false;
}

bool BaseDevice::resetToFactory()
{
    return false;
}

// --- Overview reads: unsupported here ---

QVariantMap BaseDevice::getDefaultConfig()
{
    return unsupportedReply();
}

QVariantMap BaseDevice::getWinLock()
{
    return unsupportedReply();
}

QString BaseDevice::getModeText()
{
    return QString();
}

bool BaseDevice::setDefaultConfig(int)
{
    return false;
}

bool BaseDevice::addConfig(const QVariantMap &)
{
    return false;
}

bool BaseDevice::setConfigName(int, const QString &)
{
    return false;
}

bool BaseDevice::deleteConfig(int)
{
    return false;
}

QVariantList BaseDevice::getPairInfo()
{
    return {};
}

bool BaseDevice::setTriggerTravel(const QHash<int, int> &, int)
{
    return false;
}

bool BaseDevice::setSensitivity(const QHash<int, int> &, int, int)
{
    return false;
}

bool BaseDevice::setContRapidTrigger(const QHash<int, int> &, bool)
{
    return false;
}

bool BaseDevice::setDeadZone(const QHash<int, int> &, int)
{
    return false;
}

bool BaseDevice::startCalibration(int, int, int)
{
    return false;
}

bool BaseDevice::startCalibrationSampling()
{
    return false;
}

bool BaseDevice::saveCalibration(const QSet<int> &)
{
    return false;
}

int BaseDevice::exitCalibration()
{
    return -1;
}
