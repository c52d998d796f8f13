#pragma once

#include <functional>

// How the C library's allocator gives memory back, set once at the start of a program.
namespace Allocator
{

// A TLS connection moving a file reads, decrypts and frees buffers of a few MiB each time the socket
// has data. By default every such buffer is a fresh mapping, zeroed by the kernel page by page and
// unmapped again at free, which costs more than the decryption. Blocks up to mmapThresholdBytes come
// from the heap and are reused; a heap keeps at most trimThresholdBytes unused at its end before it
// shrinks. Fixed here, the threshold also stops growing with the blocks freed: that matters, since
// an explicit malloc_trim returns the free blocks of every heap but the unused end of the main heap
// only, never of a thread's heap (giveBackFreeMemory() below reaches those).
constexpr int mmapThresholdBytes = 32 * 1024 * 1024;
constexpr int trimThresholdBytes = 16 * 1024 * 1024;

// Before any thread starts. False when the allocator refused a setting (it is not glibc's, as under
// the address sanitizer): the defaults then stay.
bool keepLargeBlocks();

// Gives what the heaps hold free back to the system, the unused ends of the threads' heaps too: a
// thread's heap shrinks its end only when a large block is freed on it while that end is past the
// trim threshold, which keepLargeBlocks() holds high. For the moment of the call the threshold is
// lowered, and runOnThreads runs the step it is given on each thread whose heap should shrink (and
// returns once they ran); this thread takes the step too. One call at a time; it walks every heap, so
// not on a thread that must answer at once.
void giveBackFreeMemory(const std::function<void(const std::function<void()> &step)> &runOnThreads = {});

} // namespace Allocator
