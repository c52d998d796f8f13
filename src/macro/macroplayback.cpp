/*
 * Holds the playback settings being edited next to their saved copy. Setters ignore an unchanged
 * value, and the model compares both copies to tell whether something is unsaved.
 */
#include "macro/macroplayback.h"

void MacroPlayback::setIgnored(bool ignored)
{
    if (ignored == m_current.ignored)
        return;
    m_current.ignored = ignored;
    emit edited();
    emit ignoredChanged();
}

void MacroPlayback::setMacroPlaybackMode(int mode)
{
    if (mode == m_current.playbackMode)
        return;
    m_current.playbackMode = mode;
    emit edited();
    emit macroPlaybackModeChanged();
}

void MacroPlayback::setTimesOfCycle(int times)
{
    if (times == m_current.timesOfCycle)
        return;
    m_current.timesOfCycle = times;
    emit edited();
    emit timesOfCycleChanged();
}

bool MacroPlayback::differsFromSaved() const
{
    return m_current.ignored != m_saved.ignored || m_current.playbackMode != m_saved.playbackMode ||
           m_current.timesOfCycle != m_saved.timesOfCycle;
}

void MacroPlayback::restoreSaved()
{
    // Going through the setters sends signals just for the settings that differ from the saved
    // ones.
    setIgnored(m_saved.ignored);
    setMacroPlaybackMode(m_saved.playbackMode);
    setTimesOfCycle(m_saved.timesOfCycle);
}
