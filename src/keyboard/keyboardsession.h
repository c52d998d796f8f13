#pragma once

class SessionManagerTable;

// Registers the keyboard managers of a device session (device type 0): the on-screen keyboard
// first, then the remap manager, the travel manager last, each paired with the task engine. Called
// once by the composition root.
void registerKeyboardSession(SessionManagerTable &table);
