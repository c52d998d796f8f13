#pragma once
#include "tasks/tasktype.h"

class MacroManager;
class ReadDataHandler;

// What the keyboard's and the mouse's remap pages both ask of the task engine.
namespace RemapReads
{
extern const TaskKind keyList; // 0: the keys' assignments, "Keylist" of "LayerID"; the reply names its layer
extern const TaskKind macroList; // 4
extern const TaskKind macro;     // 5: "MacroID"
extern const TaskKind macros;    // 6: "MacroIds", with progress; fails as a whole
} // namespace RemapReads

// The macro manager's reads of one macro and of several, for as long as both live.
void bindMacroReads(ReadDataHandler &tasks, MacroManager *macros);
