#include "viewhandler.h"

#include "app/thememanager.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/edition.h"
#include "core/loginstate.h"
#include "core/namemapping.h"

#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QJsonValue>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQmlError>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <qpa/qplatformnativeinterface.h>

#include <cmath>

namespace
{
constexpr int designWidth = 1440;
constexpr int designHeight = 900;
constexpr int mainRadius = 20;
constexpr int mainShadowWeight = 3;
constexpr int trayPollMs = 2000;
const QString statusNotifierWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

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

void assign(ViewHandler *owner, QString &member, const QString &value, void (ViewHandler::*changed)())
{
    if (member == value)
        return;
    member = value;
    (owner->*changed)();
}
} // namespace

ViewHandler::ViewHandler(ConfigEngine *settings, const LoginState *login, ThemeManager *theme,
                         NameMapping *names, QWindow *parent)
    : MQuickView(mainRadius, mainShadowWeight, parent), m_configEngine(settings), m_login(login),
      m_themeManager(theme), m_nameMapping(names),
      m_baseSize(designWidth + 2 * shadowWeight(), designHeight + 2 * shadowWeight()),
      m_currentSize(m_baseSize)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(m_currentSize);

    m_appIcon = appIconFor(QStringLiteral(AppEdition));

    if (m_login) {
        connect(m_login, &LoginState::loginSuccessChanged, this, &ViewHandler::loginSuccessChanged);
        connect(m_login, &LoginState::tokenChanged, this, &ViewHandler::tokenChanged);
        connect(m_login, &LoginState::permissionChanged, this, &ViewHandler::permissionChanged);
    }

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
    });
    connect(engine(), &QQmlEngine::warnings, this, &logMissingModules);

    m_currentVersion = QStringLiteral(AppVersion);
    m_versionType = QStringLiteral(AppVersionType);
    m_buildTime = QStringLiteral(AppBuildDate).replace(QLatin1Char(' '), QLatin1Char('0'));

    m_trayHostProbe = [] {
        // Platforms without a desktop have no tray to ask about.
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        return QSystemTrayIcon::isSystemTrayAvailable();
    };
    m_trayAvailable = m_trayHostProbe();
    // A tray host can leave at any time (its panel ends): a window hidden to it is brought back.
    watchTrayHosts();
    m_trayWatch = new QTimer(this);
    m_trayWatch->setInterval(trayPollMs);
    connect(m_trayWatch, &QTimer::timeout, this, &ViewHandler::refreshTrayAvailable);
    // Shown again (from the tray, by the user): no longer held by the tray.
    m_visibilityWatch = connect(this, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            m_hiddenToTray = false;
        updateTrayWatch();
    });
}

ViewHandler::~ViewHandler()
{
    disconnect(m_visibilityWatch);
    // The scene goes first, so no binding runs against an object deleted below.
    setSource(QUrl());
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

bool ViewHandler::loginSuccess() const
{
    return m_login && m_login->loginSuccess();
}

QString ViewHandler::token() const
{
    return m_login ? m_login->token() : QString();
}

int ViewHandler::permission() const
{
    return m_login ? m_login->permission() : LoginState::kNoPermission;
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

float ViewHandler::fitScale(const QSizeF &screen, const QSize &base, float x)
{
    if (x < 0.5f)
        x = 0.8f;
    const float w = base.width();
    const float h = base.height();
    const float fitX = w * x > screen.width() ? float(screen.width()) / w : x;
    const float fitY = h * x > screen.height() ? float(screen.height()) / h : x;
    const float fit = qMin(fitX, fitY);
    return x > fit ? fit - 0.1f : x;
}

void ViewHandler::setScale(float x)
{
    if (m_isUserControlScale) {
        setPreviousScale(m_scale);
        // Fitted like the automatic scale, so the title bar stays on the screen at any zoom.
        m_scale = screen() ? fitScale(screen()->size(), m_baseSize, m_userScale) : m_userScale;
        m_recentre = true;
    } else if (QScreen *s = screen()) {
        m_scale = fitScale(s->size(), m_baseSize, x);
    } else {
        m_scale = x < 0.5f ? 0.8f : x;
    }
    m_currentSize = QSize(int(m_baseSize.width() * m_scale), int(m_baseSize.height() * m_scale));

    emit scaleFactorChanged(m_scale);
    emit scaleChanged();
    resize(m_currentSize);

    if (m_recentre) {
        if (QScreen *s = screen()) {
            const QRect area = s->geometry();
            setPosition(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        m_recentre = false;
    }
}

void ViewHandler::setIsUserControlScale(bool userControl)
{
    if (m_isUserControlScale == userControl)
        return;
    m_recentre = true;
    m_configEngine->setValue(QStringLiteral("IsUserControlSize"),
                             userControl ? QStringLiteral("true") : QStringLiteral("false"));
    m_isUserControlScale = userControl;
    if (userControl)
        setScale(m_userScale);
    else if (QScreen *s = screen())
        setScale(float(s->logicalDotsPerInch() / 96.0));
    emit isUserControlScaleChanged();
}

std::optional<float> ViewHandler::userScaleFrom(const QJsonValue &stored)
{
    bool ok = stored.isDouble();
    double value = stored.toDouble();
    if (stored.isString())
        value = stored.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return float(qBound(double(minUserScale), value, double(maxUserScale)));
}

void ViewHandler::setUserScale(float scale)
{
    if (!std::isfinite(scale)) {
        qCInfo(lcApp) << "ViewHandler::setUserScale() not a number, ignored:" << scale;
        return;
    }
    // The zoom slider's range; nothing outside it is stored.
    scale = qBound(minUserScale, scale, maxUserScale);
    if (m_userScale == scale)
        return;
    m_userScale = scale;
    // The float's shortest decimal form, so 1.1 is stored as 1.1 and not as 1.100000023841858.
    m_configEngine->setValue(QStringLiteral("UserScale"), QString::number(scale, 'g', 7).toDouble());
    emit userScaleChanged();
}

void ViewHandler::setPreviousScale(float scale)
{
    if (qFuzzyCompare(m_previousScale, scale))
        return;
    m_previousScale = scale;
    emit previousScaleChanged();
}

void ViewHandler::setCurrentVersion(const QString &version)
{
    assign(this, m_currentVersion, version, &ViewHandler::currentVersionChanged);
}

void ViewHandler::setVersionType(const QString &type)
{
    assign(this, m_versionType, type, &ViewHandler::versionTypeChanged);
}

void ViewHandler::setBuildTime(const QString &time)
{
    assign(this, m_buildTime, time, &ViewHandler::buildTimeChanged);
}

QString ViewHandler::productSeries() const
{
    return QStringLiteral(AppEdition);
}

void ViewHandler::setAppIcon(const QString &icon)
{
    assign(this, m_appIcon, icon, &ViewHandler::appIconChanged);
}

void ViewHandler::setDeviceName(const QString &name)
{
    assign(this, m_deviceName, name, &ViewHandler::deviceNameChanged);
}

void ViewHandler::setPopupTextOne(const QString &text)
{
    assign(this, m_popupTextOne, text, &ViewHandler::popupTextOneChanged);
}

void ViewHandler::setPopupTextTwo(const QString &text)
{
    assign(this, m_popupTextTwo, text, &ViewHandler::popupTextTwoChanged);
}

void ViewHandler::setPopupTextThree(const QString &text)
{
    assign(this, m_popupTextThree, text, &ViewHandler::popupTextThreeChanged);
}

QString ViewHandler::appIconFor(const QString &edition)
{
    if (edition == QLatin1String("General") || edition == QLatin1String("Audio"))
        return QStringLiteral("qrc:/Image/Log/com.tolvo.tolvodriver.ico");
    if (edition == QLatin1String("Office"))
        return QStringLiteral("qrc:/Image/Log/com.tolvo.office.ico");
    return QStringLiteral("qrc:/Image/Log/com.tolvo.game.ico");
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

void ViewHandler::setTrayHostProbe(std::function<bool()> probe)
{
    m_trayHostProbe = std::move(probe);
    m_probeReportsChanges = false;
    refreshTrayAvailable();
}

// Tray hosts announce themselves, so nothing is polled: an X11 tray manager sends MANAGER to the
// root window and Qt's xcb plugin watches its window end (once the probe has looked for it); a
// StatusNotifier host registers with the watcher service, which may itself come and go.
void ViewHandler::watchTrayHosts()
{
    QObject *native = QGuiApplication::platformNativeInterface();
    if (native && native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") >= 0)
        connect(native, SIGNAL(systemTrayWindowChanged(QScreen *)), this, SLOT(refreshTrayAvailable()));
    // Only a bus the session already has is used: none is started for this.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *watcher =
        new QDBusServiceWatcher(statusNotifierWatcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &ViewHandler::refreshTrayAvailable);
    for (const QString &signal :
         {QStringLiteral("StatusNotifierHostRegistered"), QStringLiteral("StatusNotifierHostUnregistered")})
        bus.connect(statusNotifierWatcher, QStringLiteral("/StatusNotifierWatcher"), statusNotifierWatcher,
                    signal, this, SLOT(refreshTrayAvailable()));
}

void ViewHandler::updateTrayWatch()
{
    const bool poll = m_hiddenToTray && !m_probeReportsChanges && m_trayHostProbe;
    if (poll == m_trayWatch->isActive())
        return;
    if (poll)
        m_trayWatch->start();
    else
        m_trayWatch->stop();
}

void ViewHandler::refreshTrayAvailable()
{
    if (isVisible())
        m_hiddenToTray = false;
    const bool available = m_trayHostProbe && m_trayHostProbe();
    updateTrayWatch();
    if (available == m_trayAvailable)
        return;
    m_trayAvailable = available;
    qCInfo(lcApp) << "ViewHandler: system tray" << (available ? "available" : "gone");
    emit trayAvailableChanged();
    if (!available && m_hiddenToTray) {
        m_hiddenToTray = false;
        qCInfo(lcApp) << "ViewHandler: the tray holding the window is gone: the window is shown minimised";
        showMinimized();
    }
}

void ViewHandler::hideToTray()
{
    refreshTrayAvailable();
    if (m_trayAvailable) {
        hide();
        m_hiddenToTray = true;
        updateTrayWatch();
        return;
    }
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
    resize(m_currentSize.width() + delta, m_currentSize.height() + delta);
}

void ViewHandler::applyStoredWindowSettings()
{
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
    } else if (const std::optional<float> value = userScaleFrom(userScale)) {
        // Read, not written back: the file keeps what it holds, and nothing out of range is stored.
        if (m_userScale != *value) {
            m_userScale = *value;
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
        m_recentre = true;
        setIsUserControlScale(false);
    }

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
    m_hiddenToTray = false;
    m_trayWatch->stop();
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
    resize(m_currentSize);
}

bool ViewHandler::inDragZone(const QPoint &pos, int windowWidth)
{
    return pos.x() > 99 && pos.x() < windowWidth - 99 && pos.y() >= 0 && pos.y() <= 54;
}

void ViewHandler::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->localPos().toPoint();
    m_dragging = inDragZone(m_pressPos, width());
    MQuickView::mousePressEvent(event);
}

void ViewHandler::mouseMoveEvent(QMouseEvent *event)
{
    MQuickView::mouseMoveEvent(event);
    if (!inDragZone(m_pressPos, width()))
        m_dragging = false;
    if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (m_dragging)
        setPosition(event->globalPos() - m_pressPos);
}

void ViewHandler::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    MQuickView::mouseReleaseEvent(event);
}
