#pragma once
#include "app/mquickview.h"
#include "app/systemtrayicon.h"
#include "core/languagemanager.h"
#include "core/promptmanager.h"
#include "platform/os/platformservices.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>

class ConfigEngine;
class QJsonValue;
class ConfigSetManager;
class DeviceListManager;
class SwitchPopup;
class LoginManager;
class NameMapping;
class ThemeManager;
class QTimer;

// The main window and the root of the application's object graph: it builds the shared services,
// publishes them to the QML scene and is the frameless 1440 x 900 (design pixels) window itself.
class ViewHandler : public MApplicationQuickView
{
    Q_OBJECT
    Q_PROPERTY(int skinMode READ skinMode WRITE setSkinMode NOTIFY skinModeChanged)
    Q_PROPERTY(float scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(bool isUserControlScale READ isUserControlScale WRITE setIsUserControlScale NOTIFY
                   isUserControlScaleChanged)
    Q_PROPERTY(float userScale READ userScale WRITE setUserScale NOTIFY userScaleChanged)
    Q_PROPERTY(float previousScale READ previousScale WRITE setPreviousScale NOTIFY previousScaleChanged)
    Q_PROPERTY(
        QString currentVersion READ currentVersion WRITE setCurrentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString versionType READ versionType WRITE setVersionType NOTIFY versionTypeChanged)
    Q_PROPERTY(QString buildTime READ buildTime WRITE setBuildTime NOTIFY buildTimeChanged)
    Q_PROPERTY(QString productSeries READ productSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(QString appIcon READ appIcon WRITE setAppIcon NOTIFY appIconChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString popupTextOne READ popupTextOne WRITE setPopupTextOne NOTIFY popupTextOneChanged)
    Q_PROPERTY(QString popupTextTwo READ popupTextTwo WRITE setPopupTextTwo NOTIFY popupTextTwoChanged)
    Q_PROPERTY(
        QString popupTextThree READ popupTextThree WRITE setPopupTextThree NOTIFY popupTextThreeChanged)
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)
public:
    // services: what the managers built here ask of the operating system.
    explicit ViewHandler(const PlatformServices &services, QWindow *parent = nullptr);
    ~ViewHandler() override;

    int skinMode() const { return m_skinMode; }
    void setSkinMode(int mode);
    float scale() const { return m_scale; }
    // Scales the scene and the window, kept inside the screen. Called for every DPI or screen change.
    Q_INVOKABLE void setScale(float newScale);
    bool isUserControlScale() const { return m_isUserControlScale; }
    Q_INVOKABLE void setIsUserControlScale(bool userControl);
    float userScale() const { return m_userScale; }
    Q_INVOKABLE void setUserScale(float scale);
    float previousScale() const { return m_previousScale; }
    void setPreviousScale(float scale);
    QString currentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QString &version);
    QString versionType() const { return m_versionType; }
    void setVersionType(const QString &type);
    QString buildTime() const { return m_buildTime; }
    void setBuildTime(const QString &time);
    QString productSeries() const;
    QString appIcon() const { return m_appIcon; }
    void setAppIcon(const QString &icon);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name);
    QString popupTextOne() const { return m_popupTextOne; }
    void setPopupTextOne(const QString &text);
    QString popupTextTwo() const { return m_popupTextTwo; }
    void setPopupTextTwo(const QString &text);
    QString popupTextThree() const { return m_popupTextThree; }
    void setPopupTextThree(const QString &text);

    Q_INVOKABLE int getProdColorType(const QString &deviceName);
    Q_INVOKABLE QString getProductName(const QString &productName) const;
    Q_INVOKABLE void exitManagerServices();

    // Hides the window to the tray; with no tray host to bring it back from, minimises it instead.
    Q_INVOKABLE void hideToTray();
    // Whether a tray host shows the tray icon; looked at again every few seconds.
    bool trayAvailable() const { return m_trayAvailable; }
    // Replaces the question put to the desktop (for checks).
    void setTrayHostProbe(std::function<bool()> probe);

    // The settings that shape the window at start; called once, after the first show().
    void applyStoredWindowSettings();

    QSize baseSize() const { return m_baseSize; }
    QSize currentSize() const { return m_currentSize; }

    ConfigEngine *configEngine() const override { return m_configEngine; }
    void setConfigEngine(ConfigEngine *engine) override { m_configEngine = engine; }
    void closeView(QCloseEvent *event) override;

    LanguageManager *languageManager() const { return m_languageManager; }
    PromptManager *promptManager() const { return m_promptManager; }
    LoginManager *loginManager() const { return m_loginManager; }
    ThemeManager *themeManager() const { return m_themeManager; }
    ConfigSetManager *configSetManager() const { return m_configSetManager; }
    DeviceListManager *deviceListManager() const { return m_deviceListManager; }
    SystemTrayIcon *systemTrayIcon() const { return m_systemTrayIcon; }
    SwitchPopup *switchPopup() const { return m_switchPopup; }

    // The pop-up for a switch made on a device (1 configuration, 2 RT, 3 DPI, 4 report rate).
    void showSwitchPopup(int kind, QVariantMap map);

    // The scale a request of x becomes on a screen of the given size (device-independent pixels)
    // for a window of the given base size: below 0.5 counts as 0.8, and a scale the screen cannot
    // hold becomes the largest that fits minus 0.1.
    static float fitScale(const QSizeF &screen, const QSize &base, float x);
    // Presses here start dragging the window: the title band, away from its buttons at either end.
    static bool inDragZone(const QPoint &pos, int windowWidth);
    // The zoom range of the settings page's slider.
    static constexpr float minUserScale = 0.8f;
    static constexpr float maxUserScale = 2.5f;
    // A stored "UserScale": a number or decimal text, brought into the zoom range; nothing for
    // anything else.
    static std::optional<float> userScaleFrom(const QJsonValue &stored);
    // The application icon of an edition.
    static QString appIconFor(const QString &edition);

public slots:
    void onResetWindowSize();
    void onLanguageChanged(const QString &langName);

signals:
    void skinModeChanged();
    void scaleFactorChanged(float scaleFactor);
    void scaleChanged();
    void isUserControlScaleChanged();
    void userScaleChanged();
    void previousScaleChanged();
    void currentVersionChanged();
    void versionTypeChanged();
    void buildTimeChanged();
    void productSeriesChanged();
    void appIconChanged();
    void deviceNameChanged();
    void popupTextOneChanged();
    void popupTextTwoChanged();
    void popupTextThreeChanged();
    void languageChanged();
    void trayAvailableChanged();

protected:
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applySkin();
    void startTheme();
    int systemDarkFlag() const;
    void refreshTrayAvailable();

    ConfigEngine *m_configEngine = nullptr;
    NameMapping *m_nameMapping = nullptr;
    QPointer<LanguageManager> m_languageManager;
    QPointer<PromptManager> m_promptManager;
    LoginManager *m_loginManager = nullptr;
    ThemeManager *m_themeManager = nullptr;
    ConfigSetManager *m_configSetManager = nullptr;
    DeviceListManager *m_deviceListManager = nullptr;
    QPointer<SystemTrayIcon> m_systemTrayIcon;
    SwitchPopup *m_switchPopup = nullptr;

    QSize m_baseSize;
    QSize m_currentSize;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_recentre = false;
    std::function<bool()> m_trayHostProbe;
    bool m_trayAvailable = false;
    bool m_hiddenToTray = false;
    QTimer *m_trayWatch = nullptr;

    int m_skinMode = 0;
    float m_scale = 1.1f;
    bool m_isUserControlScale = false;
    float m_userScale = 1.0f;
    float m_previousScale = 1.0f;
    QString m_currentVersion;
    QString m_versionType;
    QString m_buildTime;
    QString m_appIcon;
    QString m_deviceName;
    QString m_popupTextOne;
    QString m_popupTextTwo;
    QString m_popupTextThree;
};
