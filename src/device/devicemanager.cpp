/*
 * Runs the session of the one device whose pages are open: it ends the previous session, takes
 * over the chosen row's facts, finds the live device object, opens its stored profile and has a
 * factory build the managers that QML reaches by name. Two records follow the device: m_open lasts
 * as long as the session, while m_current is the device the task handler works on and outlives a
 * closed session. Both are checked whenever a device object is destroyed or the device list
 * changes, so a device that leaves ends whatever still holds it. Writing the stored profile to the
 * device and reacting to reported failures also happen here.
 */
#include "device/devicemanager.h"

#include "config/configmanager.h"
#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/devicecapabilities.h"
#include "core/devicereply.h"
#include "core/languagemanager.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "core/qmlpublisher.h"
#include "core/setifchanged.h"
#include "core/version.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicelog.h"
#include "device/deviceoverviews.h"
#include "device/devicepages.h"
#include "device/firmwarecheck.h"
#include "device/overviewmanager.h"
#include "device/sessionmanagers.h"
#include "device/sessionmanagertable.h"
#include "device/stationoverviewmanager.h"
#include "device/versionsread.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <QDebug>
#include <QQuickView>

namespace
{
using DeviceReply::number;
using DeviceReply::text;

constexpr int kFailNumberSettleMs = 200;

// The names depend on both arguments, so a change of either the device name or the chip type has
// to compute them again.
QStringList capabilitiesOf(const QString &deviceName, int chipType)
{
    return DeviceCapabilities::of(deviceName, chipType).names();
}
} // namespace

DeviceManager::DeviceManager(const DeviceServices &services, DeviceHandler *handler, ReadDataHandler *tasks,
                             std::shared_ptr<PointerSettings> pointer, QObject *parent)
    : QObject(parent), m_managers(services.publisher)
{
    // Computed once from the initial name and chip type, because the setters do so only when a
    // value changes.
    m_facts.capabilities = capabilitiesOf(m_facts.deviceName, m_facts.chipType);
    m_shared.view = services.view;
    m_shared.publisher = services.publisher;
    m_shared.settings = services.settings;
    m_shared.login = services.login;
    m_shared.converters = services.converters;
    m_shared.sessions = services.sessions;
    m_shared.clock = services.clock;
    m_shared.handler = handler;
    m_shared.tasks = tasks;
    m_shared.prompt = services.prompt;
    m_shared.language = services.language;
    m_shared.pointer = pointer;
    m_pages = new DevicePages(this, services.login);
    m_firmwareCheck = new FirmwareCheck(this, handler, tasks);
    // The pointer was copied into m_shared above, since this move leaves the parameter empty.
    m_overviews = new DeviceOverviews(this, services.settings, std::move(pointer));
    // These two names are not in contextNames(), so they are not among the names handed to
    // release() when a session ends.
    m_managers.publish(QStringLiteral("overview_manager"), m_overviews->overviewManager());
    m_managers.publish(QStringLiteral("station_overview_manager"), m_overviews->stationOverviewManager());
    if (m_shared.tasks) {
        connect(m_shared.tasks, &ReadDataHandler::writeProgressChanged, this,
                [this](int percent, const QString &, int writeType) {
                    // Downloaded profiles report to the profile manager.
                    if (writeType == 0)
                        return;
                    emit progressChanged(percent);
                    // Reaching 100 ends the sync: the pending mark goes too, so writeDeviceData()
                    // returns false until something marks the profile pending again.
                    if (percent == 100) {
                        m_syncWriteRunning = false;
                        if (ConfigManager *converter =
                                m_shared.converters ? m_shared.converters->configManager() : nullptr)
                            converter->setSyncPending(false);
                    }
                });
        // The pending mark stays set after an error, so a later writeDeviceData() can try the same
        // profile again.
        connect(m_shared.tasks, &ReadDataHandler::writeDataError, this, [this] {
            m_syncWriteRunning = false;
            emit errorOccur();
        });
    }
    // A rebuild of the list is where a device that left is released.
    if (m_shared.handler)
        connect(m_shared.handler, &DeviceHandler::emitDeviceListChanged, this,
                &DeviceManager::dropSessionOfGoneDevice);

    // QML guards the per-type names; they must exist, as null, before any session.
    for (const QString &name : contextNames())
        m_managers.publish(name, nullptr);
}

DeviceManager::~DeviceManager()
{
    // The pairings are cut before the managers go, so none of them can call into a manager during
    // the release. qAsConst keeps the loop from detaching the list.
    for (const QMetaObject::Connection &connection : qAsConst(m_relays.pairings))
        disconnect(connection);
    m_relays.pairings.clear();
    m_managers.release(contextNames(), false, this, {m_shared.tasks, m_open.device.data()});
}

// Serves three uses that must agree: the names published as null at start, the names released with
// a session and the names createManagers() accepts. A manager published under a new name therefore
// needs its entry here, or it is logged and left out.
const QStringList &DeviceManager::contextNames()
{
    static const QStringList names{
        QStringLiteral("kb_service_manager"),     QStringLiteral("kb_lighting_manager"),
        QStringLiteral("kb_performance_manager"), QStringLiteral("kb_travelDistance_manager"),
        QStringLiteral("kb_remap_manager"),       QStringLiteral("kb_set_manager"),
        QStringLiteral("ms_service_manager"),     QStringLiteral("ms_dpi_manager"),
        QStringLiteral("ms_performance_manager"), QStringLiteral("ms_remap_manager"),
        QStringLiteral("ms_parameter_manager"),   QStringLiteral("ms_set_manager"),
        QStringLiteral("ms_crossScreen_manager"), QStringLiteral("sr_device_manager"),
        QStringLiteral("st_lighting_manager"),    QStringLiteral("st_setting_manager"),
        QStringLiteral("sound_effects_manager"),  QStringLiteral("hp_audio_manager"),
        QStringLiteral("hp_surround_manager"),    QStringLiteral("hp_microphone_manager"),
        QStringLiteral("hp_settings_manager"),
    };
    return names;
}

// --- Session ------------------------------------------------------------------------------------

bool DeviceManager::initDevice(QVariantMap row)
{
    // The old session ends before any fact changes, so its managers never see the next device's
    // name or type. Every failure below leaves that old session closed.
    unbindingSignal();
    releaseManagers();

    setDeviceName(text(row, "deviceName"));
    setDeviceType(number(row, "deviceType"));
    if (m_pages->stationEnter()) {
        // The station the row's device sits on, through the same device object.
        setDeviceName(text(row, "oldDeviceName"));
        setDeviceType(number(row, "oldDeviceType"));
        // The mark counts for one opening only; the next row opens under its own name and type
        // unless it is set again.
        m_pages->setStationEnter(false);
    }

    // The row can be older than the device list, so its path may match nothing any more. m_current
    // then keeps its previous device.
    if (!findDevice(text(row, "devicePath"))) {
        qCDebug(lcDevice) << "*********getDevice  error*********" << row;
        emit initFailed();
        return false;
    }
    BaseDevice *device = m_current.device;
    m_open.device = device;
    // Tells a session whose device was destroyed, where the pointer has become null, from having
    // no session at all.
    m_open.held = true;
    m_open.gone = connect(device, &QObject::destroyed, this, &DeviceManager::dropSessionOfGoneDevice);

    // The chip type comes from the device itself, so it can only be set once the device is found.
    // Until then the capabilities combine the new name with the previous chip type.
    setChipType(number(device->getDeviceInfo(), "ChipType"));
    m_relays.resDefaultSet =
        connect(device, &BaseDevice::emitResDefaultSet, this, &DeviceManager::emitResDefaultSet);
    // Handlers of initedChanged run before the profile is opened and the managers are added, so
    // they cannot count on the managers yet.
    setInited(true);
    if (m_shared.tasks)
        m_shared.tasks->setDevice(device);
    // Name and type come from the row and not from m_facts, which hold the oldDeviceName and
    // oldDeviceType values after a station enter.
    if (m_shared.converters)
        m_shared.converters->createConfigManager(number(row, "deviceType"), text(row, "deviceName"),
                                                 number(device->getDeviceInfo(), "ChipType"), m_shared.tasks);

    // No signal is needed here, as openStoredProfile() emits initFailed itself before it returns
    // false.
    if (!openStoredProfile(device))
        return false;

    if (!createManagers(device)) {
        qCDebug(lcDevice) << "*********m_deviceType  error*********:" << m_facts.deviceType;
        emit initFailed();
        return false;
    }

    // Connected last, so failures are relayed only for a session that opened completely.
    m_relays.failNumber = connect(device, &BaseDevice::emitFailNumber, this, &DeviceManager::onFailNumber);
    return true;
}

bool DeviceManager::openStoredProfile(BaseDevice *device)
{
    // Other types skip the profile step and still count as opened. A failed read of the current
    // profile is also only logged; just a failed list read further down ends the opening.
    const bool hasProfile = m_facts.deviceType == 0 || m_facts.deviceType == 1 || m_facts.deviceType == 6;
    if (!hasProfile || m_facts.deviceName == QLatin1String("ZK8 TL"))
        return true;

    const QVariantMap reply = device->getCurConfig();
    if (!DeviceReply::ok(reply, DeviceReply::Success::CodeOne)) {
        qCDebug(lcDevice) << "curConfig:" << text(reply, "msg");
        return true;
    }
    const QVariantMap current = reply.value(QStringLiteral("DataMap")).toMap();
    int id = number(current, "ConfigID");
    if (QLatin1String(AppEdition) == QLatin1String("Zizivivaz")) {
        // Logged-in users have their own profiles five places further on.
        if (m_shared.login && m_shared.login->loginSuccess() && m_shared.login->permission() != 3 &&
            number(device->getDeviceInfo(), "ChipType") == 11) {
            // For example, a reported ConfigID of 2 becomes 7, which is set on the device and used
            // for the name lookup below.
            id += 5;
            device->setCurConfigID(id);
            emit logStateChanged(m_shared.login->permission(), true);
        }
    }
    const QString idText = text(current, "ConfigID");
    QString name = device->getConfigName(id);

    ConfigManager *converter = m_shared.converters ? m_shared.converters->configManager() : nullptr;
    if (!converter)
        return true;
    // With no name from the lookup, the device's profile list is searched for the reported ID. If
    // several entries match, the last one wins; if none does, the name stays empty and is passed
    // on like that.
    if (name.isEmpty()) {
        const QVariantMap list = device->getConfigInfo();
        if (!DeviceReply::ok(list, DeviceReply::Success::CodeNonZero)) {
            qCDebug(lcDevice) << "*********getConfigInfo  error*********";
            emit initFailed();
            return false;
        }
        for (const QVariant &entry : list.value(QStringLiteral("DataList")).toList()) {
            const QVariantMap config = entry.toMap();
            if (number(config, "ID") == idText.toInt())
                name = text(config, "Name");
        }
    }
    converter->createDeviceConfig(name);
    return true;
}

bool DeviceManager::createManagers(BaseDevice *device)
{
    // Accepts types 0, 1, 3, 4, 5 and 6. This is the one case that makes initDevice() report a
    // failure; a valid type without a factory still opens.
    if (m_facts.deviceType < 0 || m_facts.deviceType > 6 || m_facts.deviceType == 2)
        return false;
    const SessionManagerTable::Factory factory =
        m_shared.sessions ? m_shared.sessions->find(m_facts.deviceType, m_facts.deviceName)
                          : SessionManagerTable::Factory();
    if (!factory)
        return true; // the family's pages are not there yet: the shell shows placeholders

    SessionServices services;
    services.view = m_shared.view;
    services.handler = m_shared.handler;
    services.device = device;
    services.prompt = m_shared.prompt;
    services.language = m_shared.language;
    services.tasks = m_shared.tasks;
    services.deviceName = m_facts.deviceName;
    // initDevice() does not set the connection type, so the factory gets what setConnectType()
    // stored last; it has to be set before the device is opened.
    services.connectType = m_facts.connectType;
    services.session = this;
    services.pointer = m_shared.pointer;
    services.inputHook = m_shared.inputHook;
    services.publisher = m_shared.publisher;
    services.settings = m_shared.settings;
    services.login = m_shared.login;
    services.converters = m_shared.converters;
    services.clock = m_shared.clock;

    SessionManagerSet made;
    factory(services, made);
    for (const auto &manager : made.published()) {
        // Release works through contextNames(), so a manager under another name would not be
        // covered by it. Such an entry, or a null one, is logged and skipped while the rest of the
        // session goes on.
        if (!manager.second || !contextNames().contains(manager.first)) {
            qCCritical(lcDevice).noquote()
                << "DeviceManager::createManagers() not published:" << manager.first;
            continue;
        }
        m_managers.add(manager.first, manager.second);
    }
    // Made after the managers are added, and kept so that unbindingSignal() can cut them before
    // those managers are released.
    m_relays.pairings += made.connectPairings();
    return true;
}

// Can be called with no session open: disconnecting a connection that was never made or is already
// cut only returns false.
void DeviceManager::unbindingSignal()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_relays.pairings))
        disconnect(connection);
    m_relays.pairings.clear();
    disconnect(m_relays.failNumber);
    disconnect(m_relays.resDefaultSet);
}

void DeviceManager::releaseManagers()
{
    // Goes first so that QML hears the session is over while the managers still exist.
    setInited(false);
    m_managers.release(contextNames(), true, this, {m_shared.tasks, m_open.device.data()});
    // Cut before the pointer is cleared, so a later destruction of this device no longer reports
    // to a session that has ended. The connection in m_current stays.
    disconnect(m_open.gone);
    m_open.device.clear();
    m_open.held = false;
}

// Runs on each list change and when a held device is destroyed, by which time Qt has already
// nulled guarded pointers to it. The held flags make repeated calls harmless: once a record is
// dropped, the next call finds nothing to do. While the device is still attached, both tests are
// false and nothing happens.
void DeviceManager::dropSessionOfGoneDevice()
{
    const bool sessionGone = m_open.held && (!m_open.device || m_open.device->isReleased());
    const bool deviceGone = m_current.held && (!m_current.device || m_current.device->isReleased());
    if (sessionGone) {
        unbindingSignal();
        releaseManagers();
    }
    if (deviceGone) {
        m_current.held = false;
        m_current.device.clear();
        if (m_shared.tasks) {
            // The task handler lets go of the device before its queue is emptied, so no waiting
            // task is left for a device that has gone.
            m_shared.tasks->setDevice(nullptr);
            m_shared.tasks->clearTaskQueue();
        }
    }
}

bool DeviceManager::findDevice(const QString &path)
{
    if (!m_shared.handler)
        return false;
    for (const QPointer<DeviceInfo> &info : m_shared.handler->getDeviceInfoList()) {
        // An entry with the right path but no usable device does not end the search, since a later
        // entry may carry the same path with a live one.
        if (!info || info->getDeviceDataInfo().devicePath != path)
            continue;
        BaseDevice *device = info->getDevice();
        if (!device || device->isReleased())
            continue;
        setCurrentDevice(device);
        return true;
    }
    return false;
}

// The device must not be null: held would then be set over an empty pointer, which
// dropSessionOfGoneDevice() reads as a device that left.
void DeviceManager::setCurrentDevice(BaseDevice *device)
{
    // Only a different object gets a new connection; connecting on every call would pile up
    // duplicates that each run the slot.
    if (m_current.device != device) {
        disconnect(m_current.gone);
        m_current.gone = connect(device, &QObject::destroyed, this, &DeviceManager::dropSessionOfGoneDevice);
    }
    m_current.device = device;
    m_current.held = true;
}

// Null before a device was found and after it was destroyed, so callers have to check.
BaseDevice *DeviceManager::currentDevice() const
{
    return m_current.device;
}

// --- Stored-profile write -------------------------------------------------------------------------

bool DeviceManager::writeDeviceData()
{
    // One write at a time: the mark is cleared by progress 100 or by a write error, both handled
    // in the constructor. A return of true means the write was started, not that it finished.
    if (m_syncWriteRunning)
        return false;
    ConfigManager *converter = m_shared.converters ? m_shared.converters->configManager() : nullptr;
    if (!converter || !converter->syncPending())
        return false;
    const QVariantMap map = converter->loadConfig(QString());
    if (map.isEmpty())
        return false;
    // Set before the signal, because a directly connected slot may report progress or an error
    // before emit returns, and setting it afterwards would undo that.
    m_syncWriteRunning = true;
    emit converter->writeDeviceData(map, 1);
    return true;
}

void DeviceManager::onFailNumber(int failNumber)
{
    // Tasks still waiting are dropped at once, not after the settle time. The list is cleared
    // later for any number, while only a positive one is passed on to listeners.
    if (m_shared.tasks)
        m_shared.tasks->clearTaskQueue();
    if (failNumber > 0)
        emit emitFailNumber(failNumber);
    // The device settles before the list is built afresh; the window goes on meanwhile.
    Clock &clock = m_shared.clock ? *m_shared.clock : Clock::system();
    // Passing this as the context ties the delayed call to the manager's lifetime. The handler is
    // checked when the call runs, not when it is scheduled.
    clock.singleShot(kFailNumberSettleMs, this, [this] {
        if (m_shared.handler)
            m_shared.handler->clearDeviceList();
    });
}

// --- Firmware check --------------------------------------------------------------------------------

QString DeviceManager::receiverKindFor(int wirelessChipType, int deviceType, const QString &deviceName)
{
    return FirmwareCheck::receiverKindFor(wirelessChipType, deviceType, deviceName);
}

void DeviceManager::onFirmwareInstalled(bool receiver)
{
    m_firmwareCheck->onFirmwareInstalled(receiver);
}

// Does nothing when no keyboard session is open. The method is looked up by its string name at run
// time, so renaming it in the manager still compiles but makes this call fail with only a warning.
void DeviceManager::clearSelectedKey()
{
    // The keyboard service manager belongs to the keyboard family; it is reached by name.
    if (QObject *service = m_managers.find(QStringLiteral("kb_service_manager")))
        QMetaObject::invokeMethod(service, "unselectAllKeys");
}

// --- Properties -----------------------------------------------------------------------------------

void DeviceManager::setDeviceName(const QString &value)
{
    if (setIfChanged(m_facts.deviceName, value)) {
        // Updated and signalled before deviceNameChanged, so a handler of the name change already
        // reads the matching capabilities.
        m_facts.capabilities = capabilitiesOf(m_facts.deviceName, m_facts.chipType);
        emit capabilitiesChanged();
        emit deviceNameChanged();
    }
}

// Leaves the capabilities alone, because they depend on the name and the chip type only.
void DeviceManager::setDeviceType(int value)
{
    if (setIfChanged(m_facts.deviceType, value))
        emit deviceTypeChanged();
}

void DeviceManager::setChipType(int value)
{
    if (setIfChanged(m_facts.chipType, value)) {
        // Replaces the list that setDeviceName() computed with the previous device's chip type. If
        // both devices share a chip type, that list was already right and nothing is emitted.
        m_facts.capabilities = capabilitiesOf(m_facts.deviceName, m_facts.chipType);
        emit capabilitiesChanged();
        emit chipTypeChanged();
    }
}

void DeviceManager::setConnectType(const QString &value)
{
    if (setIfChanged(m_facts.connectType, value))
        emit connectTypeChanged();
}

// Ending a session that was not open emits nothing, while reopening a device emits twice, once for
// false and once for true.
void DeviceManager::setInited(bool value)
{
    if (setIfChanged(m_inited, value))
        emit initedChanged();
}
