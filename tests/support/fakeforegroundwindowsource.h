#pragma once
#include "platform/os/foregroundwindowsource.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace orvane::test
{

// A desktop the test arranges: windows with titles and pids, programs by pid, the active window.
// The watcher thread asks while the test changes it, so every member goes through the lock.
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
    void activate(quint64 window)
    {
        QMutexLocker lock(&m_mutex);
        m_active = window;
    }

    bool isAvailable = true;
    std::atomic<int> passes{0};

private:
    QMutex m_mutex;
    quint64 m_active = 0;
    QHash<quint64, QString> m_titles;
    QHash<quint64, qint64> m_pids;
    QHash<qint64, QString> m_paths;
};

} // namespace orvane::test
