#include "viewhandler.h"

#include "account/aiassistantmanager.h"
#include "account/configuremanager.h"
#include "account/loginmanager.h"
#include "app/configsetmanager.h"
#include "app/qmlregistrations.h"
#include "app/switchpopup.h"
#include "app/systemtrayicon.h"
#include "app/thememanager.h"
#include "core/applog.h"
#include "core/buildconstants.h"
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/edition.h"
#include "core/languagemanager.h"
#include "core/namemapping.h"
#include "core/promptmanager.h"
#include "core/serviceurls.h"
#include "device/devicelistmanager.h"
#include "device/pointercenter.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QJsonValue>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cmath>

namespace
{
constexpr int designWidth = 1440;
constexpr int designHeight = 900;
constexpr int mainRadius = 20;
constexpr int mainShadowWeight = 3;

QMap<QString, QString> appPaths()
{
    return {
        {QStringLiteral("AppVersion"), QStringLiteral(AppVersion)},
        {QStringLiteral("AppVersionType"), QStringLiteral(AppVersionType)},
        {QStringLiteral("AppVer2ConfigPath"), QStringLiteral(AppVer2ConfigPath)},
        {QStringLiteral("AppVer3ConfigPath"), QStringLiteral(AppVer3ConfigPath)},
        {QStringLiteral("AppLanguagePath"), QStringLiteral(AppLanguagePath)},
        {QStringLiteral("AppExtendPath"), QStringLiteral(AppExtendPath)},
        {QStringLiteral("AppUpdateFilePath"), ServiceUrls::base(ServiceUrls::Service::Software)},
        {QStringLiteral("AppOutsideFilePath"), QStringLiteral(AppOutsideFilePath)},
    };
}

// Settings hold numbers as JSON numbers or as decimal text.
int toInt(const QJsonValue &value)
{
    return value.isDouble() ? value.toInt() : value.toString().toInt();
}

bool isEmptyText(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty());
}

void assign(ViewHandler *owner, QString &member, const QString &value, void (ViewHandler::*changed)())
{
    if (member == value)
        return;
    member = value;
    (owner->*changed)();
}
} // namespace

ViewHandler::ViewHandler(const PlatformServices &services, QWindow *parent)
    : MApplicationQuickView(mainRadius, mainShadowWeight, parent),
      m_baseSize(designWidth + 2 * shadowWeight(), designHeight + 2 * shadowWeight()),
      m_currentSize(m_baseSize)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(m_currentSize);

    m_appIcon = appIconFor(QStringLiteral(AppEdition));

    m_configEngine = new ConfigEngine(this);
    m_configEngine->setAppPaths(appPaths());

    m_nameMapping = new NameMapping(QStringLiteral(AppRegion), this);

    m_languageManager = new LanguageManager(this, m_configEngine);
    connect(m_languageManager, &LanguageManager::languageChange, this, &ViewHandler::onLanguageChanged);

    m_promptManager = new PromptManager(this);
    // Queued, so a failure before the scene is up still reaches its toast.
    for (ConfigEngine *engine :
         {m_configEngine, static_cast<ConfigEngine *>(DeviceConfigEngine::instance())}) {
        for (auto failure : {&ConfigEngine::saveFailed, &ConfigEngine::fileSetAside})
            connect(
                engine, failure, m_promptManager,
                [this](const QString &message) {
                    m_promptManager->showPrompt(QStringLiteral("error"), message, 3000);
                },
                Qt::QueuedConnection);
    }
    PointerCenter::instance()->setPromptManager(m_promptManager);

    m_loginManager = new LoginManager(this);
    PointerCenter::instance()->setLoginManager(m_loginManager);

    const std::shared_ptr<ForegroundWindowSource> foregroundWindow = services.foregroundWindow;
    const auto profilePanels = [foregroundWindow](QQuickView *view, DeviceHandler *handler,
                                                  ReadDataHandler *tasks,
                                                  PromptManager *prompts) -> ProfilePanel * {
        return new ConfigureManager(view, handler, tasks, prompts, foregroundWindow);
    };
    m_deviceListManager =
        new DeviceListManager(this, m_promptManager, m_languageManager, services, profilePanels);
    connect(this, &ViewHandler::scaleFactorChanged, m_deviceListManager,
            &DeviceListManager::scaleFactorChanged);
    m_deviceListManager->setAiAssistantManager(new AiAssistantManager(services.urlSchemeHandlers));

    m_configSetManager = new ConfigSetManager(this, m_languageManager, services.autoStart);

    m_themeManager = new ThemeManager(services.systemTheme, this);

    m_systemTrayIcon = new SystemTrayIcon(this, m_deviceListManager);
    m_systemTrayIcon->setConfigEngine(m_configEngine);
    connect(m_systemTrayIcon, &SystemTrayIcon::resetWindowSize, this, &ViewHandler::onResetWindowSize);
    connect(m_deviceListManager, &DeviceListManager::deviceListChanged, m_systemTrayIcon,
            [this] { m_systemTrayIcon->restorePowerToggle(); });
    connect(m_themeManager, &ThemeManager::themeChanged, m_systemTrayIcon, &SystemTrayIcon::setCurrentTheme);

    connect(this, &ViewHandler::skinModeChanged, this, &ViewHandler::applySkin);

    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowMaximizeButtonHint | Qt::NoDropShadowWindowHint);
    setColor(QColor(5, 5, 5, 5));
    setTitle(Edition::windowTitle(QStringLiteral(AppEdition)));

    startTheme();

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
    m_trayWatch = new QTimer(this);
    m_trayWatch->setInterval(2000);
    connect(m_trayWatch, &QTimer::timeout, this, &ViewHandler::refreshTrayAvailable);
    m_trayWatch->start();

    m_switchPopup = new SwitchPopup(this, m_languageManager, m_themeManager, services.fullScreenProbe);
    m_switchPopup->setTrayIcon(m_systemTrayIcon);
    connect(m_configEngine, &ConfigEngine::configChanged, m_switchPopup, &SwitchPopup::onConfigChanged);
    connect(m_deviceListManager, &DeviceListManager::emitConfigChange, m_switchPopup,
            [this](QVariantMap map) { m_switchPopup->onSwitch(1, map); });
    connect(m_deviceListManager, &DeviceListManager::rtChanged, m_switchPopup,
            [this](QVariantMap map) { m_switchPopup->onSwitch(2, map); });
    connect(m_deviceListManager, &DeviceListManager::emitDpiChange, m_switchPopup,
            [this](QVariantMap map) { m_switchPopup->onSwitch(3, map); });
    connect(m_deviceListManager, &DeviceListManager::emitReturnRateChange, m_switchPopup,
            [this](QVariantMap map) { m_switchPopup->onSwitch(4, map); });
}

ViewHandler::~ViewHandler()
{
    // The scene goes first, so no binding runs against a service deleted below.
    setSource(QUrl());
    // The pop-up's scene binds to the services below.
    delete m_switchPopup;
    m_switchPopup = nullptr;
    // So is the tray menu's, to the device list.
    delete m_systemTrayIcon.data();
    // Its threads and pending requests end before the services they report to.
    delete m_deviceListManager;
    delete m_configEngine;
    delete m_languageManager;
    delete m_themeManager;
    delete m_loginManager;
    delete m_promptManager;
    delete m_configSetManager;
    delete m_nameMapping;
}

// Theme and language as stored, then the scene's context.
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

    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("window"), this);
    context->setContextProperty(QStringLiteral("lang_HL"), m_languageManager.data());
    context->setContextProperty(QStringLiteral("device_list_HL"), m_deviceListManager);
    context->setContextProperty(QStringLiteral("config_set_HL"), m_configSetManager);
    context->setContextProperty(QStringLiteral("themeManager"), m_themeManager);
    context->setContextProperty(QStringLiteral("login_manager"), m_loginManager);
    context->setContextProperty(QStringLiteral("promptManager"), m_promptManager.data());
    publishAbsentManagers(context);

    m_languageManager->loadLanguage();
    m_configEngine->setValue(QStringLiteral("SurroundDoNotRemindAgain"), false);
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
    refreshTrayAvailable();
}

void ViewHandler::refreshTrayAvailable()
{
    if (isVisible())
        m_hiddenToTray = false;
    const bool available = m_trayHostProbe && m_trayHostProbe();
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

    m_switchPopup->readSwitches();
}

void ViewHandler::showSwitchPopup(int kind, QVariantMap map)
{
    m_switchPopup->showSwitchPopup(kind, map);
}

void ViewHandler::closeView(QCloseEvent *event)
{
    event->ignore();
    m_trayWatch->stop();
    m_hiddenToTray = false;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->hide();
    exitManagerServices();
    delete m_languageManager;
    // The tray icon leaves the notification area at once.
    delete m_systemTrayIcon.data();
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
    MApplicationQuickView::mousePressEvent(event);
}

void ViewHandler::mouseMoveEvent(QMouseEvent *event)
{
    MApplicationQuickView::mouseMoveEvent(event);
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
    MApplicationQuickView::mouseReleaseEvent(event);
}
