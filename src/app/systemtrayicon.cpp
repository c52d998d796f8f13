/*
 * Shows either the application icon or one device's battery picture in the tray, and runs the menu
 * opened from it. The device is remembered by name in the settings, because its place in the list
 * can change. Battery reports, the menu's switch and a restored setting all end in
 * updateBatteryIcon(), which keeps the picture in m_shownImage. The picture can therefore be made
 * before showIcon() creates the platform icon, which then picks it up. Two config engines are
 * used: the view's gives the digit colour, the one from setConfigEngine() holds the chosen device.
 */
#include "app/systemtrayicon.h"

#include "app/mquickview.h"
#include "app/switchtexts.h"
#include "app/traymenumodel.h"
#include "app/viewhandler.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "device/devicelistmanager.h"
#include "device/devicemodel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonValue>
#include <QPainter>
#include <QPixmap>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QtMath>

namespace
{

// Compared with currentTheme as whole texts, so these must stay equal to ThemeManager::LightTheme
// and ThemeManager::DarkTheme.
const QString kLightTheme = QStringLiteral("LightTheme.qml");
const QString kDarkTheme = QStringLiteral("DarkTheme.qml");
// Holds the name of the switched-on device, or null when the switch is off; it is not a boolean.
const QString kTogglePower = QStringLiteral("togglePower");
const QString kTrayIconColor = QStringLiteral("TrayIconColor");
// Home-page advertisement cards share the device model; the tray lists devices only.
constexpr int kAdvertisementType = 99;
constexpr int kIconSize = 1024;
constexpr int kMenuShadowWeight = 10;

// Settings hold texts, but a number typed into the file still reads as its digits.
QString settingText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    // Null, missing and boolean values all read as empty, which the callers take as "nothing
    // chosen".
    return QString();
}

// Types other than 0 and 3 get the mouse picture. Resource paths are case-sensitive, so the
// differing "headPhone" and "headphone" must match the files as they are.
QString typePicture(int deviceType, bool dark)
{
    if (deviceType == 0)
        return dark ? QStringLiteral("qrc:/Image/Icon/device_keyboard_dark.svg")
                    : QStringLiteral("qrc:/Image/Icon/device_keyboard_day.svg");
    if (deviceType == 3)
        return dark ? QStringLiteral("qrc:/Image/Icon/device_headPhone_dark.svg")
                    : QStringLiteral("qrc:/Image/Icon/device_headphone_day.svg");
    return dark ? QStringLiteral("qrc:/Image/Icon/device_mouse_dark.svg")
                : QStringLiteral("qrc:/Image/Icon/device_mouse_day.svg");
}

// Connection texts other than "wireless" and "ble", the empty one included, count as wired. "ble"
// in the light theme gives image_ble_day.svg.
QString connectionPicture(const QString &connectType, bool dark)
{
    const QString kind = connectType == QLatin1String("wireless") ? QStringLiteral("wireless")
                         : connectType == QLatin1String("ble")    ? QStringLiteral("ble")
                                                                  : QStringLiteral("wired");
    return QStringLiteral("qrc:/Image/Icon/image_%1_%2.svg")
        .arg(kind, dark ? QStringLiteral("dark") : QStringLiteral("day"));
}

} // namespace

SystemTrayIcon::SystemTrayIcon(ViewHandler *view, DeviceListManager *deviceList, Clock &clock,
                               QObject *parent)
    : QObject(parent), m_clock(clock), m_view(view), m_deviceList(deviceList),
      m_model(new TrayMenuModel(this))
{
    // The menu reads the device list's model through its property.
    qRegisterMetaType<DeviceModel *>("DeviceModel*");
    if (deviceList)
        connect(deviceList, &DeviceListManager::trayDeviceInfo, this, &SystemTrayIcon::handleBatteryUpdate);
    // Replaces the member's initial white: a missing setting, or no engine, gives black digits.
    readTrayIconColor();
    if (view && view->configEngine())
        connect(view->configEngine(), &ConfigEngine::configChanged, this, &SystemTrayIcon::onConfigChanged);
}

SystemTrayIcon::~SystemTrayIcon()
{
    // Neither object has a parent, so both are deleted here. The menu goes first, while this
    // object and the model its QML context refers to still exist.
    delete m_menuWindow.data();
    delete m_trayIcon;
}

void SystemTrayIcon::showIcon()
{
    if (m_trayIcon)
        return;
    // Made here, not with this object: the platform's icon asks the session bus for a tray host, and
    // the theme lookup reads the icon folders.
    m_trayIcon = new QSystemTrayIcon(nullptr);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &SystemTrayIcon::onActivated);
    // The installed theme icon where there is one (a tray host that draws icons by name gets it
    // sharp at its size), else the compiled-in picture of the edition.
    const QString appIconPath =
        m_view ? m_view->appInfo()->appIcon().remove(QStringLiteral("qrc")) : QString();
    // Removing "qrc" turns a QML address such as "qrc:/a.png" into ":/a.png", the form QIcon can
    // open.
    m_appIcon = QIcon::fromTheme(QStringLiteral(AppIconName), QIcon(appIconPath));
    // A battery picture may already be waiting from restorePowerToggle() or a battery report. The
    // icon is set before it becomes visible, since Qt warns about showing a tray icon without one.
    m_trayIcon->setIcon(m_shownImage.isNull() ? m_appIcon : QIcon(QPixmap::fromImage(m_shownImage)));
    m_trayIcon->setToolTip(QStringLiteral(AppProductName));
    m_trayIcon->setVisible(true);
}

void SystemTrayIcon::setConfigEngine(ConfigEngine *engine)
{
    m_configEngine = engine;
}

void SystemTrayIcon::setCurrentTheme(const QString &theme)
{
    // Only updateDeviceList() reads the theme, when it makes the cards; cards already in the menu
    // keep their pictures.
    if (m_currentTheme == theme)
        return;
    m_currentTheme = theme;
    emit currentThemeChanged();
}

// --- Battery icon ------------------------------------------------------------------------------

void SystemTrayIcon::readTrayIconColor()
{
    ConfigEngine *engine = m_view ? m_view->configEngine() : nullptr;
    const QString value = engine ? settingText(engine->value(kTrayIconColor, true)) : QString();
    // Only "0" means white. settingText() makes the number 0 and the text "0" equal here.
    m_digitColor = value == QLatin1String("0") ? QColor(Qt::white) : QColor(Qt::black);
}

void SystemTrayIcon::onConfigChanged(const QString &key)
{
    if (key != kTrayIconColor)
        return;
    readTrayIconColor();
    // The colour is part of the drawn pixels, so the picture is made again from the last report.
    // With the switch off, the new colour waits for the next drawing.
    if (m_powerSwitch && !m_powerDeviceName.isEmpty())
        updateBatteryIcon(m_lastBattery, m_lastConnectType);
}

QImage SystemTrayIcon::batteryIconImage(const QString &battery, const QString &connectType,
                                        const QColor &digitColor)
{
    // Text that is not a number becomes level 0. "85%" gives 85.
    const int level = QString(battery).remove(QLatin1Char('%')).toInt();
    const bool wired = connectType == QLatin1String("wired");
    // The limits are exclusive: 31 takes the 100 picture, 30 and 21 the 30 picture, 20 and below
    // the 20 picture. A wired device ignores its level.
    const QString base = wired        ? QStringLiteral(":/Image/Icon/chargeBattery_image_day.ico")
                         : level > 30 ? QStringLiteral(":/Image/Icon/100battery_image.ico")
                         : level > 20 ? QStringLiteral(":/Image/Icon/30battery_image.ico")
                                      : QStringLiteral(":/Image/Icon/20battery_image.ico");
    // QPainter cannot draw on images with a colour table, so the picture is converted before the
    // digits go on.
    QImage image = QImage(base).convertToFormat(QImage::Format_ARGB32);
    // Icons hold at most 256 pixels a side; the digits are laid out for 1024.
    if (image.size() != QSize(kIconSize, kIconSize))
        image = image.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (wired)
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(digitColor);
    QFont font(QStringLiteral("Arial"));
    font.setWeight(75);
    // A size in pixels, not points, keeps the digits' proportion to the picture the same at every
    // screen resolution.
    font.setPixelSize(500);
    painter.setFont(font);
    // The box runs from 100 to 900 on the 1024 canvas, which centres the digits on 500. The parsed
    // level is drawn, without "%".
    painter.drawText(QRect(100, 100, 800, 800), Qt::AlignCenter, QString::number(level));
    // Painting must end before the image is returned, or the painter would still be active on it
    // while the result is made.
    painter.end();
    return image;
}

void SystemTrayIcon::updateBatteryIcon(const QString &battery, const QString &connectType)
{
    // Remembered even when empty, so that onConfigChanged() repeats exactly this state.
    m_lastBattery = battery;
    m_lastConnectType = connectType;
    if (battery.isEmpty()) {
        showAppIcon();
        return;
    }
    m_shownImage = batteryIconImage(battery, connectType, m_digitColor);
    if (m_trayIcon)
        m_trayIcon->setIcon(QIcon(QPixmap::fromImage(m_shownImage)));
}

void SystemTrayIcon::showAppIcon()
{
    // A null image is the mark for "application icon shown"; showIcon() tests it too.
    m_shownImage = QImage();
    if (m_trayIcon)
        m_trayIcon->setIcon(m_appIcon);
}

// Devices are told apart by name alone. Reports for other devices are dropped, and with the switch
// off so are all reports.
void SystemTrayIcon::handleBatteryUpdate(DeviceDataInfo dataInfo)
{
    if (m_powerSwitch && !m_powerDeviceName.isEmpty() && dataInfo.deviceName == m_powerDeviceName)
        updateBatteryIcon(dataInfo.batteryValue, dataInfo.connectType);
}

// --- Devices and the battery switch --------------------------------------------------------------

int SystemTrayIcon::deviceCount() const
{
    DeviceModel *model = m_deviceList ? m_deviceList->deviceModel() : nullptr;
    if (!model)
        return 0;
    // Counting stops at the first advertisement, so devices must stand before the cards: types 0,
    // 1, 99, 3 count as 2.
    int n = 0;
    while (n < model->rowCount() && model->deviceAt(n).deviceType != kAdvertisementType)
        ++n;
    return n;
}

QString SystemTrayIcon::batteryRowText(const QString &batteryValue)
{
    // Devices may report the level with its "%" already.
    const QString digits = QString(batteryValue).remove(QLatin1Char('%'));
    // "80" and "80%" both give "80%"; a lone "%" counts as unknown.
    return digits.isEmpty() ? QStringLiteral("") : digits + QLatin1Char('%');
}

void SystemTrayIcon::updateDeviceList()
{
    DeviceModel *devices = m_deviceList ? m_deviceList->deviceModel() : nullptr;
    if (!m_model || !devices)
        return;
    // The cards are added to the rows already there. Row r matches device r - 1 only if the model
    // held no device cards before this call.
    const int n = deviceCount();
    const bool light = m_currentTheme == kLightTheme;
    const bool dark = m_currentTheme == kDarkTheme;
    if (light || dark) {
        // insertItem() puts each card at row 1 and pushes the earlier ones down, so going
        // backwards leaves the devices in list order. With three devices, device 2 goes in first
        // with button index 1 and device 0 last with 3, ending at row 1.
        for (int i = n - 1; i >= 0; --i) {
            const DeviceDataInfo d = devices->deviceAt(i);
            // Only the built-in configuration's name is translated; other names appear as they
            // are.
            const QString config =
                d.curConfigName == QLatin1String("Factory Config") ? tr("Factory Config") : d.curConfigName;
            m_model->insertItem(QStringLiteral("1"), n - i, typePicture(d.deviceType, dark), d.deviceName,
                                batteryRowText(d.batteryValue), connectionPicture(d.connectType, dark),
                                d.batteryStatus, config, false);
        }
    }
    if (!m_configEngine)
        return;
    // New cards start switched off, so the stored choice is applied to them again. The first row
    // with that name wins, and choicePowerSwitich() also refreshes the icon and writes the
    // setting.
    const QString stored = settingText(m_configEngine->value(kTogglePower, false));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->rowAt(row).name == stored) {
            choicePowerSwitich(row, true);
            break;
        }
    }
}

void SystemTrayIcon::choicePowerSwitich(int activeIndex, bool checked)
{
    if (!m_model || !m_deviceList)
        return;
    // Switches off every other row, so at most one device is active.
    m_model->updateActiveStates(activeIndex, checked);
    if (checked) {
        m_powerSwitch = true;
        const int k = activeIndex - 1; // row 0 is "Open Orvane"
        DeviceModel *devices = m_deviceList->deviceModel();
        // Row 0 gives k = -1 and fails this test, as does a row past the last device. The name and
        // the icon then stay as they were.
        if (devices && k >= 0 && k < deviceCount()) {
            const DeviceDataInfo d = devices->deviceAt(k);
            m_powerDeviceName = d.deviceName;
            updateBatteryIcon(d.batteryValue, d.connectType);
        }
        if (m_configEngine)
            m_configEngine->setValue(kTogglePower, m_powerDeviceName);
    } else {
        m_powerDeviceName.clear();
        m_powerSwitch = false;
        showAppIcon();
        // Null reads back as empty text, which makes restorePowerToggle() return early.
        if (m_configEngine)
            m_configEngine->setValue(kTogglePower, QJsonValue(QJsonValue::Null));
    }
}

void SystemTrayIcon::restorePowerToggle()
{
    DeviceModel *devices = m_deviceList ? m_deviceList->deviceModel() : nullptr;
    if (!devices || !m_configEngine) {
        qCDebug(lcApp) << "SystemTrayIcon: Required objects not initialized";
        return;
    }
    // Works on the icon alone; the menu's switch is set by updateDeviceList().
    const QString stored = settingText(m_configEngine->value(kTogglePower, false));
    if (stored.isEmpty())
        return;
    const int n = deviceCount();
    for (int i = 0; i < n; ++i) {
        const DeviceDataInfo d = devices->deviceAt(i);
        if (d.deviceName == stored) {
            updateBatteryIcon(d.batteryValue, d.connectType);
            m_powerDeviceName = stored;
            // From here on handleBatteryUpdate() accepts this device's reports.
            m_powerSwitch = true;
            return;
        }
    }
    // Kept: the battery shows again when the device comes back.
    showAppIcon();
}

// --- Clicks and the menu -------------------------------------------------------------------------

void SystemTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Context) {
        openMenu();
        return;
    }
    if (!m_view)
        return;
    // A visible window may still be minimised or covered, so it is restored, raised and given the
    // focus.
    if (m_view->isVisible()) {
        m_view->showNormal();
        m_view->raise();
        m_view->requestActivate();
    } else {
        m_view->show();
    }
}

void SystemTrayIcon::openMenu()
{
    // Read before the menu loads, so that pointer movement during loading does not shift the menu.
    const QPoint cursor = QCursor::pos();
    if (!m_menuWindow) {
        m_menuWindow = new MQuickView(0, kMenuShadowWeight, nullptr);
        // The menu window is the connection's context, so the connection ends with it. Connecting
        // only on creation keeps a menu opened twice from closing through two handlers.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, m_menuWindow,
                [this](QWindow *window) { onFocusWindowChanged(window); });
    }
    MQuickView *menu = m_menuWindow;
    menu->setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint | Qt::Window);
    menu->setModality(Qt::WindowModal);

    // The properties are set before setSource(), because the document's bindings look them up
    // while it loads. Their names must match those TrayIconMenu.qml uses.
    QQmlContext *context = menu->rootContext();
    context->setContextProperty(QStringLiteral("window"), m_view.data());
    context->setContextProperty(QStringLiteral("systemTray"), menu);
    context->setContextProperty(QStringLiteral("manager"), this);
    context->setContextProperty(QStringLiteral("device_list_HL"), m_deviceList.data());
    context->setContextProperty(QStringLiteral("trayMenuModel"), m_model);
    // The fonts the main scene registered.
    context->setContextProperty(QStringLiteral("appFonts"),
                                m_view ? m_view->rootContext()->contextProperty(QStringLiteral("appFonts"))
                                       : QVariant());

    // Only the menu's rounded rectangle shows.
    menu->setColor(Qt::transparent);
    menu->setResizeMode(QQuickView::SizeViewToRootObject);
    menu->setSource(QUrl(QStringLiteral("qrc:/TrayIconMenu.qml")));
    // Used only if the document gives no root item. Otherwise the item's size is rounded up, so a
    // fraction of a pixel is not cut off.
    QSize size = menu->size();
    if (QQuickItem *root = menu->rootObject())
        size = QSize(qCeil(root->width()), qCeil(root->height()));

    // Below and to the right of the pointer, flipped near the right and bottom edges.
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // With 1920 available, a pointer at 1800 and a menu 200 wide reach 2000, so the menu starts at
    // 1600. At 1700 they reach 1900 and it starts at the pointer.
    const int x = cursor.x() + size.width() >= available.width() ? cursor.x() - size.width() : cursor.x();
    const int y = cursor.y() + size.height() >= available.height() ? cursor.y() - size.height() : cursor.y();
    menu->setPosition(x, y);
    menu->show();
    menu->requestActivate();
    // Applies the rounded-up size, which setPosition() above does not carry.
    menu->setGeometry(x, y, size.width(), size.height());
    menu->raise();
}

void SystemTrayIcon::onFocusWindowChanged(QWindow *window)
{
    // Qt passes null when no window of the application has the focus, so a click in another
    // program closes the menu too.
    if (m_menuWindow && window != m_menuWindow)
        closeMenu();
}

void SystemTrayIcon::closeMenu()
{
    if (!m_menuWindow)
        return;
    MQuickView *menu = m_menuWindow;
    // Cleared before close(), because closing can move the focus and lead back here through
    // onFocusWindowChanged(); the null pointer ends that second call.
    m_menuWindow = nullptr;
    menu->close();
    // The call may come from a click handler in this window's own QML, so the window must outlive
    // it.
    menu->deleteLater();
}

void SystemTrayIcon::itemClicked(int index)
{
    // The number is one of four fixed commands and is not looked up in the model.
    switch (index) {
    case 0:
        if (m_view) {
            m_view->show();
            m_view->raise();
        }
        break;
    case 1:
        emit resetWindowSize();
        break;
    case 2:
        if (m_view)
            m_view->hideToTray();
        break;
    case 3:
        // quit() only asks the event loop to end, so the menu is still closed below.
        QCoreApplication::quit();
        break;
    default:
        break;
    }
    closeMenu();
}

// --- Messages ------------------------------------------------------------------------------------

void SystemTrayIcon::sendMessage(QString context)
{
    // Recorded even when there is no icon to show the balloon.
    m_lastMessage = context;
    if (m_trayIcon)
        m_trayIcon->showMessage(QStringLiteral(AppProductName), context, m_appIcon, 3000);
}

QString SystemTrayIcon::switchMessageText(int kind, const QVariantMap &data)
{
    // A missing key counts as 0.
    auto number = [&data](const char *key) { return data.value(QLatin1String(key)).toInt(); };
    switch (kind) {
    case 1:
        // The name is looked up at run time as a translation key; a name without a translation
        // comes back unchanged.
        return tr("Switch configuration successful") + QStringLiteral(": ") +
               QCoreApplication::translate(
                   "SystemTrayIcon",
                   data.value(QStringLiteral("ConfigName")).toString().toUtf8().constData());
    case 2: {
        QString value;
        // Tested before the switch state: ID 3 with CRTSwitch 0 still reads "Custom Value".
        if (number("ID") == 3)
            value = tr("Custom Value");
        else if (number("CRTSwitch") == 0)
            value = tr("OFF");
        else
            value = rtSensitivityText(number("PSensitivity"));
        return tr("Switch RT successfully") + QStringLiteral(": ") + value;
    }
    case 3:
        return tr("Switch DPI successfully") + QStringLiteral(": X:") + QString::number(number("DpiX")) +
               QStringLiteral(" Y:") + QString::number(number("DpiY"));
    case 4:
        return tr("Switching return rate successfully") + QStringLiteral(": ") +
               QString::number(number("ReturnRate"));
    default:
        return QString();
    }
}

void SystemTrayIcon::showSwitchMessage(int kind, QVariantMap data)
{
    // The text is made now and copied into the delayed call, so it describes the switch as it was
    // reported.
    const QString text = switchMessageText(kind, data);
    // Bound to this object: nothing shows once the tray icon is gone.
    m_clock.singleShot(kMessageDelayMs, this, [this, text] {
        m_lastMessage = text;
        if (m_trayIcon)
            m_trayIcon->showMessage(QString(), text, QSystemTrayIcon::Information, 1000);
    });
}
