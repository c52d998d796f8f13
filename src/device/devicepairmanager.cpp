/*
 * Moves m_pairState through a pairing, driven by the handler's device list reports. init connects
 * those reports and fills the model, devicePairing records the target and enters state 1, and
 * later reports go to one of two flows picked by m_chipType. The general flow runs through 1, 2
 * and 3; the multi-device flow waits in 2 for a slot choice and ends in 4. Both finish in
 * startPairing, which pauses scanning and hands the receiver to m_run. Its finished signal returns
 * the state to 0, and a timer then resumes scanning.
 */
#include "device/devicepairmanager.h"

#include "core/clock.h"
#include "core/devicecapabilities.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicelog.h"
#include "device/devicemodel.h"
#include "device/pairingrun.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>

namespace
{

const QString kWired = QStringLiteral("wired");
const QString kWireless = QStringLiteral("wireless");

using Cap = DeviceCapabilities;

// Models offered for pairing whatever their connection, and that need no single-receiver wait.
bool isAlwaysOffered(const QString &name)
{
    return Cap::ofModel(name).has(Cap::PairsAnyConnection);
}

// Receivers that hold several devices, each in a slot the user picks.
bool isMultiDeviceChip(int chip)
{
    return Cap::ofChip(chip).has(Cap::MultiDevicePairing);
}

bool isStationChip(int chip)
{
    return Cap::ofChip(chip).has(Cap::StationReceiver);
}

bool isStation(int type)
{
    return type == 5 || type == 6;
}

PairingRun::Receiver receiverOf(const DeviceDataInfo &record, int chip, int oldType)
{
    PairingRun::Receiver r;
    r.name = record.deviceName;
    r.connectType = record.connectType;
    // The pid is read as decimal text; text that is not a decimal number becomes 0.
    r.pid = record.pid.toInt(nullptr, 10);
    r.chip = chip;
    r.deviceType = record.deviceType;
    r.oldType = oldType;
    return r;
}

bool isPairable(int type)
{
    return type == 0 || type == 1 || type == 3;
}

// The result stays on screen a moment before scanning resumes.
constexpr int kAfterResultMs = 500;

} // namespace

DevicePairManager::DevicePairManager(DeviceHandler *handler, QObject *parent)
    : QObject(parent), m_handler(handler), m_deviceModel(new DeviceModel), m_run(new PairingRun(this)),
      m_afterResult(new Timer(Clock::system(), this))
{
    m_afterResult->setSingleShot(true);
    m_afterResult->setInterval(kAfterResultMs);
    connect(m_afterResult, &Timer::timeout, this, &DevicePairManager::resumeAfterResult);
    // QML reads the model through the property.
    qRegisterMetaType<DeviceModel *>("DeviceModel*");
    connect(m_run, &PairingRun::finished, this, &DevicePairManager::slotPairingStateChanged);
}

DevicePairManager::~DevicePairManager()
{
    // The run is a child object and outlives this body, so it is stopped first. The model has no
    // parent and must be deleted here.
    m_run->stop();
    delete m_deviceModel.data();
}

DevicePairing *DevicePairManager::worker() const
{
    return m_run->worker();
}

DeviceModel *DevicePairManager::deviceModel() const
{
    return m_deviceModel.data();
}

void DevicePairManager::setPairState(int state)
{
    // Always signalled: the pages re-evaluate their step on every write.
    m_pairState = state;
    emit pairStateChanged();
}

void DevicePairManager::setDeviceType(int type)
{
    if (m_deviceType == type)
        return;
    m_deviceType = type;
    emit deviceTypeChanged();
}

void DevicePairManager::setChipType(int chip)
{
    if (m_chipType == chip)
        return;
    m_chipType = chip;
    // Capabilities are worked out from both name and chip, so either setter has to signal them.
    emit capabilitiesChanged();
    emit chipTypeChanged();
}

void DevicePairManager::setDeviceName(const QString &name)
{
    if (m_deviceName == name)
        return;
    m_deviceName = name;
    emit capabilitiesChanged();
    emit deviceNameChanged();
}

QStringList DevicePairManager::capabilities() const
{
    return DeviceCapabilities::of(m_deviceName, m_chipType).names();
}

void DevicePairManager::setDeviceIdList(const QVariantList &list)
{
    if (m_deviceIdList == list)
        return;
    m_deviceIdList = list;
    emit deviceIdListChanged();
}

void DevicePairManager::setDeviceId(int id)
{
    if (m_deviceId == id)
        return;
    m_deviceId = id;
    emit deviceIdChanged();
}

void DevicePairManager::setFirstPair(bool first)
{
    if (m_firstPair == first)
        return;
    m_firstPair = first;
    emit firstPairChanged();
}

void DevicePairManager::setIsFilterDevices(bool on)
{
    if (m_handler)
        m_handler->setIsFilterDevices(on);
}

void DevicePairManager::setCurrentPath(QString path)
{
    m_currentPath = path;
}

QList<DevicePairManager::Listed> DevicePairManager::listedDevices() const
{
    QList<Listed> out;
    if (!m_handler)
        return out;
    for (const QPointer<DeviceInfo> &info : m_handler->getDeviceInfoList()) {
        // The handler's entries are QPointers and may have gone null; such devices are left out.
        if (!info)
            continue;
        Listed d;
        d.info = info;
        d.record = info->getDeviceDataInfo();
        // Without a device object the identity map stays empty, which gives chip 0 and old type
        // -1.
        if (BaseDevice *device = info->getDevice())
            d.identity = device->getDeviceInfo();
        d.chip = d.identity.value(QStringLiteral("ChipType")).toInt();
        const QString oldType = QStringLiteral("OldDeviceType");
        // -1 means that no old type was reported, which keeps it apart from a reported type 0.
        // init relies on this.
        d.oldType = d.identity.contains(oldType) ? d.identity.value(oldType).toInt() : -1;
        out.append(d);
    }
    return out;
}

void DevicePairManager::init()
{
    if (m_handler) {
        // Disconnecting first keeps a single connection however often init is called; otherwise
        // one report would run the flow several times.
        disconnect(m_handler, &DeviceHandler::emitDeviceListChanged, this,
                   &DevicePairManager::slotDeviceListChanged);
        connect(m_handler, &DeviceHandler::emitDeviceListChanged, this,
                &DevicePairManager::slotDeviceListChanged);
    }
    if (!m_deviceModel)
        return;
    m_deviceModel->clear();
    for (const Listed &d : listedDevices()) {
        // Offers cable-connected devices of type 0, 1 or 3 that report no old type.
        if (d.record.connectType == kWired && isPairable(d.record.deviceType) && d.oldType == -1)
            m_deviceModel->appendDevice(d.record);
        // Independently of the rule above, so such a model may be offered twice.
        if (isAlwaysOffered(d.record.deviceName))
            m_deviceModel->appendDevice(d.record);
    }
}

void DevicePairManager::devicePairing(QVariantMap map)
{
    setPairState(1);
    m_targetName = map.value(QStringLiteral("deviceName")).toString();
    setDeviceName(m_targetName);
    setDeviceType(map.value(QStringLiteral("deviceType")).toInt());

    for (const Listed &d : listedDevices()) {
        QVariantList slotList;
        if (BaseDevice *device = d.info ? d.info->getDevice() : nullptr)
            slotList = device->getPairInfo();
        // Overwritten for each device passed, so when the loop stops at the target the list holds
        // the target's slots.
        setDeviceIdList(slotList);
        if (d.identity.value(QStringLiteral("DeviceName")).toString() == m_targetName) {
            // Kept apart from m_chipType, which QML can write: m_targetChip decides which
            // receivers match, m_chipType which flow runs.
            m_targetChip = d.chip;
            setChipType(d.chip);
            break;
        }
    }

    if (m_handler) {
        // A fresh list report follows, and with the filter off the cable-connected target and its
        // receiver are listed side by side.
        m_handler->removeWirelessDevice();
        m_handler->setIsFilterDevices(false);
    }
}

bool DevicePairManager::isMatchingReceiver(const Listed &d, bool generalFlow) const
{
    const QString &connect = d.record.connectType;
    if (connect == kWireless && d.chip == m_targetChip)
        return true;
    // The multi-device flow accepts nothing but a wireless entry with the target's own chip.
    if (!generalFlow)
        return false;
    if (connect == kWireless && isStationChip(m_targetChip) && d.oldType == 5)
        return true;
    // A mouse can pair with a station from the start; any target once one receiver was seen.
    return connect == kWired && d.record.deviceType == 5 && isStationChip(m_targetChip) &&
           (m_pairState != 1 || m_deviceType == 1);
}

int DevicePairManager::countReceivers(const QList<Listed> &devices, bool generalFlow) const
{
    int n = 0;
    for (const Listed &d : devices) {
        if (isMatchingReceiver(d, generalFlow))
            ++n;
    }
    return n;
}

void DevicePairManager::slotDeviceListChanged()
{
    emit deviceModelChanged();
    const QList<Listed> devices = listedDevices();
    if (isMultiDeviceChip(m_chipType))
        runMultiDeviceFlow(devices);
    else
        runGeneralFlow(devices);
}

void DevicePairManager::runGeneralFlow(const QList<Listed> &devices)
{
    // State 1 waits for exactly one receiver. On finding it the code falls through to the state 2
    // step, so a single report can go from 1 to 3 if the target's cable is already out.
    if (m_pairState == 1) {
        const int n = countReceivers(devices, true);
        qCDebug(lcDevice) << "wirelessNum:" << n;
        if (n == 1) {
            setPairState(2);
            emit pairOneDongle();
        } else if (n >= 2) {
            emit pairManyDongle();
            // The state is already 1, but writing it signals the pages again.
            setPairState(1);
        }
    }
    if (m_pairState != 2)
        return;
    // Counted again because the rule is wider outside state 1. For a type 0 target with a station
    // chip, one matching wireless receiver and one wired type 5 device count as 1 in state 1 and
    // as 2 here, which sends the flow back.
    const int n = countReceivers(devices, true);
    if (devices.isEmpty()) {
        setPairState(1);
        return;
    }
    QStringList wiredNames;
    for (const Listed &d : devices) {
        if (d.record.connectType == kWired && isPairable(d.record.deviceType))
            wiredNames.append(d.record.deviceName);
    }
    if (n >= 2) {
        emit pairManyDongle();
        setPairState(1);
    } else if (n == 0) {
        setPairState(1);
    } else if (!wiredNames.contains(m_targetName)) {
        // The user pulled the cable with exactly one receiver present.
        setPairState(3);
        // State 3 has to be set before this call, which returns at once in states 1 and 2. This
        // flow has no slot to choose, so the id is 0.
        startPairing(0);
    }
}

void DevicePairManager::runMultiDeviceFlow(const QList<Listed> &devices)
{
    // One count serves all steps, since the strict matching rule does not depend on the state.
    const int n = countReceivers(devices, false);
    if (m_pairState == 1) {
        if (n == 1) {
            setPairState(2);
            emit pairOneDongle();
        } else if (n >= 2) {
            emit pairManyDongle();
            setPairState(1);
        }
    }
    if (m_pairState == 2) {
        // The page waits for the user's slot choice, which moves on to 3.
        if (n == 0 || devices.isEmpty())
            setPairState(1);
        return;
    }
    if (m_pairState != 3)
        return;
    QStringList wiredNames;
    for (const Listed &d : devices) {
        if (d.record.connectType == kWired)
            wiredNames.append(d.record.deviceName);
    }
    // The cable is checked before the receiver count, so once the target is no longer listed as
    // wired, pairing is tried whatever n is.
    if (devices.isEmpty() || !wiredNames.contains(m_targetName)) {
        // Leaving 3 before the start keeps later list reports from reaching this step again.
        setPairState(4);
        qCDebug(lcDevice) << "m_deviceId: " << m_deviceId;
        startPairing(m_deviceId);
    } else if (n >= 2) {
        emit pairManyDongle();
        setPairState(1);
    } else if (n == 0) {
        setPairState(1);
    }
}

void DevicePairManager::startPairing(int id)
{
    const bool allowed = m_pairState == 3 || (m_pairState == 4 && isMultiDeviceChip(m_chipType));
    // m_firstPair starts false and this class only ever clears it, so a caller must set it to true
    // before each pairing. Otherwise the call ends here and the state stays as it is.
    if (!allowed || !m_firstPair)
        return;
    // Cleared before any work, so a second call during this pairing is turned away.
    setFirstPair(false);
    m_run->arm(m_targetName);

    const QList<Listed> devices = listedDevices();
    // Points into the local list, which must stay alive and unchanged until the run has been
    // started.
    const Listed *receiver = nullptr;
    for (const Listed &d : devices) {
        // Unlike isMatchingReceiver, this test does not look at the state, and it takes a wired
        // device of type 5 or 6 whatever the target's chip. The first match in list order is used.
        const bool rx = (d.record.connectType == kWireless &&
                         (d.chip == m_targetChip || (isStationChip(m_targetChip) && d.oldType == 5))) ||
                        (d.record.connectType == kWired && isStation(d.record.deviceType));
        if (rx) {
            receiver = &d;
            break;
        }
    }
    if (!receiver) {
        qCDebug(lcDevice) << "DevicePairManager::startPairing() no receiver found for" << m_targetName;
        // Returning here leaves scanning on and sends no sigPairStatus, as both steps come later.
        return;
    }

    // A result still on screen gives way to the new pairing, which resumes scanning itself.
    m_afterResult->stop();
    if (m_handler)
        m_handler->setScanEnabled(false);
    // Matched by the false sent from resumeAfterResult once the result has been shown.
    emit sigPairStatus(true);

    m_run->start(receiverOf(receiver->record, receiver->chip, receiver->oldType), id);
}

void DevicePairManager::slotPairingStateChanged(bool state)
{
    // The result is stored and signalled before the state changes, so a page reacting to state 0
    // already reads the new outcome. In state 0 both flows ignore list reports.
    m_pairingResult = state;
    emit pairingResultChanged();
    m_run->stop();
    setPairState(0);
    m_afterResult->start();
}

void DevicePairManager::resumeAfterResult()
{
    if (m_handler) {
        // Undoes what devicePairing and startPairing switched off; the filter is back on before
        // scanning is enabled again.
        m_handler->setIsFilterDevices(true);
        m_handler->setScanEnabled(true);
    }
    emit sigPairStatus(false);
}
