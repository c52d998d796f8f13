#pragma once
#include "platform/os/systemthemesource.h"

#include <QObject>
#include <QString>

#include <atomic>

// Which theme document the QML scenes load ("LightTheme.qml" or "DarkTheme.qml"), and, while the
// user follows the system, the desktop's dark preference.
class ThemeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY currentThemeChanged)
    Q_PROPERTY(int themeFlag READ themeFlag WRITE setThemeFlag NOTIFY themeFlagChanged)
public:
    // source makes the system theme source this manager owns.
    explicit ThemeManager(const SystemThemeSource::Factory &source, QObject *parent = nullptr);
    ~ThemeManager() override;

    QString currentTheme() const { return m_currentTheme; }
    int themeFlag() const { return m_themeFlag; }

    Q_INVOKABLE void setCurrentTheme(const QString &theme);
    Q_INVOKABLE void setThemeFlag(int flag);
    Q_INVOKABLE void detectSystemTheme();
    Q_INVOKABLE void detectMacSystemTheme();
    Q_INVOKABLE void watchSystemTheme();

    QString themeFileForSkinMode(int skinMode) const;
    bool isSystemDarkTheme() const;
    QString systemThemeFile() const;
    void startWatchingSystemTheme();
    void stopWatchingSystemTheme();

    bool isWatchingSystemTheme() const { return m_watching; }

    static const QString LightTheme;
    static const QString DarkTheme;

signals:
    void currentThemeChanged();
    void themeChanged(QString theme);
    void themeFlagChanged();

private:
    void onSystemThemeChanged(int watchId);

    SystemThemeSource *m_source;
    bool m_watching = false;
    // Identifies the current watch, so a change posted for a watch that has since ended is dropped.
    std::atomic<int> m_watchId{0};
    QString m_currentTheme = LightTheme;
    int m_themeFlag = 0;
};
