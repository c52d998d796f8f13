#include "platform/os/platformservices.h"

#include "platform/os/audiodriverplatformnull.h"
#include "platform/os/autostartxdg.h"
#include "platform/os/foregroundwindowsourcex11.h"
#include "platform/os/fullscreenprobex11.h"
#include "platform/os/globalinputhookx11.h"
#include "platform/os/multicastsocketoptions.h"
#include "platform/os/pointermotionsourcex11.h"
#include "platform/os/pointersettingslinux.h"
#include "platform/os/systempowerlinux.h"
#include "platform/os/systemthemesourcelinux.h"
#include "platform/os/urlschemehandlerslinux.h"

PlatformServices PlatformServices::system(const QString &autoStartName, qint64 pointerFileBytes)
{
    PlatformServices services;
    services.autoStart = std::make_shared<XdgAutoStart>(autoStartName);
    services.systemTheme = [](QObject *parent) { return new SystemThemeSourceLinux(parent); };
    services.pointerSettings = std::make_shared<PointerSettingsLinux>(QString(), pointerFileBytes);
    services.fullScreenProbe = std::make_shared<FullScreenProbeX11>();
    services.power = std::make_shared<SystemPowerLinux>();
    services.audioDriver = std::make_shared<AudioDriverPlatformNull>();
    services.multicastOptions = MulticastSocketOptions::system();
    services.foregroundWindow = std::make_shared<ForegroundWindowSourceX11>();
    services.urlSchemeHandlers = std::make_shared<UrlSchemeHandlersLinux>();
    services.pointerMotion = std::make_shared<PointerMotionSourceX11>();
    services.globalInputHook = std::make_shared<GlobalInputHookX11>();
    return services;
}
