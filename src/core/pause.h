#pragma once
#include "core/clock.h"

#include <functional>
#include <utility>

// A pause before the next step of a flow: a single-shot Timer holding that step. Starting it again
// or stopping it drops the step still waiting; so does destroying it (or its parent), so a flow
// torn down mid-pause calls nothing back.
class Pause : public Timer
{
public:
    explicit Pause(Clock &clock, QObject *parent = nullptr) : Timer(clock, parent)
    {
        setSingleShot(true);
        connect(this, &Timer::timeout, this, [this] {
            const std::function<void()> then = std::exchange(m_then, nullptr);
            if (then)
                then();
        });
    }

    // Runs then once, ms from now on the clock.
    void start(int ms, std::function<void()> then)
    {
        m_then = std::move(then);
        Timer::start(ms);
    }
    void stop()
    {
        Timer::stop();
        m_then = nullptr;
    }

private:
    std::function<void()> m_then;
};
