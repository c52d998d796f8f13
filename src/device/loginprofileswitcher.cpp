/*
 * Carries a login or logout over to the attached devices. start() waits, has the stored account
 * read and signs it in; the notice of the account then reaches onLogStateChanged, which switches
 * each device according to its configType. Separately, login-bound chips get their profile id
 * raised by five, either after a pause for one device or at once for all while the names in the
 * home list are refreshed. Settings and account are guarded pointers that are checked again in
 * each delayed step.
 */
#include "device/loginprofileswitcher.h"

#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/devicereply.h"
#include "core/loginstate.h"
#include "device/accountlogin.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "device/devicelistmanager.h"
#include "device/devicelog.h"
#include "device/devicemodel.h"
#include "platform/tolvodevice/basedevice.h"

#include <QDebug>
#include <QJsonValue>

namespace
{
constexpr int kAutomaticLoginDelayMs = 1000;
constexpr int kLoginProfileSettleMs = 500;
// Logins with this permission leave the devices alone: they get neither a profile switch nor the
// id offset.
constexpr int kGuestPermission = 3;
constexpr int kLoginBoundChip = 11;

// Needs both the matching edition and the matching chip, so in other editions no device gets the
// offset. The device must not be null.
bool isLoginBound(BaseDevice *device)
{
    return QStringLiteral(AppEdition) == QLatin1String("Zizivivaz") &&
           device->getDeviceInfo().value(QStringLiteral("ChipType")).toInt() == kLoginBoundChip;
}

using DeviceReply::dataMap;
} // namespace

LoginProfileSwitcher::LoginProfileSwitcher(ConfigEngine *settings, const LoginState *login,
                                           AccountLogin *account, DeviceHandler &devices, DeviceModel &model,
                                           Clock &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_login(login), m_account(account), m_devices(devices),
      m_model(model), m_clock(clock)
{
    if (m_account)
        connect(m_account, &AccountLogin::logStateChanged, this, &LoginProfileSwitcher::onLogStateChanged);
}

void LoginProfileSwitcher::start()
{
    m_clock.singleShot(kAutomaticLoginDelayMs, this, [this] { automaticLogin(); });
}

bool LoginProfileSwitcher::signedInWithProfiles() const
{
    // Without a login state the user counts as signed out.
    return m_login && m_login->loginSuccess() && m_login->permission() != kGuestPermission;
}

void LoginProfileSwitcher::automaticLogin()
{
    ConfigEngine *engine = m_settings.data();
    if (!engine)
        return;
    // Only the string "true" counts; a JSON boolean true does not start the automatic login.
    const QJsonValue isLogin = engine->value(QStringLiteral("IsLogin"), false);
    if (!isLogin.isString() || isLogin.toString() != QLatin1String("true"))
        return;
    AccountLogin *login = m_account.data();
    if (!login) {
        qCInfo(lcDevice) << "DeviceListManager: automatic login skipped, no login manager";
        return;
    }
    // The keyring may still be answering the read made at start.
    login->whenStoredLoginRead(this, [this] {
        // This may run much later than the checks above, so both pointers are fetched again;
        // either object may have been destroyed meanwhile.
        ConfigEngine *engine = m_settings.data();
        AccountLogin *login = m_account.data();
        if (!engine || !login)
            return;
        const QString userName = engine->value(QStringLiteral("UserName"), false).toString();
        const QString stored = engine->value(QStringLiteral("PassWord"), false).toString();
        login->loginUser(userName, login->decodeStoredPassword(stored));
    });
}

// The chip is checked now, but the login only after the pause, so a logout within that half second
// leaves the profile id unchanged.
void LoginProfileSwitcher::applyLoginProfileOffset(BaseDevice *device)
{
    if (!isLoginBound(device))
        return;
    // The device settles first; it may leave meanwhile.
    const QPointer<BaseDevice> settled(device);
    m_clock.singleShot(kLoginProfileSettleMs, this, [this, settled] {
        if (settled && !settled->isReleased())
            shiftToLoginProfiles(settled);
    });
}

// Adds five to whatever id the device reports, so it expects an id that is not yet shifted: 1
// becomes 6. If the current profile cannot be read, nothing is written.
void LoginProfileSwitcher::shiftToLoginProfiles(BaseDevice *device)
{
    const QVariantMap current = device->getCurConfig();
    if (!DeviceReply::ok(current, DeviceReply::Success::CodeOne))
        return;
    const int id = dataMap(current).value(QStringLiteral("ConfigID")).toInt();
    if (signedInWithProfiles())
        device->setCurConfigID(id + 5);
}

void LoginProfileSwitcher::onLogStateChanged(int permission, bool in)
{
    if (permission == kGuestPermission)
        return;
    for (const QPointer<DeviceInfo> &wrapper : m_devices.getDeviceInfoList()) {
        BaseDevice *dev = wrapper ? wrapper->getDevice() : nullptr;
        if (!dev)
            continue;
        const int type = DeviceListManager::loadDeviceParams(wrapper->getDeviceDataInfo().deviceName)
                             .value(QStringLiteral("configType"))
                             .toInt();
        // Type 1 goes to profile 1 at login and type 2 to profile 4; both return to 0 at logout.
        // The signal is sent once for each such device. Type 3 enters or leaves its config mode
        // without a signal.
        if (type == 1 || type == 2) {
            dev->setCurConfig(in ? (type == 1 ? 1 : 4) : 0);
            emit logStateChanged(permission, in);
        } else if (type == 3) {
            if (in)
                dev->enterConfigMode();
            else
                dev->exitConfigMode();
        }
    }
}

void LoginProfileSwitcher::initCurConfig()
{
    for (const QPointer<DeviceInfo> &wrapper : m_devices.getDeviceInfoList()) {
        BaseDevice *dev = wrapper ? wrapper->getDevice() : nullptr;
        if (!dev)
            continue;
        const int max = dataMap(dev->getDeviceParameter()).value(QStringLiteral("MaxConfigNum")).toInt();
        // A device that reports no profiles has no name to show and keeps its id.
        if (max <= 0)
            continue;
        int id = dataMap(dev->getCurConfig()).value(QStringLiteral("ConfigID")).toInt();
        if (signedInWithProfiles() && isLoginBound(dev)) {
            // Shifted before the name is read, so the row shows the user's own profile: id 2
            // becomes 7 and the name of 7 is fetched.
            id += 5;
            dev->setCurConfigID(id);
        }
        const QString name = dev->getConfigName(id);
        const QString deviceName = wrapper->getDeviceDataInfo().deviceName;
        for (int i = 0; i < m_model.count(); ++i) {
            // Rows are matched by device name, and the search ends at the first one that fits.
            if (m_model.deviceAt(i).deviceName == deviceName) {
                m_model.setData(m_model.index(i), name, DeviceModel::CurConfigNameRole);
                break;
            }
        }
    }
}
