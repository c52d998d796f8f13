#include "core/promptmanager.h"

#include <QTimer>

PromptManager::PromptManager(QObject *parent) : QObject(parent), m_hideTimer(new QTimer)
{
    connect(m_hideTimer, &QTimer::timeout, this, &PromptManager::onHideTimer);
}

PromptManager::~PromptManager()
{
    delete m_hideTimer;
}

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
    m_hideTimer->stop();
    emit hidePromptPopup();
}
