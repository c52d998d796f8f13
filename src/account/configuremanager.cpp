/*
 * Drives the profile slots of the device on show: which slots exist, which one is current and
 * which is default, with switching, adding, renaming and deleting. initDevice picks the device and
 * emits the list request; the list answer then triggers the request for the current slot, whose
 * answer sets the selection. Slots are identified by ID and shown by row, so the code keeps
 * converting between the two through m_selection. Waits for the device run on m_clock, and their
 * callbacks act only if the same device is still selected. m_busy keeps adds and deletes from
 * overlapping.
 */
#include "account/configuremanager.h"

#include "account/accountlog.h"
#include "account/appprofiles.h"
#include "account/cloudprofiles.h"
#include "account/profiledevicestate.h"
#include "account/profilereads.h"
#include "account/profileselection.h"
#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/devicecapabilities.h"
#include "core/deviceprofile.h"
#include "core/devicereply.h"
#include "core/loginstate.h"
#include "core/promptmanager.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "platform/tolvodevice/basedevice.h"
#include "tasks/readdatahandler.h"

#include <algorithm>

namespace
{
constexpr int kPromptMs = 3000;

// The name the devices give their first profile: the title bar shows it translated.
[[maybe_unused]] const char *const kDeviceProfileNames[] = {QT_TRANSLATE_NOOP("ConfigureManager", "Default")};

using DeviceReply::dataList;
using DeviceReply::dataMap;
} // namespace

// Members initialise in the order the class declares them, whatever the list here says, so m_shown
// has to be declared ahead of m_cloud, which receives a reference to it.
ConfigureManager::ConfigureManager(QmlPublisher *publisher, const LoginState *login,
                                   ConfigConverters *converters, DeviceHandler *deviceHandler,
                                   ReadDataHandler *readDataHandler, PromptManager *promptManager,
                                   std::shared_ptr<ForegroundWindowSource> foregroundWindow, Clock &clock,
                                   QObject *parent)
    : ProfilePanel(parent), m_login(login), m_converters(converters), m_deviceHandler(deviceHandler),
      m_readDataHandler(readDataHandler), m_promptManager(promptManager), m_clock(clock),
      m_edition(QStringLiteral(AppEdition)), m_shown(new ProfileDeviceState(this)),
      m_selection(new ProfileSelection(publisher, this)),
      m_cloud(new CloudProfiles(login, converters, readDataHandler, promptManager, *m_shown, this))
{
    // Each bind pairs a request signal with the slot that takes its answer, so emitting the signal
    // is how a read is started elsewhere in this class. The write of the current slot is
    // registered for its request alone and has no answer slot here.
    if (readDataHandler) {
        readDataHandler->bind(ProfileReads::configList, this, &ConfigureManager::emitGetDeviceConfigInfo,
                              this, &ConfigureManager::onDeviceConfigInfo);
        readDataHandler->bind(ProfileReads::curConfig, this, &ConfigureManager::emitGetDeviceCurConfigInfo,
                              this, &ConfigureManager::onDeviceCurConfigInfo);
        readDataHandler->requestOn(ProfileReads::writeCurConfig, this,
                                   &ConfigureManager::emitSetDeviceCurConfigInfo);
    }
    m_apps = new AppProfiles(publisher, deviceHandler, std::move(foregroundWindow), clock, *m_shown, this);
}

ConfigureManager::~ConfigureManager()
{
    // The watcher thread stops before the parts it reports to go.
    delete m_apps;
}

QString ConfigureManager::curConfigName() const
{
    return m_selection->curConfigName();
}

// --- Helpers -------------------------------------------------------------------------------------

void ConfigureManager::showPrompt(const QString &state, const QString &text)
{
    if (m_promptManager)
        m_promptManager->showPrompt(state, text, kPromptMs);
}

// True only when every condition holds: the edition matches, a device is selected, the login
// succeeded with a permission other than 3, and the device's capabilities include shifted slots.
// The chip type is read from the device on each call, so callers need no cached copy.
bool ConfigureManager::editionOffsetApplies()
{
    if (m_edition != QLatin1String("Zizivivaz") || !m_device)
        return false;
    if (!m_login || !m_login->loginSuccess() || m_login->permission() == 3)
        return false;
    const int chipType = m_device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt();
    return DeviceCapabilities::of(m_shown->deviceName(), chipType)
        .has(DeviceCapabilities::ShiftedConfigSlots);
}

// --- Choosing the device -------------------------------------------------------------------------

void ConfigureManager::initDevice(QVariantMap map)
{
    // The old state is emptied before the device type is looked at, so a device without profiles,
    // or one that is not found, doesn't leave the previous device's slots on show.
    m_selection->setCurConfigName(QStringLiteral(""));
    m_shown->setDeviceName(QStringLiteral(""));
    m_selection->ids().clear();
    // Without this, changes reported by the device being left would still reach
    // onEmitCustomChange.
    if (m_device)
        disconnect(m_device.data(), &BaseDevice::emitCustomChange, this,
                   &ConfigureManager::onEmitCustomChange);
    if (m_selection->model())
        m_selection->model()->clear();

    // A map without a deviceType gives 0, which falls outside 3 to 6 and carries on as a device
    // with profiles.
    const int type = map.value(QStringLiteral("deviceType")).toInt();
    if (type >= 3 && type <= 6) {
        // No profiles here; a reply still on its way for the previous device is not this one's.
        m_device = nullptr;
        return;
    }

    m_devicePath = map.value(QStringLiteral("devicePath")).toString();
    m_shown->setDeviceName(map.value(QStringLiteral("deviceName")).toString());
    m_shown->setDeviceType(type);
    m_shown->setConnectType(map.value(QStringLiteral("connectType")).toString());
    // Slot IDs start at 0, so -1 stands for none. With 0 here, a first report of slot 0 would look
    // like a repeat and be dropped.
    m_selection->setCurrentId(-1);
    m_lastReportedConfigId = -1;

    m_device = nullptr;
    if (m_deviceHandler) {
        // The list holds guarded pointers, so an entry may have become null and is tested before
        // its path is compared.
        for (const QPointer<DeviceInfo> &info : m_deviceHandler->getDeviceInfoList()) {
            if (info && info->getDeviceDataInfo().devicePath == m_devicePath) {
                m_device = info->getDevice();
                break;
            }
        }
    }
    if (!m_device) {
        m_selection->clear();
        return;
    }
    connect(m_device.data(), &BaseDevice::emitCustomChange, this, &ConfigureManager::onEmitCustomChange);

    // The read handler gets the new device before emitGetDeviceConfigInfo goes out further down,
    // as that request is bound to this handler.
    if (m_readDataHandler)
        m_readDataHandler->setDevice(m_device.data());

    // A reply code of 0 is handled as failure throughout this class. Here it ends the setup before
    // any slot is requested.
    const QVariantMap parameters = m_device->getDeviceParameter();
    if (DeviceReply::code(parameters) == 0) {
        m_selection->clear();
        return;
    }
    m_shown->setMaxConfigNum(dataMap(parameters).value(QStringLiteral("MaxConfigNum")).toInt());

    QJsonObject profile;
    if (DeviceProfile::readProfile(m_shown->deviceName(), &profile)) {
        m_shown->setProductSeries(profile.value(QStringLiteral("productSeries")).toString());
        m_shown->setConfigType(profile.value(QStringLiteral("configType")).toInt());
    }

    if (m_shown->maxConfigNum() < 2)
        m_selection->clear();

    // The page only uses the model now published.
    m_selection->replaceModel();

    m_shown->setShowKeyboardList(true);

    const int chipType = m_device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt();
    if (m_converters)
        m_converters->createConfigManager(m_shown->deviceType(), m_shown->deviceName(), chipType,
                                          m_readDataHandler.data());

    m_selection->ids().clear();
    // Starts the chain: onDeviceConfigInfo rebuilds the list, then asks for the current slot, and
    // onDeviceCurConfigInfo selects it.
    emit emitGetDeviceConfigInfo();

    if (!m_apps->gameAppConfigsLoaded() && !m_shown->deviceName().isEmpty())
        m_apps->readGameAppConfigs();
}

// Updates only the path and type. No device is looked up and no read is started; that takes
// initDevice.
void ConfigureManager::setCurrentDeviceInfo(QVariantMap map)
{
    m_devicePath = map.value(QStringLiteral("devicePath")).toString();
    m_shown->setDeviceType(map.value(QStringLiteral("deviceType")).toInt());
}

// --- Slot reads ----------------------------------------------------------------------------------

void ConfigureManager::rebuildList(const QVariantList &list)
{
    // Permission 3 counts as logged out, as does having no login state at all.
    const bool loggedOut = !m_login || m_login->permission() == 3;
    const int type = m_shown->configType();
    // The flag needs room for more than one slot and depends on the config type. With five slots,
    // types 1 and 2 give false, type 3 gives true only when logged out, and other types give true.
    m_selection->rebuild(list,
                         m_shown->maxConfigNum() > 1 && type != 1 && type != 2 && (type != 3 || loggedOut));
}

void ConfigureManager::onDeviceConfigInfo(QVariantMap retMap)
{
    // Asked for a device the panel has left: its follow-up read would go to another one.
    if (!m_device)
        return;
    if (DeviceReply::code(retMap) == 0) {
        qCDebug(lcAccount) << retMap.value(QStringLiteral("msg")).toString();
        return;
    }
    rebuildList(dataList(retMap));
    // Asked for only once the list is rebuilt, because the answer holds an ID that must be matched
    // to a row.
    emit emitGetDeviceCurConfigInfo();
}

void ConfigureManager::onDeviceCurConfigInfo(QVariantMap retMap)
{
    if (!m_device)
        return;
    if (DeviceReply::code(retMap) == 0) {
        showPrompt(QStringLiteral("error"), tr("Failed to get the current configuration"));
        return;
    }
    const QVariantMap data = dataMap(retMap);
    int id = data.value(QStringLiteral("ConfigID")).toInt();
    if (editionOffsetApplies()) {
        // For a reported ConfigID of 0 the device is sent 5 and the panel keeps 4. That is the
        // same distance of one as in setCurSelectedConfig, which sends id + 1.
        m_device->setCurConfigID(id + 5);
        id += 4;
    }
    m_selection->setCurrentId(id);
    m_selection->setSelectedIndex(m_selection->findConfigIndexById(id));
    m_selection->setCurConfigName(
        m_selection->model() ? m_selection->model()->nameAt(m_selection->selectedIndex()) : QString());
    m_selection->setDefaultConfigID(data.value(QStringLiteral("DefaultIID")).toInt());
}

// --- Slot operations -----------------------------------------------------------------------------

bool ConfigureManager::setDeviceDefaultConfig(int index)
{
    if (index < 0 || !m_selection->model() || index >= m_selection->model()->rowCount())
        return false;
    const int id = m_selection->model()->idAt(index);
    if (id == m_selection->currentId())
        return true;
    // The panel changes only after the device accepts, so a refusal leaves the earlier selection
    // in place. On success the slot becomes both current and default.
    if (m_device && m_device->setDefaultConfig(id)) {
        m_selection->setCurrentId(id);
        m_selection->setDefaultConfigID(id);
        m_selection->setSelectedIndex(index);
        m_selection->setCurConfigName(m_selection->model()->nameAt(index));
        return true;
    }
    showPrompt(QStringLiteral("error"), tr("Failed to set the default configuration"));
    return false;
}

// The index argument is a slot ID, not a row; the row is looked up from it below. isDeviceChange
// tells a switch the device reported from one asked for in the panel.
bool ConfigureManager::setCurSelectedConfig(int index, bool isDeviceChange)
{
    const int id = index;
    // An unknown ID, or the slot already current, returns true without sending anything, so true
    // doesn't prove that a switch took place.
    if (id == m_selection->currentId() || !m_selection->ids().contains(id))
        return true;
    if (!m_device) {
        showPrompt(QStringLiteral("error"), tr("Failed to set the current configuration"));
        return false;
    }
    // A panel switch goes out as a request through the read handler, while a reported one is set
    // directly on the device, counted from one: slot 2 is sent as 3. Neither result is awaited
    // before the selection moves.
    if (!isDeviceChange)
        emit emitSetDeviceCurConfigInfo(id);
    else
        m_device->setCurConfigID(id + 1);
    m_selection->setCurrentId(id);
    m_selection->setSelectedIndex(m_selection->findConfigIndexById(id));
    m_selection->setCurConfigName(m_selection->nameOfId(id));
    changeTip();
    return true;
}

void ConfigureManager::onEmitCustomChange(QVariantMap customData)
{
    const QVariantMap parameters = getDeviceSupportParaInfo();
    if (dataMap(parameters).value(QStringLiteral("MaxConfigNum")).toInt() <= 1 ||
        customData.value(QStringLiteral("DeviceName")).toString() != m_shown->deviceName())
        return;
    // With no IDs known the report can't be matched, so the list is read instead. The reported ID
    // isn't remembered here, which lets the same report count once the list is in.
    if (m_selection->ids().isEmpty()) {
        emit emitGetDeviceConfigInfo();
        return;
    }
    const int id = customData.value(QStringLiteral("CurConfigID")).toInt();
    // Drops repeats: three reports of slot 2 in a row schedule a single switch.
    if (id == m_lastReportedConfigId)
        return;
    m_lastReportedConfigId = id;
    if (id == m_selection->currentId())
        return;
    // The device settles before it takes the next command.
    const QPointer<BaseDevice> device = m_device;
    // The device is captured as a guarded pointer. If it is destroyed, or another is selected
    // during the delay, the switch is dropped instead of reaching the wrong device.
    m_clock.singleShot(kFollowDelayMs, this, [this, device, id] {
        if (device && device == m_device)
            setCurSelectedConfig(id, true);
    });
}

bool ConfigureManager::addDeviceConfigInfo(QVariantMap configInfo)
{
    if (!m_device || m_busy)
        return false;
    if (m_selection->model() && m_selection->model()->rowCount() == 1) {
        emit emitGetDeviceConfigInfo();
        showPrompt(QStringLiteral("error"), tr("Failed to add configuration"));
        return false;
    }
    const int rows = m_selection->model() ? m_selection->model()->rowCount() : 0;
    if (dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt() < rows) {
        showPrompt(QStringLiteral("normal"), tr("Number of custom configurations reached the limit"));
        return false;
    }
    const int id = getAvailableKeyboardID();
    if (id == -1)
        return false;

    // Replaces any ID the caller supplied, since the slot must use the free one just found.
    configInfo.insert(QStringLiteral("ID"), id);
    // Only a slot the device created becomes ours; a refusal leaves no phantom current slot.
    if (!m_device->addConfig(configInfo)) {
        showPrompt(QStringLiteral("error"), tr("Failed to add configuration"));
        return false;
    }
    m_selection->ids().insert(id);
    m_selection->setCurrentId(id);
    // A refusal here still returns true, because the slot itself has been created.
    if (!m_device->setDefaultConfig(id)) {
        showPrompt(QStringLiteral("error"), tr("Failed to set the current configuration"));
        return true;
    }

    // The device settles before it lists the new slot.
    m_busy = true;
    const QPointer<BaseDevice> device = m_device;
    // The timer clears m_busy before checking the device, so choosing another device in the
    // meantime can't leave adding and deleting blocked.
    m_clock.singleShot(kAddSettleMs, this, [this, device] {
        m_busy = false;
        if (device && device == m_device)
            listAddedSlot();
    });
    return true;
}

void ConfigureManager::listAddedSlot()
{
    // Reads the list directly and waits for the reply, unlike the signal chain. It relies on the
    // caller having checked m_device; a failed read leaves the list as it was.
    const QVariantMap list = m_device->getConfigInfo();
    if (DeviceReply::code(list) == 0)
        return;
    rebuildList(dataList(list));
    if (m_shown->configType() == 1 || m_shown->configType() == 2)
        m_selection->setCurrentId(0);
    m_selection->setSelectedIndex(m_selection->findConfigIndexById(m_selection->currentId()));
    m_selection->setCurConfigName(m_selection->nameOfId(m_selection->currentId()));
    m_selection->setDefaultConfigID(m_selection->currentId());
}

// Returns the lowest unused ID: with a maximum of 5 and slots 0, 1 and 3 taken, it gives 2. A full
// device gives -1, and so does having no device, since the maximum then reads as 0.
int ConfigureManager::getAvailableKeyboardID()
{
    const int max = dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt();
    for (int id = 0; id < max; ++id) {
        if (!m_selection->ids().contains(id))
            return id;
    }
    return -1;
}

bool ConfigureManager::getMaxConfigure()
{
    if (!m_device)
        return false;
    const int max = dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt();
    if (max < 2)
        return false;
    // A row count equal to the maximum still passes: with a maximum of 5, five rows are accepted
    // and six bring up the prompt. addDeviceConfigInfo draws its limit at the same point.
    if (m_selection->model() && m_selection->model()->rowCount() > max) {
        showPrompt(QStringLiteral("normal"), tr("Number of custom configurations reached the limit"));
        return false;
    }
    return true;
}

bool ConfigureManager::setDeviceConfigName(QString name)
{
    // The slot renamed is the one the device names as current at this moment, not the one held in
    // m_selection.
    const int id = getDeviceCurConfig();
    qCDebug(lcAccount) << "id为" << id;
    if (!m_device || !m_device->setConfigName(id, name))
        return false;
    const int row = m_selection->findConfigIndexById(id);
    if (row == -1 || !m_selection->model())
        return false;
    // The device has accepted the name by now; the list, the title and the game configurations
    // that refer to this slot follow it.
    m_selection->model()->updateItem(row, id, name);
    m_selection->setCurConfigName(name);
    m_apps->updateGameConfigName(id, name);
    return true;
}

// Takes a row. True means the deletion has begun, not that it succeeded, as later attempts run on
// the clock and their failure is only logged.
bool ConfigureManager::deleteDeviceConfigInfo(int index)
{
    if (index < 0 || !m_selection->model() || index >= m_selection->model()->rowCount() || !m_device ||
        m_busy)
        return false;
    const int id = m_selection->model()->idAt(index);

    // The device is moved off the slot before deleting it. Both current and default go to the
    // replacement, even if the slot was only one of them.
    if (id == m_selection->currentId() || id == m_selection->defaultConfigID()) {
        // The lowest remaining slot takes over, so deleting slot 0 never makes it default again.
        const int next = m_selection->lowestOtherSlot(id);
        if (next == -1) {
            qCInfo(lcAccount) << "ConfigureManager::deleteDeviceConfigInfo(): the last slot is kept";
            return false;
        }
        if (!m_device->setDefaultConfig(next)) {
            showPrompt(QStringLiteral("error"), tr("Failed to set the current configuration"));
            return false;
        }
        m_selection->setCurrentId(next);
        m_selection->setDefaultConfigID(next);
        m_selection->setSelectedIndex(m_selection->findConfigIndexById(next));
        m_selection->setCurConfigName(m_selection->nameOfId(next));
    }

    // Set before the first attempt, because deleteSlot may finish at once and clears the flag
    // itself.
    m_busy = true;
    deleteSlot(id, 1);
    return true;
}

// One attempt at deleting the slot; a refusal is tried again on the clock.
void ConfigureManager::deleteSlot(int id, int attempt)
{
    // m_device must be set on entry: the first caller has checked it, and the retry below checks
    // it again.
    if (m_device->deleteConfig(id)) {
        m_busy = false;
        slotDeleted(id);
        return;
    }
    // Attempts count from 1 and are compared after a refusal, so kDeleteAttempts is the total
    // number of tries, the first included.
    if (attempt >= kDeleteAttempts) {
        m_busy = false;
        qCInfo(lcAccount).noquote() << QStringLiteral("删除配置失败，已重试 4 次，退出删除操作");
        return;
    }
    qCDebug(lcAccount).noquote() << QStringLiteral("删除失败，重试中... 尝试次数: ") +
                                        QString::number(attempt + 1);
    const QPointer<BaseDevice> device = m_device;
    m_clock.singleShot(kDeleteRetryMs, this, [this, device, id, attempt] {
        if (device && device == m_device) {
            deleteSlot(id, attempt + 1);
        } else {
            // The device has changed or gone, so the retries end here, and the flag must be
            // released or adding and deleting would stay blocked.
            m_busy = false;
        }
    });
}

void ConfigureManager::slotDeleted(int id)
{
    m_apps->deleteGameConfigById(id);
    if (!m_selection->model())
        return;
    // The row is found while the slot is still in the model. Dropping the ID afterwards makes it
    // available to getAvailableKeyboardID again.
    m_selection->model()->removeItem(m_selection->findConfigIndexById(id));
    m_selection->ids().remove(id);
    // Rows below the removed one move up, so both indexes are worked out again from their IDs. If
    // row 1 goes, a current slot at row 3 is now at row 2.
    m_selection->setSelectedIndex(m_selection->findConfigIndexById(m_selection->currentId()));
    m_selection->setDefaultIndex(m_selection->findConfigIndexById(m_selection->defaultConfigID()));
    changeTip();
}

// Asks the device itself rather than the stored selection. Without a device it gives -1, while a
// reply lacking ConfigID reads as 0.
int ConfigureManager::getDeviceCurConfig()
{
    if (!m_device)
        return -1;
    int id = dataMap(m_device->getCurConfig()).value(QStringLiteral("ConfigID")).toInt();
    if (editionOffsetApplies()) {
        m_device->setCurConfigID(id + 5);
        id += 5;
    }
    return id;
}

int ConfigureManager::getDeviceDefaultConfigID()
{
    if (!m_device)
        return -1;
    return dataMap(m_device->getDefaultConfig()).value(QStringLiteral("ID")).toInt();
}

// Without a device the map is empty, so MaxConfigNum reads as 0 and callers treat it as having no
// room for several slots.
QVariantMap ConfigureManager::getDeviceSupportParaInfo()
{
    return m_device ? m_device->getDeviceParameter() : QVariantMap();
}

void ConfigureManager::changeTip()
{
    if (dataMap(getDeviceSupportParaInfo()).value(QStringLiteral("MaxConfigNum")).toInt() <= 1)
        return;
    m_clock.singleShot(kTipDelayMs, this, [this] { emit changeConfigureTip(); });
}

// With the IDs emptied, setCurSelectedConfig ignores every slot, and the next change the device
// reports makes onEmitCustomChange read the list again.
void ConfigureManager::slotResDefaultSet()
{
    m_selection->ids().clear();
    m_selection->setCurConfigName(QStringLiteral(""));
}

// Only config types 1 and 2 reread their slots here, and only for a permission other than 3. The
// permission alone decides.
void ConfigureManager::onLogStateChanged(int permission, bool in)
{
    Q_UNUSED(in)
    if (permission != 3 && (m_shown->configType() == 1 || m_shown->configType() == 2))
        emit emitGetDeviceConfigInfo();
}
