#include "platform/os/devicepresence.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

namespace
{
// Made once and never destroyed: the enumeration thread may still wait on it while exit() runs the
// exit handlers (a lost display ends the process that way), and destroying a wait condition with a
// waiter blocks for ever.
struct State {
    QMutex sourceMutex;
    DevicePresence::Source source;

    QMutex changesMutex;
    QWaitCondition changed;
    quint64 changes = 0;
};

State &state()
{
    static State *const instance = new State;
    return *instance;
}
} // namespace

int DevicePresence::count()
{
    Source source;
    {
        QMutexLocker lock(&state().sourceMutex);
        source = state().source;
    }
    if (!source)
        return 0;
    const int n = source();
    return n < 0 ? 0 : n;
}

void DevicePresence::setSource(Source source)
{
    {
        QMutexLocker lock(&state().sourceMutex);
        state().source = std::move(source);
    }
    notifyChanged();
}

quint64 DevicePresence::changes()
{
    State &s = state();
    QMutexLocker lock(&s.changesMutex);
    return s.changes;
}

void DevicePresence::notifyChanged()
{
    State &s = state();
    QMutexLocker lock(&s.changesMutex);
    ++s.changes;
    s.changed.wakeAll();
}

void DevicePresence::waitForChange(quint64 seen, int timeoutMs)
{
    State &s = state();
    QMutexLocker lock(&s.changesMutex);
    if (s.changes == seen)
        s.changed.wait(&s.changesMutex,
                       timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs));
}
