#pragma once
#include <QObject>
#include <QString>

class Clock;
class Timer;

// The one toast service: managers report outcomes through showPrompt, the scene's PromptPopup
// shows the strip and fades it out.
class PromptManager : public QObject
{
    Q_OBJECT
public:
    explicit PromptManager(QObject *parent = nullptr);
    // clock: what a toast's countdown runs on.
    explicit PromptManager(Clock &clock, QObject *parent = nullptr);
    ~PromptManager() override;

    // durationMs > 0 shows for that long (restarting the countdown), -1 shows until hidden,
    // anything else shows nothing.
    void showPrompt(const QString &state, const QString &text, int durationMs);

signals:
    void displayPromptPopup(QString state, QString text);
    void hidePromptPopup();

public slots:
    void timeOut();

private:
    void onHideTimer();

    Timer *m_hideTimer;
};
