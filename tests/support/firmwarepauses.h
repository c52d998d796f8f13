#pragma once
// Firmware updates on a manual clock: the update's pauses are real timers, and the test passes
// their time at once instead of waiting for it.

#include "device/firmwaretransfer.h"
#include "manualclock.h"

#include <QElapsedTimer>
#include <QList>
#include <QtTest>

#include <functional>

namespace orvane::test
{

// Lets the update run until done() holds: every pause it takes is recorded in pauses (when given)
// and passed on the clock at once. False when done() still fails after timeoutMs of real time.
inline bool runThroughPauses(FirmwareTransferRunner *runner, ManualClock &clock,
                             const std::function<bool()> &done, QList<int> *pauses = nullptr,
                             int timeoutMs = 10000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.hasExpired(timeoutMs))
            return false;
        const int ms = runner->pauseMs();
        if (ms < 0) {
            QTest::qWait(1);
            continue;
        }
        if (pauses)
            pauses->append(ms);
        clock.advance(runner->pauseRemaining());
    }
    return true;
}

} // namespace orvane::test
