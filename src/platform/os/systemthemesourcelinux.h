#pragma once
#include "platform/os/systemthemesource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

// The freedesktop appearance portal, with GNOME's setting, GTK_THEME and the application palette
// as fallbacks when the portal is missing or has no preference.
class SystemThemeSourceLinux : public SystemThemeSource
{
    Q_OBJECT
public:
    // The portal's "color-scheme" values.
    enum ColorScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2, Unavailable = -1 };

    explicit SystemThemeSourceLinux(QObject *parent = nullptr);
    SystemThemeSourceLinux(const QDBusConnection &bus, QObject *parent = nullptr);
    ~SystemThemeSourceLinux() override;

    bool isDark() override;
    bool startWatching() override;
    void stopWatching() override;

    // The first answer that states a preference wins: portal, GNOME's "color-scheme", GTK_THEME,
    // then the palette's window lightness (below 128 is dark).
    static bool resolveDark(int portalScheme, const QString &gnomeScheme, const QString &gtkTheme,
                            int windowLightness);

    // Longest time a single query of the desktop may block the caller.
    static constexpr int QueryTimeoutMs = 1000;

protected:
    virtual int portalColorScheme();
    virtual QString gnomeColorScheme();
    virtual QString gtkTheme();
    virtual int windowLightness();

private slots:
    void onSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    QDBusConnection &bus();

    QDBusConnection m_bus;
    bool m_sessionBus = false; // m_bus is still to become the session bus
    bool m_watching = false;
};
