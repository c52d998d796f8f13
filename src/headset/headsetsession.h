#pragma once

// Registers the headset managers a device session makes: for "ZW5" and "ZW1" the audio, surround
// and microphone managers, for every other headset the sound-effect list. Called once from main().
void registerHeadsetSessions();
