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

signals:
    // May be emitted from any thread; receivers on the GUI thread connect queued.
    void changed();
};
