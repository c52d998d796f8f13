#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>

class Clock;
class FullScreenProbe;
class QQmlComponent;
class QQuickWindow;
class QTimer;
class SystemTrayIcon;
class ViewHandler;

// Tells the user about a switch made on the device itself (1 configuration, 2 rapid trigger,
// 3 DPI, 4 report rate): a small window in the bottom-right corner of the screen under the
// pointer for 3 s (Controls/ChangeConfigureTip.qml), or a tray balloon, as the settings
// "PopWindow", "OrvanePopup" and "WindowsPopup" choose; nothing while a full-screen application is
// in front. Belongs to the main window; GUI thread only.
class SwitchPopup : public QObject
{
    Q_OBJECT
public:
    enum class Route { Nothing, Popup, Balloon };

    static constexpr int kShowMs = 3000;
    // The device needs a moment after a switch; the pop-up follows it.
    static constexpr int kSettleMs = 500;

    // fullScreen tells when the foreground application covers the screen. The pop-up is made in the
    // view's engine and reads what the main scene reads (lang_HL, window, themeManager). clock times
    // the settling wait before it shows.
    SwitchPopup(ViewHandler *view, std::shared_ptr<FullScreenProbe> fullScreen, Clock &clock);
    ~SwitchPopup() override;

    void setTrayIcon(SystemTrayIcon *tray) { m_tray = tray; }

    // Reads the three switches from the user file (no defaults).
    void readSwitches();
    void onConfigChanged(const QString &key);

    Route route() const;
    // The switch handler: pop-up, balloon or nothing.
    void onSwitch(int kind, const QVariantMap &map);
    void showSwitchPopup(int kind, const QVariantMap &map);

    // The view's texts for a switch: device name, first, second and third line.
    static void popupTexts(int kind, const QVariantMap &map, QString *deviceName, QString *one, QString *two,
                           QString *three);

    // For checks.
    QQuickWindow *popupWindow() const { return m_window; }
    QTimer *hideTimer() const { return m_hideTimer; }
    // Makes the pop-up's component on first use.
    bool isComponentReady();

private:
    QQmlComponent *component();
    void showStep();

    ViewHandler *m_view;
    std::shared_ptr<FullScreenProbe> m_fullScreen;
    Clock &m_clock;
    QPointer<SystemTrayIcon> m_tray;
    bool m_popWindow = true;
    bool m_orvanePopup = false;
    bool m_windowsPopup = false;

    // Made in the main window's engine when first shown: a second engine would cost its own
    // JavaScript heap, types and theme for as long as the program runs.
    QQmlComponent *m_component = nullptr;
    QPointer<QQuickWindow> m_window;
    QTimer *m_hideTimer = nullptr;
};
