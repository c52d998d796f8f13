#include "mouse/msparametermanager.h"

#include "config/configmanager.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "mouse/mouselog.h"
#include "platform/os/pointersettings.h"
#include "platform/tolvodevice/basedevice.h"

#include <QtMath>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kPageScroll = -1; // wheel lines meaning one page per notch
constexpr int kLineScrollDefault = 3;
constexpr int kMaxWheelLines = 100;

QString codeText(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("code")).toString();
}

QVariantMap dataMap(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataMap")).toMap();
}

QVariantList defaultHeights()
{
    QVariantList heights;
    for (int tenth = 10; tenth <= 20; ++tenth)
        heights.append(tenth / 10.0);
    return heights;
}

bool sameHeight(double a, double b)
{
    // Sums such as 1.1 + 0.1 are a few ulps off the listed 1.2.
    return qAbs(a - b) < 1e-6;
}
} // namespace

MsParameterManager::MsParameterManager(BaseDevice *device, PromptManager *prompt,
                                       ConfigConverters *converters, std::shared_ptr<PointerSettings> pointer,
                                       QObject *parent)
    : QObject(parent), m_device(device), m_prompt(prompt), m_converters(converters),
      m_pointer(std::move(pointer))
{
    setMotionSync(0, false);
    setLinearCorrection(0, false);
    setRippleCorrection(0, false);
    setGlassOver(0, false);
    setSensorAngle(0, false);
    setSilentHeight(-1, false);
    setBtnPressDelay(2, false);
    setBtnLiftDelay(8, false);
    setWheelScrollLine(1, false);
    setSilentHeightList(defaultHeights());
    if (m_device)
        m_customChange =
            connect(m_device, &BaseDevice::emitCustomChange, this, &MsParameterManager::slot_CustomChange);
}

MsParameterManager::~MsParameterManager()
{
    disconnect(m_customChange);
}

// --- Plain properties ---------------------------------------------------------------------------

#define MS_PARAM_SETTER(Setter, member, Type, signal)                                                        \
    void MsParameterManager::Setter(Type value)                                                              \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

MS_PARAM_SETTER(setWired, m_wired, bool, wiredChanged)
MS_PARAM_SETTER(setProductSeries, m_productSeries, const QString &, productSeriesChanged)
MS_PARAM_SETTER(setChipType, m_chipType, int, chipTypeChanged)
MS_PARAM_SETTER(setDeviceName, m_deviceName, const QString &, deviceNameChanged)
MS_PARAM_SETTER(setSupGlassOver, m_supGlassOver, bool, supGlassOverChanged)

#undef MS_PARAM_SETTER

void MsParameterManager::setSilentHeightList(const QVariantList &list)
{
    bool same = list.size() == m_silentHeightList.size();
    for (int i = 0; same && i < list.size(); ++i)
        same = sameHeight(list.at(i).toDouble(), m_silentHeightList.at(i).toDouble());
    if (same)
        return;
    m_silentHeightList = list;
    emit silentHeightListChanged();
}

// --- Parameter setters --------------------------------------------------------------------------

void MsParameterManager::setParameter(int value, bool flag, DeviceWrite write, const char *key,
                                      const char *failure, int &member, void (MsParameterManager::*changed)())
{
    if (flag) {
        if (!m_device || !(m_device.data()->*write)(value)) {
            prompt(tr(failure));
            return;
        }
        record(QString::fromLatin1(key), value);
    }
    if (setIfChanged(member, value))
        emit(this->*changed)();
}

void MsParameterManager::setMotionSync(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setMotionSync, "motionSync",
                 QT_TR_NOOP("Failed to set Motion Sync"), m_motionSync,
                 &MsParameterManager::motionSyncChanged);
}

void MsParameterManager::setLinearCorrection(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setLinearCorrection, "linear",
                 QT_TR_NOOP("Failed to set Linear Correction"), m_linearCorrection,
                 &MsParameterManager::linearCorrectionChanged);
}

void MsParameterManager::setRippleCorrection(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setRippleCorrection, "ripple",
                 QT_TR_NOOP("Failed to set Ripple Correction"), m_rippleCorrection,
                 &MsParameterManager::rippleCorrectionChanged);
}

void MsParameterManager::setGlassOver(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setGlassOver, "glassOver", QT_TR_NOOP("Failed to set Glass Over"),
                 m_glassOver, &MsParameterManager::glassOverChanged);
}

void MsParameterManager::setSensorAngle(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setSensorAngle, "sensorAngle",
                 QT_TR_NOOP("Failed to set Sensor Angle"), m_sensorAngle,
                 &MsParameterManager::sensorAngleChanged);
}

void MsParameterManager::setBtnPressDelay(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setBtnPressDelay, "btnPressDelay",
                 QT_TR_NOOP("Failed to set BtnPress Delay"), m_buttonPressDelay,
                 &MsParameterManager::buttonPressDelayChanged);
}

void MsParameterManager::setBtnLiftDelay(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setBtnLiftDelay, "btnLiftDelay",
                 QT_TR_NOOP("Failed to set BtnLift Delay"), m_btnLiftDelay,
                 &MsParameterManager::btnLiftDelayChanged);
}

void MsParameterManager::setWireless8kSwitch(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setWireless8KSwitch, "wireless8KSwitch",
                 QT_TR_NOOP("Failed to set Wireless8KSwitch"), m_wireless8kSwitch,
                 &MsParameterManager::wireless8kSwitchChanged);
}

void MsParameterManager::setSilentHeight(int value, bool flag)
{
    if (flag && (!m_device || !m_device->setSilentHeight(value))) {
        prompt(tr("Failed to set Silent Height"));
        return;
    }
    if (setIfChanged(m_silentHeight, value))
        emit silentHeightChanged();
}

void MsParameterManager::wirteSlientHeight(double value)
{
    int index = -1;
    for (int i = 0; i < m_silentHeightList.size(); ++i) {
        if (sameHeight(m_silentHeightList.at(i).toDouble(), value)) {
            index = i;
            break;
        }
    }
    if (index < 0 || !m_device || !m_device->setSilentHeight(index)) {
        prompt(tr("Failed to set Silent Height"));
        return;
    }
    setSilentHeight(index, false);
    record(QStringLiteral("silentHeight"), value);
}

void MsParameterManager::setReturnRate(int value, bool flag)
{
    if (flag) {
        if (!m_device || !m_device->setReturnRate(m_wired ? 0 : 1, value)) {
            prompt(m_wired ? tr("Failed to set wired rate of return")
                           : tr("Failed to set wireless rate of return"));
            return;
        }
        record(QStringLiteral("returnRate"), value);
    }
    if (setIfChanged(m_returnRate, value))
        emit returnRateChanged();
}

void MsParameterManager::setDcSwitchState(bool on)
{
    if (on == m_dcSwitchState)
        return;
    m_dcSwitchState = on;
    if (m_device)
        m_device->setLowBatteryWarn(on);
    emit dcSwitchStateChanged();
}

// --- System pointer and wheel -------------------------------------------------------------------

void MsParameterManager::setMouseSpeed(int value, bool flag)
{
    if (flag && (!m_pointer || !m_pointer->setPointerSpeed(value))) {
        prompt(tr("Failed to set Windows pointer speed"));
        return;
    }
    if (setIfChanged(m_mouseSpeed, value))
        emit mouseSpeedChanged();
}

// The counter's corrective pairs pass through here (101 then 100, -1 then 0) so that the field
// shows the clamped value again; only a line count reaches the system, never the page-scroll -1.
void MsParameterManager::setWheelScrollLine(int value, bool flag)
{
    if (flag && m_pointer && value >= 0 && value <= kMaxWheelLines)
        m_pointer->setWheelScrollLines(value);
    if (setIfChanged(m_wheelScrollLine, value))
        emit wheelScrollLineChanged();
}

void MsParameterManager::setWheelScrollType(int type, bool flag)
{
    if (flag && m_pointer)
        m_pointer->setWheelScrollLines(type == 1 ? kPageScroll : kLineScrollDefault);
    if (!setIfChanged(m_wheelScrollType, type))
        return;
    emit wheelScrollTypeChanged();
    readSystemMouseSettings();
}

bool MsParameterManager::readSystemMouseSettings()
{
    if (!m_pointer)
        return false;
    setMouseSpeed(m_pointer->pointerSpeed(), false);
    const int lines = m_pointer->wheelScrollLines();
    if (lines == kPageScroll) {
        setWheelScrollType(1, false);
        setWheelScrollLine(kLineScrollDefault, false);
    } else {
        setWheelScrollType(0, false);
        setWheelScrollLine(lines, false);
    }
    return true;
}

// --- Reads --------------------------------------------------------------------------------------

void MsParameterManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    readSupportGlassOver();
    readSystemMouseSettings();
    readDeviceInfo();
    emit emitGetMsParameterInfoList();
    loadProductSeries();
}

void MsParameterManager::readSupportGlassOver()
{
    if (!m_device)
        return;
    setSupGlassOver(
        dataMap(m_device->getSupportParameterInfo()).value(QStringLiteral("supGlassOver")).toBool());
}

void MsParameterManager::readDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    setWired(info.value(QStringLiteral("ConnectType")).toString() == QLatin1String("wired"));
    setDeviceName(info.value(QStringLiteral("DeviceName")).toString());
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    const QVariantMap support = m_device->getSupportParameterInfo();
    if (support.value(QStringLiteral("code")).toInt() == 1)
        setSilentHeightList(dataMap(support).value(QStringLiteral("silentHeightList")).toList());
}

void MsParameterManager::loadProductSeries()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcMouse) << "MsParameterManager: no device profile for" << m_deviceName;
        return;
    }
    setProductSeries(profile.value(QStringLiteral("productSeries")).toString());
}

void MsParameterManager::onMsParameterInfo(QVariantMap retMap)
{
    applyParameters(retMap);
    if (m_chipType != 6)
        getReturnRate();
}

bool MsParameterManager::getParameterListInfo()
{
    if (!m_device)
        return false;
    return applyParameters(m_device->getParameterListInfo());
}

bool MsParameterManager::applyParameters(const QVariantMap &retMap)
{
    if (codeText(retMap) != QLatin1String("1")) {
        prompt(tr("Failed to obtain parameter list information"));
        return false;
    }
    const QVariantMap data = dataMap(retMap);
    auto value = [&data](const char *key) { return data.value(QLatin1String(key)).toInt(); };
    setMotionSync(value("MotionSync"), false);
    setLinearCorrection(value("Linear"), false);
    setRippleCorrection(value("Ripple"), false);
    setGlassOver(value("GlassOver"), false);
    setSensorAngle(value("SensorAngle"), false);
    // An index outside the list has no height to show; the control keeps what it shows.
    const int height = value("SilentHeight");
    if (height >= 0 && height < m_silentHeightList.size())
        setSilentHeight(height, false);
    else
        qCInfo(lcMouse) << "MsParameterManager: lift-off index outside the height list:" << height;
    setBtnPressDelay(value("BtnPressDelay"), false);
    setBtnLiftDelay(value("BtnLiftDelay"), false);
    return true;
}

bool MsParameterManager::getReturnRate()
{
    if (!m_device)
        return false;
    const QVariantMap reply = m_device->getReturnRate();
    const QVariantMap data = dataMap(reply);
    setWireless8kSwitch(data.value(QStringLiteral("Wireless8KSwitch")).toInt(), false);
    if (codeText(reply) != QLatin1String("1")) {
        prompt(tr("Failed to get Return Rate"));
        return false;
    }
    setReturnRate(
        data.value(m_wired ? QStringLiteral("WiredReturnRate") : QStringLiteral("WirelessReturnRate"))
            .toInt(),
        false);
    return true;
}

void MsParameterManager::slot_CustomChange(QVariantMap customData)
{
    const auto rate = customData.constFind(QStringLiteral("ReturnRate"));
    if (rate != customData.constEnd() && rate->toInt() != m_returnRate)
        setReturnRate(rate->toInt(), false);
}

// --- Helpers ------------------------------------------------------------------------------------

void MsParameterManager::record(const QString &key, const QVariant &value) const
{
    if (ConfigManager *converter = currentConverter(m_converters))
        converter->saveConfigValue(key, {{key, value}});
}

void MsParameterManager::prompt(const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("error"), text, kPromptMs);
}
