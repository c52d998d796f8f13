#pragma once

// The mouse family's entry in the session table: which managers a session makes for an opened
// mouse, the names QML sees them under and their pairing with the task engine.
namespace MouseSession
{
// Called once from main() before any device opens.
void registerManagers();
} // namespace MouseSession
