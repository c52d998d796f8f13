#pragma once

class JQNetworkThreadPool;

// Memory a peer message took, refused or handled when large, is freed on the threads that held it, in
// heaps of their own; freed, it stays with the process until the heaps are trimmed, the threads' own
// heaps included (Allocator::giveBackFreeMemory).
namespace jqnetwork
{

// How long after a refusal or a large message the heaps are trimmed: what it held is dropped by then.
constexpr int releaseDelayMs = 200;

// Gives freed memory of every heap back to the system now, that of each transport thread's heap too;
// walks every heap and waits for the transport's threads, so not on a thread that must answer at once
// (nor on one of those threads).
void releaseFreedMemory();
// The same shortly after the last of a run of calls (a timer of the calling thread, then a pool
// thread). From any thread; at once where no event loop runs.
void releaseFreedMemorySoon();

// The pools whose threads releaseFreedMemory() reaches: each pool adds itself while its threads run.
void addHeapThreads(JQNetworkThreadPool *pool);
void removeHeapThreads(JQNetworkThreadPool *pool);

} // namespace jqnetwork
