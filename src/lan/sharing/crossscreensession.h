#pragma once

#include <memory>

class PointerMotionSource;
class SessionManagerTable;

// The cross-screen manager's place in a mouse session: made last for every opened mouse, published
// as "ms_crossScreen_manager" and paired with the task engine's cross-info read.
namespace CrossScreenSession
{
// Called once by the composition root after the mouse family registered its managers.
void registerManager(SessionManagerTable &table, std::shared_ptr<PointerMotionSource> pointerMotion);
} // namespace CrossScreenSession
