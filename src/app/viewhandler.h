#pragma once
#include "app/appinfo.h"
#include "app/loginview.h"
#include "app/mquickview.h"
#include "app/switchtiptexts.h"

#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>

class ConfigEngine;
class LoginState;
class NameMapping;
class ThemeManager;
class QQmlComponent;
class TrayHold;

// The main window: the frameless 1440 x 900 (design pixels) window, its scale, skin and tray
// behaviour. What its pages read of the program (appInfo), of who is signed in (login) and of the
// switch pop-up (switchTip) hangs off it. The composition root builds it and what it works with,
// and publishes it to the scene as "window".
class ViewHandler : public MQuickView
{
    Q_OBJECT
    Q_PROPERTY(int skinMode READ skinMode WRITE setSkinMode NOTIFY skinModeChanged)
    Q_PROPERTY(float scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(bool isUserControlScale READ isUserControlScale WRITE setIsUserControlScale NOTIFY
                   isUserControlScaleChanged)
    Q_PROPERTY(float userScale READ userScale WRITE setUserScale NOTIFY userScaleChanged)
    Q_PROPERTY(float previousScale READ previousScale WRITE setPreviousScale NOTIFY previousScaleChanged)
    Q_PROPERTY(AppInfo *appInfo READ appInfo CONSTANT)
    Q_PROPERTY(LoginView *login READ login CONSTANT)
    Q_PROPERTY(SwitchTipTexts *switchTip READ switchTip CONSTANT)
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)
public:
    // settings: the user settings store; login: who is signed in, shown to the pages; theme: the
    // skin's colours; names: the product names. None is owned; all outlive the window.
    ViewHandler(ConfigEngine *settings, const LoginState *login, ThemeManager *theme, NameMapping *names,
                QWindow *parent = nullptr);
    ~ViewHandler() override;

    int skinMode() const { return m_skinMode; }
    void setSkinMode(int mode);
    float scale() const { return m_geometry.scale; }
    // Scales the scene and the window, kept inside the screen. Called for every DPI or screen change.
    Q_INVOKABLE void setScale(float newScale);
    bool isUserControlScale() const { return m_geometry.userControl; }
    Q_INVOKABLE void setIsUserControlScale(bool userControl);
    float userScale() const { return m_geometry.userScale; }
    Q_INVOKABLE void setUserScale(float scale);
    float previousScale() const { return m_geometry.previousScale; }
    void setPreviousScale(float scale);
    AppInfo *appInfo() const { return m_appInfo; }
    SwitchTipTexts *switchTip() const { return m_switchTip; }
    LoginView *login() const { return m_loginView; }

    Q_INVOKABLE int getProdColorType(const QString &deviceName);
    Q_INVOKABLE QString getProductName(const QString &productName) const;
    Q_INVOKABLE void exitManagerServices();

    // Hides the window to the tray; with no tray host to bring it back from, minimises it instead.
    Q_INVOKABLE void hideToTray();
    // Whether a tray host shows the tray icon; looked at again when the desktop reports a tray
    // host coming or going (an X11 tray manager, a StatusNotifier host).
    bool trayAvailable() const;
    // Replaces the question put to the desktop (for checks). Such a probe reports no change, so it
    // is asked again every 2 s, and only while the window is hidden to the tray.
    void setTrayHostProbe(std::function<bool()> probe);

    // The skin and theme as stored; called once, when the tray follows the theme.
    void startTheme();
    // The stored zoom: called before the scene is made, so the screen's scale that follows lays the
    // scene out once; later calls do nothing.
    void applyStoredScale();
    // The settings that shape the window at start (the stored zoom, unless applied already, and the
    // start in the tray); called once, after the first show().
    void applyStoredWindowSettings();

    // The program's main scene.
    static QUrl mainScene();
    // Compiles source and loads its imports on the engine's loader thread while the caller goes on
    // building what the scene binds to; setSource(source) then waits only for what is left of it.
    void preload(const QUrl &source);

    QSize baseSize() const { return m_geometry.base; }
    QSize currentSize() const { return m_geometry.current; }

    ConfigEngine *configEngine() const override { return m_configEngine; }
    void setConfigEngine(ConfigEngine *engine) override { m_configEngine = engine; }
    void closeView(QCloseEvent *event) override;

    // Presses here start dragging the window: the title band, away from its buttons at either end.
    static bool inDragZone(const QPoint &pos, int windowWidth);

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
    void languageChanged();
    void trayAvailableChanged();
    // The user closed the window: the program ends; what must leave at once goes now.
    void closing();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applySkin();
    int systemDarkFlag() const;
    // The window's size is the scale's: the size hints say so to the window manager, and a size set
    // from outside anyway is taken back.
    void keepSize(const QSize &size);
    void takeBackSize();

    ConfigEngine *m_configEngine = nullptr;
    ThemeManager *m_themeManager = nullptr;
    NameMapping *m_nameMapping = nullptr;

    // The window's size and scale.
    struct Geometry {
        QSize base;
        QSize current;
        float scale = 1.1f;
        bool userControl = false; // the settings page's zoom decides, not the screen's DPI
        float userScale = 1.0f;
        float previousScale = 1.0f;
        bool recentre = false; // the next scaling centres the window on its screen
        bool storedScaleRead = false;
        QSize nudged; // the one-pixel change of a language change, kept until the next move
        bool takeBackQueued = false;
        int takeBacks = 0; // sizes taken back since the window last had its own
    } m_geometry;
    // A press in the title band drags the window.
    struct Drag {
        QPoint pressPos;
        bool active = false;
    } m_drag;
    // Goes before the window's own destructor hides it, when this is no longer a ViewHandler.
    std::unique_ptr<TrayHold> m_trayHold;
    // The scene loading ahead of setSource(), until the view has its own.
    QPointer<QQmlComponent> m_preload;

    int m_skinMode = 0;
    AppInfo *m_appInfo;
    LoginView *m_loginView;
    SwitchTipTexts *m_switchTip;
};
