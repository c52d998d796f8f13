#pragma once
#include "platform/os/systemthemesource.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

class AudioDriverPlatform;
class AutoStart;
class ForegroundWindowSource;
class FullScreenProbe;
class GlobalInputHook;
class MulticastSocketOptions;
class PointerMotionSource;
class PointerSettings;
class SystemPower;
class UrlSchemeHandlers;

// What the application asks of the operating system. main.cpp builds it once and hands it down
// through constructors; tests build one with fakes in the places they watch.
struct PlatformServices {
    std::shared_ptr<AutoStart> autoStart;
    // Makes the theme manager's source, owned by the parent it is given.
    SystemThemeSource::Factory systemTheme;
    std::shared_ptr<PointerSettings> pointerSettings;
    std::shared_ptr<FullScreenProbe> fullScreenProbe;
    std::shared_ptr<SystemPower> power;
    std::shared_ptr<AudioDriverPlatform> audioDriver;
    QSharedPointer<MulticastSocketOptions> multicastOptions;
    // Asked only by the foreground watcher's thread.
    std::shared_ptr<ForegroundWindowSource> foregroundWindow;
    std::shared_ptr<UrlSchemeHandlers> urlSchemeHandlers;
    // Pointer moves and monitors for the cross-screen mouse's edge watcher.
    std::shared_ptr<PointerMotionSource> pointerMotion;
    // Desktop keys for macro recording; installed only while a recording runs.
    std::shared_ptr<GlobalInputHook> globalInputHook;

    // This system's own services; the autostart entry is named autoStartName, the pointer settings
    // file is read up to pointerFileBytes (-1: whole).
    static PlatformServices system(const QString &autoStartName, qint64 pointerFileBytes = -1);
};
