/*
 * Turns a toast request into a display signal and, for a timed toast, a later hide signal. A
 * positive duration starts the countdown whose timeout leads to onHideTimer.
 */
#include "core/promptmanager.h"

#include "core/clock.h"

PromptManager::PromptManager(QObject *parent) : PromptManager(Clock::system(), parent) {}

PromptManager::PromptManager(Clock &clock, QObject *parent)
    : QObject(parent), m_hideTimer(new Timer(clock, this))
{
    connect(m_hideTimer, &Timer::timeout, this, &PromptManager::onHideTimer);
}

PromptManager::~PromptManager() = default;

void PromptManager::showPrompt(const QString &state, const QString &text, int durationMs)
{
    if (durationMs > 0) {
        m_hideTimer->start(durationMs);
        emit displayPromptPopup(state, text);
    } else if (durationMs == -1) {
        emit displayPromptPopup(state, text);
    }
}

void PromptManager::timeOut()
{
    emit hidePromptPopup();
}

void PromptManager::onHideTimer()
{
    // The timer is not made single-shot here, so it is stopped by hand to keep one toast from
    // hiding repeatedly.
    m_hideTimer->stop();
    emit hidePromptPopup();
}
