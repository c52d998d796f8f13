#pragma once

class SessionManagerTable;

// The mouse family's entry in the session table: which managers a session makes for an opened
// mouse, the names QML sees them under and their pairing with the task engine.
namespace MouseSession
{
// Called once by the composition root before any device opens.
void registerManagers(SessionManagerTable &table);
} // namespace MouseSession
