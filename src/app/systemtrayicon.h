#pragma once

#include "device/devicedatainfo.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QVariantMap>

class Clock;
class ConfigEngine;
class DeviceListManager;
class MQuickView;
class TrayMenuModel;
class ViewHandler;
class QWindow;

// The application's place in the notification area: the application icon or, when the user
// switched it on for one device, that device's battery level; a right click opens the tray menu
// (TrayIconMenu.qml) at the pointer, any other click brings the main window forward. It also shows
// the balloons for switches made on a device. GUI thread only. Without a tray host the icon is
// simply not shown; everything else works the same.
class SystemTrayIcon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY currentThemeChanged)
public:
    // clock: what the switch balloons' delay runs on.
    SystemTrayIcon(ViewHandler *view, DeviceListManager *deviceList, Clock &clock, QObject *parent = nullptr);
    ~SystemTrayIcon() override;

    // A switch's balloon waits this long after the switch.
    static constexpr int kMessageDelayMs = 100;

    // Puts the icon into the notification area; until then nothing shows there. Once.
    void showIcon();
    void setConfigEngine(ConfigEngine *engine);

    QString currentTheme() const { return m_currentTheme; }
    void setCurrentTheme(const QString &theme);

    // Menu rows: 0 "Open Orvane", 1 "Reset window size", 2 "Minimized", 3 "Quit".
    Q_INVOKABLE void itemClicked(int index);
    // Puts one card per connected device into the menu, below its first row.
    Q_INVOKABLE void updateDeviceList();
    // The battery switch of menu row activeIndex (row r shows device r - 1).
    Q_INVOKABLE void choicePowerSwitich(int activeIndex, bool checked);
    Q_INVOKABLE void sendMessage(QString context);

    // A balloon for a switch made on the device: 1 configuration, 2 RT, 3 DPI, 4 report rate.
    void showSwitchMessage(int kind, QVariantMap data);
    // Shows the stored device's battery again after the device list changed.
    void restorePowerToggle();

    // The balloon text of a switch; empty for an unknown kind.
    static QString switchMessageText(int kind, const QVariantMap &data);
    // A battery value as the menu shows it: digits and one "%", or "" when unknown.
    static QString batteryRowText(const QString &batteryValue);
    // The tray picture of a battery: the charging picture for a wired device, otherwise the base
    // for the level with the level drawn on it in digitColor. 1024 x 1024.
    static QImage batteryIconImage(const QString &battery, const QString &connectType,
                                   const QColor &digitColor);

    // For checks: the platform icon (null until showIcon()), the open menu window (or null), the rows, the
    // picture shown (null while the application icon is shown), the device whose battery is shown.
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    MQuickView *menuWindow() const { return m_menuWindow; }
    TrayMenuModel *menuModel() const { return m_model; }
    QImage shownBatteryImage() const { return m_shownImage; }
    QString switchedOnDevice() const { return m_powerDeviceName; }
    QColor digitColor() const { return m_digitColor; }
    // The text of the last balloon shown.
    QString lastMessage() const { return m_lastMessage; }

public slots:
    void openMenu();

signals:
    void currentThemeChanged();
    void resetWindowSize();

private slots:
    void handleBatteryUpdate(DeviceDataInfo dataInfo);

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void onConfigChanged(const QString &key);
    void onFocusWindowChanged(QWindow *window);
    void closeMenu();
    void updateBatteryIcon(const QString &battery, const QString &connectType);
    void showAppIcon();
    void readTrayIconColor();
    int deviceCount() const;

    Clock &m_clock;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QPointer<MQuickView> m_menuWindow;
    QPointer<ViewHandler> m_view;
    QPointer<DeviceListManager> m_deviceList;
    QString m_currentTheme;
    TrayMenuModel *m_model;
    QString m_powerDeviceName;
    bool m_powerSwitch = false;
    QPointer<ConfigEngine> m_configEngine;
    QColor m_digitColor = Qt::white;
    QString m_lastBattery;
    QString m_lastConnectType;
    QIcon m_appIcon;
    QImage m_shownImage;
    QString m_lastMessage;
};
