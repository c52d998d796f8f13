#include "platform/os/devicepresence.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

namespace
{
QMutex &sourceMutex()
{
    static QMutex mutex;
    return mutex;
}

DevicePresence::Source &currentSource()
{
    static DevicePresence::Source source;
    return source;
}

struct Changes {
    QMutex mutex;
    QWaitCondition changed;
    quint64 count = 0;
};

Changes &changeState()
{
    static Changes state;
    return state;
}
} // namespace

int DevicePresence::count()
{
    Source source;
    {
        QMutexLocker lock(&sourceMutex());
        source = currentSource();
    }
    if (!source)
        return 0;
    const int n = source();
    return n < 0 ? 0 : n;
}

void DevicePresence::setSource(Source source)
{
    {
        QMutexLocker lock(&sourceMutex());
        currentSource() = std::move(source);
    }
    notifyChanged();
}

quint64 DevicePresence::changes()
{
    Changes &state = changeState();
    QMutexLocker lock(&state.mutex);
    return state.count;
}

void DevicePresence::notifyChanged()
{
    Changes &state = changeState();
    QMutexLocker lock(&state.mutex);
    ++state.count;
    state.changed.wakeAll();
}

void DevicePresence::waitForChange(quint64 seen, int timeoutMs)
{
    Changes &state = changeState();
    QMutexLocker lock(&state.mutex);
    if (state.count == seen)
        state.changed.wait(&state.mutex, timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                       : QDeadlineTimer(timeoutMs));
}
