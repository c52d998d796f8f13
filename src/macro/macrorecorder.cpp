/*
 * Turns key events from the desktop into edits of the macro model. The input hook's signals are
 * passed on as keyToggleEvent, and at most one handler listens to it at a time:
 * onRecordedKeyEvent() appends delays and keys for a whole recording, onCapturedKeyEvent() writes
 * a single key into a chosen cell and then stops. Both find the key's name and code in the key
 * table and skip keys it does not know. Starting and stopping switch the listener, the hook and
 * the recording flag together.
 */
#include "macro/macrorecorder.h"

#include "core/clock.h"
#include "core/promptmanager.h"
#include "macro/macrokeys.h"
#include "macro/macrolog.h"
#include "macro/macromodel.h"
#include "platform/os/globalinputhook.h"

#include <QCoreApplication>

MacroRecorder::MacroRecorder(MacroModel *editor, PromptManager *prompt, const QVector<KeyCodeInfo> &keyTable,
                             Clock &clock, QObject *parent)
    : QObject(parent), m_editor(editor), m_prompt(prompt), m_keyCodeTable(keyTable), m_clock(clock)
{
}

MacroRecorder::~MacroRecorder()
{
    stopListening();
    // The hook is shared and may outlive this object, so it is removed here.
    setHookEnabled(false);
}

void MacroRecorder::setInputHook(std::shared_ptr<GlobalInputHook> hook)
{
    // The old hook is switched off before it is replaced, and the new one takes over the same on
    // or off state, so a swap during a recording carries on.
    const bool on = m_hooksOn;
    setHookEnabled(false);
    m_hook = std::move(hook);
    setHookEnabled(on);
}

void MacroRecorder::setRecording(bool recording)
{
    m_isRecording = recording;
    emit isRecordingChanged();
}

void MacroRecorder::setHookEnabled(bool on)
{
    if (on == m_hooksOn)
        return;
    // Set even if the hook then fails to install, so that switching off later still drops the
    // connections made below.
    m_hooksOn = on;
    if (!on) {
        for (const QMetaObject::Connection &c : qAsConst(m_hookConnections))
            disconnect(c);
        m_hookConnections.clear();
        if (m_hook)
            m_hook->remove();
        return;
    }
    QString reason = QStringLiteral("no input hook in this build");
    if (m_hook && m_hook->isAvailable(&reason)) {
        GlobalInputHook *hook = m_hook.get();
        m_hookConnections.append(
            connect(hook, &GlobalInputHook::key, this, [this](int vk, int scan, bool down, int flags) {
                // Type 1 is a keyboard key, type 2 a button. lookUpKey() accepts type 1 only, so
                // the handlers here pass over buttons.
                emit keyToggleEvent(1, vk, scan, down ? 1 : 0, flags);
            }));
        m_hookConnections.append(connect(hook, &GlobalInputHook::button, this, [this](int code, bool down) {
            emit keyToggleEvent(2, code, 0, down ? 1 : 0, 0);
        }));
        if (hook->install())
            return;
        reason = QStringLiteral("the input hook could not be installed");
    }
    qCInfo(lcMacro).noquote() << "MacroManager: keyboard keys are not recorded:" << reason;
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("warn"),
                             QCoreApplication::translate(
                                 "MacroManager", "Keyboard keys cannot be recorded in this desktop session"),
                             3000);
}

void MacroRecorder::listenTo(void (MacroRecorder::*handler)(int, int, int, int, int))
{
    // Drops the previous handler first, otherwise one key would be both recorded and captured.
    stopListening();
    m_listener = connect(this, &MacroRecorder::keyToggleEvent, this, handler);
}

void MacroRecorder::stopListening()
{
    if (m_listener)
        disconnect(m_listener);
    m_listener = {};
}

void MacroRecorder::keyListenner(bool isStart)
{
    m_firstEvent = isStart;
    if (isStart)
        listenTo(&MacroRecorder::onRecordedKeyEvent);
    else
        stopListening();
    setRecording(isStart);
    setHookEnabled(isStart);
}

void MacroRecorder::appendDelay()
{
    const qint64 now = m_clock.elapsedMs();
    // The first event only sets the starting time. Keys at 1000, 1080 and 1200 ms give delays of
    // 80 and 120.
    if (m_firstEvent) {
        m_firstEvent = false;
    } else if (m_editor) {
        m_editor->append(MacroEvent::Delay, QString(), -1, false, int(now - m_lastEventTime), -1, -1);
    }
    m_lastEventTime = now;
}

void MacroRecorder::recordSingelKeyEvent(int insertionIndex, bool isAdded)
{
    m_captureAdded = isAdded;
    // -1 cancels a capture under way instead of naming a row.
    if (insertionIndex == -1) {
        stopKeyCapture();
        return;
    }
    m_captureRow = insertionIndex;
    listenTo(&MacroRecorder::onCapturedKeyEvent);
    setHookEnabled(true);
    setRecording(true);
}

void MacroRecorder::stopKeyCapture()
{
    stopListening();
    setHookEnabled(false);
    setRecording(false);
}

// Gives -1 and leaves name untouched if the key is unknown. The name matters beyond display, as
// the model pairs presses with releases by it.
int MacroRecorder::lookUpKey(int type, int code, int scanCode, int state, int flags, QString *name) const
{
    if (type != 1)
        return -1;
    const int row = MacroKeys::findBySysCode(m_keyCodeTable, code, scanCode, state == 1, flags);
    if (row < 0)
        return -1;
    const KeyCodeInfo &entry = m_keyCodeTable.at(row);
    *name = MacroKeys::keyName(entry.code, entry.alias);
    return entry.code;
}

void MacroRecorder::onRecordedKeyEvent(int type, int code, int scanCode, int state, int flags)
{
    QString name;
    const int keyCode = lookUpKey(type, code, scanCode, state, flags, &name);
    if (keyCode < 0 || !m_editor)
        return;
    // Comes after the lookup, so an unknown key neither adds a delay nor uses up the first-event
    // mark, and before the append, so the delay stands in front of its key.
    appendDelay();
    if (state != 0 && state != 1)
        return;
    // A refused key means the buffer is full, so the recording ends instead of prompting again at
    // the next key.
    if (!m_editor->append(MacroEvent::Key, name, keyCode, state == 1, 0, 0, 0))
        keyListenner(false);
}

void MacroRecorder::onCapturedKeyEvent(int type, int code, int scanCode, int state, int flags)
{
    qCDebug(lcMacro) << "type:" << type << "code:" << code << "scanCode:" << scanCode << "state:" << state
                     << "flags:" << flags;
    QString name;
    const int keyCode = lookUpKey(type, code, scanCode, state, flags, &name);
    if (keyCode < 0 || !m_editor)
        return;
    if (m_captureAdded) {
        // A new pair takes two rows, the press at m_captureRow and the release right after it.
        m_editor->modifyAtIndex(MacroEvent::Key, name, keyCode, true, 0, 0, 0, m_captureRow);
        m_editor->modifyAtIndex(MacroEvent::Key, name, keyCode, false, 0, 0, 0, m_captureRow + 1);
    } else {
        // The cell keeps its role as press or release whichever way the key went; modifyAtIndex()
        // updates the other half to match.
        const bool pressed = m_editor->getMacroListElement(m_captureRow).keyPressed;
        m_editor->modifyAtIndex(MacroEvent::Key, name, keyCode, pressed, 0, 0, 0, m_captureRow);
    }
    // Stops after the first known key, so the release that follows a captured press is not taken
    // as a second key.
    stopKeyCapture();
}
