#include "device/devicepairmanager.h"

#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicelog.h"
#include "device/devicemodel.h"
#include "platform/tolvodevice/basedevice.h"
#include "platform/tolvodevice/devicepairing.h"

#include <QDebug>
#include <QSet>
#include <QThread>
#include <QTimer>

namespace
{

const QString kWired = QStringLiteral("wired");
const QString kWireless = QStringLiteral("wireless");

// Models offered for pairing whatever their connection, and that need no single-receiver wait.
bool isAlwaysOffered(const QString &name)
{
    static const QSet<QString> names{QStringLiteral("J530 Smart"),  QStringLiteral("J50 Smart"),
                                     QStringLiteral("Q60-L"),       QStringLiteral("Q60-M"),
                                     QStringLiteral("J640 Silent"), QStringLiteral("J640")};
    return names.contains(name);
}

// Receivers that hold several devices, each in a slot the user picks.
bool isMultiDeviceChip(int chip)
{
    return chip == 7 || chip == 10;
}

// Nordic chips whose receiver may be a desk station.
bool isStationChip(int chip)
{
    return chip == 3 || chip == 6 || chip == 17;
}

bool isStation(int type)
{
    return type == 5 || type == 6;
}

bool isPairable(int type)
{
    return type == 0 || type == 1 || type == 3;
}

// Waits on the GUI thread are the flow's own (the result stays on screen a moment before scanning
// resumes).
constexpr unsigned long kAfterResultMs = 500;

} // namespace

DevicePairManager::DevicePairManager(DeviceHandler *handler, QObject *parent)
    : QObject(parent), m_handler(handler), m_deviceModel(new DeviceModel), m_timeout(new QTimer(this))
{
    // QML reads the model through the property.
    qRegisterMetaType<DeviceModel *>("DeviceModel*");
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, &DevicePairManager::onTimeout);
}

DevicePairManager::~DevicePairManager()
{
    stopWorker();
    delete m_deviceModel.data();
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
    emit chipTypeChanged();
}

void DevicePairManager::setDeviceName(const QString &name)
{
    if (m_deviceName == name)
        return;
    m_deviceName = name;
    emit deviceNameChanged();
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
        if (!info)
            continue;
        Listed d;
        d.info = info;
        d.record = info->getDeviceDataInfo();
        if (BaseDevice *device = info->getDevice())
            d.identity = device->getDeviceInfo();
        d.chip = d.identity.value(QStringLiteral("ChipType")).toInt();
        const QString oldType = QStringLiteral("OldDeviceType");
        d.oldType = d.identity.contains(oldType) ? d.identity.value(oldType).toInt() : -1;
        out.append(d);
    }
    return out;
}

void DevicePairManager::init()
{
    if (m_handler) {
        disconnect(m_handler, &DeviceHandler::emitDeviceListChanged, this,
                   &DevicePairManager::slotDeviceListChanged);
        connect(m_handler, &DeviceHandler::emitDeviceListChanged, this,
                &DevicePairManager::slotDeviceListChanged);
    }
    if (!m_deviceModel)
        return;
    m_deviceModel->clear();
    for (const Listed &d : listedDevices()) {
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
        setDeviceIdList(slotList);
        if (d.identity.value(QStringLiteral("DeviceName")).toString() == m_targetName) {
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
    if (m_pairState == 1) {
        const int n = countReceivers(devices, true);
        qCDebug(lcDevice) << "wirelessNum:" << n;
        if (n == 1) {
            setPairState(2);
            emit pairOneDongle();
        } else if (n >= 2) {
            emit pairManyDongle();
            setPairState(1);
        }
    }
    if (m_pairState != 2)
        return;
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
        startPairing(0);
    }
}

void DevicePairManager::runMultiDeviceFlow(const QList<Listed> &devices)
{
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
    if (devices.isEmpty() || !wiredNames.contains(m_targetName)) {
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

int DevicePairManager::timeoutMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ORVANE_PAIRING_TIMEOUT_MS", &ok);
    return ok && ms > 0 ? ms : kDefaultTimeoutMs;
}

void DevicePairManager::startPairing(int id)
{
    const bool allowed = m_pairState == 3 || (m_pairState == 4 && isMultiDeviceChip(m_chipType));
    if (!allowed || !m_firstPair)
        return;
    setFirstPair(false);
    // Without a receiver, or with a worker that never reports, the pop-up would wait for ever.
    m_timeout->start(timeoutMs());

    const QList<Listed> devices = listedDevices();
    const Listed *receiver = nullptr;
    for (const Listed &d : devices) {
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
        return;
    }
    m_receiverName = receiver->record.deviceName;

    if (m_handler)
        m_handler->setScanEnabled(false);
    emit sigPairStatus(true);

    stopWorker();
    m_worker = createWorker(*receiver, id);
    m_worker->running = true;
    connect(m_worker, &DevicePairing::sigPairing, this, &DevicePairManager::slotPairingStateChanged);
    m_worker->start(QThread::HighestPriority);
}

DevicePairing *DevicePairManager::createWorker(const Listed &receiver, int slot) const
{
    const QString &connect = receiver.record.connectType;
    const int pid = receiver.record.pid.toInt(nullptr, 10);
    DevicePairing *worker = nullptr;
    bool second = false;
    switch (receiver.chip) {
    case 2:
        worker = new DevicePairingForTelink(m_targetName, connect, nullptr);
        break;
    case 13:
        worker = new DevicePairingForTelink83Mouse(m_targetName, connect, nullptr);
        break;
    case 7:
    case 10: {
        auto *mouse = new DevicePairingForTelinkMouse(m_targetName, connect, nullptr);
        mouse->setTargetDeviceId(slot);
        worker = mouse;
        break;
    }
    case 4:
        worker = new DevicePairingNearLink(m_targetName, connect, nullptr);
        break;
    case 3:
    case 6:
    case 11:
    case 17:
        worker = new DevicePairingForNordicL15(m_targetName, connect, nullptr);
        second = (connect == kWired && isStation(receiver.record.deviceType)) ||
                 (connect == kWireless && receiver.oldType == 5);
        break;
    case 8:
        worker = new DevicePairingForNordicL15(m_targetName, connect, nullptr);
        break;
    default:
        worker = new DevicePairing(m_targetName, connect, nullptr);
        second = receiver.chip == 9 && receiver.record.deviceName == m_targetName + QStringLiteral("-4K");
        break;
    }
    worker->receiverPid = pid;
    if (second)
        worker->secondPid = pid;
    return worker;
}

void DevicePairManager::stopWorker()
{
    DevicePairing *worker = m_worker;
    if (!worker)
        return;
    m_worker = nullptr;
    disconnect(worker, &DevicePairing::sigPairing, this, nullptr);
    worker->running = false;
    worker->quit();
    if (worker->wait(kStopWaitMs)) {
        delete worker;
        return;
    }
    // Deleting a running thread would abort the program: it goes once it has ended.
    qCCritical(lcDevice) << "DevicePairManager::stopWorker() the pairing worker did not stop within"
                         << kStopWaitMs << "ms; it is deleted once it ends";
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    if (worker->isFinished())
        worker->deleteLater();
}

void DevicePairManager::onTimeout()
{
    qCDebug(lcDevice) << "DevicePairManager: pairing with" << m_targetName << "did not end within"
                      << timeoutMs() << "ms; it counts as failed";
    slotPairingStateChanged(false);
}

void DevicePairManager::slotPairingStateChanged(bool state)
{
    // A report queued by a worker that was stopped since belongs to a pairing already ended.
    if (sender() && sender() != m_timeout && sender() != m_worker)
        return;
    m_timeout->stop();
    m_pairingResult = state;
    emit pairingResultChanged();
    stopWorker();
    setPairState(0);
    QThread::msleep(kAfterResultMs);
    if (m_handler) {
        m_handler->setIsFilterDevices(true);
        m_handler->setScanEnabled(true);
    }
    emit sigPairStatus(false);
}
