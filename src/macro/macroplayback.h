#pragma once
#include <QObject>

// How the edited macro plays back (kb_macro_manager.macroModel.playback): the delays kept or
// ignored, the playback mode and the repeat count, with the copy last saved to the device.
class MacroPlayback : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ignored READ ignored WRITE setIgnored NOTIFY ignoredChanged)
    Q_PROPERTY(int macroPlaybackMode READ macroPlaybackMode WRITE setMacroPlaybackMode NOTIFY
                   macroPlaybackModeChanged)
    Q_PROPERTY(int timesOfCycle READ timesOfCycle WRITE setTimesOfCycle NOTIFY timesOfCycleChanged)

public:
    explicit MacroPlayback(QObject *parent = nullptr) : QObject(parent) {}

    bool ignored() const { return m_current.ignored; }
    Q_INVOKABLE void setIgnored(bool ignored);
    int macroPlaybackMode() const { return m_current.playbackMode; }
    Q_INVOKABLE void setMacroPlaybackMode(int macroPlaybackMode);
    int timesOfCycle() const { return m_current.timesOfCycle; }
    Q_INVOKABLE void setTimesOfCycle(int timesOfCycle);

    void commitIgnored() { m_saved.ignored = m_current.ignored; }
    void commitPlaybackMode() { m_saved.playbackMode = m_current.playbackMode; }
    void commitTimesOfCycle() { m_saved.timesOfCycle = m_current.timesOfCycle; }
    int savedPlaybackMode() const { return m_saved.playbackMode; }
    int savedTimesOfCycle() const { return m_saved.timesOfCycle; }
    bool differsFromSaved() const;
    // Undo: the saved settings again.
    void restoreSaved();

signals:
    // A setting changed; sent before its own change signal, so the editor's unsaved mark is current.
    void edited();
    void ignoredChanged();
    void macroPlaybackModeChanged();
    void timesOfCycleChanged();

private:
    struct Settings {
        bool ignored = false;
        int playbackMode = 1;
        int timesOfCycle = 1;
    };
    Settings m_current;
    Settings m_saved;
};
