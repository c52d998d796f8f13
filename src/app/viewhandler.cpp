#include "viewhandler.h"

#include "app/accessibility.h"
#include "app/thememanager.h"
#include "app/trayhold.h"
#include "app/windowscale.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/edition.h"
#include "core/namemapping.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QJsonValue>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <optional>

namespace
{
constexpr int designWidth = 1440;
constexpr int designHeight = 900;
constexpr int mainRadius = 20;
constexpr int mainShadowWeight = 3;

// Settings hold numbers as JSON numbers or as decimal text.
int toInt(const QJsonValue &value)
{
    return value.isDouble() ? value.toInt() : value.toString().toInt();
}

bool isEmptyText(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty());
}

// What a package dependency not installed looks like to the scene: a QML module that cannot be
// imported, a picture whose image-format plugin is absent.
void logMissingModules(const QList<QQmlError> &errors)
{
    for (const QQmlError &error : errors) {
        const QString text = error.description();
        if (text.contains(QLatin1String("is not installed")))
            qCCritical(lcApp).noquote() << "ViewHandler: QML module missing:" << error.toString();
        else if (text.contains(QLatin1String("Unsupported image format")))
            qCCritical(lcApp).noquote() << "ViewHandler: image format missing:" << error.toString();
    }
}
} // namespace

ViewHandler::ViewHandler(ConfigEngine *settings, const LoginState *login, ThemeManager *theme,
                         NameMapping *names, QWindow *parent)
    : MQuickView(mainRadius, mainShadowWeight, parent), m_configEngine(settings), m_themeManager(theme),
      m_nameMapping(names), m_appInfo(new AppInfo(this)), m_loginView(new LoginView(login, this)),
      m_switchTip(new SwitchTipTexts(this))
{
    m_geometry.base = QSize(designWidth + 2 * shadowWeight(), designHeight + 2 * shadowWeight());
    m_geometry.current = m_geometry.base;
    setResizeMode(QQuickView::SizeRootObjectToView);
    keepSize(m_geometry.current);
    resize(m_geometry.current);

    connect(this, &ViewHandler::skinModeChanged, this, &ViewHandler::applySkin);

    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowMaximizeButtonHint | Qt::NoDropShadowWindowHint);
    setColor(QColor(5, 5, 5, 5));
    setTitle(Edition::windowTitle(QStringLiteral(AppEdition)));
    // The log drops warnings, but a QML module or an image format missing from the installation leaves
    // the window, a page or its pictures empty: those are kept, for the main scene and every later page.
    connect(this, &QQuickView::statusChanged, this, [this](QQuickView::Status status) {
        if (status == QQuickView::Error)
            logMissingModules(errors());
        if (status == QQuickView::Ready)
            installAccessibleItems(this);
    });
    connect(engine(), &QQmlEngine::warnings, this, &logMissingModules);

    m_trayHold = std::make_unique<TrayHold>(this);
    connect(m_trayHold.get(), &TrayHold::availableChanged, this, &ViewHandler::trayAvailableChanged);
}

ViewHandler::~ViewHandler()
{
    // The scene goes first, so no binding runs against an object deleted below.
    setSource(QUrl());
    // An engine must not go while its loader thread still reads the scene's imports: a quit during
    // the start waits here for that load to end (a synchronous load of the same address does).
    if (m_preload && m_preload->isLoading())
        QQmlComponent(engine(), m_preload->url());
    // Before the engine it loads with, which the view's base deletes as its own child.
    delete m_preload.data();
}

QUrl ViewHandler::mainScene()
{
    return QUrl(QStringLiteral("qrc:/MainView.qml"));
}

void ViewHandler::preload(const QUrl &source)
{
    // The engine keeps what was loaded by its address, so the view's own component finds it there.
    delete m_preload.data();
    m_preload = new QQmlComponent(engine(), source, QQmlComponent::Asynchronous, this);
    QQmlComponent *component = m_preload;
    connect(this, &QQuickView::statusChanged, component, [component](QQuickView::Status status) {
        if (status != QQuickView::Loading)
            component->deleteLater();
    });
}

void ViewHandler::startTheme()
{
    const QJsonValue stored = m_configEngine->value(QStringLiteral("SkinMode"), true);
    if (!isEmptyText(stored)) {
        m_skinMode = toInt(stored);
        setSysSkinType(m_skinMode);
    } else {
        m_skinMode = 0;
        m_configEngine->setValue(QStringLiteral("SkinMode"), QStringLiteral("0"));
    }
    m_themeManager->setCurrentTheme(m_themeManager->themeFileForSkinMode(m_skinMode));
    if (m_skinMode == 2) {
        setSysSkinType(systemDarkFlag());
        m_themeManager->watchSystemTheme();
    }
}

int ViewHandler::systemDarkFlag() const
{
    return m_themeManager->isSystemDarkTheme() ? 1 : 0;
}

void ViewHandler::setSkinMode(int mode)
{
    if (m_skinMode == mode)
        return;
    m_skinMode = mode;
    emit skinModeChanged();
    if (m_skinMode == 2)
        setSysSkinType(systemDarkFlag());
}

void ViewHandler::applySkin()
{
    setSysSkinType(m_skinMode == 2 ? systemDarkFlag() : m_skinMode);
    m_configEngine->setValue(QStringLiteral("SkinMode"), QString::number(m_skinMode));
}

void ViewHandler::setScale(float x)
{
    if (m_geometry.userControl) {
        setPreviousScale(m_geometry.scale);
        // Fitted like the automatic scale, so the title bar stays on the screen at any zoom.
        m_geometry.scale =
            screen() ? WindowScale::fitScale(screen()->size(), m_geometry.base, m_geometry.userScale)
                     : m_geometry.userScale;
        m_geometry.recentre = true;
    } else if (QScreen *s = screen()) {
        m_geometry.scale = WindowScale::fitScale(s->size(), m_geometry.base, x);
    } else {
        m_geometry.scale = x < 0.5f ? 0.8f : x;
    }
    m_geometry.current = QSize(int(m_geometry.base.width() * m_geometry.scale),
                               int(m_geometry.base.height() * m_geometry.scale));

    emit scaleFactorChanged(m_geometry.scale);
    emit scaleChanged();
    keepSize(m_geometry.current);
    m_geometry.nudged = QSize();
    resize(m_geometry.current);

    if (m_geometry.recentre) {
        if (QScreen *s = screen()) {
            const QRect area = s->geometry();
            setPosition(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        m_geometry.recentre = false;
    }
}

void ViewHandler::setIsUserControlScale(bool userControl)
{
    if (m_geometry.userControl == userControl)
        return;
    m_geometry.recentre = true;
    m_configEngine->setValue(QStringLiteral("IsUserControlSize"),
                             userControl ? QStringLiteral("true") : QStringLiteral("false"));
    m_geometry.userControl = userControl;
    if (userControl)
        setScale(m_geometry.userScale);
    else if (QScreen *s = screen())
        setScale(float(s->logicalDotsPerInch() / 96.0));
    emit isUserControlScaleChanged();
}

void ViewHandler::setUserScale(float scale)
{
    if (!std::isfinite(scale)) {
        qCInfo(lcApp) << "ViewHandler::setUserScale() not a number, ignored:" << scale;
        return;
    }
    // The zoom slider's range; nothing outside it is stored.
    scale = qBound(WindowScale::minUserScale, scale, WindowScale::maxUserScale);
    if (m_geometry.userScale == scale)
        return;
    m_geometry.userScale = scale;
    // The float's shortest decimal form, so 1.1 is stored as 1.1 and not as 1.100000023841858.
    m_configEngine->setValue(QStringLiteral("UserScale"), QString::number(scale, 'g', 7).toDouble());
    emit userScaleChanged();
}

void ViewHandler::setPreviousScale(float scale)
{
    if (qFuzzyCompare(m_geometry.previousScale, scale))
        return;
    m_geometry.previousScale = scale;
    emit previousScaleChanged();
}

int ViewHandler::getProdColorType(const QString &deviceName)
{
    if (deviceName.isEmpty())
        return -1;
    const QString key = deviceName + QStringLiteral("_prodColorType");
    const QJsonValue stored = m_configEngine->value(key, true);
    if (!isEmptyText(stored))
        return toInt(stored);

    int colorType = 1;
    if (deviceName == QLatin1String("Y45") || deviceName == QLatin1String("Y32")) {
        const QJsonValue legacy = m_configEngine->value(QStringLiteral("ColorType"), true);
        if (!isEmptyText(legacy))
            colorType = toInt(legacy);
    }
    m_configEngine->setValue(key, colorType);
    return colorType;
}

QString ViewHandler::getProductName(const QString &productName) const
{
    return m_nameMapping->mapProductName(productName);
}

void ViewHandler::exitManagerServices() {}

bool ViewHandler::trayAvailable() const
{
    return m_trayHold->available();
}

void ViewHandler::setTrayHostProbe(std::function<bool()> probe)
{
    m_trayHold->setProbe(std::move(probe));
}

void ViewHandler::hideToTray()
{
    if (m_trayHold->hideWindow())
        return;
    // Hidden with no tray icon, the window could not be brought back while the process runs on.
    qCInfo(lcApp) << "ViewHandler::hideToTray() no system tray: the window is minimised instead";
    showMinimized();
}

void ViewHandler::onResetWindowSize()
{
    setUserScale(1.0f);
    setScale(1.0f);
}

// A one-pixel nudge makes the window repaint its newly translated texts; the next move restores it.
void ViewHandler::onLanguageChanged(const QString &langName)
{
    emit languageChanged();
    const int delta = langName == QLatin1String("zh_CN") ? 1 : -1;
    m_geometry.nudged = m_geometry.current + QSize(delta, delta);
    resize(m_geometry.nudged);
}

void ViewHandler::applyStoredScale()
{
    if (m_geometry.storedScaleRead)
        return;
    m_geometry.storedScaleRead = true;
    const QString userControl = m_configEngine->value(QStringLiteral("IsUserControlSize"), false).toString();
    if (userControl.isEmpty()) {
        m_configEngine->setValue(QStringLiteral("IsUserControlSize"), QStringLiteral("false"));
        setIsUserControlScale(false);
    }

    const QJsonValue userScale = m_configEngine->value(QStringLiteral("UserScale"), false);
    bool userScaleUsable = true;
    if (userScale.isUndefined()) {
        m_configEngine->setValue(QStringLiteral("UserScale"), 1.0);
        setUserScale(1.0f);
        setPreviousScale(1.0f);
    } else if (const std::optional<float> value = WindowScale::userScaleFrom(userScale)) {
        // Read, not written back: the file keeps what it holds, and nothing out of range is stored.
        if (m_geometry.userScale != *value) {
            m_geometry.userScale = *value;
            emit userScaleChanged();
        }
        setPreviousScale(*value);
    } else {
        userScaleUsable = false;
        qCInfo(lcApp) << "ViewHandler::applyStoredWindowSettings() \"UserScale\" is not a number, the"
                      << "automatic size is used:" << userScale;
    }

    if (userControl == QLatin1String("true") && userScaleUsable) {
        setIsUserControlScale(true);
    } else {
        // The first DPI scaling centres the window on its screen.
        m_geometry.recentre = true;
        setIsUserControlScale(false);
    }
}

void ViewHandler::applyStoredWindowSettings()
{
    applyStoredScale();
    // Both are read, so a first start copies both from the default file.
    const bool minimizeOnStartUp =
        m_configEngine->value(QStringLiteral("MinimizeOnStartUp"), true).toString() == QLatin1String("true");
    const bool startUpAuto =
        m_configEngine->value(QStringLiteral("StartUpAuto"), true).toString() == QLatin1String("true");
    if (minimizeOnStartUp && startUpAuto)
        hideToTray();
}

void ViewHandler::closeView(QCloseEvent *event)
{
    event->ignore();
    m_trayHold->release();
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->hide();
    exitManagerServices();
    emit closing();
    QCoreApplication::quit();
}

// A move between screens must not change the size: only setScale and maximising do.
void ViewHandler::moveEvent(QMoveEvent *)
{
    // A maximised window's size belongs to the window manager.
    if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    m_geometry.nudged = QSize();
    resize(m_geometry.current);
}

// The pages are laid out for the scale, in design pixels times the scale: a window of another size
// cuts them or leaves them short of its edges. A window manager is told the one size the window has
// (its least and its most), and offers no resizing then.
void ViewHandler::keepSize(const QSize &size)
{
    setMinimumSize(size);
    setMaximumSize(size);
}

void ViewHandler::resizeEvent(QResizeEvent *event)
{
    MQuickView::resizeEvent(event);
    if (event->size() == m_geometry.current) {
        m_geometry.takeBacks = 0;
        return;
    }
    if (event->size() == m_geometry.nudged || m_geometry.takeBackQueued ||
        (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // A size set from outside (a program that resizes the window directly, a tiling window manager)
    // is taken back once the event loop is free, as a move between screens is.
    m_geometry.takeBackQueued = true;
    QTimer::singleShot(0, this, &ViewHandler::takeBackSize);
}

void ViewHandler::takeBackSize()
{
    m_geometry.takeBackQueued = false;
    if (size() == m_geometry.current || size() == m_geometry.nudged ||
        (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // A window manager that insists on its own size is not fought for ever.
    if (++m_geometry.takeBacks > 3) {
        if (m_geometry.takeBacks == 4)
            qCInfo(lcApp) << "ViewHandler: the window manager keeps the window at" << size() << "not"
                          << m_geometry.current << "- its pages are laid out for the latter";
        return;
    }
    resize(m_geometry.current);
}

bool ViewHandler::inDragZone(const QPoint &pos, int windowWidth)
{
    return pos.x() > 99 && pos.x() < windowWidth - 99 && pos.y() >= 0 && pos.y() <= 54;
}

void ViewHandler::mousePressEvent(QMouseEvent *event)
{
    m_drag.pressPos = event->localPos().toPoint();
    m_drag.active = inDragZone(m_drag.pressPos, width());
    MQuickView::mousePressEvent(event);
}

void ViewHandler::mouseMoveEvent(QMouseEvent *event)
{
    MQuickView::mouseMoveEvent(event);
    if (!inDragZone(m_drag.pressPos, width()))
        m_drag.active = false;
    if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (m_drag.active)
        setPosition(event->globalPos() - m_drag.pressPos);
}

void ViewHandler::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.active = false;
    MQuickView::mouseReleaseEvent(event);
}
