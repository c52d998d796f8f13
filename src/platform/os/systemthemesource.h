#pragma once
#include <QObject>

#include <functional>

// Tells whether the desktop prefers a dark appearance and reports when that preference changes.
// The theme manager follows it while the user's skin mode is "follow the system".
class SystemThemeSource : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<SystemThemeSource *(QObject *parent)>;

    explicit SystemThemeSource(QObject *parent = nullptr) : QObject(parent) {}

    virtual bool isDark() = 0;
    // Starts reporting changes through changed(); false when changes cannot be followed.
    virtual bool startWatching() = 0;
    virtual void stopWatching() = 0;

    // The source for this platform, or the one a test installed with setFactory().
    static SystemThemeSource *create(QObject *parent);
    // An empty factory restores the platform's own source.
    static void setFactory(Factory factory);

signals:
    // May be emitted from any thread; receivers on the GUI thread connect queued.
    void changed();
};
