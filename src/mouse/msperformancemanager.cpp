/*
 * Keeps the open mouse's report rate, sensor mode, RF strength, key scan rate and package type in
 * step with the device, and has the battery estimate refreshed as they change. The report rate is
 * an index into m_modeList, whose entry is the sensor mode for that rate, so the list has to be
 * filled before a rate is set. loadInfo() reads the identity and signals for the values;
 * onMsPerformanceInfo() applies the reply in that order. As a rule, setters with a flag write to
 * the device only when it is true, and a refused write leaves the held value alone.
 */
#include "mouse/msperformancemanager.h"

#include "config/configmanager.h"
#include "core/buildconstants.h"
#include "core/devicecapabilities.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "core/version.h"
#include "device/configconverters.h"
#include "mouse/mouselog.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
constexpr int kPromptMs = 3000;

QString codeText(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("code")).toString();
}

QVector<int> intList(const QVariantList &list)
{
    // Each item keeps its position, with 0 for one that is not a number. Dropping such items would
    // shift the later modes to the wrong report rates.
    QVector<int> values;
    values.reserve(list.size());
    for (const QVariant &item : list)
        values.append(item.toInt());
    return values;
}
} // namespace

MSPerformanceManager::MSPerformanceManager(BaseDevice *device, PromptManager *prompt,
                                           ConfigConverters *converters, QObject *parent)
    : QObject(parent), m_device(device), m_prompt(prompt), m_converters(converters),
      m_identity(new MouseIdentity(this)), m_battery(new BatteryEstimate(this))
{
    // hideRFStrength has no member of its own; it is worked out from the identity's capabilities,
    // so its change signal has to follow the chip type.
    connect(m_identity, &MouseIdentity::chipTypeChanged, this, &MSPerformanceManager::hideRFStrengthChanged);
    // Here -1 stands for no rate yet. It is below the range of the mode list, so setReturnRate()
    // stores and announces it but returns before it sets a mode.
    setReturnRate(-1, false);
    setRfStrengthSwitch(0, false);
    if (m_device)
        m_customChange =
            connect(m_device, &BaseDevice::emitCustomChange, this, &MSPerformanceManager::slot_CustomChange);
}

MSPerformanceManager::~MSPerformanceManager()
{
    // Stops device reports from reaching the slot while the object is being destroyed; an unset
    // connection is simply ignored.
    disconnect(m_customChange);
}

// --- Plain properties ---------------------------------------------------------------------------

#define MS_PERF_SETTER(Setter, member, Type, signal)                                                         \
    void MSPerformanceManager::Setter(Type value)                                                            \
    {                                                                                                        \
        if (setIfChanged(member, value))                                                                     \
            emit signal();                                                                                   \
    }

// Each of these lines defines a setter that stores the value and emits its signal only on a
// change; none of them touches the device or the profile.
MS_PERF_SETTER(setModeID, m_modeID, int, modeIDChanged)
MS_PERF_SETTER(setModeList, m_modeList, const QVector<int> &, modeListChanged)
MS_PERF_SETTER(setSensorModeList, m_sensorModeList, const QStringList &, sensorModeListChanged)
MS_PERF_SETTER(setVisiblePackageType, m_visiblePackageType, bool, visiblePackageTypeChanged)

#undef MS_PERF_SETTER

// --- Rules --------------------------------------------------------------------------------------

bool MSPerformanceManager::hideRFStrength() const
{
    return m_identity->capabilities().has(DeviceCapabilities::NoRfStrength);
}

bool MSPerformanceManager::isNewerVersion(const QString &a, const QString &b)
{
    return Version::isNewer(a, b);
}

// Decides whether the page offers the package type choice. The tests run in order and the first
// that applies settles it: the named edition looks at its own capability only, and ProtocolSwitch
// then allows the choice whatever the connection and firmware.
bool MSPerformanceManager::protocolOffered(const QString &edition, int chipKind, const QString &connectType,
                                           const QString &versionSec, const QString &deviceName)
{
    const DeviceCapabilities can = DeviceCapabilities::of(deviceName, chipKind);
    if (edition == QLatin1String("Zizivivaz"))
        return can.has(DeviceCapabilities::EditionProtocolSwitch);
    if (can.has(DeviceCapabilities::ProtocolSwitch))
        return true;
    // ProtocolSwitchAnyVersion has no effect without ProtocolSwitchFromV074, because this return
    // comes before it is looked at.
    if (!can.has(DeviceCapabilities::ProtocolSwitchFromV074))
        return false;
    QString version = versionSec;
    // The version arrives with a letter in front: "V0.75" becomes "0.75", which can then be
    // compared with "0.74". That comparison counts only for a wireless connection;
    // ProtocolSwitchAnyVersion waives both conditions.
    version.remove(QLatin1Char('V'));
    return (connectType == QLatin1String("wireless") && isNewerVersion(version, QStringLiteral("0.74"))) ||
           can.has(DeviceCapabilities::ProtocolSwitchAnyVersion);
}

// --- Reads --------------------------------------------------------------------------------------

void MSPerformanceManager::loadInfo(int pageIndex)
{
    Q_UNUSED(pageIndex)
    if (m_device)
        m_identity->readDevice(*m_device);
    // Comes after the identity is read, because the handler of the reply uses its chip type and
    // device name to decide on the package type choice.
    emit emitGetMsPerformanceInfoList();
}

void MSPerformanceManager::onMsPerformanceInfo(QVariantMap retMap)
{
    m_identity->setWired(retMap.value(QStringLiteral("ConnectType")).toString() == QLatin1String("wired"));
    // Has to come before setReturnRate() below, which looks the rate up in this list; with the old
    // list it would find the wrong mode or none.
    setModeList(intList(retMap.value(QStringLiteral("rateVariantList")).toList()));
    const int rate = retMap.value(QStringLiteral("returnRate")).toInt();
    // A rate of -1 marks a failed read and leaves the remaining values as they were; connection
    // and mode list are already taken by then. A reply with no rate at all reads as 0 and is
    // accepted.
    if (rate == -1) {
        prompt(tr("Failed to get polling rate"));
        return;
    }
    setReturnRate(rate, false);
    setRfStrengthSwitch(retMap.value(QStringLiteral("rfStrength")).toInt(), false);
    // A rate that differs from the one held is written back to the device, once. The first one
    // read is the device's own and is only taken.
    const auto scan = retMap.constFind(QStringLiteral("keyScanRate"));
    // With -1 held, a first reply of 2 is just stored. If a later reply says 1, that 1 is written
    // to the device and then held, so the next reply of 1 changes nothing.
    if (scan != retMap.constEnd()) {
        if (m_keyScanRate == -1)
            takeKeyScanRate(scan->toInt());
        else
            setKeyScanRate(scan->toInt());
    }
    setSendPackageType(retMap.value(QStringLiteral("SendPackageType"), 0).toInt(), false);
    // AppEdition has to be a macro that expands to a string literal, as QStringLiteral accepts
    // nothing else.
    setVisiblePackageType(
        protocolOffered(QStringLiteral(AppEdition), m_identity->chipType(), m_identity->connectType(),
                        retMap.value(QStringLiteral("VersionSec")).toString(), m_identity->deviceName()));
}

bool MSPerformanceManager::getReturnRate()
{
    if (!m_device)
        return false;
    const QVariantMap reply = m_device->getReturnRate();
    if (codeText(reply) != QLatin1String("1")) {
        prompt(tr("Failed to get Return Rate"));
        return false;
    }
    setReturnRate(reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("ReturnRate")).toInt(),
                  false);
    return true;
}

bool MSPerformanceManager::getSensorMode()
{
    if (!m_device)
        return false;
    const QVariantMap reply = m_device->getSensorModeInfo();
    if (codeText(reply) != QLatin1String("1")) {
        // The source text, which says that fetching the report rate and mode list failed, is also
        // the key to its translations; editing it here detaches them.
        prompt(tr("获取回报率与模式列表失败"));
        return false;
    }
    const QVector<int> modes = intList(reply.value(QStringLiteral("DataList")).toList());
    // An empty reply keeps the old list, since an empty one would leave every report rate without
    // a mode.
    if (!modes.isEmpty())
        setModeList(modes);
    return true;
}

bool MSPerformanceManager::getRFStrengthenSwitch()
{
    if (!m_device)
        return false;
    const QVariantMap reply = m_device->getRFStrengthenSwitch();
    // A failure here shows no message, unlike the other reads; the caller learns of it only from
    // the return value.
    if (codeText(reply) != QLatin1String("1"))
        return false;
    setRfStrengthSwitch(
        reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("RFSwitchState")).toInt(), false);
    return true;
}

void MSPerformanceManager::slot_CustomChange(QVariantMap customData)
{
    const auto rate = customData.constFind(QStringLiteral("ReturnRate"));
    // Skipping the rate already held matters because setReturnRate() does not compare: it would
    // emit, query the mode names and refresh the battery estimate again.
    if (rate != customData.constEnd() && rate->toInt() != m_returnRate)
        setReturnRate(rate->toInt(), false);
}

// --- Writes -------------------------------------------------------------------------------------

void MSPerformanceManager::setReturnRate(int value, bool flag)
{
    if (flag) {
        if (!m_device || !m_device->setReturnRate(0, value)) {
            prompt(tr("Failed to set wired rate of return"));
            return;
        }
        record(QStringLiteral("returnRate"), {{QStringLiteral("returnRate"), value}});
    }
    // Stored and announced even when unchanged, because the mode list may have been replaced since
    // and the names and mode below have to be worked out again.
    m_returnRate = value;
    emit returnRateChanged();
    QStringList names;
    if (m_device) {
        for (const QVariant &name :
             m_device->getSensorModeNames(value).value(QStringLiteral("DataList")).toList())
            names.append(name.toString());
    }
    // Without a device the list is empty, which clears the names of the previous rate.
    setSensorModeList(names);
    // With the mode list {1, 1, 2}, rate 2 gives mode 2, while rate 3 or -1 stops here: the rate
    // is held, but the mode ID and battery estimate stay as they were.
    if (value < 0 || value >= m_modeList.size()) {
        qCWarning(lcMouse) << "setReturnRate: value out of range:" << value;
        return;
    }
    const int mode = m_modeList.at(value);
    // Takes the new mode from the local variable because m_modeID still holds the old one until
    // setModeID() runs below.
    if (!hideRFStrength())
        m_battery->refresh(m_device, value, mode, m_rfStrengthSwitch, m_keyScanRate, m_sendPackageType, true);
    setModeID(mode);
}

// Assigns sensor mode modeID to the report rate with index id. Both go to the device in one call,
// and nothing is changed here if it refuses.
bool MSPerformanceManager::setSensorMode(int id, int modeID)
{
    if (!m_device || !m_device->setSensorMode(id, modeID)) {
        prompt(tr("模式和回报率设置失败"));
        return false;
    }
    record(QStringLiteral("sensorMode"), {{QStringLiteral("id"), id}, {QStringLiteral("modeID"), modeID}});
    m_battery->refresh(m_device, id, modeID, m_rfStrengthSwitch, m_keyScanRate, m_sendPackageType, false);
    // Keeps the local list in line with the device, so that a later setReturnRate(id) finds the
    // new mode. An id outside the list is skipped, as it has no entry to change.
    if (id >= 0 && id < m_modeList.size())
        m_modeList[id] = modeID;
    return true;
}

void MSPerformanceManager::setRfStrengthSwitch(int value, bool flag)
{
    if (flag) {
        if (!m_device || !m_device->setRFStrengthenSwitch(value)) {
            prompt(tr("Failed to set RFStrengthSwitch"));
            return;
        }
        record(QStringLiteral("rfStrength"), {{QStringLiteral("rfStrength"), value}});
    }
    // Runs even when the value is unchanged, and before the member is updated, which is why value
    // is passed instead of m_rfStrengthSwitch.
    m_battery->refresh(m_device, m_returnRate, m_modeID, value, m_keyScanRate, m_sendPackageType, true);
    if (setIfChanged(m_rfStrengthSwitch, value))
        emit rfStrengthSwitchChanged();
}

// A refused rate keeps the one the device still runs, so that choosing it again reaches the device.
void MSPerformanceManager::setKeyScanRate(int value)
{
    // Also what ends the write-back from onMsPerformanceInfo(): once a rate is held, a reply with
    // the same rate stops here.
    if (value == m_keyScanRate)
        return;
    if (!m_device || !m_device->setKeyScanRate(value)) {
        prompt(tr("Failed to set key scan rate"));
        return;
    }
    takeKeyScanRate(value);
}

// Stores a rate the device is known to run, either just read from it or just accepted by it. It
// neither writes nor compares, so a caller with a new rate for the device has to go through
// setKeyScanRate().
void MSPerformanceManager::takeKeyScanRate(int value)
{
    m_keyScanRate = value;
    m_battery->refresh(m_device, m_returnRate, m_modeID, m_rfStrengthSwitch, value, m_sendPackageType, true);
    emit keyScanRateChanged();
}

// As the key scan rate: a refused type is not taken as held.
void MSPerformanceManager::setSendPackageType(int newSendPackageType, bool flag)
{
    // A type already held is dropped even with flag true, so repeating a choice causes no device
    // write.
    if (newSendPackageType == m_sendPackageType)
        return;
    if (flag && (!m_device || !m_device->setSendPackageType(newSendPackageType))) {
        prompt(tr("Setup failed"));
        return;
    }
    m_sendPackageType = newSendPackageType;
    emit sendPackageTypeChanged();
    // The members this passes are the values currently held, so the estimate covers the whole set
    // and not just the new package type.
    m_battery->refresh(m_device, m_returnRate, m_modeID, m_rfStrengthSwitch, m_keyScanRate,
                       newSendPackageType, false);
}

void MSPerformanceManager::record(const QString &key, const QVariantMap &value) const
{
    // Without a current converter the change stays on the device and is not recorded. The caller
    // builds the map itself, since a sensor mode is stored as two values, id and modeID.
    if (ConfigManager *converter = currentConverter(m_converters))
        converter->saveConfigValue(key, value);
}

void MSPerformanceManager::prompt(const QString &text) const
{
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("error"), text, kPromptMs);
}
