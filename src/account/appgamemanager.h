#pragma once
#include <QIcon>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class Clock;
class ForegroundWindowSource;

// Watches the window in front and reports the program behind it: a tracked game by its window
// title (sendTitle), any other program by its file's base name (sendPath). Reports only changes.
// Sleeps until the source reports a change; only a source that cannot is asked again after each
// pass interval. Published to QML as appmanager.
class AppGameManager : public QThread
{
    Q_OBJECT
    Q_PROPERTY(bool trackingAvailable READ trackingAvailable CONSTANT)
public:
    // source: asked only from the watcher thread; null or unavailable turns tracking off. clock: the
    // pass interval's, for a source that cannot report changes.
    AppGameManager(std::shared_ptr<ForegroundWindowSource> source, Clock &clock, QObject *parent = nullptr);
    ~AppGameManager() override;

    bool trackingAvailable() const { return m_trackingAvailable; }

    // Time between two looks at the foreground window of a source that cannot report changes.
    void setPassInterval(int ms) { m_passIntervalMs = ms; }

    // Whether a window title belongs to a game recognised by its title.
    static bool isTrackedTitle(const QString &title);

    // The icon of a program file; null when none can be found.
    static QIcon getFileIcon(const QString &path);
    // Drops surrounding double quotes and anything from the first comma.
    static QString cleanIconPath(const QString &path);

signals:
    void sendPath(QString name, QString title);
    void sendTitle(QString title);

protected:
    void run() override;

private:
    void pause();

    std::shared_ptr<ForegroundWindowSource> m_source;
    Clock &m_clock;
    std::atomic<bool> m_running{true};
    std::atomic<int> m_passIntervalMs{100};
    bool m_trackingAvailable = false;
    QString m_lastReported; // watcher thread only
};
