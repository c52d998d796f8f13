#pragma once

class SessionManagerTable;

// Registers the headset managers a device session makes: for "ZW5" and "ZW1" the audio, surround
// and microphone managers, for every other headset the sound-effect list. Called once by the
// composition root.
void registerHeadsetSessions(SessionManagerTable &table);
