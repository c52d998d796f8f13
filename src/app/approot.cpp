#include "app/approot.h"

#include "account/aiassistantmanager.h"
#include "account/configuremanager.h"
#include "account/credentialstore.h"
#include "account/loginmanager.h"
#include "app/appfonts.h"
#include "app/configsetmanager.h"
#include "app/contextpublisher.h"
#include "app/qmlregistrations.h"
#include "app/switchpopup.h"
#include "app/systemtrayicon.h"
#include "app/thememanager.h"
#include "app/viewhandler.h"
#include "config/kbconfigmanager.h"
#include "config/msconfigmanager.h"
#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/deviceconfigengine.h"
#include "core/languagemanager.h"
#include "core/loginstate.h"
#include "core/namemapping.h"
#include "core/promptmanager.h"
#include "core/serviceurls.h"
#include "device/audiodriverinstaller.h"
#include "device/configconverters.h"
#include "device/devicehandler.h"
#include "device/devicelistmanager.h"
#include "device/devicemanager.h"
#include "device/devicemodel.h"
#include "device/devicepairmanager.h"
#include "device/devicesidewiring.h"
#include "device/homeadfetcher.h"
#include "device/loginprofileswitcher.h"
#include "device/sessionmanagertable.h"
#include "headset/headsetsession.h"
#include "keyboard/keyboardsession.h"
#include "lan/sharing/crossscreensession.h"
#include "mouse/mousesession.h"
#include "station/stationsession.h"
#include "tasks/readdatahandler.h"
#include "tasks/taskinitializer.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSGRendererInterface>
#include <QtConcurrent>

namespace
{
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
} // namespace

AppRoot::AppRoot(const PlatformServices &services, Clock &clock)
{
    // The font files are read while everything below is built; the scene's first text needs them.
    m_fonts = std::make_unique<AppFonts>();
    m_fonts->registerInBackground();
    // So are the picture formats' plugins: the scene's first picture loads every one of them (and the
    // libraries they need) before it reads its own file.
    QtConcurrent::run([] { QImageReader::supportedImageFormats(); });
    // The stores and registries everything below is handed.
    m_settings = std::make_unique<ConfigEngine>(clock);
    m_settings->setAppPaths(appPaths());
    m_profiles = std::make_unique<DeviceConfigEngine>(clock);
    // Saves are written behind; a quit and the end of the session write them out.
    for (ConfigEngine *store : {m_settings.get(), static_cast<ConfigEngine *>(m_profiles.get())}) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, store, &ConfigEngine::flush);
        if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QObject::connect(gui, &QGuiApplication::commitDataRequest, store, [store] { store->flush(); });
    }
    m_loginState = std::make_unique<LoginState>();
    m_converters = std::make_unique<ConfigConverters>(*m_profiles);
    m_converters->registerConfigManager(KbConfigManager::deviceType, &KbConfigManager::create);
    m_converters->registerConfigManager(MsConfigManager::deviceType, &MsConfigManager::create);
    // The families' managers of a device session; cross-screen comes after the mouse's own.
    m_sessions = std::make_unique<SessionManagerTable>();
    registerKeyboardSession(*m_sessions);
    MouseSession::registerManagers(*m_sessions);
    registerHeadsetSessions(*m_sessions);
    registerStationSessions(*m_sessions);
    // This computer's LAN key pair and clipboard session, driven by every mouse page.
    m_lanClipboard = std::make_unique<CrossScreenSession::Clipboard>(Clock::system());
    CrossScreenSession::registerManager(*m_sessions, services.pointerMotion, *m_lanClipboard);
    m_runner = std::make_unique<TaskInitializer>();
    m_names = std::make_unique<NameMapping>(QStringLiteral(AppRegion));
    m_theme = std::make_unique<ThemeManager>(services.systemTheme);

    m_window =
        std::make_unique<ViewHandler>(m_settings.get(), m_loginState.get(), m_theme.get(), m_names.get());
    ViewHandler *window = m_window.get();
    m_publisher = std::make_unique<ContextPublisher>(window->rootContext());

    m_language = new LanguageManager(window->engine(), m_settings.get());
    QObject::connect(m_language, &LanguageManager::languageChange, window, &ViewHandler::onLanguageChanged);
    m_language->loadLanguage();
    // After the language: setting the default locale races with the loader thread reading it.
    window->preload(ViewHandler::mainScene());

    m_prompts = std::make_unique<PromptManager>(clock);
    // Queued, so a failure before the scene is up still reaches its toast.
    PromptManager *prompts = m_prompts.get();
    for (ConfigEngine *engine : {m_settings.get(), static_cast<ConfigEngine *>(m_profiles.get())}) {
        for (auto failure : {&ConfigEngine::saveFailed, &ConfigEngine::fileSetAside})
            QObject::connect(
                engine, failure, prompts,
                [prompts](const QString &message) {
                    prompts->showPrompt(QStringLiteral("error"), message, 3000);
                },
                Qt::QueuedConnection);
    }

    m_login = std::make_unique<LoginManager>(m_settings.get(), m_loginState.get(),
                                             std::make_unique<KeychainCredentialStore>(), clock);

    buildDeviceSide(services, clock);
    DeviceListManager *deviceList = m_deviceList.get();

    m_configSet = std::make_unique<ConfigSetManager>(window, m_language, services.autoStart, m_prompts.get());

    m_tray = new SystemTrayIcon(window, deviceList, clock);
    SystemTrayIcon *tray = m_tray;
    tray->setConfigEngine(m_settings.get());
    QObject::connect(tray, &SystemTrayIcon::resetWindowSize, window, &ViewHandler::onResetWindowSize);
    QObject::connect(deviceList, &DeviceListManager::deviceListChanged, tray,
                     [tray] { tray->restorePowerToggle(); });
    QObject::connect(m_theme.get(), &ThemeManager::themeChanged, tray, &SystemTrayIcon::setCurrentTheme);

    // The tray follows the theme from here on; the scene gets its objects.
    window->startTheme();
    publishToScene();
    m_settings->setValue(QStringLiteral("SurroundDoNotRemindAgain"), false);

    m_switchPopup = new SwitchPopup(window, services.fullScreenProbe, clock);
    SwitchPopup *popup = m_switchPopup;
    popup->setTrayIcon(tray);
    QObject::connect(m_settings.get(), &ConfigEngine::configChanged, popup, &SwitchPopup::onConfigChanged);
    QObject::connect(deviceList, &DeviceListManager::emitConfigChange, popup,
                     [popup](QVariantMap map) { popup->onSwitch(1, map); });
    QObject::connect(deviceList, &DeviceListManager::rtChanged, popup,
                     [popup](QVariantMap map) { popup->onSwitch(2, map); });
    QObject::connect(deviceList, &DeviceListManager::emitDpiChange, popup,
                     [popup](QVariantMap map) { popup->onSwitch(3, map); });
    QObject::connect(deviceList, &DeviceListManager::emitReturnRateChange, popup,
                     [popup](QVariantMap map) { popup->onSwitch(4, map); });

    QObject::connect(window, &ViewHandler::closing, window, [this] { onWindowClosing(); });
    startDeviceSide();
}

void AppRoot::buildDeviceSide(const PlatformServices &services, Clock &clock)
{
    DeviceServices device;
    device.view = m_window.get();
    device.publisher = m_publisher.get();
    device.prompt = m_prompts.get();
    device.language = m_language;
    device.settings = m_settings.get();
    device.login = m_loginState.get();
    device.account = m_login.get();
    device.converters = m_converters.get();
    device.sessions = m_sessions.get();
    device.clock = &Clock::system();

    DeviceDataInfo::registerMetaType();
    m_devices = std::make_unique<DeviceHandler>(DeviceHandler::editionQueryType());
    m_tasks = std::make_unique<ReadDataHandler>(*m_runner);
    m_deviceModel = std::make_unique<DeviceModel>();
    m_profilePanel =
        new ConfigureManager(m_publisher.get(), m_loginState.get(), m_converters.get(), m_devices.get(),
                             m_tasks.get(), m_prompts.get(), services.foregroundWindow, clock);
    m_audioDriver = std::make_unique<AudioDriverInstaller>(services.audioDriver);
    m_ads = std::make_unique<HomeAdFetcher>(m_settings.get(), *m_deviceModel);
    m_loginProfiles = std::make_unique<LoginProfileSwitcher>(
        m_settings.get(), m_loginState.get(), m_login.get(), *m_devices, *m_deviceModel, *device.clock);
    DeviceListManager::Parts parts;
    parts.profilePanel = m_profilePanel;
    parts.audioDriver = m_audioDriver.get();
    parts.ads = m_ads.get();
    parts.loginProfiles = m_loginProfiles.get();
    parts.power = services.power;
    // The list hears of a new enumeration before the session drops a device that left.
    m_deviceList = std::make_unique<DeviceListManager>(device, *m_devices, *m_deviceModel, parts);

    m_session = new DeviceManager(device, m_devices.get(), m_tasks.get(), services.pointerSettings);
    DeviceManager *session = m_session;
    session->setInputHook(services.globalInputHook);
    ProfilePanel *panel = m_profilePanel;
    QObject::connect(m_loginProfiles.get(), &LoginProfileSwitcher::logStateChanged, panel,
                     &ProfilePanel::onLogStateChanged);
    QObject::connect(session, &DeviceManager::logStateChanged, panel, &ProfilePanel::onLogStateChanged);
    QObject::connect(session, &DeviceManager::emitResDefaultSet, panel, &ProfilePanel::slotResDefaultSet);
    QObject::connect(m_window.get(), &ViewHandler::scaleFactorChanged, session,
                     &DeviceManager::scaleFactorChanged);
    DeviceSideWiring::connectListAndSession(*m_deviceList, *session);

    m_pairs = std::make_unique<DevicePairManager>(m_devices.get());
    DeviceSideWiring::pauseTasksWhilePairing(*m_pairs, *m_tasks);

    m_aiAssistant = std::make_unique<AiAssistantManager>(services.urlSchemeHandlers, m_prompts.get());
}

// No object above starts a thread or asks the network while it is made; here they do.
void AppRoot::startDeviceSide()
{
    m_deviceList->start();
    m_devices->start();
    m_tasks->start();
    m_loginProfiles->start();
}

// Each goes before what it works with; the threads end last, after their pending work.
void AppRoot::takeDownDeviceSide()
{
    m_deviceList.reset();
    m_loginProfiles.reset();
    m_ads.reset();
    m_deviceModel.reset();
    delete m_session.data();
    m_publisher->publish(QStringLiteral("configure_Manager"), nullptr);
    delete m_profilePanel.data();
    m_aiAssistant.reset();
    m_pairs.reset();
    m_audioDriver.reset();
    if (m_tasks)
        m_tasks->setPause(false);
    m_tasks.reset();
    m_devices.reset();
}

AppRoot::~AppRoot()
{
    // The scene goes first, so no binding runs against an object deleted below.
    m_window->setSource(QUrl());
    // Qt's software renderer frees the textures of released pictures only at the end of a frame, and
    // keeps those still cached when its last window goes: drop the cached pictures and draw one frame
    // of the empty scene (a grab draws even when the window is hidden in the tray).
    QSGRendererInterface *renderer = m_window->rendererInterface();
    if (renderer && renderer->graphicsApi() == QSGRendererInterface::Software) {
        m_window->releaseResources();
        m_window->grabWindow();
    }
    // The pop-up's scene binds to the objects below, and so does the tray menu's, to the device list.
    delete m_switchPopup.data();
    delete m_tray.data();
    // Its threads and pending requests end before the objects they report to.
    takeDownDeviceSide();
    delete m_language.data();
    m_theme.reset();
    m_login.reset();
    m_prompts.reset();
    m_configSet.reset();
    m_window.reset();
    // After the scene that drew with them.
    m_fonts.reset();
    m_names.reset();
    // What the sessions worked with; the converter of the last device goes with its converters.
    m_converters.reset();
    m_sessions.reset();
    // Every mouse page that drove it is gone.
    m_lanClipboard.reset();
    m_runner.reset();
    m_loginState.reset();
    m_profiles.reset();
    m_settings.reset();
    m_publisher.reset();
}

LanguageManager *AppRoot::languageManager() const
{
    return m_language.data();
}

DeviceManager *AppRoot::deviceManager() const
{
    return m_session.data();
}

ProfilePanel *AppRoot::profilePanel() const
{
    return m_profilePanel.data();
}

SystemTrayIcon *AppRoot::systemTrayIcon() const
{
    return m_tray.data();
}

SwitchPopup *AppRoot::switchPopup() const
{
    return m_switchPopup.data();
}

void AppRoot::applyStoredWindowSettings()
{
    m_window->applyStoredWindowSettings();
    m_switchPopup->readSwitches();
}

void AppRoot::publishToScene()
{
    ViewHandler *window = m_window.get();
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    ContextPublisher &scene = *m_publisher;
    scene.publish(QStringLiteral("window"), window);
    scene.publish(QStringLiteral("lang_HL"), m_language);
    scene.publish(QStringLiteral("device_list_HL"), m_deviceList.get());
    scene.publish(QStringLiteral("device_manager_HL"), m_session.data());
    scene.publish(QStringLiteral("configure_Manager"), m_profilePanel.data());
    scene.publish(QStringLiteral("pairmanager"), m_pairs.get());
    scene.publish(QStringLiteral("ai_assistant_manager"), m_aiAssistant.get());
    scene.publish(QStringLiteral("config_set_HL"), m_configSet.get());
    scene.publish(QStringLiteral("themeManager"), m_theme.get());
    scene.publish(QStringLiteral("login_manager"), m_login.get());
    scene.publish(QStringLiteral("promptManager"), m_prompts.get());
    scene.publish(QStringLiteral("appFonts"), m_fonts.get());
    publishAbsentManagers(window->rootContext());
}

void AppRoot::onWindowClosing()
{
    delete m_language.data();
    delete m_tray.data();
}
