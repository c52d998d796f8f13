#pragma once
#include "app/mquickview.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>

class ConfigEngine;
class LoginState;
class QJsonValue;
class NameMapping;
class ThemeManager;
class QTimer;

// The main window: the frameless 1440 x 900 (design pixels) window, its scale, skin and tray
// behaviour, and what its pages read of the program (version, edition, login state). The
// composition root builds it and what it works with, and publishes it to the scene as "window".
class ViewHandler : public MQuickView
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
    Q_PROPERTY(bool loginSuccess READ loginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged)
    Q_PROPERTY(int permission READ permission NOTIFY permissionChanged)
public:
    // settings: the user settings store; login: who is signed in, shown to the pages; theme: the
    // skin's colours; names: the product names. None is owned; all outlive the window.
    ViewHandler(ConfigEngine *settings, const LoginState *login, ThemeManager *theme, NameMapping *names,
                QWindow *parent = nullptr);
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
    bool loginSuccess() const;
    QString token() const;
    int permission() const;

    Q_INVOKABLE int getProdColorType(const QString &deviceName);
    Q_INVOKABLE QString getProductName(const QString &productName) const;
    Q_INVOKABLE void exitManagerServices();

    // Hides the window to the tray; with no tray host to bring it back from, minimises it instead.
    Q_INVOKABLE void hideToTray();
    // Whether a tray host shows the tray icon; looked at again when the desktop reports a tray
    // host coming or going (an X11 tray manager, a StatusNotifier host).
    bool trayAvailable() const { return m_trayAvailable; }
    // Replaces the question put to the desktop (for checks). Such a probe reports no change, so it
    // is asked again every 2 s, and only while the window is hidden to the tray.
    void setTrayHostProbe(std::function<bool()> probe);

    // The skin and theme as stored; called once, when the tray follows the theme.
    void startTheme();
    // The settings that shape the window at start; called once, after the first show().
    void applyStoredWindowSettings();

    QSize baseSize() const { return m_baseSize; }
    QSize currentSize() const { return m_currentSize; }

    ConfigEngine *configEngine() const override { return m_configEngine; }
    void setConfigEngine(ConfigEngine *engine) override { m_configEngine = engine; }
    void closeView(QCloseEvent *event) override;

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
    void loginSuccessChanged();
    void tokenChanged();
    void permissionChanged();
    // The user closed the window: the program ends; what must leave at once goes now.
    void closing();

protected:
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void refreshTrayAvailable();

private:
    void applySkin();
    int systemDarkFlag() const;
    void watchTrayHosts();
    void updateTrayWatch();

    ConfigEngine *m_configEngine = nullptr;
    const LoginState *m_login = nullptr;
    ThemeManager *m_themeManager = nullptr;
    NameMapping *m_nameMapping = nullptr;

    QSize m_baseSize;
    QSize m_currentSize;
    QPoint m_pressPos;
    bool m_dragging = false;
    bool m_recentre = false;
    std::function<bool()> m_trayHostProbe;
    bool m_probeReportsChanges = true; // the desktop's probe; a replaced one is polled
    bool m_trayAvailable = false;
    bool m_hiddenToTray = false;
    QTimer *m_trayWatch = nullptr; // runs only to poll a replaced probe while hidden to the tray
    // Cut before the window's own destructor hides it, when this is no longer a ViewHandler.
    QMetaObject::Connection m_visibilityWatch;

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
