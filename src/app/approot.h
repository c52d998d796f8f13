#pragma once
#include "platform/os/platformservices.h"

#include <QPointer>

#include <memory>

class AppFonts;
class Clock;
class ConfigConverters;
class ConfigEngine;
class AudioDriverInstaller;
class ConfigSetManager;
class ContextPublisher;
class DeviceConfigEngine;
class DeviceHandler;
class DeviceListManager;
class DeviceManager;
class DeviceModel;
class DevicePairManager;
class HomeAdFetcher;
class LanguageManager;
class LoginManager;
class LoginProfileSwitcher;
class LoginState;
class NameMapping;
class ProfilePanel;
class PromptManager;
class ReadDataHandler;
class SessionManagerTable;
class SwitchPopup;
class SystemTrayIcon;
class TaskInitializer;
class ThemeManager;
class ViewHandler;
namespace CrossScreenSession
{
class Clipboard;
}

// The composition root: builds every long-lived object of the program in dependency order, hands
// each its collaborators through its constructor, wires them, publishes what the main scene reads
// and takes them down again in an order where nothing reaches an object already gone. main()
// makes one; a test of the whole window makes its own with fake platform services.
class AppRoot
{
public:
    // services: what the program asks of the operating system; clock: what the timers of the objects
    // it builds run on (Clock::system() in the program).
    AppRoot(const PlatformServices &services, Clock &clock);
    ~AppRoot();
    AppRoot(const AppRoot &) = delete;
    AppRoot &operator=(const AppRoot &) = delete;

    ViewHandler *window() const { return m_window.get(); }

    // The window's stored size and zoom, then the switch pop-ups' settings; once, after the first
    // show().
    void applyStoredWindowSettings();

    ConfigEngine *settings() const { return m_settings.get(); }
    DeviceConfigEngine *profiles() const { return m_profiles.get(); }
    ConfigConverters *converters() const { return m_converters.get(); }
    const SessionManagerTable *sessions() const { return m_sessions.get(); }
    LoginState *loginState() const { return m_loginState.get(); }
    LanguageManager *languageManager() const;
    PromptManager *promptManager() const { return m_prompts.get(); }
    LoginManager *loginManager() const { return m_login.get(); }
    ThemeManager *themeManager() const { return m_theme.get(); }
    ConfigSetManager *configSetManager() const { return m_configSet.get(); }
    DeviceListManager *deviceListManager() const { return m_deviceList.get(); }
    DeviceManager *deviceManager() const;
    DevicePairManager *pairManager() const { return m_pairs.get(); }
    ReadDataHandler *tasks() const { return m_tasks.get(); }
    ProfilePanel *profilePanel() const;
    QObject *aiAssistantManager() const { return m_aiAssistant.get(); }
    SystemTrayIcon *systemTrayIcon() const;
    SwitchPopup *switchPopup() const;

private:
    // The device side: the enumeration and task engine threads, the home list and what it works with.
    void buildDeviceSide(const PlatformServices &services, Clock &clock);
    void startDeviceSide();
    void takeDownDeviceSide();
    void publishToScene();
    // The user closed the window: the language manager goes and the tray icon leaves the
    // notification area at once.
    void onWindowClosing();

    std::unique_ptr<ContextPublisher> m_publisher;
    std::unique_ptr<AppFonts> m_fonts;
    std::unique_ptr<ConfigEngine> m_settings;
    std::unique_ptr<DeviceConfigEngine> m_profiles;
    std::unique_ptr<LoginState> m_loginState;
    std::unique_ptr<ConfigConverters> m_converters;
    std::unique_ptr<SessionManagerTable> m_sessions;
    std::unique_ptr<CrossScreenSession::Clipboard> m_lanClipboard;
    std::unique_ptr<TaskInitializer> m_runner;
    std::unique_ptr<NameMapping> m_names;
    std::unique_ptr<ThemeManager> m_theme;
    std::unique_ptr<ViewHandler> m_window;
    QPointer<LanguageManager> m_language;
    std::unique_ptr<PromptManager> m_prompts;
    std::unique_ptr<LoginManager> m_login;
    std::unique_ptr<DeviceHandler> m_devices;
    std::unique_ptr<ReadDataHandler> m_tasks;
    std::unique_ptr<DeviceModel> m_deviceModel;
    QPointer<ProfilePanel> m_profilePanel;
    std::unique_ptr<AudioDriverInstaller> m_audioDriver;
    std::unique_ptr<HomeAdFetcher> m_ads;
    std::unique_ptr<LoginProfileSwitcher> m_loginProfiles;
    std::unique_ptr<DeviceListManager> m_deviceList;
    QPointer<DeviceManager> m_session;
    std::unique_ptr<DevicePairManager> m_pairs;
    std::unique_ptr<QObject> m_aiAssistant;
    std::unique_ptr<ConfigSetManager> m_configSet;
    QPointer<SystemTrayIcon> m_tray;
    QPointer<SwitchPopup> m_switchPopup;
};
