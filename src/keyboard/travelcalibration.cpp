/*
 * Runs key calibration on the device and feeds live key reports to either the calibration display
 * or a demo. A calibration goes through startCalib, then incoming reports that mark keys as done,
 * then saveCalib or exitCalibOrDemoMode. m_calibrationKind decides whether reports are processed,
 * while m_isCalibration is the state the page sees. The device's physical travel and name, loaded
 * beforehand, set the scale for levels and the threshold for judging a key.
 */
#include "keyboard/travelcalibration.h"

#include "core/promptmanager.h"
#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "platform/tolvodevice/basedevice.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

using namespace TravelKeys;

// Texts keep the travel manager's translation context: the catalogues carry them there.

TravelCalibration::TravelCalibration(KBServiceManager *service, BaseDevice *device, PromptManager *prompt,
                                     QObject *parent)
    : TravelValues(parent), m_service(service), m_caps(service), m_device(device), m_prompt(prompt)
{
}

// A device can be released while its object still exists, so both are tested. Callers that use the
// result directly must know that a device is present.
BaseDevice *TravelCalibration::device() const
{
    return m_device && !m_device->isReleased() ? m_device.data() : nullptr;
}

void TravelCalibration::toast(const QString &state, const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(state, text, 3000);
}

// Scales a travel to 0..255, rounding to nearest: with a physical travel of 400, a value of 100
// gives 63.75 and so 64, and 400 gives 255. A value beyond the physical travel is not clamped.
int TravelCalibration::levelOf(int value) const
{
    return int(std::lround(value / m_physicalTravel * 255));
}

// Needs a live device. On a failed or unusable answer the previous travel is kept.
void TravelCalibration::loadPhysicalTravel()
{
    const QVariantMap reply = device()->getDeviceParameter();
    if (!isSuccess(reply)) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBTravelDistanceManager", "Failed to get device parameters"));
        return;
    }
    // A missing map or key reads as 0. The negated comparison below rejects that, negatives and
    // also NaN, for which every ordering test is false.
    const double travel =
        reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("PhysicalTravel")).toDouble();
    // Every level on the page divides by it.
    if (!(travel > 0)) {
        qCInfo(lcKeyboard).noquote()
            << QStringLiteral("KBTravelDistanceManager::loadPhysicalTravel() unusable physical travel %1 "
                              "ignored; %2 kept")
                   .arg(travel)
                   .arg(m_physicalTravel);
        return;
    }
    if (travel != m_physicalTravel) {
        m_physicalTravel = travel;
        emit physicalTravelChanged();
    }
}

// Needs a live device. Missing fields read as not wired and an empty name; the name later picks
// the threshold in handleCalibrationReport.
void TravelCalibration::loadDeviceInfo()
{
    const QVariantMap info = device()->getDeviceInfo();
    setWired(info.value(QStringLiteral("ConnectType")).toString() == QLatin1String("wired"));
    m_deviceName = info.value(QStringLiteral("DeviceName")).toString();
}

// The unique connection lets this be called repeatedly without each report being handled twice.
void TravelCalibration::connectReports()
{
    if (BaseDevice *d = device())
        connect(d, &BaseDevice::emitCalibrationData, this, &TravelCalibration::onEmitCalibrationData,
                Qt::UniqueConnection);
}

void TravelCalibration::disconnectReports()
{
    // Tests m_device rather than device(), so a released device whose object still exists is
    // disconnected too.
    if (m_device)
        disconnect(m_device, &BaseDevice::emitCalibrationData, this,
                   &TravelCalibration::onEmitCalibrationData);
}

// True means calibration is not running afterwards, including when it never was. On failure the
// state is kept, so the caller can stop there.
bool TravelCalibration::leaveCalibration()
{
    if (!m_isCalibration)
        return true;
    // Here 0 means success, the reverse of the start and save calls, where a false answer is the
    // failure.
    if (device()->exitCalibration() != 0) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBTravelDistanceManager", "Failed to exit calibration"));
        return false;
    }
    setIsCalibration(false);
    m_calibrationKind = 0;
    return true;
}

// The first live cap with this layout key decides; -1 means none was found, which stays distinct
// from a travel of 0.
int TravelCalibration::travelOfKey(int keyId) const
{
    for (int i = 0; i < m_caps.count(); ++i) {
        if (m_caps.isLive(i) && m_caps.value(i, "layoutKey").toInt() == keyId)
            return m_caps.value(i, "TTravel").toInt();
    }
    return -1;
}

void TravelCalibration::onEmitCalibrationData(QVariantList dataList)
{
    // The demo takes precedence over calibration and looks only at the first key of a report.
    if (m_demoActive && !dataList.isEmpty()) {
        const QVariantMap report = dataList.first().toMap();
        const int travel = travelOfKey(report.value(kKeyId).toInt());
        // A key this keyboard does not have moves nothing.
        if (travel < 0)
            return;
        setTtTravel(travel);
        // The reported value is limited to 0..kMaxSensitivityLevel before it reaches the page.
        setPressKeyLevel(
            qBound(0, report.value(QStringLiteral("NormalisedDelta")).toInt(), kMaxSensitivityLevel));
        return;
    }
    // Reports that arrive while no calibration of this kind is under way are ignored.
    if (m_calibrationKind != 2)
        return;
    for (const QVariant &entry : qAsConst(dataList))
        handleCalibrationReport(entry.toMap());
}

void TravelCalibration::exitCalibOrDemoMode(bool quitCalibMode, bool quitDemoMode)
{
    if (!device())
        return;
    // If the device refuses to leave calibration, the demo is not ended either, even when both
    // were asked for.
    if (quitCalibMode && !leaveCalibration())
        return;
    if (m_demoActive && quitDemoMode) {
        setPressKeyLevel(0);
        // m_demoActive is still true while directly connected listeners run.
        emit emitExitDemoMode();
        m_demoActive = false;
    }
}

// Two device steps are needed, start and then sampling; m_isCalibration turns true only when both
// have succeeded.
bool TravelCalibration::startCalib()
{
    BaseDevice *d = device();
    if (!d)
        return false;
    if (!d->startCalibration(0, 1, 0)) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBTravelDistanceManager", "Failed to start calibration"));
        return false;
    }
    // The kind and the connection are set before sampling begins, so the first reports are neither
    // missed nor ignored.
    m_calibrationKind = 2;
    connectReports();
    // Texts and keys of an earlier run are dropped, since saveCalib sends everything in
    // m_calibratedKeys.
    clearKeyTexts(m_caps);
    m_calibratedKeys.clear();
    if (!d->startCalibrationSampling()) {
        toast(QStringLiteral("error"),
              QCoreApplication::translate("KBTravelDistanceManager", "Failed to start calibration"));
        // Undoes the first step; its answer changes nothing here.
        d->exitCalibration();
        return false;
    }
    setIsCalibration(true);
    return true;
}

void TravelCalibration::handleCalibrationReport(const QVariantMap &report)
{
    const int keyId = report.value(kKeyId).toInt();
    const int status = report.value(QStringLiteral("MaxDeltaStatus")).toInt();
    const int delta = report.value(QStringLiteral("NormalisedDelta")).toInt();
    const bool lowThreshold = m_deviceName == QLatin1String("U32") || m_deviceName == QLatin1String("Z40");
    static const QStringList wasd{QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("S"),
                                  QStringLiteral("D")};
    // There is no early exit, so every live cap that shares the layout key is updated.
    for (int i = 0; i < m_caps.count(); ++i) {
        if (!m_caps.isLive(i) || m_caps.value(i, "layoutKey").toInt() != keyId)
            continue;
        // Until the status is 2 the cap just shows the current delta. After that only a full delta
        // of 255 is judged; lower ones leave the cap as it is.
        if (status != 2) {
            m_caps.setValue(i, "traveltext", QString::number(delta));
            continue;
        }
        if (delta != 255)
            continue;
        const int sample = report.value(QStringLiteral("SampleMaxDelta")).toInt();
        // On the two named devices, W, A, S and D need a sample above 2500: 2600 sets
        // "calibration1", while 2400 leaves the state as it was. For other keys and devices 6001
        // gives "calibration1" and 6000 gives "calibration2". In each case the key is then
        // recorded as calibrated.
        if (lowThreshold && wasd.contains(m_caps.value(i, "name").toString())) {
            if (sample > 2500)
                m_caps.setValue(i, "state", QStringLiteral("calibration1"));
        } else {
            m_caps.setValue(i, "state",
                            sample > 6000 ? QStringLiteral("calibration1") : QStringLiteral("calibration2"));
        }
        m_caps.setValue(i, "traveltext", QString::number(255));
        m_calibratedKeys.insert(keyId);
    }
}

bool TravelCalibration::saveCalib()
{
    BaseDevice *d = device();
    if (!d)
        return false;
    // Reports are cut off first, so the keys being saved no longer change.
    disconnectReports();
    if (m_calibrationKind == 2) {
        // On a refused save the kind and the collected keys are kept, so another call sends the
        // same keys.
        if (!d->saveCalibration(m_calibratedKeys)) {
            toast(QStringLiteral("error"),
                  QCoreApplication::translate("KBTravelDistanceManager", "Failed to save calibration"));
            return false;
        }
        setIsCalibration(false);
        m_calibrationKind = 0;
        // Clears the "calibration1" and "calibration2" marks that the reports left on the caps.
        m_caps.setAll("state", QStringLiteral("default"));
        return true;
    }
    // With no calibration of kind 2 there is nothing to send; only the page's flag is lowered.
    setIsCalibration(false);
    return true;
}

void TravelCalibration::setPhysicalTravel(int value)
{
    // Levels divide by it: a travel of nothing would turn every label into "nan".
    if (value <= 0 || value == int(m_physicalTravel))
        return;
    m_physicalTravel = value;
    emit physicalTravelChanged();
}

// Each use expands to a complete setter definition, so no semicolon follows it. The equality test
// keeps the signal for real changes, which also stops two-way bindings from looping.
#define TRAVEL_PLAIN_SETTER(setter, type, member, signal)                                                    \
    void TravelCalibration::setter(type value)                                                               \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal();                                                                                       \
    }

TRAVEL_PLAIN_SETTER(setPressKeyLevel, int, m_pressKeyLevel, pressKeyLevelChanged)
TRAVEL_PLAIN_SETTER(setTtTravel, int, m_ttTravel, ttTravelChanged)
TRAVEL_PLAIN_SETTER(setIsCalibration, bool, m_isCalibration, isCalibrationChanged)
TRAVEL_PLAIN_SETTER(setWired, bool, m_wired, wiredChanged)
TRAVEL_PLAIN_SETTER(setAdapCalibration, bool, m_adapCalibration, adapCalibrationChanged)

#undef TRAVEL_PLAIN_SETTER
