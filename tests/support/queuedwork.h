#pragma once
#include "platform/os/devicepresence.h"

#include <QCoreApplication>
#include <QTest>

namespace orvane::test
{

// Delivers what other threads have already posted to this thread, and what handling it posts in
// turn (a reply that goes through a relay object takes one more round).
inline void deliverQueued()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
}

// True once the worker has nothing waiting or running and this thread has handled every reply it
// sent; a handled reply that asks for the next read is worked off too. The worker emits a reply
// before it takes the request off its queue, so an empty queue means every reply is posted.
// Tasks: a ReadDataHandler (a template, so that a test without one links without it). The bound is
// generous: a sanitizer build on a loaded machine reads slowly.
template <typename Tasks> bool drainTasks(const Tasks &tasks, int timeoutMs = 15000)
{
    return QTest::qWaitFor(
        [&tasks] {
            if (tasks.pendingRequests() != 0)
                return false;
            deliverQueued();
            return tasks.pendingRequests() == 0;
        },
        timeoutMs);
}

// True once the enumeration thread has made a whole pass that began after this call. The thread
// is woken for it as a plug would wake it; it then finds nothing new.
// Handler: a DeviceHandler.
template <typename Handler> bool wholeScanPass(const Handler &handler, int timeoutMs = 5000)
{
    const int before = handler.passes();
    return QTest::qWaitFor(
        [&handler, before] {
            DevicePresence::notifyChanged();
            return handler.passes() >= before + 2;
        },
        timeoutMs);
}

} // namespace orvane::test
