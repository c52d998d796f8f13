/*
 * Holds the open mouse's sensor and button parameters as properties and moves them between QML,
 * the device and the stored profile. A user's change goes to the device first and is stored and
 * announced only if accepted; a value read from the device takes the same setters with flag false
 * and skips the write. loadInfo() reads identity and lift-off heights and then signals for the
 * parameters, whose reply onMsParameterInfo() applies. The height list has to be in place before
 * that reply, because the lift-off height arrives as an index into it.
 */
#include "mouse/msparametermanager.h"

#include "config/configmanager.h"
#include "core/devicecapabilities.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "device/configconverters.h"
#include "mouse/mouselog.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
constexpr int kPromptMs = 3000;

QString codeText(const QVariantMap &reply)
{
    // Compared as text so that a numeric 1 and the string "1" both count as success; a reply with
    // no code gives an empty string and counts as failed.
    return reply.value(QStringLiteral("code")).toString();
}

QVariantMap dataMap(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("DataMap")).toMap();
}
} // namespace

MsParameterManager::MsParameterManager(BaseDevice *device, PromptManager *prompt,
                                       ConfigConverters *converters, std::shared_ptr<PointerSettings> pointer,
                                       QObject *parent)
    : QObject(parent), m_device(device), m_prompt(prompt), m_converters(converters),
      m_identity(new MouseIdentity(this)), m_liftOff(new LiftOffHeights(this)),
      m_pointer(new SystemPointer(std::move(pointer), this))
{
    // These seven values match the initial ones in Sensor, and flag false keeps construction from
    // writing to the device or the profile.
    setMotionSync(0, false);
    setLinearCorrection(0, false);
    setRippleCorrection(0, false);
    setGlassOver(0, false);
    setSensorAngle(0, false);
    setBtnPressDelay(2, false);
    setBtnLiftDelay(8, false);
    connect(m_pointer, &SystemPointer::refused, this, &MsParameterManager::prompt);
    if (m_device)
        m_customChange =
            connect(m_device, &BaseDevice::emitCustomChange, this, &MsParameterManager::slot_CustomChange);
}

MsParameterManager::~MsParameterManager()
{
    // Ends the device's reports before the members they touch are destroyed. Without a device the
    // connection is empty and this does nothing.
    disconnect(m_customChange);
}

// --- Parameter setters --------------------------------------------------------------------------

void MsParameterManager::setParameter(int value, bool flag, DeviceWrite write, const char *key,
                                      const char *failure, int &member, void (MsParameterManager::*changed)())
{
    // A missing device counts as a refused write. Either way the method returns before the store,
    // so the property keeps its old value and no change signal is sent. The text was only marked
    // with QT_TR_NOOP by the caller; tr() looks it up here, in the current language.
    if (flag) {
        if (!m_device || !(m_device.data()->*write)(value)) {
            prompt(tr(failure));
            return;
        }
        // Recorded only after the device accepted the value, and also when the value equals the
        // one held, since the comparison comes later.
        record(QString::fromLatin1(key), value);
    }
    if (setIfChanged(member, value))
        emit(this->*changed)();
}

// For example, setMotionSync(1) from QML writes 1 to the device, records it under "motionSync"
// and, if 0 was held, emits motionSyncChanged. setMotionSync(1, false) does only the last step.
void MsParameterManager::setMotionSync(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setMotionSync, "motionSync",
                 QT_TR_NOOP("Failed to set Motion Sync"), m_sensor.motionSync,
                 &MsParameterManager::motionSyncChanged);
}

void MsParameterManager::setLinearCorrection(int value, bool flag)
{
    // The key "linear" is the name used in the stored profile; it differs from both the property
    // name and the "Linear" of the device's reply.
    setParameter(value, flag, &BaseDevice::setLinearCorrection, "linear",
                 QT_TR_NOOP("Failed to set Linear Correction"), m_sensor.linearCorrection,
                 &MsParameterManager::linearCorrectionChanged);
}

void MsParameterManager::setRippleCorrection(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setRippleCorrection, "ripple",
                 QT_TR_NOOP("Failed to set Ripple Correction"), m_sensor.rippleCorrection,
                 &MsParameterManager::rippleCorrectionChanged);
}

void MsParameterManager::setGlassOver(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setGlassOver, "glassOver", QT_TR_NOOP("Failed to set Glass Over"),
                 m_sensor.glassOver, &MsParameterManager::glassOverChanged);
}

void MsParameterManager::setSensorAngle(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setSensorAngle, "sensorAngle",
                 QT_TR_NOOP("Failed to set Sensor Angle"), m_sensor.sensorAngle,
                 &MsParameterManager::sensorAngleChanged);
}

void MsParameterManager::setBtnPressDelay(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setBtnPressDelay, "btnPressDelay",
                 QT_TR_NOOP("Failed to set BtnPress Delay"), m_sensor.buttonPressDelay,
                 &MsParameterManager::buttonPressDelayChanged);
}

void MsParameterManager::setBtnLiftDelay(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setBtnLiftDelay, "btnLiftDelay",
                 QT_TR_NOOP("Failed to set BtnLift Delay"), m_sensor.btnLiftDelay,
                 &MsParameterManager::btnLiftDelayChanged);
}

// Kept as an int like the other parameters, though the property is a bool: any value but 0 reads
// as true. An assignment from QML comes through setWireless8kSwitchBool() as 0 or 1.
void MsParameterManager::setWireless8kSwitch(int value, bool flag)
{
    setParameter(value, flag, &BaseDevice::setWireless8KSwitch, "wireless8KSwitch",
                 QT_TR_NOOP("Failed to set Wireless8KSwitch"), m_wireless8kSwitch,
                 &MsParameterManager::wireless8kSwitchChanged);
}

// Takes an index into the height list, not a height, and does not touch the profile;
// wirteSlientHeight() takes the height itself and records it.
void MsParameterManager::setSilentHeight(int value, bool flag)
{
    if (flag && (!m_device || !m_device->setSilentHeight(value))) {
        prompt(tr("Failed to set Silent Height"));
        return;
    }
    m_liftOff->setSilentHeight(value);
}

void MsParameterManager::wirteSlientHeight(double value)
{
    // A height that is not in the list gives a negative index and ends in the same message as a
    // refused write, without reaching the device.
    const int index = m_liftOff->indexOf(value);
    if (index < 0 || !m_device || !m_device->setSilentHeight(index)) {
        prompt(tr("Failed to set Silent Height"));
        return;
    }
    // The device already has the index, so flag false only updates the shown height. The profile
    // below gets the height and not the index, so the entry does not depend on the order of the
    // list.
    setSilentHeight(index, false);
    record(QStringLiteral("silentHeight"), value);
}

void MsParameterManager::setReturnRate(int value, bool flag)
{
    if (flag) {
        // The first argument selects the connection the rate is for: 0 wired, 1 wireless. It comes
        // from the identity, which therefore has to be up to date before a rate is written.
        if (!m_device || !m_device->setReturnRate(m_identity->wired() ? 0 : 1, value)) {
            prompt(m_identity->wired() ? tr("Failed to set wired rate of return")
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
    // Unlike the parameter setters, this one does not write a value that is already held.
    if (on == m_dcSwitchState)
        return;
    m_dcSwitchState = on;
    if (m_device)
        m_device->setLowBatteryWarn(on);
    emit dcSwitchStateChanged();
}

// --- Reads --------------------------------------------------------------------------------------

void MsParameterManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    if (m_device)
        m_identity->readSupport(*m_device);
    m_pointer->read();
    if (m_device) {
        m_identity->readDevice(*m_device);
        const QVariantMap support = m_device->getSupportParameterInfo();
        // When the support query fails, the height list already held stays in use.
        if (support.value(QStringLiteral("code")).toInt() == 1)
            m_liftOff->setSilentHeightList(
                dataMap(support).value(QStringLiteral("silentHeightList")).toList());
    }
    // Sent only after the heights are set: a directly connected receiver may deliver the
    // parameters before this emit returns, and applyParameters() checks the lift-off index against
    // the list.
    emit emitGetMsParameterInfoList();
    m_identity->readProductSeries();
}

void MsParameterManager::onMsParameterInfo(QVariantMap retMap)
{
    applyParameters(retMap);
    // Mice without this capability need a query of their own for the report rate. It runs even
    // when the parameter reply was a failure.
    if (!m_identity->capabilities().has(DeviceCapabilities::ReturnRateInParameters))
        getReturnRate();
}

bool MsParameterManager::getParameterListInfo()
{
    // With no device this returns false without a message; a failed reply does show one, from
    // applyParameters().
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
    // A key absent from the reply reads as 0, and that 0 replaces the value held, including the
    // delays' defaults of 2 and 8.
    auto value = [&data](const char *key) { return data.value(QLatin1String(key)).toInt(); };
    // Flag is false throughout, since these values come from the device; true would send each one
    // back and record it in the profile.
    setMotionSync(value("MotionSync"), false);
    setLinearCorrection(value("Linear"), false);
    setRippleCorrection(value("Ripple"), false);
    setGlassOver(value("GlassOver"), false);
    setSensorAngle(value("SensorAngle"), false);
    // An index outside the list has no height to show; the control keeps what it shows.
    const int height = value("SilentHeight");
    // With three heights the indexes 0 to 2 are taken and 3 is only logged. An empty list takes
    // none, not even 0.
    if (height >= 0 && height < m_liftOff->silentHeightList().size())
        setSilentHeight(height, false);
    else
        qCInfo(lcMouse) << "MsParameterManager: lift-off index outside the height list:" << height;
    m_liftOff->setReported(true);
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
    // The reply has a separate rate for each connection; the one for the connection in use becomes
    // returnRate.
    setReturnRate(data.value(m_identity->wired() ? QStringLiteral("WiredReturnRate")
                                                 : QStringLiteral("WirelessReturnRate"))
                      .toInt(),
                  false);
    return true;
}

void MsParameterManager::slot_CustomChange(QVariantMap customData)
{
    // Only the report rate is taken from the device's notice. With flag false it is neither sent
    // back nor recorded, so a change made on the mouse cannot loop.
    const auto rate = customData.constFind(QStringLiteral("ReturnRate"));
    if (rate != customData.constEnd() && rate->toInt() != m_returnRate)
        setReturnRate(rate->toInt(), false);
}

// --- Helpers ------------------------------------------------------------------------------------

void MsParameterManager::record(const QString &key, const QVariant &value) const
{
    // With no current converter the value is silently left unrecorded, though the device has it.
    // The value is wrapped in a map under its own key: "motionSync" with 1 is saved as
    // {"motionSync": 1}.
    if (ConfigManager *converter = currentConverter(m_converters))
        converter->saveConfigValue(key, {{key, value}});
}

void MsParameterManager::prompt(const QString &text) const
{
    // The QPointer turns null once the prompt manager is destroyed, and messages are then dropped.
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("error"), text, kPromptMs);
}
