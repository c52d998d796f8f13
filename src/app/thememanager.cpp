/*
 * Keeps the chosen theme file and, on request, follows the desktop's preference. Each theme set
 * through setCurrentTheme() ends the watch, so an explicit choice stops following the system. A
 * desktop change goes through the same method, and onSystemThemeChanged() therefore starts the
 * watch again afterwards.
 */
#include "app/thememanager.h"

#include "core/applog.h"

#include <QDebug>

const QString ThemeManager::LightTheme = QStringLiteral("LightTheme.qml");
const QString ThemeManager::DarkTheme = QStringLiteral("DarkTheme.qml");

ThemeManager::ThemeManager(const SystemThemeSource::Factory &source, QObject *parent)
    : QObject(parent), m_source(source(this))
{
    // The source may report from another thread; the change is handled on this object's thread.
    connect(
        m_source, &SystemThemeSource::changed, this,
        [this] {
            // This runs on the reporting thread, so it touches only the atomic id. The id is taken
            // now, to tell later which watch the report belonged to.
            const int id = m_watchId.load();
            QMetaObject::invokeMethod(
                this, [this, id] { onSystemThemeChanged(id); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

ThemeManager::~ThemeManager()
{
    stopWatchingSystemTheme();
}

void ThemeManager::setCurrentTheme(const QString &theme)
{
    stopWatchingSystemTheme();
    // Both signals go out even when the theme is unchanged. A file name other than the two known
    // ones leaves themeFlag as it was.
    m_currentTheme = theme;
    emit currentThemeChanged();
    emit themeChanged(theme);
    if (theme == LightTheme)
        setThemeFlag(0);
    else if (theme == DarkTheme)
        setThemeFlag(1);
}

void ThemeManager::setThemeFlag(int flag)
{
    if (flag == m_themeFlag)
        return;
    m_themeFlag = flag;
    emit themeFlagChanged();
}

void ThemeManager::detectSystemTheme()
{
    setCurrentTheme(systemThemeFile());
}

void ThemeManager::detectMacSystemTheme()
{
    setCurrentTheme(isSystemDarkTheme() ? DarkTheme : LightTheme);
}

void ThemeManager::watchSystemTheme()
{
    stopWatchingSystemTheme();
    startWatchingSystemTheme();
}

QString ThemeManager::themeFileForSkinMode(int skinMode) const
{
    if (skinMode == 1)
        return DarkTheme;
    if (skinMode == 2)
        return systemThemeFile();
    return LightTheme;
}

bool ThemeManager::isSystemDarkTheme() const
{
    return m_source->isDark();
}

QString ThemeManager::systemThemeFile() const
{
    return isSystemDarkTheme() ? DarkTheme : LightTheme;
}

void ThemeManager::startWatchingSystemTheme()
{
    if (m_watching)
        return;
    if (!m_source->startWatching()) {
        qCCritical(lcApp) << "ThemeManager::startWatchingSystemTheme() Failed to watch the system theme";
        return;
    }
    // Starting and stopping both count up: a report stamped 1 is dropped after a restart, when the
    // id is 3.
    ++m_watchId;
    m_watching = true;
}

void ThemeManager::stopWatchingSystemTheme()
{
    if (!m_watching)
        return;
    m_source->stopWatching();
    ++m_watchId;
    m_watching = false;
}

void ThemeManager::onSystemThemeChanged(int watchId)
{
    if (!m_watching || watchId != m_watchId.load())
        return;
    detectSystemTheme();
    startWatchingSystemTheme();
}
