#pragma once
#include "platform/os/foregroundwindowsource.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <atomic>

namespace orvane::test
{

// A desktop the test arranges: windows with titles and pids, programs by pid, the active window.
// The watcher thread asks while the test changes it, so every member goes through the lock. It
// reports changes as the X server does (an activation ends the watcher's wait), or, with notifies
// false, not at all, as a source the watcher has to poll.
class FakeForegroundWindowSource : public ForegroundWindowSource
{
public:
    bool available() const override { return isAvailable; }
    quint64 activeWindow() override
    {
        ++passes;
        QMutexLocker lock(&m_mutex);
        return m_active;
    }
    QString title(quint64 window) override
    {
        QMutexLocker lock(&m_mutex);
        return m_titles.value(window);
    }
    qint64 pid(quint64 window) override
    {
        QMutexLocker lock(&m_mutex);
        return m_pids.value(window);
    }
    QString imagePath(qint64 pid) override
    {
        QMutexLocker lock(&m_mutex);
        return m_paths.value(pid);
    }

    // path "" stands for a program that cannot be read.
    void addWindow(quint64 window, const QString &title, qint64 pid, const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        m_titles.insert(window, title);
        m_pids.insert(window, pid);
        if (pid)
            m_paths.insert(pid, path);
    }
    bool waitForChange() override
    {
        if (!notifies)
            return false;
        QMutexLocker lock(&m_mutex);
        while (!m_changed) {
            m_waiting = true;
            m_wakeUp.wait(&m_mutex);
        }
        m_waiting = false;
        m_changed = false;
        return true;
    }
    void wake() override
    {
        QMutexLocker lock(&m_mutex);
        m_changed = true;
        m_wakeUp.wakeAll();
    }

    void activate(quint64 window)
    {
        QMutexLocker lock(&m_mutex);
        m_active = window;
        m_changed = true;
        m_wakeUp.wakeAll();
    }
    // The watcher sleeps in waitForChange with no change pending: it has seen everything.
    bool idle()
    {
        QMutexLocker lock(&m_mutex);
        return m_waiting && !m_changed;
    }

    bool isAvailable = true;
    bool notifies = true; // set before the watcher starts
    std::atomic<int> passes{0};

private:
    QMutex m_mutex;
    QWaitCondition m_wakeUp;
    quint64 m_active = 0;
    bool m_changed = false;
    bool m_waiting = false;
    QHash<quint64, QString> m_titles;
    QHash<quint64, qint64> m_pids;
    QHash<qint64, QString> m_paths;
};

} // namespace orvane::test
