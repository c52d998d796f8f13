#pragma once
#include "device/keyboarddatahandler.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <memory>

class Clock;
class GlobalInputHook;
class MacroModel;
class PromptManager;

// Recording into the macro editor from the desktop's keyboard (kb_macro_manager.recorder): whole
// recordings with the delays between keys, or one key caught for a cell of the editor.
class MacroRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)

public:
    // keyTable: names the recorded keys; it and clock outlive this. clock: what the delays between
    // recorded keys are measured on.
    MacroRecorder(MacroModel *editor, PromptManager *prompt, const QVector<KeyCodeInfo> &keyTable,
                  Clock &clock, QObject *parent = nullptr);
    ~MacroRecorder() override;

    // Where keyboard keys are recorded from; none (the default) records mouse rows only.
    void setInputHook(std::shared_ptr<GlobalInputHook> hook);
    bool isRecording() const { return m_isRecording; }

    Q_INVOKABLE void keyListenner(bool isStart);
    Q_INVOKABLE void appendDelay();
    Q_INVOKABLE void recordSingelKeyEvent(int insertionIndex, bool isAdded);

signals:
    void isRecordingChanged();
    void keyToggleEvent(int type, int code, int scanCode, int state, int flags);

private:
    void setRecording(bool recording);
    void setHookEnabled(bool on);
    void listenTo(void (MacroRecorder::*handler)(int, int, int, int, int));
    void stopListening();
    void stopKeyCapture();
    int lookUpKey(int type, int code, int scanCode, int state, int flags, QString *name) const;
    void onRecordedKeyEvent(int type, int code, int scanCode, int state, int flags);
    void onCapturedKeyEvent(int type, int code, int scanCode, int state, int flags);

    QPointer<MacroModel> m_editor;
    QPointer<PromptManager> m_prompt;
    const QVector<KeyCodeInfo> &m_keyCodeTable;
    Clock &m_clock;

    std::shared_ptr<GlobalInputHook> m_hook;
    QVector<QMetaObject::Connection> m_hookConnections;
    QMetaObject::Connection m_listener;
    bool m_hooksOn = false;
    bool m_isRecording = false;
    bool m_firstEvent = false;
    qint64 m_lastEventTime = 0;
    // The cell one caught key goes to, and whether it is a new press-release pair.
    int m_captureRow = 0;
    bool m_captureAdded = false;
};
