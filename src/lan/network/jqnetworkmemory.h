#pragma once

// Memory a peer message took, refused or handled when large, is freed on the threads that held it, in
// heaps of their own; freed, it stays with the process until the heaps are trimmed.
namespace jqnetwork
{

// How long after a refusal or a large message the heaps are trimmed: what it held is dropped by then.
constexpr int releaseDelayMs = 200;

// Gives freed memory of every heap back to the system now; walks every heap, so not on a thread that
// must answer at once.
void releaseFreedMemory();
// The same shortly after the last of a run of calls (a timer of the calling thread, then a pool
// thread). From any thread; at once where no event loop runs.
void releaseFreedMemorySoon();

} // namespace jqnetwork
